/*
 * Converts between UTF-8 and code points, parses numbers, and splits and replaces text. Decoding,
 * splitting and replacing all work by cutting consumed bytes off the front of a view, so each pass
 * must shorten it for the loop to end. Split hands out views into the caller's text, which must
 * outlive them.
 */
#include "engine/base/text.h"

#include <bit>
#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

namespace foothill::inline engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length of the sequence: 0xE2 is 11100010, so 3 bytes. None means
    // ASCII, and exactly one is a continuation byte with no lead before it.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, so it is read next as a lead: 0xE2 followed by "A"
        // gives U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3Fu);
        text.remove_prefix(1);
    }
    // Four bytes can carry values up to 0x1FFFFF, beyond the last code point.
    return character <= kLastCharacter ? character : kReplacement;
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Requiring `stop == end` turns down "12px"; empty text and numbers out of range come back as
    // errors.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters.push_back(TakeCharacter(text));
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t character : text) {
        // Counts the continuation bytes: 0x20AC passes two thresholds, so it becomes 0xE2 and then
        // 0x82 0xAC.
        const int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        bytes.push_back(static_cast<char>(kLeads[tail] | character >> 6 * tail));
        for (int i = tail - 1; i >= 0; --i) bytes.push_back(static_cast<char>(0x80 | (character >> 6 * i & 0x3F)));
    }
    return bytes;
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}

int ParseInt(std::string_view text) {
    if (const auto value = TryParseInt(text)) return *value;
    throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t end = text.find(separator);
        // With no separator left, `end` is npos and substr takes the whole rest; "a,,b" gives "a",
        // "" and "b".
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, so the text is then returned unchanged.
    // Inserted text is not searched again, so `to` may contain `from`.
    while (!from.empty()) {
        const std::size_t found = text.find(from);
        if (found == std::string_view::npos) break;
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

}  // namespace foothill::inline engine
