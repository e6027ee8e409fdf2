// Stores a record as an encrypted JSON text file and reads it back, with four small file helpers.
//
// A record takes part through two functions found beside its type:
//     std::string ToJsonText(const Record&);
//     void FromJsonText(const std::string& text, Record& record);
#pragma once

#include <string>

namespace foothill {

class EncryptHelper {
public:
    // The application's cipher key: 32 bytes of text. There is none until one is set, and it is never logged.
    static void SetKey(std::string value) { key = std::move(value); }
    static bool HasKey() { return !key.empty(); }

    // A missing key, a missing or damaged file, a wrong key and JSON that does not fit the record all throw.
    template <class Record>
    static void SetData(const std::string& fileName, const Record& pObject) {
        SetText(fileName, SerializeObject(pObject));
    }
    template <class Record>
    static Record GetData(const std::string& fileName) {
        return DeserializeObject<Record>(GetText(fileName));
    }

    template <class Record>
    static std::string SerializeObject(const Record& pObject) {
        return ToJsonText(pObject);
    }
    template <class Record>
    static Record DeserializeObject(const std::string& text) {
        Record made{};
        FromJsonText(text, made);
        return made;
    }

    // The JSON text of a file, encrypted with the key as it is set now.
    static void SetText(const std::string& fileName, const std::string& json);
    static std::string GetText(const std::string& fileName);

    // AES-256 in ECB mode with PKCS#7 padding, the cipher bytes as one Base64 text. `pKey` must be 32 bytes.
    static std::string RijndaelEncrypt(const std::string& pString, const std::string& pKey);
    static std::string RijndaelDecrypt(const std::string& pString, const std::string& pKey);

    static bool IsFileExists(const std::string& fileName);
    static bool IsDirectoryExists(const std::string& fileName);
    static void CreateFile(const std::string& fileName, const std::string& content);
    static void CreateDirectory(const std::string& fileName);

private:
    static const std::string& RequiredKey();

    static inline std::string key;
};

}  // namespace foothill
