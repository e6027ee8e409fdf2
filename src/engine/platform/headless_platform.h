// A platform with no display and no sound device. Its clocks move one frame at a time, as fast as frames are run.
#pragma once

#include <utility>

#include "engine/platform/platform.h"

namespace foothill::inline engine {

struct HeadlessOptions {
    std::filesystem::path data_folder;
    std::filesystem::path asset_folder;
    std::uint32_t seed = 1;
    std::int64_t unix_seconds = 1'750'000'000;
};

class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(HeadlessOptions options);

    // Arrives with the next frame.
    void Post(PlatformEvent event) { events_.push_back(std::move(event)); }
    // Moves real time and the wall clock on, with no frame.
    void Pass(double seconds) { real_time_ += seconds; }
    // Moves the wall clock alone, either way.
    void ShiftWallClock(std::int64_t seconds) { options_.unix_seconds += seconds; }

    std::vector<PlatformEvent> TakeEvents(bool /*wait*/) override { return std::exchange(events_, {}); }
    void AwaitFrame(int frames_per_second) override { Pass(1.0 / frames_per_second); }
    void Present() override {}

    double RealTime() const override { return real_time_; }
    std::int64_t UnixMilliseconds() const override;
    TimeOfDay LocalTime() const override;
    std::uint32_t RandomSeed() const override { return options_.seed; }

    std::filesystem::path DataFolder() const override { return options_.data_folder; }
    std::filesystem::path AssetFolder() const override { return options_.asset_folder; }

    DeviceFacts Facts() const override { return facts; }
    void KeepAwake(bool awake) override { kept_awake = awake; }
    void AcceptText(bool /*accept*/) override {}
    void OpenUrl(const std::string& url) override { opened_urls.push_back(url); }

    DeviceFacts facts{"headless", "zh_CN", {Display::kWidth, Display::kHeight}};
    bool kept_awake = false;
    std::vector<std::string> opened_urls;

private:
    HeadlessOptions options_;
    std::vector<PlatformEvent> events_;
    double real_time_ = 0;
};

}  // namespace foothill::inline engine
