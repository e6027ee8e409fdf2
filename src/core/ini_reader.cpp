/*
 * Turns ini text into a map of sections, each a map of keys, and answers typed lookups from it.
 * Parse lowers section and key names and GetValue lowers what it is asked for, so the two must
 * change together; values keep their case. The typed getters go through GetValue and fall back to
 * the caller's default.
 */
#include "core/ini_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/base/text.h"

namespace foothill {
namespace {

std::string Lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string_view Trimmed(std::string_view line) {
    // Includes "\r", so lines ending in "\r\n" lose it after the split at "\n".
    constexpr std::string_view kBlanks = " \t\r";
    const auto first = line.find_first_not_of(kBlanks);
    // A blank line must leave here, since substr throws on a start of npos.
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

// Keys before the first section are dropped, and the first of a repeated key wins.
void IniReader::Parse(const std::string& strInfo) {
    // Empty text keeps what was read before; any other text replaces it.
    if (strInfo.empty()) return;
    m_dicIniData.clear();
    std::string section;
    for (const std::string_view raw : Split(strInfo, '\n')) {
        const std::string_view line = Trimmed(raw);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[' && line.back() == ']') {
            const std::string name = Lower(std::string(line.substr(1, line.size() - 2)));
            // "[]" is skipped and the section before it goes on.
            if (name.empty()) continue;
            section = name;
            // Creates the section even if no keys follow; one that appears twice goes on filling
            // the same map.
            m_dicIniData[section];
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0) continue;
        const auto found = m_dicIniData.find(section);
        // Before the first header `section` is "", which is never a key of the map, so such lines
        // end here.
        if (found == m_dicIniData.end()) continue;
        // The first equals sign divides the line: "a=b=c" stores "b=c" under "a".
        found->second.try_emplace(Lower(std::string(line.substr(0, equals))), std::string(line.substr(equals + 1)));
    }
}

std::string IniReader::GetValue(const std::string& strSection, const std::string& strKey) const {
    if (strSection.empty() || strKey.empty()) return "";
    const auto section = m_dicIniData.find(Lower(strSection));
    if (section == m_dicIniData.end()) return "";
    const auto value = section->second.find(Lower(strKey));
    return value == section->second.end() ? "" : value->second;
}

int IniReader::GetInt(const std::string& section, const std::string& key, int nDefaule) const {
    return TryParseInt(GetValue(section, key)).value_or(nDefaule);
}

float IniReader::GetFloat(const std::string& section, const std::string& key, float fDefaule) const {
    return TryParseFloat(GetValue(section, key)).value_or(fDefaule);
}

double IniReader::GetDouble(const std::string& section, const std::string& key, double dDefault) const {
    const std::string value = GetValue(section, key);
    double parsed = 0;
    const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    // The number must use up the whole value: "1.5" is taken, "1.5x" gives the default.
    return value.empty() || failure != std::errc() || end != value.data() + value.size() ? dDefault : parsed;
}

std::string IniReader::GetString(const std::string& section, const std::string& key,
                                 const std::string& strDefault) const {
    const std::string value = GetValue(section, key);
    // A key with an empty value counts as missing.
    return value.empty() ? strDefault : value;
}

}  // namespace foothill
