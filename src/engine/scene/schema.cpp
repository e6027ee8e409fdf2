/*
 * Turns the text of a setting into a typed value and keeps the component types by name. The vector
 * and curve forms are built on the number parser, and a malformed text ends in
 * std::invalid_argument. A type has to be registered before a template that uses it is read, since
 * the lookup only finds what was added earlier.
 */
#include "engine/scene/schema.h"

#include <charconv>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/text.h"

namespace foothill::inline engine {
namespace {

auto& ComponentTypes() {
    // Built on first use, so registration works even during static initialisation. Map entries
    // stay where they are as others are added, so the addresses handed out remain valid.
    static std::map<std::string, ComponentType, std::less<>> types;
    return types;
}

[[noreturn]] void Refuse(std::string_view text, std::string_view wanted) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, wanted));
}

template <class Vector>
void ParseVector(std::string_view text, Vector& value) {
    const auto words = SplitWords(text);
    // For a Vec2, "2" gives (2, 2) because the index wraps round the single word, and "1 2 3" is
    // refused. With "1 x" the first part is already written when the second throws.
    if (words.size() != 1 && SizeOf(words) != Vector::length())
        Refuse(text, fmt::format("1 or {} numbers", Vector::length()));
    for (int i = 0; i < Vector::length(); ++i) ParseSetting(At(words, i % SizeOf(words)), value[i]);
}

Curve ParseKeys(std::string_view text) {
    std::vector<Vec2> keys;
    for (const std::string_view word : SplitWords(text)) {
        const auto parts = Split(word, ':');
        if (parts.size() != 2) Refuse(text, "a curve");
        Vec2 key;
        ParseSetting(parts[0], key.x);
        ParseSetting(parts[1], key.y);
        // Times must rise strictly: "0:0 1:1" passes, while "0:0 0:1" is refused.
        if (!keys.empty() && key.x <= keys.back().x) Refuse(text, "in order of time");
        keys.push_back(key);
    }
    return Curve(std::move(keys));
}

}  // namespace

void ParseSetting(std::string_view text, bool& value) {
    value = ParseChoice(text, {"0", "1"}) == 1;
}

void ParseSetting(std::string_view text, int& value) {
    value = ParseInt(text);
}

void ParseSetting(std::string_view text, float& value) {
    const auto number = TryParseFloat(text);
    if (!number) Refuse(text, "a number");
    value = *number;
}

void ParseSetting(std::string_view text, std::string& value) {
    // A line break is written as a backslash and an n, because a real one inside an XML attribute
    // is read as a space.
    value = ReplaceAll(text, "\\n", "\n");
}

void ParseSetting(std::string_view text, Vec2& value) {
    ParseVector(text, value);
}

void ParseSetting(std::string_view text, Vec3& value) {
    ParseVector(text, value);
}

void ParseSetting(std::string_view text, Color& value) {
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Reaching the end rules out stray characters, and the length check rules out an empty text
    // and numbers too long for 32 bits.
    const bool whole = std::from_chars(text.data(), end, bits, 16).ptr == end;
    if (!whole || (text.size() != 6 && text.size() != 8)) Refuse(text, "a colour");
    // "ff000080" gives the colour ff0000 with an alpha of 128 / 255, about 0.5.
    value = text.size() == 6 ? Color::Hex(bits) : Color::Hex(bits >> 8).WithAlpha((bits & 0xff) / 255.0f);
}

void ParseSetting(std::string_view text, Curve& value) {
    static const std::map<std::string_view, Curve> kNamed = {
        {"linear", Curve()},     {"easeIn", Curve::EaseIn()}, {"easeOut", Curve::EaseOut()},
        {"back", Curve::Back()}, {"bounce", Curve::Bounce()}, {"easeInOut", Curve::EaseInOut()}};
    const auto named = kNamed.find(text);
    // A misspelt name is tried as keys and refused there, as it has no colon.
    value = named != kNamed.end() ? named->second : ParseKeys(text);
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    auto words = Split(text, ' ');
    // Repeated spaces leave empty pieces, so "1  2" still gives two words.
    std::erase(words, "");
    return words;
}

int ParseChoice(std::string_view text, const std::vector<std::string_view>& choices) {
    const auto found = std::ranges::find(choices, text);
    if (found == choices.end()) Refuse(text, fmt::format("one of {}", fmt::join(choices, ", ")));
    return static_cast<int>(found - choices.begin());
}

const ComponentType& AddComponentType(std::string name, ComponentType type) {
    const auto [place, added] = ComponentTypes().emplace(std::move(name), std::move(type));
    // On a duplicate the first type stays. The message takes the name from the map because `name`
    // may have been moved from.
    if (!added) throw std::logic_error(fmt::format("two components are called {}", place->first));
    return place->second;
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto found = ComponentTypes().find(name);
    return found == ComponentTypes().end() ? nullptr : &found->second;
}

}  // namespace foothill::inline engine
