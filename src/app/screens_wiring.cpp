#include "app/screens_wiring.h"

#include "screens/town/main_ui.h"
#include "world/town/farm_logic.h"

namespace foothill {

void ScreensWiring::HideHud() {
    MainUI::Instance().Hide();
}

void ScreensWiring::ShowHud() {
    MainUI::Instance().Show();
}

void ScreensWiring::PauseHud() {
    MainUI::Instance().Onpause();
}

void ScreensWiring::UpdateTaskUI() {
    MainUI::Instance().UpdateTaskUI();
}

void ScreensWiring::BackHome() {
    FarmLogic::Instance().BackHome();
}

}  // namespace foothill
