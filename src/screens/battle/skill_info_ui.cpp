/*
 * Keeps the skill's id and level and fills the tooltip from the skill table when the panel awakes.
 * Open must set them before it creates the panel, because Awake reads them. If the table has no
 * row for the id, name, icon and level text are left alone, while the description is still
 * requested.
 */
#include "screens/battle/skill_info_ui.h"

#include "core/audio_tools.h"
#include "data/data_manager.h"
#include "data/tables/battle_records.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/ui_tools.h"
#include "widgets/sprite.h"

namespace foothill {

namespace {

constexpr Vec2 kCardPlace{0, 150};
constexpr int kDescType = 1;
constexpr char kLevelCaption[] = "等级:";

}  // namespace

// The screen has no entry in the registry, so its logic is bound by name.
void SkillInfoUI::Open(int id, int l, int t) {
    sid = id;
    lv = l;
    openType = t;
    PanelManager::Instance().CreatePanelBound(kPanelName, *this);
    AudioTools::PlaySound("ui_dianji_soundpkg", 1, 1, false);
}

void SkillInfoUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("bg", &SkillInfoUI::Close);
    const Row<SkillConfig> row = DataManager::Instance().GetSkillConfig(sid);
    if (row) {
        SetText("info/name", row->name);
        Find<Sprite>("info/icon").SetSprite(row->icon);
        // Level 3 of a skill whose maxlevel is 10 reads "等级:3/10".
        SetText("info/lv", kLevelCaption + std::to_string(lv) + "/" + std::to_string(row->maxlevel));
    }
    UITools::SetSkilldesc(&Child("info/desc"), sid, lv, kDescType);
    Child("info").SetPosition(kCardPlace);
}

void SkillInfoUI::Close() {
    CloseUI();
}

}  // namespace foothill
