// The expedition board and notice and the item pop-up over the grass, with a town that has passed two stages and heroes
// signing up.
#include <array>
#include <utility>

#include "data/player/fuben_data.h"
#include "data/player/game_data.h"
#include "data/player/hero_data.h"
#include "drive/driver.h"
#include "drive/screen_stage.h"
#include "drive/stages.h"
#include "screens/hero/fuben_info_ui.h"
#include "screens/hero/fuben_ui.h"
#include "screens/hero/item_info_ui.h"

namespace foothill {
namespace {

constexpr int kFramesToSettle = 20;
constexpr int kPassedStages = 2;
constexpr int kSampleStage = 3;
constexpr int kSampleGear = 103;
// Hero table ids and their levels: two accepted, one waiting for an answer.
constexpr std::array<std::pair<int, int>, 3> kVolunteers{{{1, 6}, {2, 4}, {3, 9}}};

void NewTown(Driver& driver) {
    SetUpScreens(driver);
    GameData::Instance().Init();
    GameData::Instance().FubenID = kPassedStages;
}

const StageEntry kBoard("FubenUI", [](Driver& driver) {
    NewTown(driver);
    FubenUI::Instance().Open();
    driver.Frames(kFramesToSettle);
});

const StageEntry kNotice("FubenInfoUI", [](Driver& driver) {
    NewTown(driver);
    FubenData& expedition = FubenData::Instance();
    expedition.Clear();
    expedition.ID = kSampleStage;
    expedition.XSGold = 800;
    expedition.State = EFubenState::Recruiting;
    int uid = 1000;
    for (const auto& [heroid, level] : kVolunteers) {
        const auto hero = GameData::Instance().AddHero(heroid, ++uid);
        hero->Level = level;
        expedition.AddHero(hero);
    }
    expedition.HeroState[0] = FubenData::kAccepted;
    expedition.HeroState[1] = FubenData::kAccepted;
    FubenInfoUI::Instance().Open(kSampleStage);
    driver.Frames(kFramesToSettle);
});

// A sword, which has a level and materials.
const StageEntry kItemInfo("ItemInfoUI", [](Driver& driver) {
    SetUpScreens(driver);
    ItemInfoUI::Instance().Open(kSampleGear);
    driver.Frames(kFramesToSettle);
});

}  // namespace
}  // namespace foothill
