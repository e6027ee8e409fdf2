/*
 * Holds one RC4 stream per direction and leaves data untouched until set_key has accepted a key.
 */
#include "net/crypto.h"

namespace foothill::tolm {
namespace {

constexpr std::size_t kHalf = Crypto::kKeyBytes / 2;
constexpr char HEX[] = "0123456789abcdef";

}  // namespace

void Crypto::set_key(const unsigned char* keys, std::size_t len) {
    if (!keys || len != kKeyBytes) return;
    m_decrypt.set_key(keys, kHalf);
    m_encrypt.set_key(keys + kHalf, kHalf);
    m_inited = true;
}

void Crypto::encrypt(unsigned char* data, std::size_t len) {
    // Works in place. The stream moves on with the bytes it processes, so bodies must be encrypted
    // in the order in which the peer decrypts them.
    if (len != 0 && data && m_inited) m_encrypt.process(data, len);
}

void Crypto::decrypt(unsigned char* data, std::size_t len) {
    if (len != 0 && data && m_inited) m_decrypt.process(data, len);
}

std::string Crypto::bytesToHexString(const unsigned char* input, std::size_t len) {
    std::string text;
    text.reserve(2 * len);
    for (std::size_t i = 0; i < len; ++i) {
        // The high half comes first, so 0x3f becomes "3f".
        text += HEX[input[i] >> 4];
        text += HEX[input[i] & 0xf];
    }
    return text;
}

}  // namespace foothill::tolm
