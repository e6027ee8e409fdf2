// Draws the scene through its cameras into an SDL renderer: culls, orders, batches, and runs the image effects.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/draw_order.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace foothill::inline engine {

class Camera;
class Passes;

struct RenderCounts {
    int drawables = 0;
    int quads = 0;
    int draw_calls = 0;
};

class Renderer {
public:
    // With no SDL renderer, frames are culled, ordered and batched but not sent, which is what the benchmark times.
    // `output_pixels`, when given, are those of the renderer's own output (a software renderer over a surface).
    explicit Renderer(SDL_Renderer* renderer, SDL_Surface* output_pixels = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Does the requested drawing into textures, then draws every live camera, those with a target first, then by
    // depth, into its target or into the renderer's present output of `size` pixels.
    void Draw(Vec2i size);
    // Of the last Draw.
    const RenderCounts& Counts() const { return counts_; }

private:
    void DoRequests();
    void DrawCamera(const Camera& camera, Vec2i size, const DrawOrder& order);
    void DrawScene(const Camera& camera, Vec2i size, const DrawOrder& order);

    SDL_Renderer* renderer_;
    std::unique_ptr<Passes> passes_;
    std::vector<DrawOrder> orders_;  // one for each camera, kept for their room
    DrawList list_;
    RenderCounts counts_;
};

}  // namespace foothill::inline engine
