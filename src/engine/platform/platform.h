// All that the engine needs from the machine. There are two: the desktop window, and a headless one for tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"

namespace foothill::inline engine {

struct PlatformEvent {
    enum class Kind { kDown, kMove, kUp, kWheel, kText, kBackspace, kEnter, kFocusGained, kFocusLost, kQuit };

    Kind kind;
    Vec2 position{0};  // on the screen, see Display
    int finger = 0;    // 0 is the pointer
    float wheel = 0;   // notches away from the player
    std::string text;
};

// The two folders that every platform is made with.
struct PlatformFolders {
    std::filesystem::path data;    // saves and preferences
    std::filesystem::path assets;  // what the packer built
};

class Platform {
public:
    virtual ~Platform() = default;

    // With `wait`, sleeps until there is an event.
    virtual std::vector<PlatformEvent> TakeEvents(bool wait) = 0;
    // Returns when the next frame is due.
    virtual void AwaitFrame(int frames_per_second) = 0;
    // Shows the scene, if there is anywhere to show it.
    virtual void Present() = 0;

    // Seconds since the platform was made.
    virtual double RealTime() const = 0;
    virtual std::int64_t UnixMilliseconds() const = 0;
    virtual TimeOfDay LocalTime() const = 0;
    virtual std::uint32_t RandomSeed() const = 0;

    virtual std::filesystem::path DataFolder() const = 0;
    virtual std::filesystem::path AssetFolder() const = 0;

    virtual DeviceFacts Facts() const = 0;
    virtual void KeepAwake(bool awake) = 0;
    virtual void AcceptText(bool accept) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace foothill::inline engine
