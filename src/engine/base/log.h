// The log, and the guard that keeps one failing callback from stopping the frame.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace foothill::inline engine {

enum class LogLevel { kInfo, kWarning, kError, kException };

// Writes to standard error, from any thread.
class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    static void Info(std::string_view text) { Write(LogLevel::kInfo, text); }
    static void Warning(std::string_view text) { Write(LogLevel::kWarning, text); }
    static void Error(std::string_view text) { Write(LogLevel::kError, text); }

    template <class First, class... Rest>
    static void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        Info(fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                        const Rest&... rest) {
        Warning(fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<const First&, const Rest&...> format, const First& first,
                      const Rest&... rest) {
        Error(fmt::format(format, first, rest...));
    }

    // Logs `prefix` and the failure, and counts it. In play the count stays 0.
    static void Exception(std::string_view prefix, const std::exception& failure);
    static int ExceptionCount();
};

// Runs `call`; a failure is logged after `prefix` and counted. Answers whether the call went through.
template <class Call>
bool Guarded(std::string_view prefix, Call&& call) {
    try {
        std::forward<Call>(call)();
        return true;
    } catch (const std::exception& failure) {
        Log::Exception(prefix, failure);
        return false;
    }
}

// Keeps a copy of everything that is logged while it lives.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    // The number of lines that contain `text`.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }

private:
    friend class Log;
    std::vector<Line> lines_;
};

}  // namespace foothill::inline engine
