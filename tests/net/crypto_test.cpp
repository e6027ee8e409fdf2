/*
 * Checks the RC4 cipher against fixed vectors, then the Crypto object that holds one key stream
 * for each direction. The helpers turn strings into the byte pointers both classes take, and Hex
 * makes results comparable with printable text. RC4 keeps its place in the stream between calls,
 * so the order of calls on one cipher object decides each result.
 */
#include "net/crypto.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace foothill::tolm {
namespace {

std::string Hex(const std::string& bytes) {
    return Crypto::bytesToHexString(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

// The cipher comes by reference, so its stream position moves on for the caller; the data comes by
// value, so process(), which works in place, changes a copy.
std::string Stream(RC4& cipher, std::string data) {
    cipher.process(reinterpret_cast<unsigned char*>(data.data()), data.size());
    return data;
}

// The published vectors: three well-known texts, and the first key-stream bytes of two keys of RFC 6229.
TEST(RC4Test, MatchesThePublishedVectors) {
    struct Case {
        std::string key, plain, cipher;
    };
    const std::vector<Case> cases = {
        {"Key", "Plaintext", "bbf316e8d940af0ad3"},
        {"Wiki", "pedia", "1021bf0420"},
        {"Secret", "Attack at dawn", "4543cb48deea40ac797757fb1333"},
        {"\x01\x02\x03\x04\x05", std::string(16, '\0'), "b2396305f03dc027ccc3524a0a1118a8"},
        {"\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10", std::string(16, '\0'),
         "9ac7cc9a609d1ef7b2932899cde41b97"},
    };
    for (const Case& c : cases) {
        RC4 cipher;
        cipher.set_key(reinterpret_cast<const unsigned char*>(c.key.data()), c.key.size());
        EXPECT_EQ(Hex(Stream(cipher, c.plain)), c.cipher) << c.key;
    }
}

TEST(RC4Test, TheStreamGoesOnAcrossCallsAndARekeyStartsItAgain) {
    const unsigned char key[] = {1, 2, 3, 4, 5};
    RC4 cipher;
    cipher.set_key(key, 5);
    // 7 and 9 bytes split the 16-byte vector of this key unevenly; if the second call started the
    // stream again, the joined text would differ from byte 8 on.
    const std::string first = Stream(cipher, std::string(7, '\0'));
    const std::string rest = Stream(cipher, std::string(9, '\0'));
    EXPECT_EQ(Hex(first + rest), "b2396305f03dc027ccc3524a0a1118a8");
    cipher.set_key(key, 5);
    EXPECT_EQ(Stream(cipher, std::string(7, '\0')), first);
}

TEST(CryptoTest, TheHalvesOfTheKeyServeTheTwoDirections) {
    std::string keys(32, '\0');
    for (int i = 0; i < 32; ++i) keys[i] = static_cast<char>(i + 1);
    Crypto crypto;
    std::string body = "plain";
    crypto.encrypt(reinterpret_cast<unsigned char*>(body.data()), body.size());
    EXPECT_EQ(body, "plain");  // no key yet
    // A key is taken at 32 bytes, 16 for each direction; 31 must leave the object without one.
    crypto.set_key(reinterpret_cast<const unsigned char*>(keys.data()), 31);
    EXPECT_FALSE(crypto.inited());
    crypto.set_key(reinterpret_cast<const unsigned char*>(keys.data()), 32);
    ASSERT_TRUE(crypto.inited());

    RC4 receive;
    RC4 send;
    receive.set_key(reinterpret_cast<const unsigned char*>(keys.data()), 16);
    // The bytes 17 to 32 encrypt what is sent, the bytes 1 to 16 decrypt what is received. RC4 is
    // its own inverse, so a second cipher with the same half restores the text.
    send.set_key(reinterpret_cast<const unsigned char*>(keys.data()) + 16, 16);
    crypto.encrypt(reinterpret_cast<unsigned char*>(body.data()), body.size());
    EXPECT_EQ(Stream(send, body), "plain");
    std::string incoming = Stream(receive, "from the server");
    crypto.decrypt(reinterpret_cast<unsigned char*>(incoming.data()), incoming.size());
    EXPECT_EQ(incoming, "from the server");

    crypto.clear_key();
    std::string after = "clear";
    crypto.decrypt(reinterpret_cast<unsigned char*>(after.data()), after.size());
    EXPECT_EQ(after, "clear");
    // The length is given because the literal starts with a zero byte, which would otherwise end
    // the string at once.
    EXPECT_EQ(Hex(std::string("\x00\x9f\xff", 3)), "009fff");
}

}  // namespace
}  // namespace foothill::tolm
