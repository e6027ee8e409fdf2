// The pointer, the fingers and the keyboard, as they stand in this frame.
#pragma once

#include <span>
#include <string>

#include "engine/base/math.h"

namespace foothill::inline engine {

struct PlatformEvent;

enum class FingerPhase { kBegan, kMoved, kStationary, kEnded };

struct Finger {
    int id = 0;
    Vec2 position{0};
    Vec2 delta{0};
    FingerPhase phase = FingerPhase::kBegan;
};

// Positions are on the screen (see Display). A press and its release never fall into one frame.
class Input {
public:
    static bool WentDown();
    // True from the frame of the press up to the one before the release.
    static bool IsHeld();
    static bool WentUp();
    static Vec2 Position();
    static float Wheel();
    // Every finger that is down or was lifted in this frame; the pointer is finger 0.
    static std::span<const Finger> Fingers();

    // What was typed in this frame, with '\b' for backspace and '\n' for enter.
    static const std::string& Typed();
    static void AcceptText(bool accept);

private:
    friend class Engine;

    static void Reset();
    static void Queue(PlatformEvent event);
    // Queues a release for every finger, since none arrives for a window without focus.
    static void LiftAll();
    static void BeginFrame();
};

}  // namespace foothill::inline engine
