// Filling a record from the cells of a text table, by field name: lists are joined by '|', an empty cell is 0, the
// empty text or the empty list, and a field that is given counts as present.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/tables/fields.h"

namespace foothill {

// Both throw std::invalid_argument, naming the cell, when it is not a whole number in range.
int ParseInt(std::string_view cell);
bool ParseBool(std::string_view cell);

namespace detail {

template <class Value>
void ImportValue(Value& value, std::string_view cell) {
    if constexpr (ListValue<Value>) {
        value.clear();
        if (cell.empty()) return;
        for (std::size_t start = 0;;) {
            const std::size_t end = cell.find('|', start);
            using Entry = typename Value::value_type;
            const std::string_view part = cell.substr(start, end - start);
            // Only a whole cell may be left empty: "1||2" is a slip of the pen.
            if (part.empty() && !std::same_as<Entry, std::string>) {
                throw std::invalid_argument("an empty entry in the list \"" + std::string(cell) + "\"");
            }
            Entry entry{};
            ImportValue(entry, part);
            value.push_back(std::move(entry));
            if (end == std::string_view::npos) return;
            start = end + 1;
        }
    } else if constexpr (std::same_as<Value, std::string>) {
        value = cell;
    } else if constexpr (std::same_as<Value, bool>) {
        value = ParseBool(cell);
    } else if constexpr (std::same_as<Value, std::int8_t>) {
        const int number = ParseInt(cell);
        if (number < INT8_MIN || number > INT8_MAX)
            throw std::invalid_argument("a byte out of range: " + std::string(cell));
        value = static_cast<std::int8_t>(number);
    } else if constexpr (std::is_enum_v<Value> || std::same_as<Value, int>) {
        value = static_cast<Value>(ParseInt(cell));
    } else {
        static_assert(!sizeof(Value), "this kind of field has no text form in a table");
    }
}

}  // namespace detail

// Whether the record has a field of that name.
template <AnyRecord T>
bool HasFieldNamed(std::string_view name) {
    T probe;
    bool found = false;
    ForEachField(probe, [&](const FieldInfo& field, const auto&) { found = found || field.name == name; });
    return found;
}

// Rows and maps have no form in a cell.
template <class Value>
concept RowListValue = ListValue<Value> && AnyRecord<typename Value::value_type>;
template <class Value>
concept CellValue = !AnyRecord<Value> && !MapValue<Value> && !RowListValue<Value>;

// Stores the cell in the field of that name and marks it present; false when the record has no such field.
template <AnyRecord T>
bool ImportField(T& record, std::string_view name, std::string_view cell) {
    bool found = false;
    ForEachField(record, [&]<class Value>(const FieldInfo& field, Value& value) {
        if constexpr (CellValue<Value>) {
            if (field.name != name) return;
            detail::ImportValue(value, cell);
            record.isset.set(field.id);
            found = true;
        }
    });
    return found;
}

}  // namespace foothill
