/*
 * Plays through the house in a headless scene: entering, walking, arranging, feeding, placing,
 * saving and coming back. Input goes in as stick axes, posted touches or direct calls to the house
 * and the edit manager. Results are read from the piece list, the tile map, the recorded HUD and
 * the bytes of the house file. The house, the map and the game data are singletons, so a test that
 * enters twice clears or leaves the house in between. Tiles are 64 units wide and y falls towards
 * the lower rows, so a tap on column c, row r lies at x = 64c + 5, y = -64r - 5.
 */
#include <random>

#include "engine/platform/clock.h"
#include "engine/scene/scene.h"
#include "units/joystick.h"
#include "widgets/sprite.h"
#include "world/edit/edit_manager.h"
#include "world/house/fish_in_tank.h"
#include "world/house_test.h"

namespace foothill {
namespace {

constexpr int kFallback = 6;
constexpr int kChair = 2002;
constexpr int kRug = 2102;
constexpr int kBox = 2008;
constexpr int kSmallTank = 2201;
constexpr int kStoneFloor = 2104;
constexpr int kMinePicture = 201;

class HouseWalkTest : public HouseTest {
protected:
    HouseWalkTest() { stick = Node::Create("KivJoystick").Add<Joystick>(); }

    // Holds the stick at an angle for a number of frames, as its holding event does.
    void Walk(Vec2 axis, int frames) {
        // The frame runs before the holding call, so that each step uses the time of a new frame.
        // JoyEnd closes the walk, and house.Update is not called here, so only the stick moves the
        // avatar.
        stick->joystickAxis = axis;
        for (int i = 0; i < frames; ++i) {
            Frame();
            house.JoyHolding(*stick);
        }
        house.JoyEnd(*stick);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            house.Update();
        }
    }
    // Runs one step after posting, so that a press and its release reach the house in separate
    // updates.
    void Touch(Kind kind, Vec2 canvas) {
        platform.Post({kind, Display::CanvasToScreen(canvas)});
        Step(1);
    }

