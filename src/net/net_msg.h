// The ids of the game server's messages, and one message as it waits in the client's inbound queue.
#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace foothill {
namespace Proto {

enum MsgID : std::int32_t {
    C2C_Connect = 1,
    C2C_Disconnect = 2,
    C2C_HttpData = 3,
    C2S_Min = 50,
    S2C_Code = 51,
    C2S_EnterGame = 101,
    S2C_EnterGame = 102,
    C2S_CreatePlayer = 103,
    S2C_CreatePlayer = 104,
    C2S_GetPlayerData = 105,
    S2C_GetPlayerData = 106,
    S2C_KickPlayer = 107,
    C2S_HeartBeat = 108,
    S2C_HeartBeat = 109,
    C2S_GetPayId = 110,
    S2C_GetPayId = 111,
};

}  // namespace Proto

namespace tolm {

// A message body that is read from the front and written at the end, little-endian. A read past the end throws.
class NetStream {
public:
    NetStream() = default;
    explicit NetStream(std::string bytes) : bytes_(std::move(bytes)) {}

    std::string& Bytes() { return bytes_; }
    const std::string& Bytes() const { return bytes_; }
    std::size_t Length() const { return bytes_.size(); }
    std::size_t Position() const { return position_; }
    void SetPosition(std::size_t position) { position_ = position; }

    void WriteInt32(std::int32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes_ += static_cast<char>(static_cast<std::uint32_t>(value) >> shift);
    }
    void Write(const std::string& bytes) { bytes_ += bytes; }
    std::int32_t ReadInt32() {
        if (bytes_.size() - position_ < 4) throw std::out_of_range("a message body ended inside a number");
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[position_ + i])) << (8 * i);
        position_ += 4;
        return static_cast<std::int32_t>(bits);
    }

private:
    std::string bytes_;
    std::size_t position_ = 0;
};

struct NetMsg {
    NetMsg() = default;
    explicit NetMsg(std::uint16_t id) : msg_id(id) {}
    NetMsg(std::uint16_t id, std::size_t capacity) : msg_id(id) { stream.Bytes().reserve(capacity); }

    std::uint16_t msg_id = 0;
    NetStream stream;
    // Only bodies that came from the server are encrypted; the client's own results never are.
    bool from_socket = false;
};

}  // namespace tolm
}  // namespace foothill
