#include "screens/battle/battle_result_ui.h"

#include "ui/framework/panel_manager.h"

namespace foothill {

// The skill tooltip has no registered logic, so it is closed by its panel's name.
void BattleResultUI::Open() {
    PanelManager& panels = PanelManager::Instance();
    panels.ClosePanel(EUILogicType::BattleUnitInfoUI);
    panels.ClosePanel("SkillInfoUI");
    panels.CreatePanel(EUILogicType::BattleResultUI);
}

}  // namespace foothill
