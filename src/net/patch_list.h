// The patcher's name-and-MD5 lists ("a:11#b:22"), kept in the order they were filled, and the rule for which names
// from a server may become files.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace foothill {

class PatchList {
public:
    using Entry = std::pair<std::string, std::string>;

    // Every entry of two or more parts, as name and MD5; with `exactly_two`, only those of two parts.
    static std::vector<Entry> Parse(const std::string& text, bool exactly_two = false);

    // Throws for a name that is already there, as a list with a name twice cannot be compared.
    void Add(const std::string& name, const std::string& md5);
    // Adds, or replaces the MD5 in place.
    void Set(const std::string& name, const std::string& md5);
    void Remove(const std::string& name);
    std::optional<std::string> Find(const std::string& name) const;
    void Clear() { entries_.clear(); }

    bool Empty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }
    const Entry& First() const { return entries_.front(); }
    const std::vector<Entry>& Entries() const { return entries_; }
    // name:md5 joined by "#", with no "#" at the end.
    std::string Text() const;

private:
    std::vector<Entry> entries_;
};

// A name may become a path under the data folder only when it stays inside it: not empty, not absolute, no
// backslash and no ".." segment. Sub-folders are fine.
bool IsSafePatchName(const std::string& name);
// The player's own files, which no resource from a server may replace.
bool IsPlayerFileName(const std::string& name);

}  // namespace foothill
