/*
 * Tests the bag screen inside a running town: paging, choosing, locking and the ways of selling.
 * Tests fill GameData's item list with Add before OpenBag, then find a slot by its entry's uid,
 * which is the slot node's name. Gold from a held sale arrives later than the count drops, so
 * those tests let time pass before they compare it, while a stack or page sale is checked right
 * after the tap. Prices are 4, 6 and 8 for wheat, carrot and cabbage.
 */
#include "screens/town/bag_ui.h"

#include <gtest/gtest.h>

#include "data/player/item_data.h"
#include "engine/draw/drawable.h"
#include "engine/platform/clock.h"
#include "town_screen_test.h"
#include "widgets/scroll_view.h"

namespace foothill {
namespace {

constexpr int kWheat = 61;    // sells for 4
constexpr int kCarrot = 62;   // sells for 6
constexpr int kCabbage = 63;  // sells for 8

class BagUITest : public TownScreenTest {
protected:
    // Leaves an empty item list, so the entries a test adds are the whole bag, and lifts the town
    // to level 3, at which the page sale is offered.
    BagUITest() {
        UILogicManager::SetEntries(kBagEntries);
        GameData::Instance().ItemList.clear();
        ReachLevel(3);
    }

    static constexpr std::array kBagEntries = {
        UILogicEntry{EUILogicType::MainUI, &TownLogic<MainUI>},
        UILogicEntry{EUILogicType::MessageBoxUI, &TownLogic<MessageBoxUI>},
        UILogicEntry{EUILogicType::BagUI, &TownLogic<BagUI>},
        UILogicEntry{EUILogicType::TopMenuUI, &TownLogic<TopMenuUI>},
    };

