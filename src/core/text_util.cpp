/*
 * Splits and converts strings, keeps small line-based text files and rewrites or strips tags in
 * server text. The functions share no state; the number conversions run through one template, and
 * the file functions build their path the same way. Editing a line is a full read, a change in
 * memory and a full rewrite.
 */
#include "core/text_util.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <openssl/evp.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace foothill {
namespace {

std::string FileOf(const std::string& path, const std::string& name) {
    return path + "//" + name;
}

// One bad field costs the whole list: "1,x,3" split at ',' throws at "x" and the 1 already parsed
// is lost. The parser returns an optional-like value, so a parsed 0 is not mistaken for a failure.
template <class Number, class Parse>
std::vector<Number> Numbers(const std::string& text, char sign, Parse parse) {
    std::vector<Number> numbers;
    for (const std::string_view field : Split(text, sign)) {
        const auto number = parse(field);
        if (!number) throw std::invalid_argument("not a number: " + std::string(field));
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

std::vector<float> TextUtil::ConventString2FloatBySplitSign(const std::string& splitStr, char sign) {
    return Numbers<float>(splitStr, sign, [](std::string_view field) { return TryParseFloat(field); });
}

std::vector<int> TextUtil::ConventString2IntBySplitSign(const std::string& splitStr, char sign) {
    return Numbers<int>(splitStr, sign, [](std::string_view field) { return TryParseInt(field); });
}

std::vector<std::string> TextUtil::ConventString2StringBySplitSign(const std::string& splitStr, char sign) {
    std::vector<std::string> fields;
    for (const std::string_view field : Split(splitStr, sign)) fields.emplace_back(field);
    return fields;
}

std::string TextUtil::ToBase64String(const std::string& text) {
    if (text.empty()) {
        Log::Warning("TextUtil.ToBase64String, text is null.");
        return "";
    }
    Log::Info("TextUtil.ToBase64String, before text: " + text);
    // Base64 turns each started group of 3 bytes into 4 characters, and EVP_EncodeBlock also
    // writes a closing NUL, hence the extra byte. For 5 bytes this reserves 4 * 2 + 1 = 9; the
    // call returns 8, and the resize below cuts the NUL off.
    std::string encoded(4 * ((text.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    encoded.resize(static_cast<std::size_t>(length));
    Log::Info("TextUtil.ToBase64String, after text: " + encoded);
    return encoded;
}

std::string TextUtil::GetStringArray(const std::vector<std::any>& parameters) {
    std::string result;
    for (const std::any& parameter : parameters) {
        // The pointer form of any_cast gives null for another type instead of throwing, so "a", 3,
        // "b" held as std::string, int, std::string yield "a,b,". A value stored as a char pointer
        // is skipped too.
        if (const auto* text = std::any_cast<std::string>(&parameter)) result += *text + ",";
    }
    Log::Info("GetStringArray, resultParam: " + result);
    return result;
}

bool TextUtil::IsArrayEmpty(const std::vector<std::any>& parameters) {
    if (!parameters.empty()) return false;
    Log::Error("IsArrayEmpty, parameters is null...");
    return true;
}

std::optional<std::vector<std::string>> TextUtil::ReadFile(const std::string& path, const std::string& name) {
    std::ifstream file(FileOf(path, name));
    // A file that cannot be opened gives no value, while an empty file gives an empty list.
    if (!file) return std::nullopt;
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

void TextUtil::WriteToLine(const std::string& path, const std::string& name, const std::string& line) {
    std::ofstream(FileOf(path, name), std::ios::app) << line << '\n';
}

void TextUtil::WriteFile(const std::string& path, const std::string& name, const std::vector<std::string>& lineArray) {
    std::string content;
    for (const std::string& line : lineArray) content += line + "\n";
    ReplaceWholeFile(FileOf(path, name), content);
}

bool TextUtil::EditoFileLine(const std::string& path, const std::string& name, int editoLineId,
                             const std::string& newLine) {
    auto lines = ReadFile(path, name);
    // The missing file is ruled out first, since the size is read through the optional. With 3
    // lines, ids 1 to 3 pass and id 3 changes index 2; 0 and 4 leave the file untouched.
    if (!lines || editoLineId < 1 || editoLineId > static_cast<int>(lines->size())) return false;
    (*lines)[static_cast<std::size_t>(editoLineId - 1)] = newLine;
    WriteFile(path, name, *lines);
    return true;
}

bool TextUtil::DeleteFile(const std::string& path, const std::string& name) {
    std::error_code failure;
    // The error_code overload reports a failure instead of throwing; a file that was not there
    // also returns false.
    return std::filesystem::remove(FileOf(path, name), failure) && !failure;
}

std::string TextUtil::HandleServerStr(const std::string& source) {
    // With all three replacements, <font color="#ff0000">Hi</font> becomes [ff0000]Hi[-].
    std::string text = ReplaceAll(source, "</font>", "[-]");
    text = ReplaceAll(text, "<font color=\"#", "[");
    return ReplaceAll(text, "\">", "]");
}

std::string TextUtil::CutServerStr(const std::string& source) {
    std::string kept;
    bool in_tag = false;
    for (const char c : source) {
        // A '<' that is never closed drops the rest of the text, while a '>' outside a tag is
        // kept: "a<b>c > d" becomes "ac > d".
        if (c == '<') {
            in_tag = true;
        } else if (c == '>' && in_tag) {
            in_tag = false;
        } else if (!in_tag) {
            kept += c;
        }
    }
    return kept;
}

}  // namespace foothill
