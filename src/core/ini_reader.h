// Reads ini-style text: sections of keys, looked up without regard to case.
#pragma once

#include <map>
#include <string>

namespace foothill {

class IniReader {
public:
    void Parse(const std::string& strInfo);

    // "" when either name is empty or missing.
    std::string GetValue(const std::string& strSection, const std::string& strKey) const;
    int GetInt(const std::string& section, const std::string& key, int nDefaule) const;
    float GetFloat(const std::string& section, const std::string& key, float fDefaule) const;
    double GetDouble(const std::string& section, const std::string& key, double dDefault) const;
    std::string GetString(const std::string& section, const std::string& key, const std::string& strDefault) const;

    const std::map<std::string, std::map<std::string, std::string>>& Data() const { return m_dicIniData; }

private:
    std::map<std::string, std::map<std::string, std::string>> m_dicIniData;
};

}  // namespace foothill
