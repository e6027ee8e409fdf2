/*
 * Sells items at a merchant's counter in three ways: piece by piece while a button is held, a
 * whole stack, or the whole page. Add puts stacks into the game's own list and hands the same
 * object back, so a test can watch its count fall. The price is 1.4 times the value, cut to whole
 * gold, and the result depends on whether the cut is made per piece or on a sum.
 */
#include "screens/town/jiaoyi_ui.h"

#include <gtest/gtest.h>

#include "data/player/item_data.h"
#include "town_screen_test.h"

namespace foothill {
namespace {

constexpr int kClownfish = 351;  // worth 12
constexpr int kGoldfish = 353;
constexpr int kCrystal = 51;  // a material, worth 4

class JiaoyiUITest : public TownScreenTest {
protected:
    JiaoyiUITest() {
        UILogicManager::SetEntries(kCounterEntries);
        // Leaves a page holding just what the test adds, which the tests of a single cell and of
        // an empty page rely on.
        GameData::Instance().ItemList.clear();
    }

    static constexpr std::array kCounterEntries = {
        UILogicEntry{EUILogicType::MainUI, &TownLogic<MainUI>},
        UILogicEntry{EUILogicType::MessageBoxUI, &TownLogic<MessageBoxUI>},
        UILogicEntry{EUILogicType::JiaoyiUI, &TownLogic<JiaoyiUI>},
        UILogicEntry{EUILogicType::TopMenuUI, &TownLogic<TopMenuUI>},
    };

