/*
 * Tests the encrypted record files: a record becomes JSON, the JSON is encrypted with AES-256 in
 * ECB mode, and the Base64 of that is the whole file. The fixture sets a shared key before each
 * test and resets the engine state after it. The tests compare with fixed vectors and the openssl
 * tool, then try wrong keys, damaged files and the plain file functions.
 */
#include "net/encrypt_helper.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/fresh_start.h"
#include "engine/base/log.h"
#include "support/temporary_folder.h"

namespace foothill {

struct TownNote {
    std::string name;
    int gold = 0;
    bool operator==(const TownNote&) const = default;
};

// The JSON library sorts object keys, so gold is written before name whatever the order here.
// Expected file texts must follow that order.
std::string ToJsonText(const TownNote& note) {
    return nlohmann::json{{"name", note.name}, {"gold", note.gold}}.dump();
}
// at() throws when a field is missing, so an incomplete record is an error and not a half-filled
// note.
void FromJsonText(const std::string& text, TownNote& note) {
    const auto json = nlohmann::json::parse(text);
    json.at("name").get_to(note.name);
    json.at("gold").get_to(note.gold);
}

namespace {

// 32 characters, the 256 bits that AES-256 needs; the hexadecimal key in the openssl command
// spells the same bytes.
constexpr char kKey[] = "0123456789abcdef0123456789abcdef";

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class EncryptHelperTest : public testing::Test {
protected:
    EncryptHelperTest() { EncryptHelper::SetKey(kKey); }
    // The key set here is gone for the next test.
    ~EncryptHelperTest() override { StartAfresh(); }

    // Must stay declared before the path below, whose initializer uses it.
    TemporaryFolder folder;
    std::string file = (folder / "note.json").string();
};

// Vectors made by OpenSSL itself with the same key (aes-256-ecb, PKCS#7, Base64 on one line).
TEST_F(EncryptHelperTest, MatchesVectorsOfTheCipherLibrary) {
    // Two bytes are padded with 14 more to one block of 16, which gives 24 Base64 characters.
    EXPECT_EQ(EncryptHelper::RijndaelEncrypt("{}", kKey), "Y93VGvtml1ujTEiTkqi9kQ==");
    EXPECT_EQ(EncryptHelper::RijndaelEncrypt(R"({"name":"小镇","gold":120})", kKey),
              "LVGzEN5EMc0FDoix+shphPdglDnRogd6ow+mPEsJDVA=");
    EXPECT_EQ(EncryptHelper::RijndaelDecrypt("LVGzEN5EMc0FDoix+shphPdglDnRogd6ow+mPEsJDVA=", kKey),
              R"({"name":"小镇","gold":120})");
}

TEST_F(EncryptHelperTest, ARecordComesBackEqualAndTheFileHoldsNoPlainText) {
    const TownNote note{"小镇", 120};
    EncryptHelper::SetData(file, note);
    EXPECT_EQ(EncryptHelper::GetData<TownNote>(file), note);
    // ECB uses no random start value, so equal text and key give equal output and the file can be
    // compared as a whole.
    EXPECT_EQ(ReadAll(file), EncryptHelper::RijndaelEncrypt(R"({"gold":120,"name":"小镇"})", kKey));
}

// The file is plain Base64 of standard AES, so the command-line tool (one of the packages) reads it too.
TEST_F(EncryptHelperTest, TheCommandLineToolDecryptsTheFile) {
    EncryptHelper::SetData(file, TownNote{"田", -3});
    const std::string plain = (folder / "plain.json").string();
    // -K takes the key as hexadecimal, so 30 31 32 stands for the characters 012; -A reads the
    // Base64 as one line.
    const std::string command =
        "openssl enc -d -aes-256-ecb -base64 -A -K "
        "3031323334353637383961626364656630313233343536373839616263646566 -in '" +
        file + "' -out '" + plain + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadAll(plain), R"({"gold":-3,"name":"田"})");
}

TEST_F(EncryptHelperTest, KeyFaultsReachTheCallerAndNeverTheLog) {
    LogCapture log;
    EXPECT_THROW(EncryptHelper::RijndaelEncrypt("{}", "short"), std::invalid_argument);
    // The key is one character too long here, 33 in place of 32, so a longer key is refused and
    // not cut.
    EXPECT_THROW(EncryptHelper::RijndaelDecrypt("Y93VGvtml1ujTEiTkqi9kQ==", std::string(kKey) + "x"),
                 std::invalid_argument);
    EncryptHelper::SetKey("");
    EXPECT_THROW(EncryptHelper::SetData(file, TownNote{}), std::logic_error);
    // The missing key is noticed before the file is created, so a failed save leaves nothing
    // behind.
    EXPECT_FALSE(EncryptHelper::IsFileExists(file));
    // This key also has 32 characters, so saving works and the fault shows only when the file is
    // read with the first key.
    EncryptHelper::SetKey("another key of 32 bytes for this");
    EncryptHelper::SetData(file, TownNote{"x", 1});
    EncryptHelper::SetKey(kKey);
    EXPECT_THROW(EncryptHelper::GetData<TownNote>(file), std::runtime_error);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(kKey), std::string::npos);
}

TEST_F(EncryptHelperTest, DamagedFilesAreErrors) {
    EXPECT_THROW(EncryptHelper::GetData<TownNote>(file), std::runtime_error);  // missing
    // The JSON has 52 bytes, padded to 64, so the file holds 88 Base64 characters and the cuts
    // below leave whole blocks before the damage.
    EncryptHelper::SetData(file, TownNote{"a longer name to fill two blocks", 7});
    const std::string whole = ReadAll(file);
    // In turn: 84 characters decode to 63 bytes, which is no multiple of 16; 87 are no multiple of
    // four; an exclamation mark is not in the Base64 alphabet; the last file is empty.
    const std::string cases[] = {whole.substr(0, whole.size() - 4), whole.substr(0, whole.size() - 1),
                                 "!" + whole.substr(1), ""};
    for (const std::string& damaged : cases) {
        EncryptHelper::CreateFile(file, damaged);
        EXPECT_ANY_THROW(EncryptHelper::GetData<TownNote>(file)) << damaged;
    }
    // This text decrypts and parses well, and fails only because gold is missing.
    EncryptHelper::CreateFile(file, EncryptHelper::RijndaelEncrypt(R"({"name":"x"})", kKey));
    EXPECT_ANY_THROW(EncryptHelper::GetData<TownNote>(file));  // JSON that does not fit the record
}

TEST_F(EncryptHelperTest, FileHelpers) {
    const std::string nested = (folder / "a" / "b").string();
    EXPECT_FALSE(EncryptHelper::IsDirectoryExists(nested));
    EncryptHelper::CreateDirectory(nested);
    // The second call meets an existing directory and must pass quietly.
    EncryptHelper::CreateDirectory(nested);
    EXPECT_TRUE(EncryptHelper::IsDirectoryExists(nested));
    EXPECT_FALSE(EncryptHelper::IsFileExists(nested));
    EncryptHelper::CreateFile(nested + "/c.txt", "文字");
    EXPECT_TRUE(EncryptHelper::IsFileExists(nested + "/c.txt"));
    EXPECT_EQ(ReadAll(nested + "/c.txt"), "文字");
}

}  // namespace
}  // namespace foothill
