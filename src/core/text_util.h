// Text conversions and line files, and the server's colour mark-up turned into the widget kit's.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace foothill {

class TextUtil {
public:
    // A field that is not a number is a failure.
    static std::vector<float> ConventString2FloatBySplitSign(const std::string& splitStr, char sign);
    static std::vector<int> ConventString2IntBySplitSign(const std::string& splitStr, char sign);
    static std::vector<std::string> ConventString2StringBySplitSign(const std::string& splitStr, char sign);
    static std::string ToBase64String(const std::string& text);
    // The texts among the values, each followed by ",".
    static std::string GetStringArray(const std::vector<std::any>& parameters);
    static bool IsArrayEmpty(const std::vector<std::any>& parameters);

    // Files are `path` + "//" + `name`.
    static std::optional<std::vector<std::string>> ReadFile(const std::string& path, const std::string& name);
    static void WriteToLine(const std::string& path, const std::string& name, const std::string& line);
    static void WriteFile(const std::string& path, const std::string& name, const std::vector<std::string>& lineArray);
    // Lines count from 1.
    static bool EditoFileLine(const std::string& path, const std::string& name, int editoLineId,
                              const std::string& newLine);
    static bool DeleteFile(const std::string& path, const std::string& name);

    static std::string HandleServerStr(const std::string& source);
    static std::string CutServerStr(const std::string& source);
};

}  // namespace foothill
