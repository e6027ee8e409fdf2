// The body encryption of the game server's protocol: one RC4 stream for each direction, keyed by the server.
#pragma once

#include <cstddef>
#include <string>

#include "net/rc4.h"

namespace foothill::tolm {

class Crypto {
public:
    static constexpr std::size_t kKeyBytes = 32;

    // Bytes 0 to 15 key what is received, bytes 16 to 31 what is sent. Any other length leaves everything as it was.
    void set_key(const unsigned char* keys, std::size_t len);
    void clear_key() { m_inited = false; }
    bool inited() const { return m_inited; }

    void encrypt(unsigned char* data, std::size_t len);
    void decrypt(unsigned char* data, std::size_t len);

    static std::string bytesToHexString(const unsigned char* input, std::size_t len);

private:
    RC4 m_encrypt;
    RC4 m_decrypt;
    bool m_inited = false;
};

}  // namespace foothill::tolm
