/*
 * Binds this object to its panel by name; the camera is touched only if there is one, so both ways
 * work without it.
 */
#include "screens/more/big_map_ui.h"

#include "ui/framework/panel_manager.h"
#include "units/game_camera.h"

namespace foothill {

void BigMapUI::Open() {
    if (GameCamera::Instance) GameCamera::Instance->size = kOverviewSize;
    PanelManager::Instance().CreatePanelBound(kPanelName, *this);
}

void BigMapUI::Close(Node& /*button*/) {
    if (GameCamera::Instance) GameCamera::Instance->ReSetNormalSize();
    CloseUI();
}

}  // namespace foothill
