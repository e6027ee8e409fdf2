/*
 * Keeps the preferences as one JSON object in memory, which the getters read without touching the
 * disk. A setter that changes something writes the whole object out again. Open must come first,
 * since it sets the path that those writes go to and replaces the values of an earlier run.
 */
#include "engine/platform/prefs.h"

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace foothill::inline engine {
namespace {

using Json = nlohmann::json;

std::filesystem::path file;
Json values = Json::object();

template <class Value>
Value Read(const std::string& key, const Value& fallback, bool (Json::*is_kind)() const noexcept) {
    // The kinds are strict: a stored 3 is not a float, so GetFloat gives its fallback for it.
    const auto found = values.find(key);
    return found != values.end() && ((*found).*is_kind)() ? found->get<Value>() : fallback;
}

void Write(const std::string& key, Json value) {
    // A new key starts as null here, which equals no number or text, so its first value is always
    // written.
    Json& stored = values[key];
    // JSON values 3 and 3.0 compare equal, so the kind is checked too; otherwise SetFloat over a
    // stored integer would change nothing and GetFloat would still miss it.
    if (stored == value && stored.is_number_float() == value.is_number_float()) return;
    stored = std::move(value);
    try {
        // Text that is not valid UTF-8 gets replacement characters in the file; by default dump
        // would throw an error that the handler below does not catch.
        ReplaceWholeFile(file, values.dump(2, ' ', false, Json::error_handler_t::replace));
    } catch (const std::system_error& failure) {
        Log::Error("the preferences were not saved: {}", failure.what());
    }
}

}  // namespace

int Prefs::GetInt(const std::string& key, int fallback) {
    return Read(key, fallback, &Json::is_number_integer);
}

float Prefs::GetFloat(const std::string& key, float fallback) {
    return Read(key, fallback, &Json::is_number_float);
}

std::string Prefs::GetText(const std::string& key, const std::string& fallback) {
    return Read(key, fallback, &Json::is_string);
}

bool Prefs::Has(const std::string& key) {
    return values.contains(key);
}

void Prefs::SetInt(const std::string& key, int value) {
    Write(key, value);
}

void Prefs::SetFloat(const std::string& key, float value) {
    Write(key, value);
}

void Prefs::SetText(const std::string& key, const std::string& value) {
    Write(key, value);
}

void Prefs::Open(const std::filesystem::path& folder) {
    file = folder / "preferences.json";
    values = Json::object();
    // Declared outside the try so that the handler can tell a failed read, which leaves it empty,
    // from contents that did not parse or hold no object.
    std::string bytes;
    try {
        if (!std::filesystem::exists(file)) return;
        bytes = ReadRegularFile(file);
        const Json stored = Json::parse(bytes);
        for (const auto& [key, value] : stored.get_ref<const Json::object_t&>()) {
            // Nested arrays and objects are left out, and so vanish from the file at the next
            // write.
            if (value.is_primitive()) values[key] = value;
        }
    } catch (const std::exception& failure) {
        Log::Warning("the preferences are unreadable, so the defaults hold: {}", failure.what());
        if (!bytes.empty()) KeepDamagedBytes(file, bytes);
    }
}

}  // namespace foothill::inline engine
