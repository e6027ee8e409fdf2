// A mistake in the content, with the place where its author can mend it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace foothill::pack {

// "file:line", the form that editors jump to.
inline std::string Place(std::string_view file, int line) {
    return fmt::format("{}:{}", file, line);
}

class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view place, std::string_view message)
        : std::runtime_error(fmt::format("{}: {}", place, message)) {}
    ContentError(std::string_view file, int line, std::string_view message)
        : ContentError(Place(file, line), message) {}

private:
    friend class ErrorList;
    explicit ContentError(const std::string& report) : std::runtime_error(report) {}
};

// Gathers mistakes, so that one run reports more than the first.
class ErrorList {
public:
    void Add(const std::exception& error);

    template <typename Step>
    void Try(Step&& step) {
        try {
            step();
        } catch (const std::exception& error) {
            Add(error);
        }
    }

    // Throws one error with a line for each distinct mistake.
    void ThrowIfAny() const;

private:
    std::vector<std::string> messages_;
};

}  // namespace foothill::pack