    Ref<Joystick> stick;
};

TEST_F(HouseTest, EntersTheFallbackHouseWithItsBuiltInPiecesAndCountsOnFromFifty) {
    Enter(77);
    EXPECT_EQ(house.HouseID, kFallback) << "a house without a row";
    ASSERT_EQ(house.BuildList.size(), 2U);
    EXPECT_EQ(house.BuildList[0]->ID, 2001);
    EXPECT_EQ(house.BuildList[0]->UID, 49);
    EXPECT_EQ(house.BuildList[1]->PosTile, Vec2(7, 0)) << "the wardrobe two columns from the right of nine";
    EXPECT_EQ(map.build_data(4, 6), 1) << "the door tile";
    EXPECT_EQ(house.GetExItem(HouseLogic::kExitSpot)->PosTile, Vec2(4, 6));
    // The avatar starts one tile above the door, which is the start that the walking tests count
    // from.
    EXPECT_EQ(house.myPlayer->GetTile(), Vec2(4, 5));
    EXPECT_FALSE(Scene::Find("MapRoot/map/ground")->IsActive()) << "the town's grass stays out of the room";
    EXPECT_EQ(house.houseConfig->res, "house_room_9x7_modelpkg");
    EXPECT_TRUE(Scene::Find("MapRoot/map/info")->Find("house_room_9x7"));

    // A row given as -3 is stored as 3.
    house.AddBuild(kChair, 3, -3);
    EXPECT_EQ(Piece(kChair)->UID, 51);
    EXPECT_EQ(Piece(kChair)->PosTile, Vec2(3, 3));
    // GetUID raises the counter and returns it: 498 gives 499, and the next call jumps to 502.
    house.uid = 498;
    EXPECT_EQ(house.GetUID(), 499);
    EXPECT_EQ(house.GetUID(), 502) << "500 and 501 belong to the exit";
    house.uid = 500;
    EXPECT_EQ(house.GetUID(), 501) << "only a counter at 499 jumps";

    house.AddMapItem(kMinePicture, {2, 5});
    ASSERT_EQ(house.mapItemList.size(), 1U);
    EXPECT_EQ(house.mapItemList[0]->PosTile, Vec2(5, 2)) << "the point is row first";
    // The counter was left at 501 by the last GetUID above, so the picture gets 502 from the same
    // sequence as the furniture.
    EXPECT_EQ(house.mapItemList[0]->UID, 502);
}

TEST_F(HouseTest, TheGroundRefusesFootprintsOverTheEdgeOrOnFurnitureButCarpetsShareTiles) {
    map.InitMapData(10, 8);
    // Two by two from column 8, row 6 fills columns 8 and 9 and rows 6 and 7, the last ones of a
    // 10 by 8 room. Starting at column 9 would need a column 10.
    EXPECT_TRUE(map.BCanAdd(8, 6, 2, 2));
    EXPECT_FALSE(map.BCanAdd(9, 6, 2, 2));
    // The arguments are column, row, value, width and height, so this fills columns 2 and 3 of row
    // 3.
    map.UpdateBuildData(2, 3, 1, 2, 1);
    EXPECT_FALSE(map.BCanAdd(3, 3, 1, 1));
    EXPECT_TRUE(map.BCanAdd_ditan(2, 3, 3, 2));
    map.UpdateBuildData(9, 7, 1, 2, 2);
    EXPECT_EQ(map.build_data(9, 7), 1) << "a footprint past the edge stops there";
    EXPECT_TRUE(log.Contains("UpdateBuildData"));
    // Here the column comes first: column 0, row 1 is closed. The point y = -100 lies in row 1,
    // while y = -200 lies in row 3 and stays reachable.
    map.UpdateTileState(0, 1, 0);
    EXPECT_FALSE(map.BCouldReach({4, -100, 0})) << "the left border";
    EXPECT_FALSE(map.BCouldReach({5, -100, 0})) << "a blocked tile";
    EXPECT_TRUE(map.BCouldReach({5, -200, 0}));
    EXPECT_FALSE(map.BCouldReach({100, -3, 0})) << "the top border";
    EXPECT_EQ(map.GetMapInfo(10, 0), -1);
}

TEST_F(HouseWalkTest, WalksIntoWallsWithoutPassingAndSlidesAlongThem) {
    Enter(kFallback);
    // Two seconds are more than the way to the wall takes. The room's right edge is at 9 * 64 =
    // 576, and y stays at the middle of row 5, -(5 * 64 + 32) = -352.
    Walk({1, 0}, 60);
    const Vec3 stopped = Avatar();
    EXPECT_GT(stopped.x, 560);
    EXPECT_LT(stopped.x, 576);
    EXPECT_EQ(stopped.y, -352) << "straight right slides neither way";
    Walk({1, 0}, 5);
    EXPECT_EQ(Avatar(), stopped);

    // Six frames last 0.2 s, and 0.2 * 150 = 30. The wall takes away the sideways part of the move
    // but must not stop the upward one.
    Walk({0.7071F, 0.7071F}, 6);
    EXPECT_EQ(Avatar().x, stopped.x);
    EXPECT_NEAR(Avatar().y - stopped.y, 30, 0.01) << "up along the right wall at 150 a second";
    Walk({0, 1}, 60);
    EXPECT_LT(Avatar().y, -64) << "the wardrobe stops the avatar below the top row";
}

// What a player does in a visit, found again after leaving and coming back.
TEST_F(HouseWalkTest, FurnishesDressesAndFeedsThenFindsItAllAgain) {
    Enter(kFallback);
    // AddBuild takes the tank's record from the HUD's editor, so the record has to be there before
    // the tank is added. Both sides then share one object, which is why the piece's UID shows up
    // in hud.editing.
    hud.editing = Tank(kSmallTank, {351, 352, 351}, 2);
    house.AddBuild(kSmallTank, 2, 2);
    house.AddBuild(kRug, 5, 1);
    house.AddBuild(kChair, 1, 4);
    Frame(3);
    const auto tank = Piece(kSmallTank);
    EXPECT_EQ(hud.editing->UID, tank->UID);
    EXPECT_EQ(tank->fishList.size(), 3U);
    EXPECT_EQ(tank->Mpos()->ChildCount(), 5) << "two decorations and three fish";
    EXPECT_EQ(house.BuildList.back()->ID, kRug) << "carpets go last";

    // Brings the avatar up against the tank. Standing there turns the interaction button on, and
    // ChangeHuDong then finds a tank to open.
    Walk({-1, 0}, 6);
    Walk({0, 1}, 30);
    EXPECT_EQ(house.myPlayer->GetTile().y, 4) << "the tank stops the avatar";
    EXPECT_TRUE(hud.hudong);
    house.ChangeHuDong();
    EXPECT_EQ(house.HouseState, EHouseLogicState_hudong);
    EXPECT_FALSE(house.myPlayer->RootTrans->IsActive());
    Touch(Kind::kDown, {10, -20});
    // The release is two units beside the press, and the food falls where the finger was lifted.
    Touch(Kind::kUp, {12, -20});
    ASSERT_EQ(tank->foodList.size(), 1U) << "a tap feeds once";
    EXPECT_EQ(tank->foodList[0]->FishTrans->Position(), Vec2(12, -20));
    Touch(Kind::kDown, {-100, 0});
    Touch(Kind::kUp, {-100, 0});
    EXPECT_EQ(tank->foodList.size(), 1U) << "outside the tank";

    Step(3);
    const auto fish = tank->fishList[0];
    const Vec2 at = fish->FishTrans->Position();
    // Facetype 1 looks left, so the food goes half a fish width to that side, right at the mouth.
    const int side = fish->facetype == 1 ? -1 : 1;
    tank->AddFishFood(static_cast<int>(at.x) + side * fish->w / 2, static_cast<int>(at.y));
    // Two pieces lie on the same spot, but a bite starts the eattime pause, so a single step eats
    // just one of them: 1 + 2 - 1 = 2.
    tank->AddFishFood(static_cast<int>(at.x) + side * fish->w / 2, static_cast<int>(at.y));
    Step(1);
    EXPECT_EQ(tank->foodList.size(), 2U) << "one of the three eaten";
    EXPECT_FLOAT_EQ(fish->eattime, FishInTankMono::kBiteSeconds);
    house.HudongEnd();
    EXPECT_TRUE(house.myPlayer->RootTrans->IsActive());
    EXPECT_EQ(hud.calls.back(), "ShowHud");

    house.ChangeState(EHouseLogicState_normal_Bianji);
    // 74 / 64 gives column 1 and 266 / 64 gives row 4, the chair's tile. Picking a piece up frees
    // its tiles in the map, so that its old place does not block it while it is moved.
    house.BianjiTap({74, -266});
    EXPECT_EQ(house.BianjiItem, Piece(kChair));
    EXPECT_TRUE(hud.del);
    EXPECT_EQ(hud.tip, 2);
    EXPECT_EQ(map.build_data(1, 4), 0) << "picked up";
    // Drags add up until they fill a tile: 75 moves the chair one column and leaves 75 - 64 = 11
    // in itemoffx. The next drag moves it one row down, from (1, 4) to (2, 5).
    house.BianjiItemCheckPos({75, 0});
    house.BianjiItemCheckPos({0, -75});
    EXPECT_FLOAT_EQ(house.itemoffx, 11);
    // Tapping elsewhere also puts the held piece down, which is when its new tiles are marked as
    // taken.
    house.BianjiTap({5 * 64 + 5, 69});
    EXPECT_FALSE(house.BianjiItem) << "a tap above the room is on no piece";
    EXPECT_EQ(Piece(kChair)->PosTile, Vec2(2, 5));
    EXPECT_EQ(map.build_data(2, 5), 1);
    EXPECT_EQ(map.build_data(1, 4), 0);

    house.BianjiTap({2 * 64 + 5, -(5 * 64) - 5});
    // Four drags of 65 make 260, four whole tiles and 4 units over, so the chair goes from column
    // 2 to column -2.
    for (int i = 0; i < 4; ++i) house.BianjiItemCheckPos({-65, 0});
    EXPECT_FALSE(house.CheckBianjiItemPos()) << "left of the room";
    // Cleared by hand, so that the check after BianjiEnd can only pass if the button is set anew.
    hud.hudong = false;
    house.BianjiEnd();
    EXPECT_EQ(Piece(kChair)->PosTile, Vec2(2, 5)) << "an invalid drop goes back";
    EXPECT_TRUE(hud.hudong) << "the interaction button is refreshed";

    Leave();
    EXPECT_EQ(hud.calls.back(), "OpenTownHud");
    EXPECT_TRUE(house.BuildList.empty());
    EXPECT_TRUE(house.TankDataList.empty());
    EXPECT_TRUE(Scene::Find("MapRoot/map/ground")->IsActive());
    // 204 bytes are 51 numbers of four bytes. The two at the start, four for each of the five
    // pieces and the floor make 23, and the other 28 follow the floor.
    EXPECT_EQ(ReadWholeFile(HouseFile()).size(), 204U);

    Enter(kFallback);
    ASSERT_EQ(house.BuildList.size(), 5U);
    EXPECT_EQ(house.BuildList[0]->ID, kChair);
    EXPECT_EQ(house.BuildList[0]->PosTile, Vec2(2, 5));
    const auto again = Piece(kSmallTank);
    ASSERT_TRUE(again->TankData);
    EXPECT_EQ(again->TankData->w1, 4);
    EXPECT_EQ(again->TankData->ZSList.size(), 2);
    EXPECT_EQ(again->fishList.size(), 3U);
    house.AddBuild(kChair, 7, 3);
    // The saved pieces used the numbers up to 53, and counting goes on from there after loading.
    // The new chair is put at the front of the list, so Piece finds it before the saved one.
    EXPECT_EQ(Piece(kChair)->UID, 54);
}

TEST_F(HouseTest, TheShowHouseHasItsFurnitureAndIsNeverWritten) {
    Enter(HouseLogic::kShowHouse);
    EXPECT_EQ(house.BuildList.size(), 18U);
    house.Save();
    EXPECT_FALSE(std::filesystem::exists(HouseFile()));
    EXPECT_TRUE(house.GetExItemUID(2)) << "the storage box's spot";
}

// A folder in its place: the room starts as a new one, and neither it nor the player file saved with it is written.
TEST_F(HouseTest, AHouseFileThatCannotBeReadIsHeldWithThePlayerFileAndLeavingGoesOn) {
    // The path is asked for before Enter has chosen a house, so the ID is set by hand first.
    house.HouseID = kFallback;
    std::filesystem::create_directories(HouseFile());
    Enter(kFallback);
    EXPECT_EQ(house.BuildList.size(), 2U) << "the built-in pieces of a new room";
    EXPECT_TRUE(IsHeld(HouseFile()));

    // Save itself reports the held file by throwing, while leaving has to get the player out in
    // spite of it.
    EXPECT_THROW(house.Save(), std::system_error);
    EXPECT_NO_THROW(Leave());
    EXPECT_TRUE(std::filesystem::is_directory(HouseFile()));
    EXPECT_FALSE(std::filesystem::exists(GameData::Instance().SavePath()));
}

TEST_F(HouseTest, AHouseFileCutAnywhereOrFullOfNoiseNeverStopsTheHouse) {
    Enter(kFallback);
    hud.editing = Tank(kSmallTank, {351, 353}, 1);
    house.AddBuild(kSmallTank, 2, 2);
    house.AddBuild(kRug, 5, 1);
    house.Save();
    const std::string whole = ReadWholeFile(HouseFile());
    // The length in bytes up to the end of the floor: two numbers, four for each of the four
    // pieces and one for the floor, 4 * 19 = 76. A file cut there has all its furniture but no
    // tank record.
    const std::size_t afterFloor = 4 * (2 + 4 * 4 + 1);
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        // Empties the house first, so that what is found after Enter comes from the file just
        // written and not from the round before.
        house.Clear();
        WriteHouseFile(whole.substr(0, length));
        Enter(kFallback);
        if (length == afterFloor) {
            EXPECT_EQ(house.BuildList.size(), 4U);
            EXPECT_TRUE(house.TankDataList.empty());
            EXPECT_FALSE(Piece(kSmallTank)->TankData) << "the tank shows empty";
        }
    }
    EXPECT_TRUE(log.Contains("fishTankdata==null"));
    // A fixed seed gives the same bytes on each run, so a failing round can be repeated.
    std::mt19937 noise(7);
    for (int round = 0; round < 40; ++round) {
        std::string bytes(noise() % 300, '\0');
        for (char& byte : bytes) byte = static_cast<char>(noise());
        // Every fourth round sets three bytes of the second number. On a little-endian machine its
        // size is then above eight million whatever the fourth byte is, far more than the file has
        // room for.
        if (round % 4 == 0 && bytes.size() > 8) bytes[4] = bytes[5] = bytes[6] = 0x7f;
        house.Clear();
        WriteHouseFile(bytes);
        Enter(kFallback);
    }
    // The intact file must still load after all the broken ones, which shows that they left
    // nothing behind.
    house.Clear();
    WriteHouseFile(whole);
    Enter(kFallback);
    EXPECT_EQ(house.BuildList.size(), 4U);
}

