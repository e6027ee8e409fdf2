// Draws the scene through its cameras into an SDL renderer: culls, orders, batches.
#pragma once

#include "engine/base/math.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/draw_order.h"

struct SDL_Renderer;

namespace foothill::inline engine {

class Camera;

struct RenderCounts {
    int drawables = 0;
    int quads = 0;
    int draw_calls = 0;
};

class Renderer {
public:
    // With no SDL renderer, frames are culled, ordered and batched but not sent, which is what the benchmark times.
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws every live camera, in order of depth, into the renderer's present target of `size` pixels, or into
    // the camera's own texture.
    void Draw(Vec2i size);
    // Of the last Draw.
    const RenderCounts& Counts() const { return counts_; }

private:
    void DrawCamera(const Camera& camera, Vec2i size);

    SDL_Renderer* renderer_;
    DrawOrder order_;
    DrawList list_;
    RenderCounts counts_;
};

}  // namespace foothill::inline engine
