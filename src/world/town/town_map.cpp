/*
 * Carries out what the town's screens ask for by passing each call on to the farm, mine and edit
 * logic or to the town camera. Callers reach it through Current, which gives the town's own object
 * unless Replace has put another in place. It holds no town state itself: the only variable here
 * is the pointer to that replacement, which is cleared at every fresh start.
 */
#include "world/town/town_map.h"

#include "engine/base/fresh_start.h"
#include "units/game_camera.h"
#include "units/hero.h"
#include "units/town_camera.h"
#include "world/edit/edit_manager.h"
#include "world/mine/mine_logic.h"
#include "world/objects/build_item.h"
#include "world/objects/crops.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

// The building type of farm plots.
constexpr int kPlotType = 1;

// Not owned, so whoever sets it must take it out before destroying the object.
TownMap* replaced = nullptr;
// A stand-in that a stage or a test put in place goes when the run ends.
const bool kStartsAfresh = AtEveryFreshStart([] { replaced = nullptr; });

}  // namespace

TownMap& TownMap::Current() {
    static TownMap own;
    return replaced ? *replaced : own;
}

void TownMap::Replace(TownMap* map) {
    replaced = map;
}

void TownMap::Init() {
    FarmLogic::Instance().Init();
}

void TownMap::Tick() {
    FarmLogic::Instance().Update();
}

EFarmState TownMap::FarmState() {
    return FarmLogic::Instance().FarmState;
}

void TownMap::ChangeState(EFarmState state) {
    FarmLogic::Instance().ChangeState(state);
}

// A failure is logged by the town and keeps the old pair of files.
void TownMap::Save() {
    FarmLogic::Instance().Save();
}

void TownMap::BianjiEnd() {
    FarmLogic::Instance().BianjiEnd();
}

void TownMap::CheckBackGold(int backtime) {
    FarmLogic::Instance().CheckBackGold(backtime);
}

bool TownMap::ReadyIconsPulse() {
    return FarmLogic::BScale;
}

// The scale goes back to 1 together with the flag, so that the icons do not keep the size they had
// in mid-pulse.
void TownMap::StopReadyIconsPulse() {
    FarmLogic::BScale = false;
    FarmLogic::Instance().ScaleValuePos3 = Vec3(1);
}

void TownMap::BackFromMine() {
    MineLogic::Instance().BackFarm();
}

int TownMap::GetBuildIDNum(int id) {
    return FarmLogic::Instance().GetBuildIDNum(id);
}

// Counts by building type, where GetBuildIDNum counts by a single building id.
int TownMap::PlotCount() {
    return FarmLogic::Instance().GetBuildTypeNum(kPlotType);
}

void TownMap::ForceCropsReady() {
    // The loop runs over a copy of the list, so it stays valid even if a crop's change alters
    // CropsList.
    const auto crops = FarmLogic::Instance().CropsList;
    for (const auto& crop : crops) crop->ForceChangeShouHuo();
}

std::vector<BuildGuest> TownMap::WaitHeroes(const BuildItem& build) {
    std::vector<BuildGuest> guests;
    guests.reserve(build.WaitHeroList.size());
    for (const auto& hero : build.WaitHeroList) {
        if (hero) {
            guests.push_back({hero->heroData, hero->SleepCurrentTime, hero->SleepMaxTime});
        } else {
            // An empty place still gets an entry, which keeps positions in step with WaitHeroList:
            // hero, none, hero gives three guests, the middle one without heroData and with both
            // times 0.
            guests.emplace_back();
        }
    }
    return guests;
}

void TownMap::AddEditStart(int id) {
    EditManager::Instance().AddEditStart(id);
}

bool TownMap::EditCanAdd() {
    return EditManager::Instance().BCanAdd();
}

void TownMap::EditOK() {
    EditManager::Instance().EditOK();
}

void TownMap::EditCan() {
    EditManager::Instance().EditCan();
}

void TownMap::SetCameraSize(float size) {
    // Without a town camera the request is dropped and not kept for later.
    if (GameCamera* camera = TownCamera()) camera->size = size;
}

void TownMap::ReSetNormalSize() {
    if (GameCamera* camera = TownCamera()) camera->ReSetNormalSize();
}

}  // namespace foothill
