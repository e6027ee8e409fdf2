/*
 * Replaces each placeholder in a text by the value of a variable or by the result of a sum.
 * FillPlaceholders copies the text between placeholders and passes what stands inside them to the
 * free ValueOf, which tries it as a variable's name before it parses it as a sum. The methods of
 * Sum eat the text from the front, one level of calls for each level of precedence: Terms asks
 * Factors, Factors asks Operand, and Operand returns to Terms for a bracket.
 */
#include "pack/placeholders.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

namespace foothill::pack {
namespace {

constexpr std::string_view kOpen = "{{";
constexpr std::string_view kClose = "}}";

// Works out + - * / % and brackets by recursive descent.
class Sum {
public:
    Sum(std::string_view text, const Variables& variables) : text_(text), rest_(text), variables_(variables) {}

    double Evaluate() {
        const double value = Terms();
        // In "2 3" the parse ends happily after the 2; what is left over must be refused here or
        // it would vanish unnoticed.
        if (!rest_.empty()) Fail(fmt::format("'{}' is not understood", rest_));
        // Dividing doubles by zero does not stop the program: 4 / 0 gives infinity and 4 % 0 gives
        // NaN, so the final value is tested instead.
        if (!std::isfinite(value)) Fail("division by zero");
        return value;
    }

private:
    double Terms() {
        // Adding to a running value makes equal signs work from the left: 10 - 4 - 3 is 6 - 3 = 3,
        // not 10 - 1.
        double value = Factors();
        while (const char sign = Take("+-")) value += sign == '+' ? Factors() : -Factors();
        return value;
    }

    double Factors() {
        double value = Operand();
        while (const char sign = Take("*/%")) {
            const double right = Operand();
            value = sign == '*' ? value * right : sign == '/' ? value / right : std::fmod(value, right);
        }
        return value;
    }

    double Operand() {
        // A minus binds to the one operand after it, so "2 * -3" works and "--2" is 2. The calls
        // to Take also drop the spaces before a word, which TakeWord does not do itself.
        if (Take("-")) return -Operand();
        if (!Take("(")) return ValueOf(TakeWord());
        const double value = Terms();
        if (!Take(")")) Fail("a bracket is not closed");
        return value;
    }

    double ValueOf(std::string_view word) const {
        // TakeWord gives an empty word at the end of the text or in front of a sign, as after the
        // plus in "2 +".
        if (word.empty()) Fail("a value is missing");
        if (const auto number = ParseNumber(word)) return *number;
        const auto variable = variables_.find(word);
        if (variable == variables_.end()) Fail(fmt::format("'{}' is not defined", word));
        // A variable used in a sum must hold a plain number; a value such as "4 + 4" is not worked
        // out in turn.
        const auto number = ParseNumber(variable->second);
        if (!number) Fail(fmt::format("'{}' is \"{}\", not a number", word, variable->second));
        return *number;
    }

    // Takes the next character if it is one of these; otherwise gives 0.
    char Take(std::string_view signs) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (rest_.empty() || signs.find(rest_.front()) == std::string_view::npos) return 0;
        const char sign = rest_.front();
        rest_.remove_prefix(1);
        return sign;
    }

    std::string_view TakeWord() {
        // A word ends at the first sign, so a variable named "a-b" can be used only as a whole
        // placeholder, never within a sum.
        const std::string_view word = rest_.substr(0, rest_.find_first_of(" +-*/%()"));
        rest_.remove_prefix(word.size());
        return word;
    }

    [[noreturn]] void Fail(std::string_view why) const {
        throw std::invalid_argument(fmt::format("in {}{}{}: {}", kOpen, text_, kClose, why));
    }

    std::string_view text_;
    // What is still to be parsed. It shrinks from the front while text_ stays whole for the
    // messages.
    std::string_view rest_;
    const Variables& variables_;
};

std::string ValueOf(std::string_view placeholder, const Variables& variables) {
    // The match is exact, and the value is given as it stands, so it may be any text. With a space
    // inside the braces it is no match and has to pass as a sum.
    if (const auto variable = variables.find(placeholder); variable != variables.end()) return variable->second;
    // Adding zero turns -0 into 0.
    return fmt::format("{:.9g}", Sum(placeholder, variables).Evaluate() + 0.0);
}

}  // namespace

std::string FillPlaceholders(std::string_view text, const Variables& variables) {
    std::string filled;
    for (size_t open; (open = text.find(kOpen)) != std::string_view::npos;) {
        filled += text.substr(0, open);
        text.remove_prefix(open + kOpen.size());
        const size_t close = text.find(kClose);
        if (close == std::string_view::npos) throw std::invalid_argument("a {{ is never closed");
        // The value goes straight to the result and is not searched again, so braces within a
        // value stay as they are.
        filled += ValueOf(text.substr(0, close), variables);
        text.remove_prefix(close + kClose.size());
    }
    return filled += text;
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    // from_chars ignores the locale and accepts neither a leading space nor a plus; the test of
    // the end then refuses "12px", of which it would read the 12.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace foothill::pack
