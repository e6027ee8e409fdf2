// The form of the save files: little-endian 32-bit integers and one-byte flags, with no padding.
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace foothill::inline engine {

class BinaryWriter {
public:
    void WriteInt(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<char>(bits >> shift));
    }
    void WriteBool(bool value) { bytes_.push_back(value ? 1 : 0); }

    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

struct EndOfFile : std::runtime_error {
    EndOfFile() : std::runtime_error("unable to read beyond the end of the file") {}
};

// Every read throws EndOfFile when the bytes have run out.
class BinaryReader {
public:
    explicit BinaryReader(std::string bytes) : bytes_(std::move(bytes)) {}

    std::int32_t ReadInt() {
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) bits |= ReadByte() << shift;
        return static_cast<std::int32_t>(bits);
    }
    bool ReadBool() { return ReadByte() != 0; }

    std::size_t Remaining() const { return bytes_.size() - offset_; }
    // Where the next read starts, so that a reader can look ahead and come back.
    std::size_t Offset() const { return offset_; }
    void SeekTo(std::size_t offset) { offset_ = std::min(offset, bytes_.size()); }

private:
    std::uint32_t ReadByte() {
        if (Remaining() == 0) throw EndOfFile();
        return static_cast<unsigned char>(bytes_[offset_++]);
    }

    std::string bytes_;
    std::size_t offset_ = 0;
};

}  // namespace foothill::inline engine
