/*
 * Handles the opening and the clicks of three skill panels. The upgrade and learning panels keep
 * the pet they are given, and the learning panel lets go of it on closing. There a clicked node
 * sits inside a numbered slot, so the slot is read from its parent's name.
 */
#include "screens/battle/skill_choice_ui.h"

#include <optional>

#include "core/ad_manager.h"
#include "data/player/pet_data.h"
#include "data/tables/battle_records.h"
#include "engine/base/text.h"
#include "screens/battle/skill_info_ui.h"
#include "ui/framework/panel_manager.h"

namespace foothill {

namespace {

constexpr int kFromLearning = 2;

// A node under a parent named "2" gives 2; a missing parent or a name that is not a number gives
// no value.
std::optional<int> ParentNumber(const Node& clicked) {
    const Ref<Node> parent = clicked.Parent();
    if (!parent) return std::nullopt;
    return TryParseInt(parent->Name());
}

std::string SlotMark(int i) {
    return "info/Grid/" + std::to_string(i) + "/se";
}

}  // namespace

void SkillupUI::Open(std::shared_ptr<PetData> pd, int sid, int level) {
    // Stored before the panel is created, so the values are in place when it awakes.
    petData = std::move(pd);
    SkillID = sid;
    Level = level;
    PanelManager::Instance().CreatePanelBound(kPanelName, *this);
}

void SkillAddUI::Open(std::shared_ptr<PetData> pdata) {
    petdata = std::move(pdata);
    PanelManager::Instance().CreatePanelBound(kPanelName, *this);
}

void SkillAddUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("bg", &SkillAddUI::Close);
}

void SkillAddUI::SkillInfoClick(Node& clicked) {
    const std::optional<int> i = ParentNumber(clicked);
    // With two skills offered, a click in slot 2 is out of range and opens nothing.
    if (!i || *i < 0 || *i >= static_cast<int>(seSkillList.size())) return;
    SkillInfoUI::Instance().Open(seSkillList[*i], 1, kFromLearning);
}

void SkillAddUI::SkillSeClick(Node& clicked) {
    const std::optional<int> i = ParentNumber(clicked);
    if (!i) return;
    seIndex = *i;
    // Choosing slot 1 shows its mark and hides those of 0 and 2, so one choice replaces another.
    for (int each = 0; each < kChoices; ++each) SetShown(SlotMark(each), each == seIndex);
}

void SkillAddUI::Close() {
    CloseUI();
    petdata = nullptr;
}

void SelectSkillUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    for (int i = 0; i < kChoices; ++i) {
        OnClick("info/Grid/" + std::to_string(i) + "/Button", &SelectSkillUI::ClickItem);
        // Cleared on every opening, so no id from an earlier pick remains.
        sid[i] = 0;
    }
    OnClick("info/ad/bg", &SelectSkillUI::WatchAd);
}

void SelectSkillUI::WatchAd() {
    if (AdManager::Instance()) AdManager::Instance()->ShowAd(Action::Of(*this, &SelectSkillUI::movieBack), false);
}

}  // namespace foothill
