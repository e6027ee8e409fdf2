// The inn and a shop building over the grass, with heroes asleep in the beds and queueing at the counter.
#include <map>
#include <memory>
#include <vector>

#include "data/player/game_data.h"
#include "data/player/hero_data.h"
#include "drive/driver.h"
#include "drive/screen_stage.h"
#include "drive/stages.h"
#include "screens/hero/weapon_build_ui.h"
#include "screens/town/lvguan_build_ui.h"
#include "ui/framework/pop_word_ui.h"
#include "world/objects/build_item.h"
#include "world/town/town_map.h"

namespace foothill {
namespace {

constexpr int kFramesToSettle = 20;
constexpr int kInn = 610;
constexpr int kArmoury = 606;
constexpr int kArmour = 1101;

// The town's own, with the stage's own heroes inside its buildings; any other building answers for itself.
class GuestsLink : public TownMap {
public:
    std::vector<BuildGuest> WaitHeroes(const BuildItem& build) override {
        const auto found = guests.find(&build);
        return found == guests.end() ? TownMap::WaitHeroes(build) : found->second;
    }
    std::map<const BuildItem*, std::vector<BuildGuest>> guests;
};

GuestsLink& Link() {
    static GuestsLink link;
    return link;
}

std::shared_ptr<HeroData> Visitor(int heroid, int uid, int gold) {
    auto hero = GameData::Instance().AddHero(heroid, uid);
    hero->Gold = gold;
    return hero;
}

void NewTown(Driver& driver) {
    SetUpScreens(driver);
    PopWordUI::Instance().Open();
    GameData::Instance().Init();
    GameData::Instance().HeroDataList.clear();
    GameData::Instance().AddGold(12000);
    Link().guests.clear();
    TownMap::Replace(&Link());
}

// Four beds open: two sleepers, one just arrived and one nearly rested, and an empty bed.
const StageEntry kInnStage("LvguanBuildUI", [](Driver& driver) {
    NewTown(driver);
    auto inn = std::make_shared<BuildItem>(kInn, 1);
    inn->WaitHeroNum = 4;
    Link().guests[inn.get()] = {{Visitor(3, 2001, 840), 12, 60}, {}, {Visitor(7, 2002, 1460), 52, 60}};
    LvguanBuildUI::Instance().Open(inn);
    driver.Frames(kFramesToSettle);
});

// Three heroes queue for armour; the first is being served, half way through his piece.
const StageEntry kShopStage("WeaponBuildUI", [](Driver& driver) {
    NewTown(driver);
    auto shop = std::make_shared<BuildItem>(kArmoury, 2);
    shop->WaitHeroNum = 3;
    shop->CreateID = kArmour;
    shop->CreateMaxTime = 8;
    shop->CurrentCreateTime = 4;
    Link().guests[shop.get()] = {{Visitor(2, 2101, 960)}, {Visitor(11, 2102, 410)}, {Visitor(6, 2103, 2210)}};
    WeaponBuildUI::Instance().Open(shop);
    driver.Frames(kFramesToSettle);
});

}  // namespace
}  // namespace foothill
