// How a configuration record is declared. One line per field makes the member and describes it; reading, writing, the
// text form (record_format.h) and the packer's CSV import all work from that description.
#pragma once

#include <algorithm>
#include <bitset>
#include <string>
#include <string_view>

#include "data/list.h"

// Declares the plain member `name`, which has the number `id` on the wire.
#define FIELD(id, Type, name) FOOTHILL_FIELD(id, Type, name, false)
// The same for a field without which the record cannot be read.
#define REQUIRED_FIELD(id, Type, name) FOOTHILL_FIELD(id, Type, name, true)

#define FOOTHILL_FIELD(id, Type, name, required)                               \
    static void Describe(::foothill::FieldId<id>, auto& record, auto& visit) { \
        visit(::foothill::FieldInfo{id, #name, required}, record.name);        \
    }                                                                          \
    Type name {}

namespace foothill {

inline constexpr int kFieldIdLimit = 224;

template <int Id>
struct FieldId {
    static_assert(0 < Id && Id < kFieldIdLimit);
};

struct FieldInfo {
    int id;
    std::string_view name;
    bool required;
};

// Older records do not count their nesting, and their text form shows absent fields too.
enum class RecordStyle { Main, Older };

// The presence flags of a record, by field id.
using Isset = std::bitset<kFieldIdLimit>;

// A string literal as a template argument.
template <std::size_t Size>
struct RecordName {
    constexpr RecordName(const char (&name)[Size]) { std::copy_n(name, Size, text); }
    char text[Size]{};
};

template <RecordName Name, RecordStyle Style = RecordStyle::Main>
struct Record {
    static constexpr RecordStyle kStyle = Style;
    static std::string TypeName() { return Name.text; }

    Isset isset;
};

// What a table asset holds.
template <class T>
struct ConfigTable {
    static constexpr RecordStyle kStyle = RecordStyle::Main;
    static std::string TypeName() { return T::TypeName() + "Table"; }

    Isset isset;
    REQUIRED_FIELD(1, RowList<T>, Data);
};

}  // namespace foothill
