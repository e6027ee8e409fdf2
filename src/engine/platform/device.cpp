/*
 * Answers questions about the machine by passing them to the running engine's platform, so most of
 * Device and Display needs a living Engine. The chosen render size and the random generator are
 * kept here instead, shared by the whole process. The Engine seeds that generator as it starts,
 * and each draw moves it on.
 */
#include "engine/platform/device.h"

#include <optional>
#include <random>

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/platform/prefs.h"

namespace foothill::inline engine {
namespace {

constexpr char kDeviceIdKey[] = "deviceId";

std::optional<Vec2i> render_size;
std::mt19937 generator;

Platform& Machine() {
    return Engine::Current().GetPlatform();
}

}  // namespace

std::string Device::Name() {
    return Machine().Facts().name;
}

std::string Device::Locale() {
    return Machine().Facts().locale;
}

std::string Device::Id() {
    if (!Prefs::Has(kDeviceIdKey)) {
        // The platform's seed decides the id, so a platform with a fixed seed makes the same one
        // for every empty set of preferences.
        std::mt19937_64 source(RandomSeed());
        Prefs::SetText(kDeviceIdKey, fmt::format("{:016x}", source()));
    }
    return Prefs::GetText(kDeviceIdKey);
}

std::string Device::AppVersion() {
    return FOOTHILL_VERSION;
}

std::filesystem::path Device::DataFolder() {
    return Machine().DataFolder();
}

std::uint32_t Device::RandomSeed() {
    return Machine().RandomSeed();
}

void Device::KeepAwake(bool awake) {
    Machine().KeepAwake(awake);
}

void Device::OpenUrl(const std::string& url) {
    if (!url.empty()) Machine().OpenUrl(url);
}

Vec2i Display::NativeSize() {
    return Machine().Facts().native_size;
}

Insets Display::SafeArea() {
    return Machine().Facts().safe_area;
}

Vec2i Display::RenderSize() {
    return render_size ? *render_size : NativeSize();
}

void Display::SetRenderSize(Vec2i size) {
    render_size = Vec2i(std::max(size.x, 1), std::max(size.y, 1));
}

void EngineRandom::Seed(std::uint32_t seed) {
    generator.seed(seed);
}

// The standard distributions differ between libraries, and a seed must give the same game everywhere.
int EngineRandom::Range(int low, int high) {
    if (high <= low) return low;
    // The difference is taken in 64 bits because it can exceed an int. For 3 to 7 the span is 4,
    // and a draw of 10 leaves 2, which gives 5.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    return static_cast<int>(low + static_cast<std::int64_t>(generator() % span));
}

float EngineRandom::Range(float low, float high) {
    // A float holds every whole number up to 2^24 exactly, so the fraction is not rounded and
    // stays below 1.
    constexpr int kSteps = 1 << 24;
    return LerpUnclamped(low, high, static_cast<float>(Range(0, kSteps)) / kSteps);
}

Vec2 EngineRandom::InsideUnitCircle() {
    const float angle = Range(0.0f, 360.0f) * kRadiansPerDegree;
    // The root spreads the points evenly over the area: a quarter of the draws fall below 0.25,
    // and so within radius 0.5, which is a quarter of the disc.
    const float radius = std::sqrt(Range(0.0f, 1.0f));
    return Vec2(std::cos(angle), std::sin(angle)) * radius;
}

}  // namespace foothill::inline engine