TEST_F(HouseTest, AStoredColourOutsideTheTableAndAFishWithoutARowAreSkippedButWrittenBack) {
    Enter(kFallback);
    // Colour 12 and fish 9999 are left out of the display only. The record keeps them, so the
    // second save gives the same bytes and loading loses no data.
    hud.editing = Tank(kSmallTank, {351, 9999});
    hud.editing->w1 = 12;
    house.AddBuild(kSmallTank, 2, 2);
    Frame(3);
    house.Save();
    const std::string written = ReadWholeFile(HouseFile());
    house.Clear();
    Enter(kFallback);
    EXPECT_EQ(Piece(kSmallTank)->fishList.size(), 1U);
    EXPECT_TRUE(log.Contains("has no colour 12"));
    EXPECT_TRUE(log.Contains("9999 has no item row"));
    house.Save();
    EXPECT_EQ(ReadWholeFile(HouseFile()), written);
}

TEST_F(HouseTest, DeletingRefundsHalfThePriceButKeepsFullBoxesAndTankEditsNeedARecord) {
    Enter(kFallback);
    for (const int column : {1, 2, 3}) house.AddBuild(kChair, column, 4);
    house.AddBuild(kBox, 5, 4);
    // No editor tank is set, so this tank is placed without a record, which the edit button below
    // depends on.
    house.AddBuild(kSmallTank, 2, 2);
    Frame(3);
    house.ChangeState(EHouseLogicState_normal_Bianji);
    const int gold = GameData::Instance().GetGold();
    house.BianjiTap({3 * 64 + 5, -(4 * 64) - 5});
    house.BianjiDelItemClick();
    // With two other chairs in the room the price is 80 + 20 * 2 = 120, so 60 comes back.
    EXPECT_EQ(GameData::Instance().GetGold(), gold + (80 + 20 * 2) / 2);
    EXPECT_EQ(hud.coins, 15);
    EXPECT_EQ(house.GetBuildIDNum(kChair), 2);
    EXPECT_FALSE(hud.del);

    // Stored goods name their box by its UID, so this entry makes exactly this box count as full.
    GameData::Instance().AddCangkuItem(61, 3, Piece(kBox)->UID, 0);
    house.BianjiTap({5 * 64 + 5, -(4 * 64) - 5});
    house.BianjiDelItemClick();
    EXPECT_TRUE(Piece(kBox)) << "a box that holds something stays";

    house.BianjiTap({2 * 64 + 5, -(2 * 64) - 5});
    EXPECT_TRUE(hud.yugang);
    house.YuganeBianjiClick();
    EXPECT_TRUE(hud.edited.empty()) << "a tank without its record has nothing to edit";
    house.ChangeHuDong();
    EXPECT_EQ(hud.calls.back(), "ShowHud") << "no tank in front: the HUD comes back";
}

