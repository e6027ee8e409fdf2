/*
 * Writes each line to standard error through one process-wide logger and copies it into the live
 * captures. One mutex guards the logger, the list of captures and their lines, while the exception
 * counter is atomic and needs no lock. A capture adds its own address when made and removes it
 * when destroyed, so it must not be moved in between.
 */
#include "engine/base/log.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace foothill::inline engine {
namespace {

struct LogState {
    LogState() { logger.set_pattern("%T %^%l%$ %v"); }

    std::mutex mutex;
    // The `_st` sink does no locking of its own, so the logger may be used only with `mutex` held.
    spdlog::logger logger{"foothill", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<LogCapture*> captures;
    std::atomic<int> exceptions = 0;
};

// Never destroyed, so that logging works until the process is gone.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

// Indexed by the value of LogLevel, so the two must keep the same order.
constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                 spdlog::level::critical};

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(State().mutex);
    State().logger.log(kLevels[static_cast<int>(level)], text);
    for (LogCapture* capture : State().captures) capture->lines_.push_back({level, std::string(text)});
}

void Log::Exception(std::string_view prefix, const std::exception& failure) {
    // Counted before the lock is taken: Write takes the mutex itself, and it is not recursive.
    ++State().exceptions;
    Write(LogLevel::kException, fmt::format("{}{}", prefix, failure.what()));
}

int Log::ExceptionCount() {
    return State().exceptions;
}

LogCapture::LogCapture() {
    const std::scoped_lock lock(State().mutex);
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    const std::scoped_lock lock(State().mutex);
    std::erase(State().captures, this);
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    const std::scoped_lock lock(State().mutex);
    return lines_;
}

int LogCapture::Count(std::string_view text) const {
    const auto mentions = [text](const Line& line) { return line.text.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(Lines(), mentions));
}

}  // namespace foothill::inline engine
