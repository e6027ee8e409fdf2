// A packed sound read back from its WAV bytes, and measured much as a listener would hear it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace foothill::pack {

class PackedSound {
public:
    // Fails the test on anything but 16-bit stereo PCM at 44.1 kHz, which is what the game's sources are given.
    explicit PackedSound(const std::string& wav) {
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        EXPECT_EQ(wav.substr(8, 4), "WAVE");
        for (size_t at = 12; at + 8 <= wav.size();) {
            const std::string tag = wav.substr(at, 4);
            const size_t size = Field<uint32_t>(wav, at + 4);
            const size_t body = at + 8;
            if (tag == "fmt ") {
                EXPECT_EQ(Field<uint16_t>(wav, body), 1) << "PCM";
                EXPECT_EQ(Field<uint16_t>(wav, body + 2), 2) << "channels";
                EXPECT_EQ(Field<uint32_t>(wav, body + 4), uint32_t{kRate}) << "frames a second";
                EXPECT_EQ(Field<uint16_t>(wav, body + 14), 16) << "bits";
            } else if (tag == "data") {
                samples_.resize(std::min(size, wav.size() - body) / 2);
                std::memcpy(samples_.data(), wav.data() + body, samples_.size() * 2);
            }
            at = body + size + size % 2;
        }
        EXPECT_FALSE(samples_.empty()) << "no sound in the file";
    }

    static constexpr int kRate = 44100;

    static size_t FramesIn(double seconds) { return static_cast<size_t>(seconds * kRate + 0.5); }
    size_t Frames() const { return samples_.size() / 2; }
    double Seconds() const { return static_cast<double>(Frames()) / kRate; }

    // Channel 0 is left; full scale is 1.
    double At(size_t frame, int channel) const { return samples_[2 * frame + channel] / 32768.0; }

    double Peak(size_t from, size_t to) const {
        double peak = 0;
        for (size_t i = from; i < to; ++i) peak = std::max({peak, std::abs(At(i, 0)), std::abs(At(i, 1))});
        return peak;
    }
    double Peak() const { return Peak(0, Frames()); }

    double Rms(size_t from, size_t to) const {
        double energy = 0;
        for (size_t i = from; i < to; ++i) energy += At(i, 0) * At(i, 0) + At(i, 1) * At(i, 1);
        return std::sqrt(energy / static_cast<double>(2 * std::max<size_t>(to - from, 1)));
    }
    double Rms() const { return Rms(0, Frames()); }

    // The loudness of the loudest tenth of a second in decibels, with the highs lifted and the deepest lows cut as the
    // ear weighs them, and both channels added.
    double Loudness() const {
        const size_t window = FramesIn(0.1);
        std::vector<double> power(Frames(), 0.0);
        for (int channel = 0; channel < 2; ++channel) {
            Filter shelf = Shelf();
            Filter high_pass = HighPass(38.135, 0.50033);
            for (size_t i = 0; i < Frames(); ++i) {
                const double heard = high_pass(shelf(At(i, channel)));
                power[i] += heard * heard;
            }
        }
        double energy = 0;
        double most = 0;
        for (size_t i = 0; i < power.size(); ++i) {
            energy += power[i];
            if (i >= window) energy -= power[i - window];
            most = std::max(most, energy);
        }
        return Decibels(std::sqrt(most / static_cast<double>(window)));
    }

    // The share of the power that lies above this frequency, through a gentle high pass.
    double ShareAbove(double hertz) const {
        double above = 0;
        for (int channel = 0; channel < 2; ++channel) {
            Filter high_pass = HighPass(hertz, std::numbers::sqrt2 / 2);
            for (size_t i = 0; i < Frames(); ++i) above += std::pow(high_pass(At(i, channel)), 2);
        }
        return above / std::max(std::pow(Rms(), 2) * static_cast<double>(2 * Frames()), 1e-20);
    }

    // When the first sample rises above a hundredth of the peak.
    double OnsetSeconds() const {
        const double floor = Peak() / 100;
        size_t i = 0;
        while (i < Frames() && std::abs(At(i, 0)) <= floor && std::abs(At(i, 1)) <= floor) ++i;
        return static_cast<double>(i) / kRate;
    }

    // When a hundredth of a second first comes within 20 dB of the loudest one, which a rising swell takes long to do.
    double RiseSeconds() const {
        const size_t window = FramesIn(0.01);
        std::vector<double> levels;
        for (size_t from = 0; from + window <= Frames(); from += window / 2) levels.push_back(Rms(from, from + window));
        const double loudest = *std::ranges::max_element(levels);
        const auto risen = std::ranges::find_if(levels, [&](double level) { return level >= loudest / 10; });
        return static_cast<double>((risen - levels.begin()) * (window / 2)) / kRate;
    }

    static double Decibels(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-12)); }

private:
    template <typename T>
    static T Field(const std::string& bytes, size_t at) {
        T value{};
        if (at + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + at, sizeof value);
        return value;
    }

    struct Filter {
        double b0, b1, b2, a1, a2;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

        double operator()(double x) {
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            return y;
        }
    };

    // +4 dB above about 1.7 kHz.
    static Filter Shelf() {
        const double k = std::tan(std::numbers::pi * 1681.97 / kRate);
        const double q = 0.70718;
        const double gain = std::pow(10, 4.0 / 20);
        const double band = std::pow(gain, 0.49967);
        const double norm = 1 + k / q + k * k;
        return {(gain + band * k / q + k * k) / norm, 2 * (k * k - gain) / norm, (gain - band * k / q + k * k) / norm,
                2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm};
    }

    static Filter HighPass(double corner, double q) {
        const double k = std::tan(std::numbers::pi * corner / kRate);
        const double norm = 1 + k / q + k * k;
        return {1 / norm, -2 / norm, 1 / norm, 2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm};
    }

    std::vector<int16_t> samples_;  // Left and right in turn.
};

}  // namespace foothill::pack
