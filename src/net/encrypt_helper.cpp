/*
 * Keeps text in files as Base64 of its AES-256 encryption, done with OpenSSL. SetText encrypts,
 * encodes and then writes; GetText reads, decodes and then decrypts. Both take the shared static
 * key through RequiredKey, so without a key they throw before they touch the file. Cipher and
 * Base64 errors are thrown as exceptions, not returned.
 */
#include "net/encrypt_helper.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <openssl/evp.h>

#include "core/file_utils.h"
#include "engine/base/fresh_start.h"

namespace foothill {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr int kBlockBytes = 16;

// The key is the application's to set in each run; a new run has none.
const bool kStartsAfresh = AtEveryFreshStart([] { EncryptHelper::SetKey(""); });

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The message names the size only: the key itself must never reach a log.
void CheckKey(const std::string& key) {
    // OpenSSL gets a bare pointer and reads 32 bytes from it, so a shorter key would be read past
    // its end and a longer one silently cut.
    if (key.size() != kKeyBytes)
        throw std::invalid_argument("the cipher key has " + std::to_string(key.size()) + " bytes instead of 32");
}

std::string RunCipher(const std::string& input, const std::string& key, bool encrypt) {
    CheckKey(key);
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) throw std::runtime_error("no cipher context could be made");
    const auto* key_bytes = reinterpret_cast<const unsigned char*>(key.data());
    // The null before the last argument is the initialization vector, which ECB does not use.
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, key_bytes, nullptr, encrypt ? 1 : 0) != 1)
        throw std::runtime_error("the cipher could not be started");
    // Padding adds 1 to 16 bytes, so one extra block is enough: 16 bytes of input encrypt to 32,
    // and empty input to 16.
    std::string output(input.size() + kBlockBytes, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int last = 0;
    // The update must run first, because the final step writes at the offset it leaves in
    // `written`. When decrypting, the final step also checks the padding and fails if it does not
    // fit.
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &last) != 1)
        throw std::runtime_error(encrypt ? "encryption failed" : "the text does not decrypt with this key");
    // Cuts the buffer to what was produced. Encrypting 5 bytes fills 16 of 21; decrypting those 16
    // gives 5 of 32.
    output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return output;
}

std::string ToBase64(const std::string& bytes) {
    // Four characters for each started group of three bytes, plus one for the terminating zero
    // that EVP_EncodeBlock writes. For 16 bytes that is 25, and the resize to the returned 24
    // drops the zero.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string FromBase64(const std::string& text) {
    // Whole groups of four also ensure that the buffer below, three bytes per group, holds the
    // full result.
    if (text.size() % 4 != 0) throw std::invalid_argument("the text is not Base64: its length is not a multiple of 4");
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) throw std::invalid_argument("the text is not Base64");
    // EVP_DecodeBlock counts padding as zero bytes. For 24 characters ending in "==" it returns
    // 18, and taking off the 2 leaves the real 16. The size test keeps an empty text from being
    // indexed.
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

}  // namespace

const std::string& EncryptHelper::RequiredKey() {
    if (key.empty()) throw std::logic_error("no cipher key is set for encrypted files");
    return key;
}

void EncryptHelper::SetText(const std::string& fileName, const std::string& json) {
    // Encryption finishes before CreateFile is called, so a failure there leaves an existing file
    // as it was.
    CreateFile(fileName, RijndaelEncrypt(json, RequiredKey()));
}

std::string EncryptHelper::GetText(const std::string& fileName) {
    // Fetched before the file is opened, so a missing key is reported ahead of a missing file.
    const std::string& cipher_key = RequiredKey();
    std::ifstream file(fileName, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + fileName);
    std::ostringstream text;
    text << file.rdbuf();
    return RijndaelDecrypt(text.str(), cipher_key);
}

std::string EncryptHelper::RijndaelEncrypt(const std::string& pString, const std::string& pKey) {
    return ToBase64(RunCipher(pString, pKey, true));
}

std::string EncryptHelper::RijndaelDecrypt(const std::string& pString, const std::string& pKey) {
    // RunCipher checks the key again, but checking here reports a key of the wrong length before
    // any fault in the Base64 text.
    CheckKey(pKey);
    return RunCipher(FromBase64(pString), pKey, false);
}

bool EncryptHelper::IsFileExists(const std::string& fileName) {
    // A missing path or a directory gives false, while other file system errors throw.
    return std::filesystem::is_regular_file(fileName);
}

bool EncryptHelper::IsDirectoryExists(const std::string& fileName) {
    return std::filesystem::is_directory(fileName);
}

void EncryptHelper::CreateFile(const std::string& fileName, const std::string& content) {
    FileUtils::SaveStringFile(fileName, content);
}

void EncryptHelper::CreateDirectory(const std::string& fileName) {
    // Creates missing parent folders too, and a folder that already exists is no error.
    std::filesystem::create_directories(fileName);
}

}  // namespace foothill