    static std::shared_ptr<ItemData> Add(int id, int count) {
        GameData& game = GameData::Instance();
        auto entry = std::make_shared<ItemData>(id, game.itemUIDIndex++);
        // A new entry already counts one piece, so only count - 1 is added.
        entry->ChangeNum(count - 1);
        game.AddItem(entry);
        return entry;
    }
    void OpenCounter(int merchant) {
        OpenTown();
        JiaoyiUI::Instance().Open(merchant);
        Frame(3);
        ASSERT_TRUE(Panel("JiaoyiUI"));
    }
    Node& Cells() const { return Panel("JiaoyiUI")->Child("info/grid/parent"); }
    void Choose(const ItemData& entry) { Tap(Cells().Child(std::to_string(entry.UID))); }
    void Touch(const Node& node, Kind kind) {
        // The type is qualified below because this method hides the widget type of the same name.
        // One call posts one half of a tap, so the button can be held for as many frames as
        // needed.
        const Rect area = node.Get<foothill::Touch>().Area().value_or(Rect{});
        platform.Post({kind, Display::CanvasToScreen(UIRoot::Current()->CanvasOf(node, area.Centre()))});
        Frame();
    }
    Node& SellButton() const { return Panel("JiaoyiUI")->Child("info/del/info/sell"); }
};

TEST_F(JiaoyiUITest, TheMerchantPaysOnePointFourTimesCutToWholeGold) {
    // 3 * 1.4 = 4.2 gives 4 and 7 * 1.4 = 9.8 gives 9: cut, not rounded.
    for (const auto& [value, paid] : {std::pair{5, 7}, std::pair{3, 4}, std::pair{7, 9}, std::pair{1, 1}}) {
        EXPECT_EQ(JiaoyiUI::GetGold(value), paid) << value;
    }
}

TEST_F(JiaoyiUITest, EachMerchantListsOnlyHisKindAndShowsHisPrice) {
    const auto fish = Add(kClownfish, 6);
    const auto crystal = Add(kCrystal, 3);
    OpenCounter(JiaoyiUI::kFishmonger);
    EXPECT_TRUE(Cells().Find(std::to_string(fish->UID)));
    EXPECT_FALSE(Cells().Find(std::to_string(crystal->UID)));
    Choose(*fish);
    EXPECT_EQ(Text("JiaoyiUI", "info/del/info/sell/gold"), "16");
    EXPECT_EQ(Text("JiaoyiUI", "info/del/info/name"), "小丑鱼");
}

TEST_F(JiaoyiUITest, HoldingSellsOneAtATimeThenInBatchesAndPaysEachStepLater) {
    const auto fish = Add(kGoldfish, 100);
    OpenCounter(JiaoyiUI::kFishmonger);
    Choose(*fish);
    const int before = Gold();
    const int price = JiaoyiUI::GetGold(fish->Config->sell_gold);
    std::vector<int> counts;
    Touch(SellButton(), Kind::kDown);
    for (int frame = 0; frame < 25; ++frame) {
        // Keeps each new count once, however many frames it lasts. The press itself sells the
        // first piece, so the list starts at 99; after three single pieces the steps are 6, from
        // 97 to 91 to 85.
        if (counts.empty() || counts.back() != fish->GetNum()) counts.push_back(fish->GetNum());
        Frame();
    }
    Touch(SellButton(), Kind::kUp);
    ASSERT_GE(counts.size(), 5u);
    EXPECT_EQ((std::vector<int>(counts.begin(), counts.begin() + 5)), (std::vector<int>{99, 98, 97, 91, 85}));
    // The gold follows the count with a delay, so it is compared only after a wait.
    Seconds(0.5f);
    EXPECT_EQ(Gold(), before + (100 - fish->GetNum()) * price);
}

TEST_F(JiaoyiUITest, ThePageSaleSparesLockedKindsWhileTheStackSaleDoesNot) {
    const auto clown = Add(kClownfish, 7);
    const auto gold = Add(kGoldfish, 2);
    OpenCounter(JiaoyiUI::kFishmonger);
    Choose(*clown);
    Tap("JiaoyiUI/info/del/info/lock");
    EXPECT_EQ(SpriteOf("JiaoyiUI", "info/del/info/lock"), "lock");
    const int before = Gold();
    Tap("JiaoyiUI/info/sellall");
    Tap("MessageBoxUI/ButtonConfim/Button");
    Frame(2);
    EXPECT_EQ(clown->GetNum(), 7);
    EXPECT_EQ(GameData::Instance().GetItemData(gold->UID), nullptr);
    EXPECT_EQ(Gold(), before + JiaoyiUI::GetGold(2 * gold->Config->sell_gold));

    Choose(*clown);
    const int stacked = Gold();
    Tap("JiaoyiUI/info/del/info/sellall");
    EXPECT_EQ(GameData::Instance().GetItemData(clown->UID), nullptr);
    // Cut once on the sum: 7 * 12 = 84 gives 117, while seven single pieces at 16 would give 112.
    EXPECT_EQ(Gold(), stacked + JiaoyiUI::GetGold(7 * 12));
    // Locks are held by item id in the game data, so this one would outlive the stack.
    std::erase(GameData::Instance().LockIDList, kClownfish);
}

TEST_F(JiaoyiUITest, ASingleCellSellsWithoutAskingAndAnEmptyPageHidesThePageSale) {
    const auto crystal = Add(kCrystal, 3);
    OpenCounter(4);
    Tap("JiaoyiUI/info/sellall");
    EXPECT_FALSE(Panel("MessageBoxUI"));
    EXPECT_EQ(GameData::Instance().GetItemData(crystal->UID), nullptr);
    Tap("JiaoyiUI/info/tag/Grid/2");
    EXPECT_FALSE(Shown("JiaoyiUI", "info/sellall"));
}

TEST_F(JiaoyiUITest, APageChangeDropsTheSelectionSoTheStackSaleHasNothingToTake) {
    const auto fish = Add(kClownfish, 6);
    OpenCounter(JiaoyiUI::kFishmonger);
    Choose(*fish);
    ASSERT_EQ(JiaoyiUI::Instance().selectUID, fish->UID);
    Tap("JiaoyiUI/info/tag/Grid/2");
    EXPECT_EQ(JiaoyiUI::Instance().selectUID, 0);
    EXPECT_FALSE(Shown("JiaoyiUI", "info/del/info"));
    Tap("JiaoyiUI/info/tag/Grid/1");
    EXPECT_EQ(JiaoyiUI::Instance().selectUID, 0);
    EXPECT_EQ(fish->GetNum(), 6);
}

}  // namespace
}  // namespace foothill
