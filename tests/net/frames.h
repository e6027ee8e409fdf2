// Frames of the game server's protocol as a test server writes and reads them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace foothill {

// `declared` stands in the header in place of the body's real length.
inline std::string Frame(std::uint16_t id, const std::string& body, std::optional<std::int64_t> declared = {}) {
    const auto length = static_cast<std::uint32_t>(declared.value_or(static_cast<std::int64_t>(body.size())));
    std::string frame;
    frame += static_cast<char>(id & 0xff);
    frame += static_cast<char>(id >> 8);
    for (int shift = 0; shift < 32; shift += 8) frame += static_cast<char>(length >> shift);
    return frame + body;
}

struct ParsedFrame {
    std::uint16_t id;
    std::string body;
    bool operator==(const ParsedFrame&) const = default;
};

// Every whole frame in `bytes`.
inline std::vector<ParsedFrame> ParseFrames(const std::string& bytes) {
    std::vector<ParsedFrame> frames;
    std::size_t at = 0;
    while (bytes.size() - at >= 6) {
        const auto byte = [&](std::size_t i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]));
        };
        const auto id = static_cast<std::uint16_t>(byte(at) | byte(at + 1) << 8);
        const std::uint32_t length = byte(at + 2) | byte(at + 3) << 8 | byte(at + 4) << 16 | byte(at + 5) << 24;
        if (bytes.size() - at - 6 < length) break;
        frames.push_back({id, bytes.substr(at + 6, length)});
        at += 6 + length;
    }
    return frames;
}

}  // namespace foothill
