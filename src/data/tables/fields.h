// Walking the fields of any record, and their presence flags.
#pragma once

#include <array>
#include <concepts>
#include <utility>

#include "data/tables/record.h"

namespace foothill {

// A row or a table.
template <class T>
concept AnyRecord = requires {
    T::kStyle;
};

template <class T>
concept ListValue = requires(const T& list) {
    list.Count();
};

template <class T>
concept MapValue = requires {
    typename T::mapped_type;
};

namespace detail {

template <class T, int Id>
concept HasField = requires(int dummy) {
    T::Describe(FieldId<Id>{}, dummy, dummy);
};

struct FieldIdList {
    std::array<int, kFieldIdLimit> ids{};
    std::size_t count = 0;
};

template <class T>
inline constexpr FieldIdList kFieldIds = []<int... Index>(std::integer_sequence<int, Index...>) {
    FieldIdList list;
    int id = 0;
    for (const bool used : {HasField<T, Index + 1>...}) {
        ++id;
        if (used) list.ids[list.count++] = id;
    }
    return list;
}
(std::make_integer_sequence<int, kFieldIdLimit - 1>{});

}  // namespace detail

// Calls `visit(FieldInfo, member)` for each field, in order of id.
template <AnyRecord T>
void ForEachField(T& record, auto visit) {
    using Plain = std::remove_const_t<T>;
    [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        (Plain::Describe(FieldId<detail::kFieldIds<Plain>.ids[Index]>{}, record, visit), ...);
    }
    (std::make_index_sequence<detail::kFieldIds<Plain>.count>{});
}

// Whether a field was read or set. A value other than the default counts too, so plain assignment is enough for one.
template <class Value>
bool IsPresent(const AnyRecord auto& record, const FieldInfo& field, const Value& value) {
    if (record.isset[field.id]) return true;
    if constexpr (requires { value.empty(); }) {
        return !value.empty();
    } else {
        return value != Value{};
    }
}

// The description of `member`, which is a member of `record`.
FieldInfo FieldOf(const AnyRecord auto& record, const auto& member) {
    FieldInfo found{};
    ForEachField(record, [&](const FieldInfo& field, const auto& value) {
        if (static_cast<const void*>(&value) == &member) found = field;
    });
    return found;
}

// IsSet(row, row.name) tells an absent field from an empty one.
bool IsSet(const AnyRecord auto& record, const auto& member) {
    return IsPresent(record, FieldOf(record, member), member);
}

// SetField(row, row.name, text) stores the value and sets the presence flag.
template <class Value>
void SetField(AnyRecord auto& record, Value& member, std::type_identity_t<Value> value) {
    member = std::move(value);
    record.isset.set(FieldOf(record, member).id);
}

[[noreturn]] void ThrowAbsentField(const std::string& record, std::string_view field);

// Throws when the field is absent.
template <AnyRecord T>
void RequireField(const T& record, const auto& member) {
    if (!IsSet(record, member)) ThrowAbsentField(T::TypeName(), FieldOf(record, member).name);
}

}  // namespace foothill
