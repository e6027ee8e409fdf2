/*
 * Writes item and skill data into the labels, sprites and buttons of nodes handed in by screens,
 * and formats the texts for them. It keeps no state between calls. Battle skill texts are
 * templates whose placeholders are filled with a value times the level, while plain skill texts
 * are shown as they stand.
 */
#include "ui/framework/ui_tools.h"

#include <fmt/format.h>

#include "data/data_manager.h"
#include "data/tables/battle_records.h"
#include "data/tables/item_records.h"
#include "engine/base/log.h"
#include "engine/draw/texture.h"
#include "ui/framework/label_text.h"
#include "widgets/button.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"

namespace foothill {

namespace {

constexpr Color kSeedName = colors::kGreen;
constexpr Color kFishName = colors::kRed;
constexpr Color kMaterialName = colors::kYellow;
constexpr char kPaintSuffix[] = "_[Paint]";
// A skill of this type whose first attribute is one of these two shows its value as a hundredth.
constexpr int kPercentSkillType = 1;
constexpr int kPercentKindA = 18;
constexpr int kPercentKindB = 19;

bool IsPercentKind(EAttID kind) {
    return static_cast<int>(kind) == kPercentKindA || static_cast<int>(kind) == kPercentKindB;
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    // The search goes on behind the inserted text, so a replacement that contains `what` is not
    // replaced again. `what` must not be empty, as an empty one is found at every place.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

}  // namespace

void UITools::SetItemName(Node& obj, const ItemConfig& iconfig) {
    SetLabelText(obj, iconfig.name);
}

void UITools::SetCardName(Node& go, const ItemConfig& iconfig) {
    LabelWidget& label = go.Get<LabelWidget>();
    SetLabelText(go, iconfig.name);
    if (iconfig.type == EItemType::Seed) label.SetColor(kSeedName);
    if (iconfig.type == EItemType::Fish) label.SetColor(kFishName);
    if (iconfig.type == EItemType::Material) label.SetColor(kMaterialName);
}

void UITools::SetCardBg(Node& go, const ItemConfig& iconfig) {
    const char* back = kCardBgOther;
    if (iconfig.type == EItemType::Fish) back = kCardBgFish;
    if (iconfig.type == EItemType::Seed) back = kCardBgSeed;
    if (iconfig.type == EItemType::Material) back = kCardBgMaterial;
    go.Get<Sprite>().SetSprite(back);
}

void UITools::SetSkilldesc(Node* go, int id, int level, int type) {
    SetSkilldesc(go, DataManager::Instance().GetSkillConfig(id), level, type);
}

void UITools::SetSkilldesc(Node* go, Row<SkillConfig> sc, int level, int type) {
    // Without a node, a row or a label nothing happens, and a label keeps its former text.
    if (!go || !sc || !go->TryGet<LabelWidget>()) return;
    SetLabelText(*go, GetSkillDesc(*sc, level, type));
}

std::string UITools::GetSkillDesc(const SkillConfig& sc, int, int) {
    return sc.describe;
}

std::string UITools::GetBattleSkillDesc(const BattleSkillConfig& bsconfig, int level) {
    std::string text = bsconfig.desc;
    // Brings both spellings of the first placeholder to one, so the steps below look only for
    // "{0}".
    ReplaceAll(text, "%s", "{0}");
    const auto& values = bsconfig.att_value;
    // Two-value texts show whole numbers, whatever the attribute kind: at level 3, values 10 and 5
    // give 30 and 15.
    if (text.find("{1}") != std::string::npos) {
        ReplaceAll(text, "{0}", std::to_string(level * values[0]));
        ReplaceAll(text, "{1}", std::to_string(level * values[1]));
        return text;
    }
    // Leaves before any value is read, so a text without placeholders needs none.
    if (text.find("{0}") == std::string::npos) return text;
    // The skill type is tested first, so the attribute list is read only for skills of that type.
    if (bsconfig.type == kPercentSkillType && IsPercentKind(bsconfig.att_type[0])) {
        // Seven digits, as a float is written for the player: 120 hundredths read 1.2, not 1.1999999.
        const float fraction = static_cast<float>(level * values[0]) * 0.01f;
        ReplaceAll(text, "{0}", fmt::format("{:.7g}", fraction));
    } else {
        ReplaceAll(text, "{0}", std::to_string(level * values[0]));
    }
    return text;
}

std::string UITools::setNum(float num) {
    // The small addend saves a hundredth that the float holds just too low: 0.289999 becomes
    // 29.0009 and is cut to 29, where 28.9999 would be cut to 28.
    const int hundredths = static_cast<int>((num + 0.00001f) * 100);
    return fmt::format("{}", static_cast<float>(hundredths) / 100);
}

std::shared_ptr<Texture> UITools::GetSprite(const std::string& str) {
    if (str.empty()) return nullptr;
    std::shared_ptr<Asset> found = Assets::Load(str);
    if (!found) found = Assets::Load(str + kPaintSuffix);
    // Logged only when both names fail. An asset that loads but is not a Texture gives null from
    // the cast below, without a log entry.
    if (!found) Log::Error("not find sprite path=" + str);
    return std::dynamic_pointer_cast<Texture>(found);
}

void UITools::SetButtonEnable(Node& obj, bool enabled) {
    // A node without a Button is left as it is.
    if (const Ref<Button> button = obj.TryGet<Button>()) button->SetDisabled(!enabled);
}

}  // namespace foothill
