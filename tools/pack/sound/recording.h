// Stereo sound, and the cutting and levelling that make an asset of it.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace foothill::pack {

inline constexpr int kSampleRate = 44100;

// One left and right pair for each frame; full scale is 1.
using Recording = std::vector<glm::vec2>;

inline size_t FramesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

float PeakOf(const Recording& sound);

// Cuts the silence off both ends, so that an effect is heard the moment it is played.
void TrimSilence(Recording& sound);

// Shortens the sound to at most this many frames, fading it out.
void FadeOutBy(Recording& sound, size_t frames);

// Cuts the sound to one turn and lets what rings on beyond that sound over its start, as it would in a repeat.
void FoldIntoLoop(Recording& sound, size_t frames);

// Brings the loudest tenth of a second to this loudness in decibels, weighed as the ear hears (a sine of 1 kHz at
// full scale in both channels is about 0), or as near as it gets without clipping.
void Level(Recording& sound, double decibels);

void Amplify(Recording& sound, double decibels);

// 16-bit PCM.
std::string ToWav(const Recording& sound);

}  // namespace foothill::pack
