/*
 * Keys a stream and XORs bytes with it in place; the table and both indices carry over between
 * calls, so turning bytes back needs the same key set afresh.
 */
#include "net/rc4.h"

#include <utility>

namespace foothill::tolm {

void RC4::set_key(const unsigned char* key, std::size_t len) {
    for (int i = 0; i < 256; ++i) m_data[i] = static_cast<unsigned char>(i);
    std::uint32_t j = 0;
    for (std::size_t i = 0; i < 256; ++i) {
        // A short key repeats over the 256 steps; its length divides here, so it must be at least
        // 1.
        j = (j + m_data[i] + key[i % len]) % 256;
        std::swap(m_data[i], m_data[j]);
    }
    x = 0;
    y = 0;
}

void RC4::process(unsigned char* data, std::size_t len) {
    for (std::size_t i = 0; i < len; ++i) {
        x = (x + 1) % 256;
        y = (y + m_data[x]) % 256;
        std::swap(m_data[x], m_data[y]);
        data[i] ^= m_data[(m_data[x] + m_data[y]) % 256];
    }
}

}  // namespace foothill::tolm
