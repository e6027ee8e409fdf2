// A picture of the scene made with SDL's software renderer, which needs no display: the shots of tests and tools.
#pragma once

#include <memory>

#include "engine/draw/image.h"
#include "engine/draw/renderer.h"
#include "engine/platform/device.h"

namespace foothill::inline engine {

class Offscreen {
public:
    explicit Offscreen(Vec2i size = {Display::kWidth, Display::kHeight});
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    // Draws the scene over black and reads the picture back; it is opaque.
    Image Shoot();
    const RenderCounts& Counts() const { return renderer_->Counts(); }

private:
    struct Surface;

    Vec2i size_;
    std::unique_ptr<Surface> surface_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace foothill::inline engine
