#include "app/town_link_wiring.h"

#include "app/town_camera.h"
#include "screens/system/game_set_ui.h"
#include "units/game_camera.h"
#include "world/town/farm_logic.h"

namespace foothill {

void TownLinkWiring::Init() {
    FarmLogic::Instance().Init();
}

void TownLinkWiring::Tick() {
    FarmLogic::Instance().Update();
}

int TownLinkWiring::FarmState() {
    return static_cast<int>(FarmLogic::Instance().FarmState);
}

void TownLinkWiring::ChangeState(int state) {
    FarmLogic::Instance().ChangeState(static_cast<EFarmState>(state));
}

// A failure is logged by the town and keeps the old file.
void TownLinkWiring::Save() {
    FarmLogic::Instance().Save();
}

bool TownLinkWiring::ReadyIconsPulse() {
    return FarmLogic::BScale;
}

void TownLinkWiring::StopReadyIconsPulse() {
    FarmLogic::BScale = false;
    FarmLogic::Instance().ScaleValuePos3 = Vec3(1);
}

void TownLinkWiring::SetCameraSize(float size) {
    if (GameCamera* camera = TownCamera()) camera->size = size;
}

void TownLinkWiring::ReSetNormalSize() {
    if (GameCamera* camera = TownCamera()) camera->ReSetNormalSize();
}

void TownLinkWiring::OpenSettings() {
    GameSetUI::Instance().Open();
}

}  // namespace foothill
