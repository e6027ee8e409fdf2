#include "data/tables/wire.h"

#include <cstdint>

#include <thrift/protocol/TCompactProtocol.h>
#include <thrift/transport/TBufferTransports.h>

// The compact protocol carries no names and writes nothing at the end of a field, a list or a map, so the library's
// calls for those are left out.

namespace foothill {
namespace {

using apache::thrift::protocol::TProtocolException;
using apache::thrift::protocol::TType;
using apache::thrift::transport::TMemoryBuffer;
using CompactProtocol = apache::thrift::protocol::TCompactProtocolT<TMemoryBuffer>;

// The library works out a list's or map's bytes as its count times at most sixteen in an int, so a damaged count
// is refused before that could overflow; no table comes near it.
constexpr std::int32_t kMostElements = INT32_MAX / 16;

TType ToThrift(WireType type) {
    return static_cast<TType>(type);
}

// The library refuses a negative count, but only once it has read the whole header.
int CountOrZero(auto readHeader) {
    try {
        std::uint32_t count = 0;
        readHeader(count);
        return static_cast<int>(count);
    } catch (const TProtocolException& error) {
        if (error.getType() != TProtocolException::NEGATIVE_SIZE) throw;
        return 0;
    }
}

// The library's own wording of this error changes between its versions.
void ReportingDepth(auto nest) {
    try {
        nest();
    } catch (const TProtocolException& error) {
        if (error.getType() != TProtocolException::DEPTH_LIMIT) throw;
        throw TProtocolException(TProtocolException::DEPTH_LIMIT, "Depth limit exceeded");
    }
}

}  // namespace

void ThrowMissingField() {
    throw TProtocolException(TProtocolException::INVALID_DATA);
}

// A text is limited to the size of the input, because the library allocates a text before it reads it.
struct WireReader::Protocol : CompactProtocol {
    explicit Protocol(std::span<const std::uint8_t> bytes)
        : CompactProtocol(
              std::make_shared<TMemoryBuffer>(const_cast<std::uint8_t*>(bytes.data()),
                                              static_cast<std::uint32_t>(bytes.size()), TMemoryBuffer::OBSERVE),
              static_cast<std::int32_t>(bytes.size()), kMostElements) {}

    std::string unusedName;
};

WireReader::WireReader(std::span<const std::uint8_t> bytes) : protocol_(std::make_unique<Protocol>(bytes)) {}
WireReader::~WireReader() = default;

void WireReader::BeginStruct(bool counted) {
    if (counted) ReportingDepth([&] { protocol_->incrementInputRecursionDepth(); });
    protocol_->readStructBegin(protocol_->unusedName);
}

void WireReader::EndStruct(bool counted) {
    protocol_->readStructEnd();
    if (counted) protocol_->decrementInputRecursionDepth();
}

std::optional<WireField> WireReader::NextField() {
    TType type{};
    std::int16_t id = 0;
    protocol_->readFieldBegin(protocol_->unusedName, type, id);
    if (type == TType::T_STOP) return std::nullopt;
    return WireField{id, static_cast<WireType>(type)};
}

void WireReader::Skip(WireType type) {
    ReportingDepth([&] { protocol_->skip(ToThrift(type)); });
}

int WireReader::BeginList() {
    TType element{};
    return CountOrZero([&](std::uint32_t& count) { protocol_->readListBegin(element, count); });
}

int WireReader::BeginMap() {
    TType key{};
    TType value{};
    return CountOrZero([&](std::uint32_t& count) { protocol_->readMapBegin(key, value, count); });
}

void WireReader::Read(bool& value) {
    protocol_->readBool(value);
}

void WireReader::Read(std::int8_t& value) {
    protocol_->readByte(value);
}

void WireReader::Read(int& value) {
    protocol_->readI32(value);
}

void WireReader::Read(std::string& value) {
    protocol_->readString(value);
}

struct WireWriter::Protocol : CompactProtocol {
    explicit Protocol(const std::shared_ptr<TMemoryBuffer>& output) : CompactProtocol(output), buffer(output) {}

    std::shared_ptr<TMemoryBuffer> buffer;
};

WireWriter::WireWriter() : protocol_(std::make_unique<Protocol>(std::make_shared<TMemoryBuffer>())) {}
WireWriter::~WireWriter() = default;

void WireWriter::BeginStruct() {
    protocol_->writeStructBegin("");
}

void WireWriter::EndStruct() {
    protocol_->writeFieldStop();
    protocol_->writeStructEnd();
}

void WireWriter::BeginField(WireField field) {
    protocol_->writeFieldBegin("", ToThrift(field.type), static_cast<std::int16_t>(field.id));
}

void WireWriter::BeginList(WireType element, std::size_t count) {
    protocol_->writeListBegin(ToThrift(element), static_cast<std::uint32_t>(count));
}

void WireWriter::BeginMap(WireType key, WireType value, std::size_t count) {
    protocol_->writeMapBegin(ToThrift(key), ToThrift(value), static_cast<std::uint32_t>(count));
}

void WireWriter::Write(bool value) {
    protocol_->writeBool(value);
}

void WireWriter::Write(std::int8_t value) {
    protocol_->writeByte(value);
}

void WireWriter::Write(int value) {
    protocol_->writeI32(value);
}

void WireWriter::Write(const std::string& value) {
    protocol_->writeString(value);
}

std::vector<std::uint8_t> WireWriter::Bytes() const {
    std::uint8_t* start = nullptr;
    std::uint32_t size = 0;
    protocol_->buffer->getBuffer(&start, &size);
    return {start, start + size};
}

}  // namespace foothill
