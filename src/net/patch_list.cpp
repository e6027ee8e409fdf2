#include "net/patch_list.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace foothill {
namespace {

std::vector<std::string> Split(const std::string& text, char sign) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(sign, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

constexpr std::array<std::string_view, 5> kPlayerFilePrefixes = {"gamedata5_", "farm5_", "house5_", "mine5_",
                                                                 "teamdata"};

}  // namespace

std::vector<PatchList::Entry> PatchList::Parse(const std::string& text, bool exactly_two) {
    std::vector<Entry> entries;
    for (const std::string& entry : Split(text, '#')) {
        const std::vector<std::string> parts = Split(entry, ':');
        if (parts.size() < 2 || (exactly_two && parts.size() != 2)) continue;
        entries.emplace_back(parts[0], parts[1]);
    }
    return entries;
}

void PatchList::Add(const std::string& name, const std::string& md5) {
    if (Find(name)) throw std::invalid_argument("the name " + name + " is listed twice");
    entries_.emplace_back(name, md5);
}

void PatchList::Set(const std::string& name, const std::string& md5) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == name; });
    if (found == entries_.end()) {
        entries_.emplace_back(name, md5);
    } else {
        found->second = md5;
    }
}

void PatchList::Remove(const std::string& name) {
    std::erase_if(entries_, [&](const Entry& e) { return e.first == name; });
}

std::optional<std::string> PatchList::Find(const std::string& name) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == name; });
    if (found == entries_.end()) return std::nullopt;
    return found->second;
}

std::string PatchList::Text() const {
    std::string text;
    for (const auto& [name, md5] : entries_) {
        text += name;
        text += ':';
        text += md5;
        text += '#';
    }
    if (!text.empty()) text.pop_back();
    return text;
}

bool IsSafePatchName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return false;
    const std::vector<std::string> segments = Split(name, '/');
    return std::none_of(segments.begin(), segments.end(), [](const std::string& s) { return s == ".."; });
}

bool IsPlayerFileName(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    const std::string_view last = std::string_view(name).substr(slash == std::string::npos ? 0 : slash + 1);
    return std::any_of(kPlayerFilePrefixes.begin(), kPlayerFilePrefixes.end(),
                       [&](std::string_view prefix) { return last.starts_with(prefix); });
}

}  // namespace foothill
