// Thrift's compact protocol over bytes in memory, without the library's headers. Errors are the library's exceptions.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace foothill {

// The library's type ids, as far as records use them.
enum class WireType { Bool = 2, Byte = 3, I32 = 8, String = 11, Struct = 12, Map = 13, List = 15 };

struct WireField {
    int id;
    WireType type;
};

// The protocol error for a record that lacks a required field.
[[noreturn]] void ThrowMissingField();

class WireReader {
public:
    // The bytes must outlive the reader.
    explicit WireReader(std::span<const std::uint8_t> bytes);
    ~WireReader();

    // `counted` structs count towards the limit on nesting.
    void BeginStruct(bool counted);
    void EndStruct(bool counted);
    // None at the struct's end.
    std::optional<WireField> NextField();
    void Skip(WireType type);

    // Both give the number of entries, which is 0 for a negative count. The announced types are not checked.
    int BeginList();
    int BeginMap();

    void Read(bool& value);
    void Read(std::int8_t& value);
    void Read(int& value);
    void Read(std::string& value);

private:
    struct Protocol;
    std::unique_ptr<Protocol> protocol_;
};

class WireWriter {
public:
    WireWriter();
    ~WireWriter();

    void BeginStruct();
    void EndStruct();
    void BeginField(WireField field);
    void BeginList(WireType element, std::size_t count);
    void BeginMap(WireType key, WireType value, std::size_t count);

    void Write(bool value);
    void Write(std::int8_t value);
    void Write(int value);
    void Write(const std::string& value);

    std::vector<std::uint8_t> Bytes() const;

private:
    struct Protocol;
    std::unique_ptr<Protocol> protocol_;
};

}  // namespace foothill
