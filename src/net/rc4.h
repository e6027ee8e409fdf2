// The RC4 stream cipher, which the game server's protocol uses for message bodies.
#pragma once

#include <cstddef>
#include <cstdint>

namespace foothill::tolm {

class RC4 {
public:
    // The key schedule over `len` key bytes; the generator starts again from its beginning.
    void set_key(const unsigned char* key, std::size_t len);
    // XORs the first `len` bytes with the key stream, which goes on from where the last call left it.
    void process(unsigned char* data, std::size_t len);

private:
    unsigned char m_data[256] = {};
    std::uint32_t x = 0;
    std::uint32_t y = 0;
};

}  // namespace foothill::tolm
