/*
 * Asks the panel manager to create the collection book's panel.
 */
#include "screens/more/tujian_ui.h"

#include "ui/framework/panel_manager.h"

namespace foothill {

void TujianUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::TujianUI);
}

}  // namespace foothill
