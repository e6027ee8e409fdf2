// Fills in `{{name}}` and sums such as `{{width / 2 - 24}}`.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace foothill::pack {

using Variables = std::map<std::string, std::string, std::less<>>;

// Throws std::invalid_argument, to which the caller adds the place.
std::string FillPlaceholders(std::string_view text, const Variables& variables);

// None unless the whole text is a number.
std::optional<double> ParseNumber(std::string_view text);

// Whether `if="value"` keeps its element.
inline bool IsTruthy(std::string_view value) {
    return !value.empty() && value != "0";
}

}  // namespace foothill::pack
