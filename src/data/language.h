// Every visible text of the game in the current language.
#pragma once

#include <string>
#include <unordered_map>

#include "data/enums.h"
#include "data/named_texts.h"
#include "data/tables/row.h"

namespace foothill {

inline namespace engine {
class Node;
}

class Language : public NamedTexts, public ReservedTexts {
public:
    // The values of `Type`.
    static constexpr int kSimplifiedChinese = 1;
    static constexpr int kTraditionalChinese = 2;
    static constexpr int kEnglish = 3;
    static constexpr int kJapanese = 4;
    static constexpr int kKorean = 5;
    static constexpr int kGerman = 6;
    static constexpr int kFrench = 7;

    // The preference that holds the chosen language.
    static constexpr const char* LanguageTag = "Language";
    static inline int Type = kSimplifiedChinese;

    // The empty text for 0 and, with an error in the log, for an unknown id.
    static std::string GetLanguage(int iID);
    // A built-in text, which is the same in every language.
    static std::string GetLanguage(std::string sid) { return sid; }
    static std::string GetLanguageName();
    // The text id of an attribute's name; 0 when it has none.
    static int GetAttName(EAttID type);

    // Throws on a repeated id, and on an id up to 9999 without a `cn` text.
    static void InitLanguageDic();
    // Rewrites the names and descriptions in the loaded tables.
    static void ChangeTableLanguage();
    // Translates the short fixed texts of a layout: those of a whole tree, inactive nodes too, or of one node.
    static void ChangLanguage(Node* node);
    static void CheckLabel(Node* node);

private:
    static inline std::unordered_map<int, Row<LanguageConfig>> languageDic;
    // By Simplified Chinese text, which is what layouts hold.
    static inline std::unordered_map<std::string, Row<LanguageConfig>> languageUIDic;
};

}  // namespace foothill
