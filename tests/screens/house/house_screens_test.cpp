/*
 * Drives the house through scripted frames, taps and direct calls: the HUD with its arranging and
 * feeding modes, the way to the town and back, the fishing reel, the tank editor, the chest and
 * the walking stick. The results are read from the house state, the visible nodes and the item
 * counts in GameData. All of these are singletons shared by the panels, so each test stages a
 * screen or the house before it reads them. The reel, tank and chest fixtures add their own
 * gestures to the common base.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "data/player/item_data.h"
#include "data/tables/item_records.h"
#include "data/tables/place_records.h"
#include "engine/platform/device.h"
#include "screens/hero/equip_info_ui.h"
#include "screens/house/cangku_ui.h"
#include "screens/house/fish_tank_ui.h"
#include "screens/house/fishing_ui.h"
#include "screens/house/house_main_ui.h"
#include "screens/more/more_screen_test.h"
#include "units/game_camera.h"
#include "units/player.h"
#include "widgets/touch.h"
#include "widgets/ui_root.h"
#include "world/house/house_build_item.h"
#include "world/house/house_logic.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

constexpr int kClown = 351;   // fits every tank
constexpr int kAngel = 354;   // a medium tank or larger
constexpr int kPuffer = 355;  // a large tank

class HouseScreensTest : public MoreScreenTest {
protected:
    // A node that does not exist and one that is hidden both give false, so a false answer alone
    // does not prove that the path is right.
    static bool Shown(const std::string& panel, const std::string& path) {
        const Ref<Node> node = At(panel, path);
        return node && node->IsActiveInTree();
    }
    static bool Hud(const std::string& path) { return Shown("HouseMainUI", path); }
    static int Bag(int id) { return GameData::Instance().GetItemNum(id); }
    HouseLogic& house = HouseLogic::Instance();
};

TEST_F(HouseScreensTest, TheArrangeButtonTwiceGivesTheHudItsNormalLookBack) {
    Script("stage HouseMainUI\n");
    EXPECT_TRUE(Hud("Right/btn/hudong")) << "the avatar stands in front of the tank";
    EXPECT_FALSE(Hud("TR/right/del"));
    Tap("HouseMainUI/TR/right/bianji");
    EXPECT_EQ(house.HouseState, EHouseLogicState_normal_Bianji);
    EXPECT_FALSE(Hud("KivJoystick"));
    EXPECT_FALSE(Hud("TR/right/seting"));
    EXPECT_TRUE(Hud("TR/right/bianji/Label2"));
    EXPECT_EQ(Print("HouseMainUI/TR/right/bianji/Label"), Language::GetLanguage(1094) + "\n");
    // Arranging also sets the camera size to 1, which is checked here while the mode is still on.
    EXPECT_FLOAT_EQ(GameCamera::Instance->size, 1);

    // The same button leaves the mode, so every node checked above must now be back in its
    // opposite state.
    Tap("HouseMainUI/TR/right/bianji");
    EXPECT_EQ(house.HouseState, EHouseLogicState_normal);
    EXPECT_TRUE(Hud("KivJoystick"));
    EXPECT_TRUE(Hud("TR/right/seting"));
    EXPECT_FALSE(Hud("TR/right/bianji/Label2"));
    EXPECT_FALSE(Hud("TR/right/del"));
    EXPECT_FALSE(Hud("TR/right/yugang"));
    EXPECT_EQ(Print("HouseMainUI/TR/right/bianji/Label"), "\n");
    EXPECT_TRUE(Hud("Right/btn/hudong")) << "refreshed when arranging ends";
}

TEST_F(HouseScreensTest, FeedingHidesTheHudUntilTheOverlaySaysDone) {
    Script("stage HouseMainUI\n");
    Tap("HouseMainUI/Right/btn/hudong");
    EXPECT_EQ(house.HouseState, EHouseLogicState_hudong);
    // Only the parent is checked: hiding TR/right takes all the buttons beneath it out of view.
    EXPECT_FALSE(Hud("TR/right"));
    EXPECT_TRUE(IsOpen("HudongUI"));
    EXPECT_EQ(Print("HudongUI/B/info/tip"), Language::GetLanguage(1244) + "\n");
    Tap("HudongUI/B/info/Button");
    EXPECT_EQ(house.HouseState, EHouseLogicState_normal);
    EXPECT_TRUE(Hud("TR/right"));
    EXPECT_TRUE(Hud("KivJoystick"));
}

TEST_F(HouseScreensTest, LeavingAndEnteringTheShowHouseGoesThroughTheTown) {
    Script("stage house\n");
    house.BackFarm();
    Script("frames 30\n");
    EXPECT_TRUE(IsOpen("MainUI"));
    EXPECT_FALSE(IsOpen("HouseMainUI"));
    EXPECT_EQ(GameData::LogicType, EGameLogicType::farm);
    FarmLogic::Instance().HouseIn(HouseLogic::kShowHouse);
    Script("frames 30\n");
    // This has to be an ASSERT, because the last check uses a HUD node without testing that it was
    // found.
    ASSERT_TRUE(IsOpen("HouseMainUI"));
    EXPECT_EQ(house.BuildList.size(), 18U);
    // The show house is for looking at: it offers neither arranging nor the shop, and the tujian
    // button has a position of its own there.
    EXPECT_FALSE(Hud("TR/right/bianji"));
    EXPECT_FALSE(Hud("BR/shop"));
    EXPECT_EQ(At("HouseMainUI", "BR/tujian")->Position(), HouseMainUI::kShowHouseTujianAt);
}

class ReelTest : public HouseScreensTest {
protected:
    // Keeps the bar on the fish, or far from it, for a number of frames.
    void Hold(bool onFish, int frames) {
        FishingUI& reel = FishingUI::Instance();
        // The loop ends early once the bar is gone, so a caller may ask for more frames than the
        // catch or the loss takes.
        for (int i = 0; i < frames && reel.fBar; ++i) {
            const float fish = reel.fish->Position().x;
            // Away from the fish means 300 units towards the centre and beyond: a fish at 50 puts
            // the bar at -250, one at -50 puts it at 250. The fish moves, so the bar is placed
            // anew before each frame.
            reel.fBar->SetX(onFish ? fish : (fish > 0 ? fish - 300 : fish + 300));
            Script("frames 1\n");
        }
    }
};

TEST_F(ReelTest, ABarOnTheFishLandsItAndOneAwayLetsItGoAndNeitherPaysAnything) {
    Script("stage FishingUI\n");
    FishingUI& reel = FishingUI::Instance();
    const auto* row = &*DataManager::Instance().GetFishingConfig(2);
    // Bag and gold are read before the first round, so the two checks at the end cover the catch
    // and the loss together.
    const int bag = Bag(row->lootid);
    const int gold = GameData::Instance().GetGold();
    // The value is set by hand to give the comparison after 60 frames a known base, whatever the
    // frames of staging did to it.
    reel.fishValue = FishingUI::kStartValue;
    Hold(true, 60);
    EXPECT_GT(reel.fishValue, FishingUI::kStartValue);
    Hold(true, 200);
    // The value runs between two ends: at 1 the fish is landed, at 0 it is lost, and either one
    // closes the panel within the next 30 frames.
    EXPECT_GE(reel.fishValue, 1.0F);
    Script("frames 30\n");
    EXPECT_FALSE(IsOpen("FishingUI"));

    FishingUI::Open(2);
    Script("frames 2\n");
    reel.LeftClick();
    Hold(false, 30);
    EXPECT_LT(reel.fishValue, FishingUI::kStartValue);
    Hold(false, 100);
    EXPECT_LE(reel.fishValue, 0.0F);
    Script("frames 30\n");
    EXPECT_FALSE(IsOpen("FishingUI"));
    EXPECT_EQ(Bag(row->lootid), bag);
    EXPECT_EQ(GameData::Instance().GetGold(), gold);
}

TEST_F(ReelTest, TheBarGrowsWithTheFishingLevelAndTapsStopAtTheEnd) {
    Script("stage FishingUI\n");
    FishingUI& reel = FishingUI::Instance();
    // At level 5 the bar would be 90 wide and its left limit -240 + 45 = -195. The limit is for
    // the bar's centre, so a wider bar stops sooner and its edge stays at -240.
    EXPECT_EQ(reel.barwidth, 80 + 2 * reel.fishingLevel);
    EXPECT_EQ(reel.barleftoff, -240 + reel.barwidth / 2);
    reel.fBar->SetX(static_cast<float>(reel.barleftoff) + 4);
    reel.LeftClick();
    EXPECT_EQ(reel.fBar->Position().x, reel.barleftoff) << "a tap stops at the limit";
    // A value of 1 counts as caught. The bar stands at its left limit, where a tap to the right
    // would otherwise have room to move it.
    reel.fishValue = 1;
    reel.RightClick();
    EXPECT_EQ(reel.fBar->Position().x, reel.barleftoff) << "taps after the catch do nothing";
}

class TankEditorTest : public HouseScreensTest {
protected:
    void SetUp() override {
        Script("stage house\n");
        // Two of each are added because one test puts two clowns into the same tank.
        for (const int id : {kClown, kAngel, kPuffer}) GameData::Instance().AddItem(id, 2);
    }
    FishTankUI& editor = FishTankUI::Instance();
    // Picks a bag fish on the first fish page and presses the detail's button.
    void PutIn(int id) {
        // The editor must be open and the bag must hold the fish, since its row is named by UID
        // and the lookup is used unchecked. Nothing here tests that the fish went in, so a caller
        // can also try one that the tank refuses.
        Tap("FishTankUI/info/tag/Grid/4");
        Tap("FishTankUI/info/fish/grid/parent/" + std::to_string(GameData::Instance().GetItemDataByID(id)->UID));
        Tap("FishTankUI/info/del/info/btn");
    }
};

TEST_F(TankEditorTest, ANewTanksFishComeBackOnceUnlessItIsPlaced) {
    const int before = Bag(kClown);
    FishTankUI::Open(2201);
    Script("frames 5\n");
    PutIn(kClown);
    EXPECT_EQ(Bag(kClown), before - 1);
    ASSERT_EQ(editor.tankdata->fishList.size(), 1);
    PutIn(kAngel);
    EXPECT_EQ(editor.tankdata->fishList.size(), 1) << "a small tank takes no medium fish";
    EXPECT_EQ(Print("FishTankUI/info/del/info/tip"), Language::GetLanguage(1113) + "\n");
    // This is the first of three endings: the close button here, then CloseUI called twice, then a
    // close after the tank has been placed.
    Tap("FishTankUI/AB/Button");
    EXPECT_EQ(Bag(kClown), before);
    Script("frames 20\n");

    FishTankUI::Open(2201);
    Script("frames 5\n");
    PutIn(kClown);
    editor.CloseUI();
    editor.CloseUI();
    EXPECT_EQ(Bag(kClown), before) << "a close before placing gives the fish back, once";
    Script("frames 20\n");

    FishTankUI::Open(2202);
    Script("frames 5\n");
    PutIn(kClown);
    // Placing the tank while the editor is open hands its fish over to the house, so the close
    // that follows must not return them to the bag.
    house.AddBuild(2202, 2, 5);
    editor.CloseUI();
    EXPECT_EQ(Bag(kClown), before - 1) << "the placed tank keeps its fish";
    // The pointers are compared, not the contents: the placed piece and the editor share one tank
    // record.
    EXPECT_EQ(house.GetBuildItem(editor.tankdata->UID)->TankData, editor.tankdata);
}

TEST_F(TankEditorTest, EditingStartsFromTheTanksOwnStylesAndACancelPutsEverythingBack) {
    const auto tank = house.TankDataList.front();
    // Three different numbers are used so that a style read from the wrong field would show.
    tank->w1 = 5;
    tank->w2 = 3;
    tank->w3 = 9;
    const std::size_t fish = tank->fishList.size();
    const int firstUid = tank->fishList[0]->UID;
    const int bag = Bag(kClown);
    FishTankUI::OpenBianji(tank);
    Script("frames 5\n");
    EXPECT_EQ(editor.CbgColorIndex, 5);
    EXPECT_EQ(editor.CBottonColorIndex, 9);
    PutIn(kClown);
    PutIn(kClown);
    // The fish go straight into the tank's own list before anything is confirmed, so a cancel has
    // to take them out again and refill the bag.
    EXPECT_EQ(tank->fishList.size(), fish + 2);
    Tap("FishTankUI/AB/Button");
    EXPECT_EQ(tank->fishList.size(), fish);
    EXPECT_EQ(tank->fishList[0]->UID, firstUid);
    EXPECT_EQ(Bag(kClown), bag);
    Script("frames 20\n");

    tank->w1 = 12;
    FishTankUI::OpenBianji(tank);
    Script("frames 5\n");
    EXPECT_EQ(editor.CbgColorIndex, FishTankUI::kStartColour) << "a colour outside the table starts from the default";
    // Row 1 steps the second style, from 3 to 4, and btn2 saves. The first style was never
    // touched, yet it is saved as the default that replaced 12.
    Tap("FishTankUI/info/color/Grid/1/r");
    Tap("FishTankUI/info/btn2");
    EXPECT_EQ(tank->w1, FishTankUI::kStartColour);
    EXPECT_EQ(tank->w2, 4);
    EXPECT_EQ(tank->w3, 9) << "the untouched bottom keeps its style";
    EXPECT_FALSE(IsOpen("FishTankUI"));
}

// The smallest shells and fish are drawn far under a finger's width, so their taps are widened to it.
TEST_F(TankEditorTest, EveryPieceInThePreviewTakesAFingerSizedTap) {
    FishTankUI::OpenBianji(house.TankDataList.front());
    Script("frames 5\n");
    const Ref<Node> preview = At("FishTankUI", "info/tankpos");
    ASSERT_TRUE(preview);
    int pieces = 0;
    std::vector<Ref<Node>> open{preview};
    while (!open.empty()) {
        const Ref<Node> node = open.back();
        open.pop_back();
        // Children are stacked before the filter below, so a piece is reached even when its parent
        // takes no touch or is no piece itself.
        for (const auto& child : node->Children()) open.push_back(child);
        const auto touch = node->TryGet<Touch>();
        if (!touch || !node->IsActiveInTree() || !node->TryGet<FishItemMono>()) continue;
        ++pieces;
        EXPECT_GE(touch->size.x, 64) << node->Name();
        EXPECT_GE(touch->size.y, 64) << node->Name();
    }
    // Without this count, a preview with no pieces at all would pass, as the size checks would
    // never run.
    EXPECT_GE(pieces, 2) << "the sample tank holds decorations and fish";
}

}  // namespace
}  // namespace foothill

namespace foothill {
namespace {

class StorageTest : public HouseScreensTest {
protected:
    // Gives the UID of the first piece in the house with ID 2008, or 0 when there is none. Stored
    // goods carry this UID as their tag.
    static int Chest() {
        for (const auto& piece : HouseLogic::Instance().BuildList) {
            if (piece->ID == 2008) return piece->UID;
        }
        return 0;
    }
    // The last argument is 0 for goods that stack, while a piece of equipment is looked up by its
    // own UID, as 777 is further down. No entry counts as none held.
    static int Held(int id) {
        const auto entry = GameData::Instance().GetCankuItemData(id, Chest(), 0);
        return entry ? entry->GetNum() : 0;
    }
    // Presses or releases the control in a frame of its own, as a finger does.
    void Touch(const Node& node, PlatformEvent::Kind kind) {
        // The type is written with its namespace because this method's name hides it. The press
        // lands on the centre of the touch area, turned from canvas into screen coordinates, and
        // the frame after it lets the input be handled.
        const Rect area = node.Get<foothill::Touch>().Area().value_or(Rect{});
        driver.Platform().Post({kind, Display::CanvasToScreen(UIRoot::Current()->CanvasOf(node, area.Centre()))});
        Script("frames 1\n");
    }
    CangkuUI& storage = CangkuUI::Instance();
};

TEST_F(StorageTest, HoldingMovesOneThenAFifteenthOfWhatIsLeft) {
    Script("stage CangkuUI\n");
    GameData::Instance().AddItem(64, 100);
    Script("frames 2\n");
    storage.Close();
    Script("frames 20\n");
    // The storage is opened afresh on the chest's own UID, now that the goods are already in the
    // bag.
    CangkuUI::Open(Chest());
    Script("frames 20\n");
    const int uid = GameData::Instance().GetItemDataByID(64)->UID;
    Tap("CangkuUI/info/grid/parent/" + std::to_string(uid));
    // Each change of the chest's count, by the frame after the press's own (30 a second) in which it came.
    std::vector<std::pair<int, int>> moves{{0, Held(64)}};
    storage.setTime = 0;  // the countdown carries over from any hold before, in this process too
    Touch(*At("CangkuUI", "info/del/info/btn"), PlatformEvent::Kind::kDown);
    if (Held(64) != moves.back().second) moves.emplace_back(0, Held(64));
    for (int frame = 1; frame <= 30; ++frame) {
        Script("frames 1\n");
        if (Held(64) != moves.back().second) moves.emplace_back(frame, Held(64));
    }
    Touch(*At("CangkuUI", "info/del/info/btn"), PlatformEvent::Kind::kUp);
    const int moved = moves.back().second;
    // The comparison below reads seven entries, so a shorter list must stop the test here.
    ASSERT_GE(moves.size(), 7U);
    // One piece moves at the press and one more at frames 6 and 12. From then on a fifteenth of
    // the rest, rounded down, moves every 3 frames: 97 / 15 = 6 makes 9, 91 / 15 = 6 makes 15, 85
    // / 15 = 5 makes 20.
    EXPECT_EQ(std::vector(moves.begin(), moves.begin() + 7),
              (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {6, 2}, {12, 3}, {15, 9}, {18, 15}, {21, 20}}));
    EXPECT_EQ(GameData::Instance().GetItemNum(64), 100 - moved);
    Script("frames 10\n");
    EXPECT_EQ(Held(64), moved) << "the release stops it";
}

TEST_F(StorageTest, EquipmentTakenOutOfTheChestArrivesWholeWithItsIdAndTag) {
    Script("stage house\n");
    ItemConfig sword;
    sword.id = 9950;
    sword.name = "铁剑";
    sword.icon = "item_61";
    sword.type = EItemType::Equipment;
    // The sword's row joins the item table first, so that id 9950 can be looked up by everything
    // that follows.
    DataManager::Instance().GetItemTable().Data.push_back(sword);
    GameData::Instance().AddCangkuItem(9950, 1, Chest(), 777);
    CangkuUI::Open(Chest());
    Script("frames 20\n");
    // A chest row for equipment is named by id and UID together, which keeps two pieces of the
    // same kind apart.
    Tap("CangkuUI/info/cangku/grid/parent/9950_777");
    storage.SellAllClick();
    EquipInfoUI& detail = EquipInfoUI::Instance();
    EXPECT_EQ(detail.OpenType, 5) << "opened from the storage";
    EXPECT_EQ(detail.UID, 777);
    EXPECT_EQ(detail.sID, 9950);
    EXPECT_EQ(detail.cangkutag, Chest());
    detail.CloseUI();
    Script("frames 20\n");
    // The true and false calls are the press and the release of the button, and one such pair
    // takes the piece out.
    storage.SellClick(*At("CangkuUI", "info/del/info/btn"), true);
    storage.SellClick(*At("CangkuUI", "info/del/info/btn"), false);
    // The piece is looked up in the bag by the UID it had in the chest, so this also proves that
    // the UID survived the move.
    const auto piece = GameData::Instance().GetItemData(777);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->GetNum(), 1);
    EXPECT_EQ(piece->tag, Chest());
    EXPECT_FALSE(GameData::Instance().GetCankuItemData(9950, Chest(), 777));
}

}  // namespace
}  // namespace foothill

namespace foothill {
namespace {

TEST_F(HouseScreensTest, DraggingTheStickWalksTheAvatarThatWay) {
    Script("stage HouseMainUI\n");
    const Vec3 before = house.myPlayer->Position();
    // The drag runs from x 175 to 260 at a constant height, so the avatar's y must stay exactly
    // the same.
    Script("drag 175 1087 260 1087\n");
    const Vec3 after = house.myPlayer->Position();
    EXPECT_GT(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace foothill
