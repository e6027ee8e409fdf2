/*
 * Keeps the unit whose detail is shown and opens tooltips for the skills and equipment of its pet.
 * A clicked node's name is read as an index into the pet's lists. Names that are not numbers, or
 * that fall outside the lists, are ignored.
 */
#include "screens/battle/battle_unit_info_ui.h"

#include <optional>

#include "data/player/pet_data.h"
#include "engine/base/text.h"
#include "screens/battle/skill_info_ui.h"
#include "screens/hero/equip_info_ui.h"
#include "ui/framework/panel_manager.h"

namespace foothill {

namespace {

constexpr int kFromUnitInfo = 2;
constexpr int kViewOnly = 3;

}  // namespace

void BattleUnitInfoUI::Open(const UnitPtr& unit) {
    // Stored before the panel is created, so the unit is in place when the panel awakes.
    Unit = unit;
    PanelManager::Instance().CreatePanel(EUILogicType::BattleUnitInfoUI);
}

void BattleUnitInfoUI::SkillItemClick(Node& clicked) {
    if (!petData) return;
    const std::optional<int> i = TryParseInt(clicked.Name());
    // Ids and levels sit in parallel lists, so the index must fit both: with 4 ids and 3 levels,
    // index 3 opens nothing.
    if (!i || *i < 0 || *i >= static_cast<int>(petData->SkillIDList.size()) ||
        *i >= static_cast<int>(petData->SkillLevelList.size()))
        return;
    SkillInfoUI::Instance().Open(petData->SkillIDList[*i], petData->SkillLevelList[*i], kFromUnitInfo);
}

void BattleUnitInfoUI::EquipItemClick(Node& clicked) {
    if (!petData) return;
    const std::optional<int> i = TryParseInt(clicked.Name());
    if (!i || *i < 0 || *i >= static_cast<int>(petData->EquipUIDList.size())) return;
    EquipInfoUI::Instance().Open(petData->EquipUIDList[*i], kViewOnly, 0, 0);
}

void BattleUnitInfoUI::Close() {
    CloseUI();
}

}  // namespace foothill
