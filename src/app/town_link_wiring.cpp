#include "app/town_link_wiring.h"

#include <algorithm>

#include "screens/hero/equip_info_ui.h"
#include "screens/hero/fuben_info_ui.h"
#include "screens/hero/fuben_ui.h"
#include "screens/hero/hero_list_ui.h"
#include "screens/hero/hero_msg_ui.h"
#include "screens/more/new_pet_ui.h"
#include "screens/more/plant_seed_ui.h"
#include "screens/system/game_set_ui.h"
#include "screens/system/gushi_ui.h"
#include "screens/system/teach_ui.h"
#include "units/animals.h"
#include "units/game_camera.h"
#include "units/jingling.h"
#include "units/town_camera.h"
#include "world/edit/edit_manager.h"
#include "world/mine/mine_logic.h"
#include "world/objects/crops.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

// The building type of farm plots.
constexpr int kPlotType = 1;

}  // namespace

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

// The player file goes with the town; a failure is logged by the town and keeps the old pair.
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

void TownLinkWiring::BianjiEnd() {
    FarmLogic::Instance().BianjiEnd();
}

void TownLinkWiring::AddEditStart(int id) {
    EditManager::Instance().AddEditStart(id);
}

bool TownLinkWiring::EditCanAdd() {
    return EditManager::Instance().BCanAdd();
}

void TownLinkWiring::EditOK() {
    EditManager::Instance().EditOK();
}

void TownLinkWiring::EditCan() {
    EditManager::Instance().EditCan();
}

int TownLinkWiring::GetBuildIDNum(int id) {
    return FarmLogic::Instance().GetBuildIDNum(id);
}

int TownLinkWiring::PlotCount() {
    return FarmLogic::Instance().GetBuildTypeNum(kPlotType);
}

void TownLinkWiring::SetCameraSize(float size) {
    if (GameCamera* camera = TownCamera()) camera->size = size;
}

void TownLinkWiring::ReSetNormalSize() {
    if (GameCamera* camera = TownCamera()) camera->ReSetNormalSize();
}

void TownLinkWiring::OpenStory() {
    GushiUI::Instance().Open();
}

void TownLinkWiring::OpenTutorial() {
    TeachUI::Instance().Open();
}

void TownLinkWiring::OpenExpeditionBoard() {
    FubenUI::Instance().Open();
}

void TownLinkWiring::OpenExpeditionNotice(int id) {
    FubenInfoUI::Instance().Open(id);
}

void TownLinkWiring::OpenHeroMessage(const std::shared_ptr<HeroMsgData>& message) {
    if (message) HeroMsgUI::Instance().Open(*message);
}

// Fainting in the mine sends the player home without saving the layer.
void TownLinkWiring::BackFromMine() {
    MineLogic::Instance().BackFarm();
}

void TownLinkWiring::ForceCropsReady() {
    const auto crops = FarmLogic::Instance().CropsList;
    for (const auto& crop : crops) crop->ForceChangeShouHuo();
}

}  // namespace foothill
