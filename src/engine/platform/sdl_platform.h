// The desktop platform: one window of the canvas's shape, the mouse as the finger, the keyboard for text.
#pragma once

#include <chrono>
#include <memory>

#include "engine/platform/platform.h"

namespace foothill::inline engine {

class SdlPlatform final : public Platform {
public:
    // Opens the window, as large as the desktop allows; throws with a clear message when there is no display.
    explicit SdlPlatform(const PlatformFolders& folders);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    std::vector<PlatformEvent> TakeEvents(bool wait) override;
    void AwaitFrame(int frames_per_second) override;
    // Draws the scene off-screen at the render size, then fits it into the window with bars.
    void Present() override;

    double RealTime() const override;
    std::int64_t UnixMilliseconds() const override;
    TimeOfDay LocalTime() const override;
    std::uint32_t RandomSeed() const override { return seed_; }

    std::filesystem::path DataFolder() const override { return folders_.data; }
    std::filesystem::path AssetFolder() const override { return folders_.assets; }

    DeviceFacts Facts() const override { return facts_; }
    void KeepAwake(bool awake) override;
    void AcceptText(bool accept) override;
    void OpenUrl(const std::string& url) override;

private:
    struct Window;
    using Instant = std::chrono::steady_clock::time_point;

    PlatformFolders folders_;
    std::unique_ptr<Window> window_;
    DeviceFacts facts_;
    std::uint32_t seed_;
    Instant start_;
    Instant next_frame_;
};

}  // namespace foothill::inline engine
