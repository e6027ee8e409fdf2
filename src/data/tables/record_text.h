// The text form of any record or table, such as "ItemConfig(Id: 7, Type: 20)".
#pragma once

#include <cctype>
#include <string>

#include <fmt/core.h>

#include "data/tables/fields.h"

namespace foothill {
namespace detail {

template <class Value>
std::string ValueText(const Value& value) {
    if constexpr (ListValue<Value> || MapValue<Value>) {
        return fmt::format("[{} entries]", value.size());
    } else if constexpr (std::same_as<Value, std::string>) {
        return value;
    } else if constexpr (std::same_as<Value, bool>) {
        return value ? "True" : "False";
    } else {
        return std::to_string(static_cast<int>(value));
    }
}

inline std::string PropertyName(std::string_view field) {
    std::string name(field);
    name.front() = static_cast<char>(std::toupper(name.front()));
    return name;
}

}  // namespace detail

template <AnyRecord T>
std::string ToString(const T& record) {
    constexpr bool kOlder = T::kStyle == RecordStyle::Older;
    std::string fields;
    ForEachField(record, [&](const FieldInfo& field, const auto& value) {
        if (!kOlder && !field.required && !IsPresent(record, field, value)) return;
        // A required field has the separator before it even when it comes first.
        if (field.required || !fields.empty()) fields += kOlder ? "," : ", ";
        fields += detail::PropertyName(field.name) + ": " + detail::ValueText(value);
    });
    return T::TypeName() + "(" + fields + ")";
}

}  // namespace foothill
