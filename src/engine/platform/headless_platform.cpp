#include "engine/platform/headless_platform.h"

#include <chrono>

namespace foothill::inline engine {

HeadlessPlatform::HeadlessPlatform(HeadlessOptions options) : options_(std::move(options)) {}

std::int64_t HeadlessPlatform::UnixMilliseconds() const {
    return options_.unix_seconds * 1000 + std::llround(real_time_ * 1000);
}

// The simulated machine keeps UTC, so that a run does not depend on where it is made.
TimeOfDay HeadlessPlatform::LocalTime() const {
    const std::chrono::milliseconds now(UnixMilliseconds());
    const std::chrono::hh_mm_ss time(now - std::chrono::floor<std::chrono::days>(now));
    return {static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

}  // namespace foothill::inline engine
