#include "pack/sound/recording.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/geometric.hpp>

namespace foothill::pack {
namespace {

constexpr double kCeiling = -1.5;
// Both are relative to the peak.
constexpr double kOnset = -40;
constexpr double kFadedAway = -54;
constexpr double kLoudnessSeconds = 0.1;
constexpr size_t kFadedShare = 4;

float Factor(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

float Magnitude(glm::vec2 frame) {
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

float LoudestRms(const Recording& sound) {
    const size_t window = FramesIn(kLoudnessSeconds);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        energy += glm::dot(sound[i], sound[i]);
        if (i >= window) energy -= glm::dot(sound[i - window], sound[i - window]);
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(2 * window)));
}

void Scale(Recording& sound, float factor) {
    for (glm::vec2& frame : sound) frame *= factor;
}

template <typename T>
void AppendLittleEndian(std::string& bytes, T value) {
    for (size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

float PeakOf(const Recording& sound) {
    float peak = 0;
    for (const glm::vec2 frame : sound) peak = std::max(peak, Magnitude(frame));
    return peak;
}

void TrimSilence(Recording& sound) {
    const auto above = [peak = PeakOf(sound)](double decibels) {
        return [floor = peak * Factor(decibels)](glm::vec2 frame) { return Magnitude(frame) > floor; };
    };
    sound.erase(std::find_if(sound.rbegin(), sound.rend(), above(kFadedAway)).base(), sound.end());
    sound.erase(sound.begin(), std::ranges::find_if(sound, above(kOnset)));
}

void FadeOutBy(Recording& sound, size_t frames) {
    sound.resize(std::min(sound.size(), frames));
    const size_t fade = sound.size() / kFadedShare;
    for (size_t i = 0; i < fade; ++i) sound[sound.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void FoldIntoLoop(Recording& sound, size_t frames) {
    for (size_t i = frames; i < sound.size(); ++i) sound[i % frames] += sound[i];
    sound.resize(frames, glm::vec2(0));
}

void Level(Recording& sound, double decibels) {
    Scale(sound, std::min(Factor(decibels) / LoudestRms(sound), Factor(kCeiling) / PeakOf(sound)));
}

void Amplify(Recording& sound, double decibels) {
    Scale(sound, Factor(decibels));
}

std::string ToWav(const Recording& sound) {
    constexpr uint32_t kHeaderRest = 36;
    constexpr uint32_t kFormatSize = 16;
    constexpr uint16_t kPcm = 1;
    constexpr uint16_t kChannels = 2;
    constexpr uint16_t kBits = 16;
    constexpr uint16_t kFrameSize = kChannels * kBits / 8;
    const auto dataSize = static_cast<uint32_t>(sound.size() * kFrameSize);

    std::string bytes;
    const auto append = [&](const char* tag, auto... fields) {
        bytes += tag;
        (AppendLittleEndian(bytes, fields), ...);
    };
    append("RIFF", kHeaderRest + dataSize);
    append("WAVEfmt ", kFormatSize, kPcm, kChannels, uint32_t{kSampleRate}, uint32_t{kSampleRate * kFrameSize},
           kFrameSize, kBits);
    append("data", dataSize);
    for (const glm::vec2 frame : sound) {
        for (const float sample : {frame.x, frame.y}) {
            AppendLittleEndian(bytes, static_cast<int16_t>(std::lround(sample * std::numeric_limits<int16_t>::max())));
        }
    }
    return bytes;
}

}  // namespace foothill::pack
