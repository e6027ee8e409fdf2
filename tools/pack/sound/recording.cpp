/*
 * Trims, fades, loops and levels recordings in place and writes them out as WAV bytes. To measure
 * loudness, every frame runs through two filters in turn and the energy of a sliding window is
 * followed to its highest point. Level turns the distance from there to the wanted loudness into
 * one factor for the whole sound, held back by the peak. Decibels become plain factors in Factor.
 */
#include "pack/sound/recording.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <utility>

#include <glm/geometric.hpp>

namespace foothill::pack {
namespace {

// The highest peak that Level leaves, in decibels of full scale: a factor of about 0.84.
constexpr double kCeiling = -1.5;
// Both are relative to the peak.
constexpr double kOnset = -40;
// Lower than the onset, so that a dying tail is kept for longer than a faint start: -40 is 0.01 of
// the peak, -54 about 0.002.
constexpr double kFadedAway = -54;
constexpr double kLoudnessSeconds = 0.1;
constexpr size_t kFadedShare = 4;

float Factor(double decibels) {
    // Amplitudes take 20 where powers take 10: -20 decibels is a factor of 0.1 here.
    return static_cast<float>(std::pow(10, decibels / 20));
}

float Magnitude(glm::vec2 frame) {
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

// A second-order filter, one state for each channel.
class Biquad {
public:
    Biquad(std::array<double, 3> b, std::array<double, 2> a) : b_(b), a_(a) {}

    glm::dvec2 operator()(glm::dvec2 in) {
        // The coefficients are already divided by the leading one of the feedback, so the output
        // needs no division. The state runs on from frame to frame, so each sound needs a fresh
        // filter.
        const glm::dvec2 out = b_[0] * in + b_[1] * in1_ + b_[2] * in2_ - a_[0] * out1_ - a_[1] * out2_;
        // The exchange hands the older value on before the newer one replaces it.
        in2_ = std::exchange(in1_, in);
        out2_ = std::exchange(out1_, out);
        return out;
    }

private:
    std::array<double, 3> b_;
    std::array<double, 2> a_;
    glm::dvec2 in1_{0}, in2_{0}, out1_{0}, out2_{0};
};

// The ear hears highs as louder than lows of the same power: a shelf lifts everything above 1.7 kHz by 4 dB and a
// high pass drops what lies under 40 Hz, as loudness meters do.
Biquad HighShelf() {
    constexpr double kCorner = 1681.974450955533;
    constexpr double kQ = 0.7071752369554196;
    constexpr double kLift = 3.999843853973347;
    // The tangent makes up for the bending of frequencies in the bilinear transform, so the corner
    // stays in its place at this sample rate.
    const double k = std::tan(std::numbers::pi * kCorner / kSampleRate);
    const double high = std::pow(10, kLift / 20);
    const double band = std::pow(high, 0.4996667741545416);
    const double norm = 1 + k / kQ + k * k;
    return Biquad(
        {(high + band * k / kQ + k * k) / norm, 2 * (k * k - high) / norm, (high - band * k / kQ + k * k) / norm},
        {2 * (k * k - 1) / norm, (1 - k / kQ + k * k) / norm});
}

Biquad HighPass() {
    constexpr double kCorner = 38.13547087602444;
    constexpr double kQ = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * kCorner / kSampleRate);
    const double norm = 1 + k / kQ + k * k;
    // The first three coefficients add up to 0, so a constant offset in the sound does not count
    // as loudness.
    return Biquad({1, -2, 1}, {2 * (k * k - 1) / norm, (1 - k / kQ + k * k) / norm});
}

// The power of the loudest tenth of a second, as the ear weighs it, over both channels.
double LoudestPower(const Recording& sound) {
    const size_t window = FramesIn(kLoudnessSeconds);
    Biquad shelf = HighShelf();
    Biquad pass = HighPass();
    std::vector<double> powers(sound.size());
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        const glm::dvec2 heard = pass(shelf(glm::dvec2(sound[i])));
        // Both channels add up: a sine at full scale has a mean power of 0.5 in each, together 1,
        // which is 0 decibels.
        powers[i] = glm::dot(heard, heard);
        energy += powers[i];
        // With a window of 4410 frames, frame 0 leaves as frame 4410 enters, so the sum need not
        // be made anew for each frame.
        if (i >= window) energy -= powers[i - window];
        most = std::max(most, energy);
    }
    // A sound shorter than the window is still divided by the whole window, so a brief click
    // counts as quieter.
    return most / static_cast<double>(window);
}

double LoudnessOf(const Recording& sound) {
    // The floor gives silence -200 decibels instead of the logarithm of 0.
    return 10 * std::log10(std::max(LoudestPower(sound), 1e-20));
}

void Scale(Recording& sound, float factor) {
    for (glm::vec2& frame : sound) frame *= factor;
}

template <typename T>
void AppendLittleEndian(std::string& bytes, T value) {
    // The lowest byte goes first: the 16-bit value 258 becomes the bytes 2 and 1.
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
    // The search from the back stops at the last loud frame, and base() points just behind it. In
    // a silent sound no frame is above 0, so everything is erased.
    sound.erase(std::find_if(sound.rbegin(), sound.rend(), above(kFadedAway)).base(), sound.end());
    sound.erase(sound.begin(), std::ranges::find_if(sound, above(kOnset)));
}

void FadeOutBy(Recording& sound, size_t frames) {
    sound.resize(std::min(sound.size(), frames));
    const size_t fade = sound.size() / kFadedShare;
    // Runs backwards from the last frame, which becomes 0. Of 100 frames the last 25 fade, and the
    // first of those keeps 24/25.
    for (size_t i = 0; i < fade; ++i) sound[sound.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void FoldIntoLoop(Recording& sound, size_t frames) {
    // With a turn of 100 frames, frames 100 and 200 are both added to frame 0. The turn must be
    // longer than 0 frames.
    for (size_t i = frames; i < sound.size(); ++i) sound[i % frames] += sound[i];
    // A sound shorter than its turn is filled up with silence, so that the repeat keeps time.
    sound.resize(frames, glm::vec2(0));
}

void Level(Recording& sound, double decibels) {
    // The smaller factor wins. From -20 to -11 decibels asks for about 2.8, but a peak of 0.5
    // allows only 0.84 / 0.5 = 1.68.
    Scale(sound, std::min(Factor(decibels - LoudnessOf(sound)), Factor(kCeiling) / PeakOf(sound)));
}

void Amplify(Recording& sound, double decibels) {
    Scale(sound, Factor(decibels));
}

std::string ToWav(const Recording& sound) {
    // What follows the RIFF size field, apart from the samples: 8 bytes of "WAVEfmt ", 4 of size,
    // 16 of format and 8 for the data tag and its size.
    constexpr uint32_t kHeaderRest = 36;
    constexpr uint32_t kFormatSize = 16;
    constexpr uint16_t kPcm = 1;
    constexpr uint16_t kChannels = 2;
    constexpr uint16_t kBits = 16;
    constexpr uint16_t kFrameSize = kChannels * kBits / 8;
    const auto dataSize = static_cast<uint32_t>(sound.size() * kFrameSize);

    std::string bytes;
    // Each field takes as many bytes as its type has, so the exact integer types of the arguments
    // matter.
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
            // Expects samples from -1 to 1, which become -32767 to 32767; nothing is clamped here.
            AppendLittleEndian(bytes, static_cast<int16_t>(std::lround(sample * std::numeric_limits<int16_t>::max())));
        }
    }
    return bytes;
}

}  // namespace foothill::pack
