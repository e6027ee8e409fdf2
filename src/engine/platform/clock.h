// The clocks: scaled game time, real time and the wall clock.
#pragma once

#include <cstdint>

namespace foothill::inline engine {

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    static constexpr int kMaxFramesPerSecond = 30;
    static constexpr float kMaxFrameTime = 1.0f / 3;
    static constexpr float kFixedStep = 0.02f;

    // Scaled seconds since the start, and those of this frame. They stand still while the game has no focus.
    static float Time();
    static float Delta();
    // This frame's seconds without the time scale.
    static float UnscaledDelta();
    // Seconds since the start, as read when the frame began.
    static double RealTime();
    static int FrameCount();

    static float TimeScale();
    static void SetTimeScale(float scale);
    // Much logic counts frames, so the rate never exceeds kMaxFramesPerSecond.
    static void SetFrameRate(int frames_per_second);

    static std::int64_t UnixMilliseconds();
    static std::int64_t UnixSeconds() { return UnixMilliseconds() / 1000; }
    static TimeOfDay LocalTime();

private:
    friend class Engine;

    static void Reset();
    static int FrameRate();
    // Lets the time up to `real_time` pass unseen.
    static void SkipTo(double real_time);
    // Begins a frame, and answers how many fixed steps fall into it.
    static int Advance(double real_time);
};

}  // namespace foothill::inline engine
