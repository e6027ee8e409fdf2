// The reward pop-ups over the grass: the list of rewards, a loot box's piece, the bonus offer, and the money bag and
// axe picked up from the ground. Those without a screen id are bound to their layouts directly.
#include <vector>

#include "data/player/game_data.h"
#include "data/player/reward_data.h"
#include "drive/driver.h"
#include "drive/screen_stage.h"
#include "drive/stages.h"
#include "screens/town/get_ad_buff_ui.h"
#include "screens/town/get_item_pop_ui.h"
#include "screens/town/new_item_ui.h"
#include "screens/town/pickup_reward_ui.h"

namespace foothill {
namespace {

constexpr int kFramesToSettle = 20;
constexpr int kSampleItem = 66;

// Diamonds, two foods and an egg.
const StageEntry kRewards("GetItemPopUI", [](Driver& driver) {
    SetUpScreens(driver);
    GetItemPopUI::Instance().Open({{RewardData::kCurrency, RewardData::kDiamonds, 30},
                                   {RewardData::kItem, 61, 5},
                                   {RewardData::kItem, 66, 12},
                                   {RewardData::kItem, 2001, 1}},
                                  false);
    driver.Frames(kFramesToSettle);
});

// The card of a plain item, caught as it rests.
const StageEntry kLootBox("NewItemUI", [](Driver& driver) {
    NewItemUI& card = NewItemUI::Instance();
    card.ID = kSampleItem;
    card.Num = 1;
    StageScreen(driver, "NewItemUI", card, kFramesToSettle);
});

const StageEntry kBonus("GetAdBuffUI", [](Driver& driver) {
    GetAdBuffUI::Instance().Open(GetAdBuffUI::kGold);
    StageScreen(driver, "GetAdBuffUI", GetAdBuffUI::Instance(), kFramesToSettle);
});

const StageEntry kMoneyBag("QianDaiUI", [](Driver& driver) {
    StageScreen(driver, "QianDaiUI", QianDaiUI::Instance(), kFramesToSettle);
});

const StageEntry kAxe("AxeGoldUI",
                      [](Driver& driver) { StageScreen(driver, "AxeGoldUI", AxeGoldUI::Instance(), kFramesToSettle); });

}  // namespace
}  // namespace foothill