    static void ReachLevel(int level) {
        while (FarmData::Instance().Level < level) FarmData::Instance().AddExp(FarmData::Instance().MaxExp);
    }
    // A new entry of its own, as the bag keeps one per uid.
    static std::shared_ptr<ItemData> Add(int id, int count) {
        GameData& game = GameData::Instance();
        auto entry = std::make_shared<ItemData>(id, game.itemUIDIndex++);
        // A new entry already holds one unit, so the change is one less than the count: for 30
        // wheat it adds 29, and the bag shows 30.
        entry->ChangeNum(count - 1);
        game.AddItem(entry);
        return entry;
    }
    void OpenBag() {
        OpenTown();
        Tap("MainUI/BR/Grid/bag");
        Frame(3);
        ASSERT_TRUE(Panel("BagUI"));
    }
    Node& Slots() const { return Panel("BagUI")->Child("info/grid/parent"); }
    // Slots that were sold empty can remain as inactive nodes, so these are left out.
    std::vector<std::string> ShownSlotNames() const {
        std::vector<std::string> names;
        for (const Ref<Node>& slot : Slots().LivingChildren()) {
            if (slot->IsActive()) names.push_back(slot->Name());
        }
        return names;
    }
    void Choose(const ItemData& entry) { Tap(Slots().Child(std::to_string(entry.UID))); }
    bool BagShown(std::string_view path) const { return Shown("BagUI", path); }
    void Press(const Node& node) { Touch(node, Kind::kDown); }
    void Release(const Node& node) { Touch(node, Kind::kUp); }
    // Posts one half of a tap at the centre of the node's touch area and runs one frame, so a
    // press has already taken effect when this returns. This function's name hides the widget type
    // Touch, hence the qualified name in the body.
    void Touch(const Node& node, Kind kind) {
        const Rect area = node.Get<foothill::Touch>().Area().value_or(Rect{});
        platform.Post({kind, Display::CanvasToScreen(UIRoot::Current()->CanvasOf(node, area.Centre()))});
        Frame();
    }
    Node& SellButton() const { return Panel("BagUI")->Child("info/del/info/sell"); }
};

TEST_F(BagUITest, PagesShowTwentyEntriesEachAndLeaveOutWornOnes) {
    std::vector<std::shared_ptr<ItemData>> entries;
    for (int i = 0; i < 25; ++i) entries.push_back(Add(kWheat, 1));
    // One of 25 entries is worn, which leaves 24: page 1 shows entries 0 to 20 without 3, and page
    // 2 shows the four from 21 to 24.
    entries[3]->bEquip = true;
    OpenBag();
    EXPECT_EQ(ShownSlotNames().size(), 20u);
    EXPECT_FALSE(Slots().Find(std::to_string(entries[3]->UID)));
    EXPECT_TRUE(BagShown("info/sellall"));
    EXPECT_FALSE(BagShown("info/del/info"));
    EXPECT_FALSE(BagShown("info/item"));

    Tap("BagUI/info/tag/Grid/2");
    Frame();
    EXPECT_EQ(ShownSlotNames(),
              (std::vector<std::string>{std::to_string(entries[21]->UID), std::to_string(entries[22]->UID),
                                        std::to_string(entries[23]->UID), std::to_string(entries[24]->UID)}));
    EXPECT_EQ(Panel("BagUI")->Get<Sprite>("info/tag/Grid/2").GetColor(), colors::kWhite);
    EXPECT_NE(Panel("BagUI")->Get<Sprite>("info/tag/Grid/1").GetColor(), colors::kWhite);

    // Button 6 leads back to page 1 with its 20 entries, since 24 entries do not reach a sixth
    // page.
    Tap("BagUI/info/tag/Grid/6");
    Frame();
    EXPECT_EQ(ShownSlotNames().size(), 20u);
    EXPECT_EQ(BagUI::Instance().tag, 1);
}

TEST_F(BagUITest, AnEmptyBagOrALowTownHasNoPageSale) {
    OpenBag();
    EXPECT_TRUE(ShownSlotNames().empty());
    EXPECT_FALSE(BagShown("info/sellall"));
    Tap("BagUI/AB/Button");
    Frame(10);
    ASSERT_TRUE(Shown("MainUI", "BR"));

    // Init puts back the starting items and the low level, so the bag is no longer empty and the
    // level alone keeps the page sale hidden.
    GameData::Instance().Init();
    GameData::Instance().TeachIndex = GameData::kTutorialDone;
    ASSERT_LE(FarmData::Instance().Level, BagUI::kLevelForPageSale);
    Tap("MainUI/BR/Grid/bag");
    Frame(3);
    EXPECT_FALSE(ShownSlotNames().empty());
    EXPECT_FALSE(BagShown("info/sellall"));
}

TEST_F(BagUITest, ChoosingAnEntryShowsItAndALockCoversEveryEntryOfItsItem) {
    const auto wheat = Add(kWheat, 30);
    const auto more = Add(kWheat, 5);
    const auto carrot = Add(kCarrot, 2);
    OpenBag();
    Choose(*wheat);
    EXPECT_TRUE(BagShown("info/del/info"));
    EXPECT_EQ(Text("BagUI", "info/del/info/name"), "小麦");
    EXPECT_EQ(Text("BagUI", "info/del/info/sell/gold"), "4");
    EXPECT_EQ(Text("BagUI", "info/item/Label"), "30");
    EXPECT_FALSE(BagShown("info/del/info/eat"));
    EXPECT_EQ(SpriteOf("BagUI", "info/del/info/lock"), "unlock");

    Tap("BagUI/info/del/info/lock");
    EXPECT_EQ(SpriteOf("BagUI", "info/del/info/lock"), "lock");
    // The lock belongs to the item id, not to the entry: the second wheat stack is locked along
    // with the first, the carrot is not.
    EXPECT_TRUE(BagUI::IsLocked(*more));
    EXPECT_FALSE(BagUI::IsLocked(*carrot));
    EXPECT_TRUE(Slots().Child(std::to_string(wheat->UID)).Child("lock").IsActive());

    // A tap on an empty place drops the choice. The lock button tapped after that must not unlock
    // the wheat chosen before.
    Tap("BagUI/info/grid/Gridbg/20");
    EXPECT_FALSE(BagShown("info/del/info"));
    Tap("BagUI/info/del/info/lock");
    EXPECT_TRUE(BagUI::IsLocked(*more));
}

TEST_F(BagUITest, ADescriptionScrolledDownStartsAtTheTopForTheNextEntry) {
    const auto wheat = Add(kWheat, 3);
    const auto carrot = Add(kCarrot, 2);
    OpenBag();
    Choose(*wheat);
    Node& description = Panel("BagUI")->Child("info/del/info/sv");
    // Moves the first description away from its start, so the checks below fail if the next entry
    // takes over the old offset.
    description.Get<ScrollView>().MoveBy({0, 40});
    Choose(*carrot);
    EXPECT_NEAR(description.Position().y, 28, 0.01);
    EXPECT_NEAR(description.Get<DrawGroup>().ClipOffset().y, 0, 0.01) << "the text shows from its first line";
}

TEST_F(BagUITest, ASeedCanBePlantedOnlyInTown) {
    const auto seed = Add(17, 3);
    OpenBag();
    Choose(*seed);
    EXPECT_TRUE(BagShown("info/del/info/eat"));
    EXPECT_EQ(Text("BagUI", "info/del/info/eat/Label"), Language::GetLanguage(1075));
    GameData::LogicType = EGameLogicType::mine;
    // The entry is shown again because the plant button is decided when the details are filled in,
    // not when LogicType changes.
    BagUI::Instance().ShowItemInfo(seed->UID, Slots().Child(std::to_string(seed->UID)));
    EXPECT_FALSE(BagShown("info/del/info/eat"));
    // LogicType is static, so it is put back for the tests that follow.
    GameData::LogicType = EGameLogicType::farm;
}

TEST_F(BagUITest, HoldingSellsOneAtATimeThenInBatchesAndPaysEachSaleLater) {
    const auto wheat = Add(kWheat, 100);
    OpenBag();
    Choose(*wheat);
    const int before = Gold();
    std::vector<int> counts;
    Press(SellButton());
    // The press has already sold one unit, but its gold is still on the way.
    EXPECT_EQ(Gold(), before);
    for (int frame = 0; frame < 25; ++frame) {
        // Records a count only when it differs from the last one, so the list holds the steps of
        // the sale whatever the number of frames between them.
        if (counts.empty() || counts.back() != wheat->GetNum()) counts.push_back(wheat->GetNum());
        Frame();
    }
    Release(SellButton());
    // 1 at once, 1 after 0.2 s, 1 after 0.4 s, then 97 / 15 = 6 every 0.1 s.
    ASSERT_GE(counts.size(), 5u);
    // The batch size follows from what is left: 97 / 15 = 6 leaves 91, and 91 / 15 = 6 leaves 85.
    EXPECT_EQ((std::vector<int>(counts.begin(), counts.begin() + 5)), (std::vector<int>{99, 98, 97, 91, 85}));
    const int sold = 100 - wheat->GetNum();
    // Gives the payments still under way time to arrive before the gold is compared.
    Seconds(0.5f);
    EXPECT_EQ(Gold(), before + sold * 4);
    const int left = wheat->GetNum();
    // Another second without a change shows that the release ended the selling.
    Seconds(1);
    EXPECT_EQ(wheat->GetNum(), left);
}

// The second sale comes at the first frame at least 0.2 s after the press, the third 0.2 s after that: at 30 frames a
// second exactly on time, at 16 a second (0.0625 s a frame) on the frame after each wait has passed.
TEST_F(BagUITest, TheSecondAndThirdSalesOfAHoldComeAWholeWaitAfterThePress) {
    struct Case {
        int rate;
        std::vector<int> frames;
    };
    const auto wheat = Add(kWheat, 100);
    OpenBag();
    Choose(*wheat);
    // At 30 frames a second 0.2 s is 6 frames. At 16, 3 frames are 0.1875 s and too early, so the
    // second sale comes at frame 4; the third is due 0.4 s after the press, at frame 7 (0.4375 s),
    // not 4 frames after the second.
    for (const Case& c : {Case{30, {0, 6, 12}}, Case{16, {0, 4, 7}}}) {
        Clock::SetFrameRate(c.rate);
        // Cleared before each press so that the value left by the first rate does not reach the
        // second.
        BagUI::Instance().setTime = 0;
        std::vector<int> frames;
        int count = wheat->GetNum();
        Press(SellButton());
        for (int frame = 0; frames.size() < 3 && frame <= 20; ++frame) {
            // Round 0 runs no frame, because the press already ran one and its sale counts as
            // frame 0.
            if (frame > 0) Frame();
            if (wheat->GetNum() != count) frames.push_back(frame);
            count = wheat->GetNum();
        }
        Release(SellButton());
        EXPECT_EQ(frames, c.frames) << c.rate << " frames a second";
    }
    // The rate is shared, so it is put back for later tests.
    Clock::SetFrameRate(Clock::kMaxFramesPerSecond);
}

TEST_F(BagUITest, TheLastUnitSoldByHoldingClearsTheSlotAndTheGoldStillArrivesAfterTheBagClosed) {
    const auto carrot = Add(kCarrot, 2);
    OpenBag();
    Choose(*carrot);
    const int before = Gold();
    Press(SellButton());
    // Long enough for the sale at the press and the one after 0.2 s, which together use up both
    // carrots.
    Seconds(0.25f);
    EXPECT_EQ(carrot->GetNum(), 0);
    EXPECT_FALSE(Slots().Child(std::to_string(carrot->UID)).IsActive());
    EXPECT_FALSE(BagShown("info/del/info"));
    Release(SellButton());
    Tap("BagUI/AB/Button");
    Seconds(0.5f);
    EXPECT_FALSE(Panel("BagUI"));
    EXPECT_TRUE(Shown("MainUI", "BR"));
    // Two carrots at 6 make 12, paid although the panel that sold them is gone.
    EXPECT_EQ(Gold(), before + 12);
    EXPECT_FALSE(GameData::Instance().GetItemData(carrot->UID));
}

TEST_F(BagUITest, TheStackButtonSellsTheStackAndAsksFirstWhenItIsLocked) {
    const auto cabbage = Add(kCabbage, 10);
    const auto wheat = Add(kWheat, 3);
    GameData::Instance().LockIDList.push_back(kWheat);
    OpenBag();
    const int before = Gold();
    Choose(*cabbage);
    Tap("BagUI/info/del/info/sellall");
    // Ten cabbages at 8 make 80. Cabbage is not locked, so no question comes first.
    EXPECT_EQ(Gold(), before + 80);
    EXPECT_FALSE(GameData::Instance().GetItemData(cabbage->UID));
    EXPECT_FALSE(BagShown("info/del/info"));

    Choose(*wheat);
    Seconds(0.4f);
    Tap("BagUI/info/del/info/sellall");
    Frame(3);
    ASSERT_TRUE(Panel("MessageBoxUI"));
    EXPECT_EQ(Text("MessageBoxUI", "infoLabel"), Language::GetLanguage(1240));
    Tap("MessageBoxUI/ButtonCancle/Button");
    // Cancelling leaves the stack whole; the same button is then tapped again and confirmed.
    EXPECT_EQ(wheat->GetNum(), 3);
    Seconds(0.4f);
    Tap("BagUI/info/del/info/sellall");
    Frame(3);
    Tap("MessageBoxUI/ButtonConfim/Button");
    EXPECT_EQ(Gold(), before + 80 + 12);
}

TEST_F(BagUITest, ThePageSaleSkipsLockedEntriesAndAsksOnlyForMoreThanOneSlot) {
    const auto wheat = Add(kWheat, 10);
    const auto carrot = Add(kCarrot, 5);
    const auto cabbage = Add(kCabbage, 2);
    GameData::Instance().LockIDList.push_back(kCabbage);
    OpenBag();
    const int before = Gold();
    Tap("BagUI/info/sellall");
    Frame(3);
    ASSERT_TRUE(Panel("MessageBoxUI"));
    EXPECT_EQ(Text("MessageBoxUI", "infoLabel"), Language::GetLanguage(1129));
    Tap("MessageBoxUI/ButtonConfim/Button");
    // 10 wheat at 4 and 5 carrots at 6 are sold. The locked cabbage stays, and with nothing else
    // left to sell the button goes away.
    EXPECT_EQ(Gold(), before + 40 + 30);
    EXPECT_EQ(ShownSlotNames(), std::vector<std::string>{std::to_string(cabbage->UID)});
    EXPECT_FALSE(BagShown("info/sellall"));
    EXPECT_EQ(cabbage->GetNum(), 2);

    GameData::Instance().LockIDList.clear();
    // Clearing the list directly does not redraw the bag; this tap does, and the sale button comes
    // back.
    Tap("BagUI/info/tag/Grid/6");
    Frame();
    ASSERT_TRUE(BagShown("info/sellall"));
    Tap("BagUI/info/sellall");
    Frame(3);
    // A single slot is sold without a question: 2 cabbages at 8 add 16 to the 70 from before.
    EXPECT_FALSE(Panel("MessageBoxUI"));
    EXPECT_EQ(Gold(), before + 70 + 16);
    EXPECT_TRUE(GameData::Instance().ItemList.empty());
}

}  // namespace
}  // namespace foothill
