#include "engine/draw/renderer.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/draw/camera.h"
#include "engine/draw/drawable.h"
#include "engine/draw/glyph_cache.h"
#include "engine/draw/image_effect.h"
#include "engine/draw/passes.h"
#include "engine/draw/render_requests.h"
#include "engine/draw/sdl_terms.h"
#include "engine/draw/shader.h"
#include "engine/draw/texture.h"

namespace foothill::inline engine {
namespace {

struct Request {
    Ref<Camera> camera;  // none for a blur
    std::weak_ptr<Texture> target;
    LayerMask layers = 0;
    float aspect = 0;
    int blur_passes = 0;
};

std::vector<Request>& Requests() {
    static std::vector<Request> requests;
    return requests;
}

void Ask(Request request) {
    std::erase_if(Requests(), [](const Request& old) { return old.target.expired(); });
    Requests().push_back(std::move(request));
}

void Clear(SDL_Renderer* renderer, Color color) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), ColorByte(color.a));
    SDL_RenderFillRect(renderer, nullptr);
}

DrawFilter FilterOf(const Camera& camera) {
    return {.layers = camera.layers, .view = camera.View()};
}

std::vector<const ImageEffect*> EffectsOf(const Camera& camera) {
    std::vector<const ImageEffect*> effects;
    for (const Ref<ImageEffect>& effect : camera.Owner().GetAll<ImageEffect>()) {
        if (effect->IsLive()) effects.push_back(effect.Pointer());
    }
    return effects;
}

}  // namespace

void RenderRequests::DrawCamera(const Camera& camera) {
    if (camera.target) Ask({Ref<Camera>(const_cast<Camera*>(&camera)), camera.target, camera.layers, camera.aspect});
}

void RenderRequests::ApplyShader(const std::shared_ptr<Texture>& target, const Shader& shader, int passes) {
    if (target && passes > 0 && shader.pass == ShaderPass::kBoxBlur) Ask({.target = target, .blur_passes = passes});
}

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* output_pixels)
    : renderer_(renderer), passes_(renderer ? std::make_unique<Passes>(renderer) : nullptr) {
    if (passes_) passes_->SetOutputPixels(output_pixels);
}

Renderer::~Renderer() {
    passes_.reset();
    if (renderer_) Texture::ForgetRenderer(renderer_);
}

void Renderer::Draw(Vec2i size) {
    counts_ = {};
    const int calls_before = list_.DrawCalls();
    const int quads_before = list_.QuadCount();
    DoRequests();
    std::vector<Ref<Camera>> cameras = Camera::All();
    const auto output_cameras =
        std::ranges::stable_partition(cameras, [](const Ref<Camera>& camera) { return camera->target != nullptr; });
    // The output starts black, unless the first camera to draw into it paints all of it first.
    if (renderer_ && (output_cameras.empty() || output_cameras.front()->background.a < 1)) {
        Clear(renderer_, colors::kBlack);
    }
    // The scene stays as it is while it is drawn, so one walk of it serves every camera.
    std::vector<DrawFilter> filters;
    std::vector<DrawOrder*> orders;
    orders_.resize(cameras.size());
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        filters.push_back(FilterOf(*cameras[i]));
        orders.push_back(&orders_[i]);
    }
    if (!cameras.empty()) DrawOrder::CollectEach(orders, filters);
    for (std::size_t i = 0; i < cameras.size(); ++i) DrawCamera(*cameras[i], size, orders_[i]);
    counts_.draw_calls = list_.DrawCalls() - calls_before;
    counts_.quads = list_.QuadCount() - quads_before;
    if (passes_) passes_->EndFrame();
    if (GlyphCache::IsOpen()) GlyphCache::Instance().TrimBetweenFrames();
}

// The camera is set as it was asked for, drawn, and set back.
void Renderer::DoRequests() {
    const std::vector<Request> requests = std::exchange(Requests(), {});
    if (!renderer_) return;
    for (const Request& request : requests) {
        const std::shared_ptr<Texture> target = request.target.lock();
        if (!target) continue;
        if (request.blur_passes > 0) {
            passes_->BoxBlur(target->On(renderer_), 1, request.blur_passes);
            continue;
        }
        if (!request.camera) continue;
        Camera& camera = *request.camera;
        const auto kept = std::tuple(camera.target, camera.layers, camera.aspect);
        std::tie(camera.target, camera.layers, camera.aspect) = std::tuple(target, request.layers, request.aspect);
        DrawOrder order;
        order.Collect(FilterOf(camera));
        DrawCamera(camera, target->Size(), order);
        std::tie(camera.target, camera.layers, camera.aspect) = kept;
    }
}

// A camera with image effects draws into a picture of its own first, which the effects change and which is then
// laid over the output. Where the camera covers the output whole and the effects can work on the output's own
// pixels, it draws straight into the output instead.
void Renderer::DrawCamera(const Camera& camera, Vec2i size, const DrawOrder& order) {
    SDL_Texture* output = renderer_ ? SDL_GetRenderTarget(renderer_) : nullptr;
    SDL_Texture* target = renderer_ && camera.target ? camera.target->On(renderer_) : output;
    if (camera.target) size = camera.target->Size();
    const std::vector<const ImageEffect*> effects = renderer_ ? EffectsOf(camera) : std::vector<const ImageEffect*>{};
    const bool on_output = !effects.empty() && !target && camera.background.a >= 1 && passes_->ReachesOutput(size) &&
                           std::ranges::all_of(effects, &ImageEffect::WorksOnOutput);
    SDL_Texture* picture = effects.empty() || on_output ? target : passes_->Borrow(size);
    if (renderer_) SDL_SetRenderTarget(renderer_, picture);
    if (renderer_ && camera.background.a > 0) Clear(renderer_, camera.background);
    DrawScene(camera, size, order);
    for (const ImageEffect* effect : effects) {
        Guarded("[draw] ", [&] { effect->Apply(*passes_, picture); });
    }
    if (!effects.empty() && !on_output) {
        passes_->Copy(picture, target, camera.background.a >= 1 ? Blend::kNone : Blend::kAlpha);
    }
    if (renderer_) SDL_SetRenderTarget(renderer_, output);
}

void Renderer::DrawScene(const Camera& camera, Vec2i size, const DrawOrder& order) {
    const Affine to_pixels = camera.WorldToPixels(size);
    for (const DrawEntry& entry : order.Entries()) {
        // A faded-out panel is still there to be hit, but there is nothing of it to draw.
        if (entry.alpha <= 0) continue;
        list_.Begin(entry, to_pixels, size);
        Guarded("[draw] ", [&] { entry.drawable->Draw(list_); });
    }
    counts_.drawables += static_cast<int>(order.Entries().size());
    list_.Flush(renderer_);
}

}  // namespace foothill::inline engine
