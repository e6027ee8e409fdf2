// Reading and writing any record or table in Thrift's compact protocol.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "data/tables/fields.h"
#include "data/tables/wire.h"

namespace foothill {

// None when an asset yields no bytes, which differs from an empty one.
using AssetBytes = std::optional<std::span<const std::uint8_t>>;

// Whatever matches no case, int and enums alike, is I32, in step with ReadValue and WriteValue,
// which pass an enum as an int. A new kind of field has to be handled in all three.
template <class Value>
constexpr WireType WireTypeOf() {
    if constexpr (AnyRecord<Value>) return WireType::Struct;
    if constexpr (ListValue<Value>) return WireType::List;
    if constexpr (MapValue<Value>) return WireType::Map;
    if constexpr (std::same_as<Value, std::string>) return WireType::String;
    if constexpr (std::same_as<Value, bool>) return WireType::Bool;
    if constexpr (std::same_as<Value, std::int8_t>) return WireType::Byte;
    return WireType::I32;
}

template <AnyRecord T>
void Read(WireReader& wire, T& record);
template <AnyRecord T>
void Write(WireWriter& wire, const T& record);

namespace detail {

// Lists are read in place and entry by entry: a failure keeps what came before it, and a count allocates nothing.
template <class Value>
void ReadValue(WireReader& wire, Value& value) {
    if constexpr (AnyRecord<Value>) {
        Read(wire, value);
    } else if constexpr (ListValue<Value>) {
        value.clear();
        for (int left = wire.BeginList(); left > 0; --left) {
            // A fresh entry for each round: Read leaves absent fields untouched, so a reused one
            // would carry values over from the row before.
            typename Value::value_type entry{};
            ReadValue(wire, entry);
            value.push_back(std::move(entry));
        }
    } else if constexpr (MapValue<Value>) {
        value.clear();
        for (int left = wire.BeginMap(); left > 0; --left) {
            std::pair<int, typename Value::mapped_type> entry{};
            ReadValue(wire, entry.first);
            ReadValue(wire, entry.second);
            // When a key comes twice, the later entry replaces the earlier one.
            value.insert_or_assign(entry.first, std::move(entry.second));
        }
    } else if constexpr (std::is_enum_v<Value>) {
        // The number is not compared with the enumerators, so value may hold one that has no name.
        int number = 0;
        wire.Read(number);
        value = static_cast<Value>(number);
    } else {
        wire.Read(value);
    }
}

template <class Value>
void WriteValue(WireWriter& wire, const Value& value) {
    if constexpr (AnyRecord<Value>) {
        Write(wire, value);
    } else if constexpr (ListValue<Value>) {
        wire.BeginList(WireTypeOf<typename Value::value_type>(), value.size());
        for (const auto& entry : value) WriteValue(wire, entry);
    } else if constexpr (MapValue<Value>) {
        wire.BeginMap(WireType::I32, WireTypeOf<typename Value::mapped_type>(), value.size());
        for (const auto& [key, entry] : value) {
            WriteValue(wire, key);
            WriteValue(wire, entry);
        }
    } else if constexpr (std::is_enum_v<Value>) {
        wire.Write(static_cast<int>(value));
    } else {
        wire.Write(value);
    }
}

// False when the record has no field of that id and type.
bool ReadField(WireReader& wire, AnyRecord auto& record, WireField header) {
    bool known = false;
    ForEachField(record, [&]<class Value>(const FieldInfo& field, Value& value) {
        // A field stored with another type counts as unknown: if id 2 is declared int but arrives
        // as a String, nothing matches and Read skips it instead of misreading the bytes.
        if (field.id != header.id || WireTypeOf<Value>() != header.type) return;
        ReadValue(wire, value);
        // Set only after the value is read, so a failure in ReadValue does not newly mark the
        // field as present.
        record.isset.set(field.id);
        known = true;
    });
    return known;
}

}  // namespace detail

// Takes fields in whatever order they come until the stop mark. Absent fields keep their old value
// and flag, which is why required ones are checked against seen, filled by this call alone, and
// not against record.isset.
template <AnyRecord T>
void Read(WireReader& wire, T& record) {
    constexpr bool kCountsNesting = T::kStyle == RecordStyle::Main;
    Isset seen;
    wire.BeginStruct(kCountsNesting);
    for (;;) {
        const std::optional<WireField> header = wire.NextField();
        if (!header) break;
        if (detail::ReadField(wire, record, *header)) {
            seen.set(header->id);
        } else {
            // The value has to be consumed even though it is not wanted, or the next header would
            // be read from the middle of it.
            wire.Skip(header->type);
        }
    }
    wire.EndStruct(kCountsNesting);
    ForEachField(record, [&](const FieldInfo& field, const auto&) {
        if (field.required && !seen[field.id]) ThrowMissingField();
    });
}

template <AnyRecord T>
void Write(WireWriter& wire, const T& record) {
    wire.BeginStruct();
    ForEachField(record, [&]<class Value>(const FieldInfo& field, const Value& value) {
        // Required fields are written even when they are not present, since Read would refuse the
        // record without them.
        if (!field.required && !IsPresent(record, field, value)) return;
        // The compact protocol keeps a bool field's value inside the header, so the library holds
        // that header back until WriteValue supplies the value.
        wire.BeginField({field.id, WireTypeOf<Value>()});
        detail::WriteValue(wire, value);
    });
    wire.EndStruct();
}

// Between a whole asset and its table. Both do nothing when given none.
struct ThriftSerialize {
    // Fills the table in place, so after an exception it keeps what was read so far. Empty bytes
    // do reach the reader, which throws, because even a record without fields needs its stop byte.
    static void DeSerialize(AnyRecord auto* tbase, AssetBytes bytes) {
        if (!tbase || !bytes) return;
        WireReader wire(*bytes);
        Read(wire, *tbase);
    }

    static std::optional<std::vector<std::uint8_t>> Serialize(const AnyRecord auto* tbase) {
        if (!tbase) return std::nullopt;
        WireWriter wire;
        Write(wire, *tbase);
        // Bytes copies the buffer into a vector, so the result outlives the writer.
        return wire.Bytes();
    }
};

}  // namespace foothill
