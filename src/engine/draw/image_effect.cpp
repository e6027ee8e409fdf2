#include "engine/draw/image_effect.h"

#include "engine/draw/passes.h"
#include "engine/draw/pixel_passes.h"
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

int Bloom::Multiplications() const {
    return 1 + static_cast<int>(std::lround(Clamp01(threshold) * (kMostMultiplications - 1)));
}

int Bloom::BlurRadius() const {
    return std::max(1, static_cast<int>(std::lround(BlurSize * kBlurSizeScale)));
}

void Bloom::Apply(Passes& passes, SDL_Texture* picture) const {
    if (!picture && passes.OnOutputPixels([&](const PixelRows& output) { GlowOver(output); })) return;
    const Vec2i reduced_size = glm::max(Passes::SizeOf(picture) / kBloomReduction, Vec2i(1));
    SDL_Texture* reduced = passes.Borrow(reduced_size);
    passes.Copy(picture, reduced, Blend::kNone);
    SDL_Texture* bright = passes.Borrow(reduced_size);
    passes.Copy(reduced, bright, Blend::kNone);
    for (int i = 0; i < Multiplications(); ++i) passes.Copy(reduced, bright, Blend::kMultiply);
    passes.BoxBlur(bright, BlurRadius(), kBloomBlurPasses);
    for (float left = intensity; left > 0; left -= 1) {
        passes.Copy(bright, picture, Blend::kAdd, colorMix.WithAlpha(std::min(left, 1.0f)));
    }
}

// The same steps on pixels in memory, which spares the software renderer its scaled copies of whole pictures.
void Bloom::GlowOver(const PixelRows& picture) const {
    const Vec2i reduced_size = glm::max(picture.size / kBloomReduction, Vec2i(1));
    PixelPicture reduced(reduced_size);
    StretchPixels(picture, reduced.Rows());
    PixelPicture bright = reduced;
    for (int i = 0; i < Multiplications(); ++i) MultiplyPixels(reduced.Rows(), bright.Rows());
    BoxBlurPixels(bright.Rows(), BlurRadius(), kBloomBlurPasses);
    std::vector<std::uint32_t> scratch;
    for (float left = intensity; left > 0; left -= 1) {
        AddStretchedPixels(bright.Rows(), picture, colorMix.WithAlpha(std::min(left, 1.0f)), scratch);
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
