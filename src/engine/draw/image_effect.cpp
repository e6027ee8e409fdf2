#include "engine/draw/image_effect.h"

#include "engine/draw/passes.h"
#include "engine/scene/schema.h"

namespace foothill::inline engine {
namespace {

// The glow is worked out at an eighth of the picture's size, which blurs it and keeps it cheap enough for a
// renderer without a GPU; `BlurSize` is given in pixels of a quarter-size picture.
constexpr int kBloomReduction = 8;
constexpr float kBlurSizeScale = 4.0f / kBloomReduction;
constexpr int kMostMultiplications = 4;
constexpr int kBloomBlurPasses = 2;
constexpr int kRadialSamples = 9;
constexpr float kRadialSpread = 0.1f;

}  // namespace

void Bloom::Describe(Schema& schema) {
    schema.Add("colorMix", &Bloom::colorMix)
        .Add("threshold", &Bloom::threshold)
        .Add("intensity", &Bloom::intensity)
        .Add("BlurSize", &Bloom::BlurSize);
}

void Bloom::Apply(Passes& passes, SDL_Texture* picture) const {
    const Vec2i reduced_size = glm::max(passes.PictureSize(picture) / kBloomReduction, Vec2i(1));
    SDL_Texture* reduced = passes.Borrow(reduced_size);
    passes.Stretch(picture, reduced);
    SDL_Texture* bright = passes.Borrow(reduced_size);
    passes.Copy(reduced, bright, Blend::kNone);
    const int multiplications = 1 + static_cast<int>(std::lround(Clamp01(threshold) * (kMostMultiplications - 1)));
    for (int i = 0; i < multiplications; ++i) passes.Copy(reduced, bright, Blend::kMultiply);
    passes.BoxBlur(bright, std::max(1, static_cast<int>(std::lround(BlurSize * kBlurSizeScale))), kBloomBlurPasses);
    for (float left = intensity; left > 0; left -= 1) {
        passes.AddStretched(bright, picture, colorMix.WithAlpha(std::min(left, 1.0f)));
    }
}

void RadialBlur::Describe(Schema& schema) {
    schema.Add("SampleDist", &RadialBlur::SampleDist).Add("SampleStrength", &RadialBlur::SampleStrength);
}

void RadialBlur::Apply(Passes& passes, SDL_Texture* picture) const {
    const Vec2 size(Passes::SizeOf(picture));
    std::vector<Rect> zoomed;
    // The largest copy goes first, since it covers all of the picture.
    for (int k = kRadialSamples - 1; k >= 0; --k) {
        const float step = static_cast<float>(k) / (kRadialSamples - 1) - 0.5f;
        zoomed.push_back(Rect::Around(size / 2.0f, size * (1 + 2 * step * SampleDist * kRadialSpread)));
    }
    SDL_Texture* average = passes.Borrow(Vec2i(size));
    passes.Average(picture, average, zoomed);
    passes.Copy(average, picture, Blend::kAlpha, colors::kWhite.WithAlpha(Clamp01(SampleStrength / 2)));
}

}  // namespace foothill::inline engine
