// Whole-picture steps on render targets, which image effects and still pictures are made of.
//
// SDL's renderers, the software one included, offer copies with scaling and the built-in blend modes and nothing
// more, so blurs are averages of shifted copies and a bright pass is the picture multiplied by itself. Pictures are
// taken as opaque; straight alpha is kept, never premultiplied.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/draw/draw_list.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace foothill::inline engine {

struct PixelRows;

class Passes {
public:
    explicit Passes(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~Passes();
    Passes(const Passes&) = delete;
    Passes& operator=(const Passes&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    static Vec2i SizeOf(SDL_Texture* texture);

    // The pixels of the renderer's own output where the program reaches them, as with a software renderer over a
    // surface of its own.
    void SetOutputPixels(SDL_Surface* pixels) { output_pixels_ = pixels; }
    // Whether the output is drawn into now, is `size` pixels large and has pixels that the program reaches.
    bool ReachesOutput(Vec2i size) const;
    // Runs `work` on the output's own pixels once the drawing so far is done, and says whether it did: not where
    // those are not reached.
    bool OnOutputPixels(const std::function<void(const PixelRows&)>& work);

    // A render target of that size for the rest of this frame, clear. Textures not borrowed in a frame are freed.
    SDL_Texture* Borrow(Vec2i size);
    void EndFrame();

    // Draws all of `from` onto `to` (none for the renderer's own output), stretched over `area` (in pixels of `to`,
    // y down; all of it when none), with its colour and alpha multiplied by `modulate`.
    void Copy(SDL_Texture* from, SDL_Texture* to, Blend blend, Color modulate = colors::kWhite,
              const Rect* area = nullptr);
    // Each pass averages every texel with those up to `radius` away along a row, then along a column.
    void BoxBlur(SDL_Texture* picture, int radius, int passes);
    // Replaces `to` with the average of `from` drawn over each of `areas`.
    void Average(SDL_Texture* from, SDL_Texture* to, const std::vector<Rect>& areas);

private:
    struct Pooled {
        SDL_Texture* texture;
        Vec2i size;
        bool borrowed;
    };

    SDL_Renderer* renderer_;
    SDL_Surface* output_pixels_ = nullptr;
    std::vector<Pooled> pool_;
};

}  // namespace foothill::inline engine
