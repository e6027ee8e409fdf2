/*
 * Turns the platform's real time into frame lengths, scaled game time and a number of fixed steps.
 * The Engine calls Reset and SkipTo at its start, then Advance once in each frame it runs. The
 * wall clock stays outside this shared state and is asked of the running engine's platform.
 */
#include "engine/platform/clock.h"

#include "engine/engine.h"

namespace foothill::inline engine {
namespace {

struct ClockState {
    double real_time = 0;
    double time = 0;
    double unstepped = 0;
    float delta = 0;
    float unscaled_delta = 0;
    float scale = 1;
    int frame = 0;
    int frame_rate = Clock::kMaxFramesPerSecond;
} state;

}  // namespace

float Clock::Time() {
    return static_cast<float>(state.time);
}

float Clock::Delta() {
    return state.delta;
}

float Clock::UnscaledDelta() {
    return state.unscaled_delta;
}

double Clock::RealTime() {
    return state.real_time;
}

int Clock::FrameCount() {
    return state.frame;
}

float Clock::TimeScale() {
    return state.scale;
}

void Clock::SetTimeScale(float scale) {
    state.scale = std::max(scale, 0.0f);
}

void Clock::SetFrameRate(int frames_per_second) {
    state.frame_rate = std::clamp(frames_per_second, 1, kMaxFramesPerSecond);
}

std::int64_t Clock::UnixMilliseconds() {
    return Engine::Current().GetPlatform().UnixMilliseconds();
}

TimeOfDay Clock::LocalTime() {
    return Engine::Current().GetPlatform().LocalTime();
}

void Clock::Reset() {
    state = {};
}

int Clock::FrameRate() {
    return state.frame_rate;
}

void Clock::SkipTo(double real_time) {
    state.real_time = real_time;
}

int Clock::Advance(double real_time) {
    // After a stall of 2 seconds the frame counts as a third of one; real_time still moves all the
    // way, so the excess is dropped rather than made up later.
    state.unscaled_delta = std::min(static_cast<float>(real_time - state.real_time), kMaxFrameTime);
    state.delta = state.unscaled_delta * state.scale;
    state.real_time = real_time;
    state.time += state.delta;
    ++state.frame;

    // The part of a step left over is carried on: a delta of 0.05 gives 2 steps of 0.02 and leaves
    // 0.01 for the next frame.
    state.unstepped += state.delta;
    const int steps = static_cast<int>(state.unstepped / kFixedStep);
    state.unstepped -= steps * static_cast<double>(kFixedStep);
    return steps;
}

}  // namespace foothill::inline engine
