/*
 * Builds a list of captions and counts by cloning one template row for each entry of two caption
 * arrays. Awake translates the panel, fills the grid and lays it out last; the counts are not
 * refreshed while the screen stays open.
 */
#include "screens/town/tongji_ui.h"

#include "core/global_function.h"
#include "data/language.h"
#include "data/player/farm_data.h"
#include "ui/framework/grid_fill.h"
#include "ui/framework/label_text.h"
#include "ui/framework/panel_manager.h"

namespace foothill {

void TongjiUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::TongjiUI);
}

void TongjiUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Language::ChangLanguage(&*transform);
    OnClick("bg", &TongjiUI::Close);
    Node& grid = Child("info/SV/Grid");
    Node& item = Child("info/SV/item");
    item.Show();
    for (int i = 0; i < static_cast<int>(tipInfo.size()); ++i) AddRow(grid, item, tipInfo.at(i), i);
    for (int i = 0; i < static_cast<int>(tipInfo2.size()); ++i) {
        // The index restarts at zero for the second array, hence the offset. Counters 15 to 19
        // have no row here.
        AddRow(grid, item, tipInfo2.at(i), kFirstOfSecondGroup + i);
    }
    item.Hide();
    RepositionGrid(grid);
}

void TongjiUI::AddRow(Node& grid, const Node& item, const char* caption, int counter) {
    Node& row = item.Clone(grid);
    row.SetScale(1);
    SetLabelText(row.Child("tip"), caption);
    SetLabelText(row.Child("num"), Function::GetNumShowStr(FarmData::Instance().GetCreateItemNum(counter)));
}

void TongjiUI::Close() {
    CloseUI();
}

}  // namespace foothill
