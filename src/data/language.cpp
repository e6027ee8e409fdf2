/*
 * Turns text ids and short Chinese labels into the language that Language::Type selects.
 * InitLanguageDic fills two dictionaries from the loaded language rows: one by id, which serves
 * GetLanguage, and one by short simplified Chinese text, which serves the labels of a node tree.
 * ChangeTableLanguage writes translated texts into the rows of other tables, so it has to run
 * again whenever Type changes. Both dictionaries must be filled before either kind of translation.
 */
#include "data/language.h"

#include <array>
#include <stdexcept>

#include "data/data_manager.h"
#include "data/tables/data_base.h"
#include "data/text_id.h"
#include "engine/base/fresh_start.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "widgets/label_widget.h"

namespace foothill {
namespace {

// Labels are matched by their text only for rows with ids up to this one and Chinese text of at
// most seven units.
constexpr int kLastShortTextId = 9999;
constexpr int kShortTextLength = 7;
constexpr int kTextWithoutEnglish = 1112;

// Indexed by the number of Language::Type, so the order must follow that enumeration.
constexpr std::array<const char*, 8> kLanguageNames{"简体中文", "简体中文", "繁体中文", "English",
                                                    "日本語",   "한국어",   "Deutsch",  "Français"};

// The length that the short-text rule counts: characters outside the basic plane take two units.
int Utf16Length(std::string_view text) {
    int units = 0;
    for (const char byte : text) {
        const auto lead = static_cast<unsigned char>(byte);
        // Continuation bytes of UTF-8 are skipped, so each character counts once, at its lead
        // byte. "农场" has six bytes but counts 2; a four-byte emoji also counts 2.
        if ((lead & 0xC0) == 0x80) continue;
        units += lead >= 0xF0 ? 2 : 1;
    }
    return units;
}

// Returns a reference into the row, so it shows later changes to that field. Simplified Chinese
// takes the default branch, as does a value not listed.
const std::string& Column(const LanguageConfig& row) {
    switch (Language::Type) {
        case Language::kTraditionalChinese:
            return row.cn_hk;
        case Language::kEnglish:
            return row.en;
        case Language::kJapanese:
            return row.jp;
        case Language::kKorean:
            return row.kr;
        case Language::kGerman:
            return row.de;
        case Language::kFrench:
            return row.fr;
        default:
            return row.cn;
    }
}

// Tables write a line break as a backslash and an n. In a\nb the pair at index 1 becomes one
// character, and the search resumes at index 2, just behind it.
std::string WithLineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

// A textId of 0 marks an attribute without a display name. EAID_AddHp_num needs no entry of its
// own, since it equals EAID_AddAttack_pct.
struct AttName {
    EAttID type;
    const char* member;
    int textId;
};

// The members that have no name keep theirs here for the log.
constexpr AttName kAttNames[] = {
    {EAID_Null, "EAID_Null", 0},
    {EAID_MaxHP, "EAID_MaxHP", TextId{1250}},
    {EAID_MaxMP, "EAID_MaxMP", 0},
    {EAID_Attack, "EAID_Attack", TextId{1251}},
    {EAID_Miss, "EAID_Miss", TextId{1253}},
    {EAID_Crit, "EAID_Crit", TextId{1254}},
    {EAID_CritDamage, "EAID_CritDamage", 0},
    {EAID_Hit, "EAID_Hit", TextId{1252}},
    {EAID_Renxing, "EAID_Renxing", TextId{1255}},
    {EAID_Speed, "EAID_Speed", TextId{1256}},
    {EAID_DamageAdd_num, "EAID_DamageAdd_num", 0},
    {EAID_DamageAdd_pct, "EAID_DamageAdd_pct", 0},
    {EAID_DamageDec_num, "EAID_DamageDec_num", 0},
    {EAID_DamageDec_pct, "EAID_DamageDec_pct", 0},
    {EAID_HealADD_pct, "EAID_HealADD_pct", 0},
    {EAID_xixue, "EAID_xixue", TextId{1258}},
    {EAID_exp, "EAID_exp", 0},
    {EAID_AddHp_pct, "EAID_AddHp_pct", 0},
    {EAID_AddAttack_pct, "EAID_AddAttack_pct", 0},
    {EAID_Defence, "EAID_Defence", TextId{1257}},
    {EAID_AddAttack_num, "EAID_AddAttack_num", 0},
    {EAID_fantan, "EAID_fantan", 0},
    {EAID_kill_addselfHP, "EAID_kill_addselfHP", 0},
    {EAID_normalskill_2damage, "EAID_normalskill_2damage", 0},
    {EAID_addHPdamage, "EAID_addHPdamage", 0},
    {EAID_max, "EAID_max", 0},
};

template <class T>
void Relabel(RowList<T>& rows, auto relabel) {
    for (T& row : rows) relabel(row);
}

// A language chosen in one run wrote its texts over the tables'; the next run starts in simplified Chinese.
const bool kStartsAfresh = AtEveryFreshStart([] {
    if (Language::Type == Language::kSimplifiedChinese) return;
    // Type has to change first, because the relabelling below reads it to pick the column.
    Language::Type = Language::kSimplifiedChinese;
    Language::ChangeTableLanguage();
});

}  // namespace

// Id 0 means "no text" and gives an empty string silently; an unknown id gives the same but is
// logged.
std::string Language::GetLanguage(int iID) {
    if (iID == 0) return "";
    const auto found = languageDic.find(iID);
    if (found == languageDic.end()) {
        Log::Error("GetLanguage ContainsKey=false id={}", iID);
        return "";
    }
    return WithLineBreaks(Column(*found->second));
}

std::string Language::GetLanguageName() {
    return kLanguageNames.at(static_cast<std::size_t>(Type));
}

// Returns a text id, not the text: EAID_MaxHP gives 1250, while EAID_MaxMP is logged and gives 0,
// which GetLanguage turns into an empty string.
int Language::GetAttName(EAttID type) {
    for (const AttName& name : kAttNames) {
        if (name.type != type) continue;
        if (name.textId != 0) return name.textId;
        Log::Error("attname not find  +{}", name.member);
        return 0;
    }
    Log::Error("attname not find  +{}", ToInt(type));
    return 0;
}

// Both dictionaries are built afresh: after a second load the old rows no longer exist.
void Language::InitLanguageDic() {
    languageDic.clear();
    languageUIDic.clear();
    for (LanguageConfig& row : DataManager::Instance().GetLanguageTable().Data) {
        if (row.id <= kLastShortTextId) {
            RequireField(row, row.cn);
            // When two rows share the same Chinese text, the first one keeps the key and
            // translates every label with that text.
            if (Utf16Length(row.cn) <= kShortTextLength) languageUIDic.try_emplace(row.cn, row);
        }
        // Ids, unlike short texts, must be unique. During start-up the exception ends in
        // LoadTxtCallBack's catch, so the start-up callback does not run.
        if (!languageDic.try_emplace(row.id, row).second) {
            throw std::invalid_argument("the text id " + std::to_string(row.id) + " is used twice");
        }
        // This one id is meant to show nothing in English, whatever its row holds.
        if (row.id == kTextWithoutEnglish) SetField(row, row.en, "");
    }
}

// Rows are overwritten in place, always from their text ids and never from the previous text, so
// switching from English to German loses nothing. A row whose id is 0 or unknown ends up with an
// empty field.
void Language::ChangeTableLanguage() {
    DataManager& tables = DataManager::Instance();
    Relabel(tables.GetItemTable().Data, [](ItemConfig& row) {
        SetField(row, row.name, GetLanguage(row.nameid));
        SetField(row, row.desc, GetLanguage(row.descid));
    });
    Relabel(tables.GetTalkTable().Data, [](TalkConfig& row) { SetField(row, row.info, GetLanguage(row.infoid)); });
    Relabel(tables.GetTaskTable().Data,
            [](TaskConfig& row) { SetField(row, row.taskname, GetLanguage(row.tasknameid)); });
    Relabel(tables.GetBuildList(), [](BuildConfig& row) {
        SetField(row, row.name, GetLanguage(row.nameid));
        SetField(row, row.desc, GetLanguage(row.descid));
    });
    Relabel(tables.GetBuffData(), [](BuffConfig& row) {
        SetField(row, row.name, GetLanguage(row.nameid));
        SetField(row, row.desc, GetLanguage(row.descid));
    });
    Relabel(tables.GetSkillConfigTable().Data, [](SkillConfig& row) {
        SetField(row, row.name, GetLanguage(row.nameid));
        SetField(row, row.describe, GetLanguage(row.describelid));
    });
}

// Each child is checked once for itself, and once more as the root of its own walk.
void Language::ChangLanguage(Node* node) {
    // The label dictionary is keyed by simplified Chinese, so labels in that language need no
    // change.
    if (!node || Type == kSimplifiedChinese) return;
    CheckLabel(node);
    for (const Ref<Node>& child : node->Children()) {
        if (!child) continue;
        CheckLabel(&*child);
        if (child->ChildCount() > 0) ChangLanguage(&*child);
    }
}

void Language::CheckLabel(Node* node) {
    if (!node) return;
    const Ref<LabelWidget> label = node->TryGet<LabelWidget>();
    if (!label || label->Text().empty()) return;
    // The label's whole current text is the key, so it must still show the simplified Chinese
    // original. Text that is no key, such as a long sentence or a number put together at run time,
    // stays as it is.
    const auto found = languageUIDic.find(label->Text());
    if (found == languageUIDic.end()) return;
    label->SetText(Column(*found->second));
}

}  // namespace foothill
