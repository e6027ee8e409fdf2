// The player's preferences: a few values by key, written to the data folder at every change.
#pragma once

#include <filesystem>
#include <string>

namespace foothill::inline engine {

// A key that is missing or holds another kind of value gives the fallback.
// A value that cannot be written is logged and still holds for this run.
class Prefs {
public:
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetText(const std::string& key, const std::string& fallback = "");
    static bool Has(const std::string& key);

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetText(const std::string& key, const std::string& value);

    // Takes the values of the file in `folder`; an unreadable one gives the defaults.
    static void Open(const std::filesystem::path& folder);
};

}  // namespace foothill::inline engine
