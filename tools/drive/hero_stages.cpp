// The expedition board and notice and the item pop-up over the grass, with a town that has passed two stages and heroes
// signing up.
#include <array>
#include <utility>

#include "data/player/fuben_data.h"
#include "data/player/game_data.h"
#include "data/player/hero_data.h"
#include "data/player/hero_msg.h"
#include "drive/driver.h"
#include "drive/screen_stage.h"
#include "drive/stages.h"
#include "screens/hero/fuben_info_ui.h"
#include "screens/hero/fuben_ui.h"
#include "screens/hero/hero_info_ui.h"
#include "screens/hero/hero_list_ui.h"
#include "screens/hero/hero_msg_ui.h"
#include "screens/hero/item_info_ui.h"
#include "screens/hero/new_life_ui.h"
#include "ui/framework/pop_word_ui.h"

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

// Heroes with gear in hand, wishes, a wound and a purse: a mage, a warrior and an archer.
std::shared_ptr<HeroData> SampleHero(int heroid, int uid, int level) {
    auto hero = GameData::Instance().AddHero(heroid, uid);
    hero->Level = level;
    hero->Gold = 340 + 115 * level;
    return hero;
}

void SampleHeroes() {
    PopWordUI::Instance().Open();
    GameData::Instance().Init();
    GameData::Instance().HeroDataList.clear();
    GameData::Instance().AddGold(5000);
    const auto first = SampleHero(1, 1001, 12);
    first->HealthState = EHeroState_qingshang;
    first->HP = first->GetMaxHP() / 2;
    SampleHero(5, 1002, 7);
    SampleHero(9, 1003, 21)->Gold = -20;
    SampleHero(14, 1004, 3);
}

const StageEntry kHeroList("HeroListUI", [](Driver& driver) {
    SetUpScreens(driver);
    SampleHeroes();
    HeroListUI::Instance().Open();
    driver.Frames(kFramesToSettle);
});

const StageEntry kHeroInfo("HeroInfoUI", [](Driver& driver) {
    SetUpScreens(driver);
    SampleHeroes();
    HeroInfoUI::Instance().Open(GameData::Instance().GetHeroData(1001));
    driver.Frames(kFramesToSettle);
});

// A trade offer, typed out to its end.
const StageEntry kHeroMsg("HeroMsgUI", [](Driver& driver) {
    SetUpScreens(driver);
    SampleHeroes();
    HeroMsgData offer;
    offer.heroData = GameData::Instance().GetHeroData(1002);
    offer.info = "我这里有一些物资交易，看下需要吗？";
    offer.Type = EHeroMsgType::TradeOffer;
    HeroMsgUI::Instance().Open(offer);
    driver.Frames(3 * kFramesToSettle);
});

// The moment of the reveal, with two kinds revealed before.
const StageEntry kNewLife("NewLifeUI", [](Driver& driver) {
    SetUpScreens(driver);
    GameData::Instance().Init();
    GameData::Instance().NewLifeIDList = {40, 24};
    NewLifeUI::Instance().Open();
    driver.Frames(6 * kFramesToSettle);
});

}  // namespace
}  // namespace foothill
