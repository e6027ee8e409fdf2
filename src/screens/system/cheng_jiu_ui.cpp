#include "screens/system/cheng_jiu_ui.h"

#include <charconv>

#include "data/data_manager.h"
#include "data/player/game_data.h"
#include "ui/framework/panel_manager.h"

namespace foothill {

void ChengJiuUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("B/info/Sprite2/Button", &ChengJiuUI::Close);
}

void ChengJiuUI::Destroy() {
    UILogicBase::Destroy();
    if (bsave) TrySave([] { GameData::Instance().Save(); });
}

void ChengJiuUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::ChengJiuUI);
}

// The achievement table is not loaded, so the row found is always a missing one and the tap shows nothing.
void ChengJiuUI::itemClick(Node& row) {
    const Ref<Node> parent = row.Parent();
    if (!parent) return;
    const std::string& name = parent->Name();
    int id = 0;
    std::from_chars(name.data(), name.data() + name.size(), id);
    (void)DataManager::Instance().GetChengjiuConfig(id);
}

void ChengJiuUI::Close() {
    PanelManager::Instance().ClosePanel(EUILogicType::ChengJiuUI);
}

}  // namespace foothill