TEST_F(HouseTest, TheClockShowsTheLocalTime) {
    const TimeOfDay now = Clock::LocalTime();
    // Shifts the clock to 9:45 from whatever the local time is, so the expected angles are fixed.
    platform.ShiftWallClock((9 - now.hour) * 3600 + (45 - now.minute) * 60);
    Enter(HouseLogic::kShowHouse);
    const auto clock = Piece(2009);
    // The minute hand turns 45 * 6 = 270 degrees. The hour hand turns 9 * 30 + 45 / 2 = 292, with
    // the half degree dropped, and clockwise is negative.
    EXPECT_FLOAT_EQ(clock->modelTrans->Child("fenzhen").Rotation(), -270);
    EXPECT_FLOAT_EQ(clock->modelTrans->Child("shizhen").Rotation(), -292);
    const bool shown = clock->ShiZhongTemp->IsActive();
    // 35 frames are a little under 1.2 s, long enough for one blink and too short for a second
    // one, which would hide the change.
    for (int i = 0; i < 35; ++i) {
        Frame();
        clock->Update();
    }
    EXPECT_NE(clock->ShiZhongTemp->IsActive(), shown) << "the colon blinks once a second";
}

TEST_F(HouseTest, PlacementShowsAFloorAtOnceAndPutsFurnitureInTheRoom) {
    Enter(77);
    EditManager& edit = EditManager::Instance();
    const int floor = house.DibanID;
    edit.AddEditStart(kStoneFloor);
    EXPECT_EQ(house.HouseState, EHouseLogicState_normal_EditBuildItem);
    // The new floor is laid before it is confirmed, so EditCan has to put the old one back, while
    // EditOK just leaves it.
    EXPECT_EQ(house.DibanID, kStoneFloor);
    EXPECT_FALSE(edit.EidtTrans) << "a floor has nothing to drag";
    edit.EditCan();
    EXPECT_EQ(house.DibanID, floor);
    EXPECT_EQ(house.HouseState, EHouseLogicState_normal);
    edit.AddEditStart(kStoneFloor);
    edit.EditOK();
    EXPECT_EQ(house.DibanID, kStoneFloor);
    EXPECT_EQ(house.HouseState, EHouseLogicState_normal);

    edit.AddEditStart(kChair);
    Frame(3);
    ASSERT_TRUE(edit.ModelObj);
    EXPECT_TRUE(edit.BCanAdd()) << "beside the avatar";
    edit.CheckPos(-64 * 7, 0);
    EXPECT_FALSE(edit.BCanAdd()) << "beyond the left wall";
    // Takes back the drag beyond the wall, so that EditOK confirms a place that BCanAdd accepted.
    edit.CheckPos(64 * 7, 0);
    const auto pieces = house.BuildList.size();
    edit.EditOK();
    EXPECT_EQ(house.BuildList.size(), pieces + 1);
    EXPECT_EQ(house.BuildList.front()->ID, kChair);
    EXPECT_EQ(house.HouseState, EHouseLogicState_normal);

    hud.editing = Tank(kSmallTank, {351}, 2);
    hud.editing->w2 = 2;
    hud.editing->w3 = 1;
    // While the tank is still being placed, its model is already drawn from the editor's record.
    edit.AddEditStart(kSmallTank);
    Frame(3);
    ASSERT_TRUE(edit.ModelObj);
    EXPECT_EQ(edit.ModelObj->Get<Sprite>("bg").SpriteName(), "background_2a") << "the tank as it is being designed";
    EXPECT_EQ(edit.ModelObj->Get<Sprite>("b2").SpriteName(), "tiles_1");
    edit.EditCan();
}

}  // namespace
}  // namespace foothill

namespace foothill {
namespace {

// Every tank size has its selection frame, the largest included.
TEST_F(HouseTest, ArrangeModeFramesEachTankSize) {
    Enter(kFallback);
    for (const int id : {2201, 2202, 2203}) {
        // The record's ID has to match the size being placed, so each round brings a new one.
        hud.editing = Tank(id, {351}, 0);
        house.AddBuild(id, 1, 2);
        Frame(3);
        house.ChangeState(EHouseLogicState_normal_Bianji);
        house.BianjiTap({64 + 5, -(2 * 64) - 5});
        Frame(3);
        ASSERT_EQ(house.BianjiItem, Piece(id));
        ASSERT_TRUE(house.BianjiSeTrans) << id;
        EXPECT_FLOAT_EQ(house.BianjiSeTrans->Get<Sprite>("frame").Width(), static_cast<float>(Piece(id)->W * 64));
        // Frees the tiles, because the next size goes to the same anchor.
        house.BianjiDelItem();
    }
}

}  // namespace
}  // namespace foothill
