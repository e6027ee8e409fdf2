/*
 * Checks what a tap on the town does to crops, elves, loot and houses, and how land is bought and
 * sold. TapTile turns a tile into an offset from the avatar, the form that TapAt takes. Requests
 * to open a screen end up in RecordingPort, which notes the building ids. Land is paid for at once
 * but handed over when the camera's flight ends, so PutUpCamera supplies a camera whose arrival
 * the test triggers itself.
 */
#include "core/global_scripts.h"
#include "engine/draw/camera.h"
#include "units/game_camera.h"
#include "units/jingling.h"
#include "world/objects/loot_item.h"
#include "world/town/town_port.h"
#include "world/town_test.h"

namespace foothill {
namespace {

// Records what the town asks of the screens.
class RecordingPort : public TownPort {
public:
    void OpenInn(const std::shared_ptr<BuildItem>& inn) override { opened.push_back(inn->ID); }
    void OpenShopBuilding(const std::shared_ptr<BuildItem>& shop) override { opened.push_back(shop->ID); }

    std::vector<int> opened;
};

class TownTapsTest : public TownTest {
protected:
    TownTapsTest() {
        SetTownPort(&port);
        farm.Load();
    }
    // The port is a member and dies with the fixture, so the town has to drop its pointer before
    // that.
    ~TownTapsTest() override { SetTownPort(nullptr); }

    // A tap on the centre of a tile, as an offset from the avatar.
    void TapTile(int column, int row) {
        const Vec3 avatar = farm.PlayerPosition();
        const Vec3 at = TileCentre({static_cast<float>(column), static_cast<float>(row)});
        farm.TapAt({at.x - avatar.x, at.y - avatar.y});
    }

    // A map camera, whose flight lasts until the test lands it.
    GameCamera& PutUpCamera() {
        Node& node = Node::Create("Camera");
        node.Add<Camera>();
        const Ref<GameCamera> camera = node.Add<GameCamera>();
        GlobalScripts::Instance().mGameCamera = camera;
        return *camera;
    }

    RecordingPort port;
};

TEST_F(TownTapsTest, AGrowingCropIsHurriedAndARipeOneHarvested) {
    const auto crop = farm.CropsList[4];  // (66, 45)
    crop->State = 1;
    crop->currentTime = 30;
    for (int i = 0; i < 5; ++i) TapTile(66, 45);
    // Each tap takes 5 s off the timer: 30 - 5 x 5 = 5.
    EXPECT_FLOAT_EQ(crop->currentTime, 5);
    crop->State = kCropRipe;
    TapTile(66, 45);
    EXPECT_EQ(crop->State, kCropEmpty);
    EXPECT_GE(farm.LootItemList.size(), 1u);
}

TEST_F(TownTapsTest, AFunctionHouseAnswersOnItsFootprintAndTheRowAboveIt) {
    // The food shop stands on columns 66 ... 68, rows 53 ... 54.
    TapTile(67, 52);
    TapTile(66, 54);
    TapTile(68, 55);
    TapTile(69, 53);
    // The taps on the row above and inside the footprint answer; those on row 55 below it and on
    // column 69 beside it do not, so two of four open the shop.
    EXPECT_EQ(port.opened, (std::vector<int>{kFoodShopBuild, kFoodShopBuild}));
}

TEST_F(TownTapsTest, LyingLootNearTheTapIsLifted) {
    farm.CreateLootItem(50, 1, {4000, -3000, 0}, Vec3(0), false);
    const auto loot = farm.LootItemList.back();
    loot->State = 1;
    const Vec3 avatar = farm.PlayerPosition();
    // The tap is 30 and 40 off the loot, a distance of 50, which still counts as near.
    farm.TapAt({4000 + 30 - avatar.x, -3000 + 40 - avatar.y});
    EXPECT_EQ(loot->State, 6);
}

TEST_F(TownTapsTest, APaidBlockIsOwnedOnceAndNeverChargedTwice) {
    GameCamera& camera = PutUpCamera();
    GameData& game = GameData::Instance();
    game.AddGold(5000);
    const int gold = game.GetGold();
    farm.ConfirmBuyMap(609, 700);
    farm.ConfirmBuyMap(609, 700);  // answered twice during the flight
    EXPECT_EQ(game.GetGold(), gold - 700);
    EXPECT_FALSE(map.BHaveTile(609)) << "owned when the camera arrives";

    // The camera has a single MoveEndAction, which the second flight takes over, so the first
    // block must be handed over before that.
    farm.ConfirmBuyMap(1109, 800);  // a second purchase before the first flight ends
    EXPECT_TRUE(map.BHaveTile(609)) << "the first block is not lost";
    // The action is copied out, so the test can call it twice whatever the camera does with its
    // own.
    const std::function<void()> land = camera.MoveEndAction;
    ASSERT_TRUE(land);
    land();
    EXPECT_TRUE(map.BHaveTile(1109));
    land();  // a late second arrival buys nothing
    farm.ConfirmBuyMap(1109, 900);
    // 700 + 800: the 900 asked for a block that is already owned is not taken.
    EXPECT_EQ(game.GetGold(), gold - 1500);
    // The 8 blocks of a new town and the 2 bought here.
    EXPECT_EQ(map.GetMapCount(), 10);
}

TEST_F(TownTapsTest, AnElfInsideAMineEntranceIsNotHurriedAndTheTapGoesOn) {
    // The new town's elf stands on the field's first crop, (65, 44).
    const auto elf = farm.JinglingList.front();
    const auto crop = farm.CropsList.front();
    crop->State = 1;
    crop->currentTime = 30;
    elf->currentState = EAIState_MoveKd_wait;
    TapTile(65, 44);
    EXPECT_FLOAT_EQ(elf->FastTime, 0);
    EXPECT_FLOAT_EQ(crop->currentTime, 25);
    elf->currentState = EAIState_idle;
    TapTile(65, 44);
    EXPECT_FLOAT_EQ(elf->FastTime, 6);
    EXPECT_FLOAT_EQ(crop->currentTime, 25) << "a hurried elf ends the tap";
}

TEST_F(TownTapsTest, ABlockMaySellOnlyWhenNothingStandsOnIt) {
    // 10 means that the block may be sold. Lower results tell what stands in the way: 3 a field, 2
    // a building such as the exit, 1 the avatar.
    EXPECT_EQ(farm.BCanDelMap(809), 10);
    EXPECT_EQ(farm.BCanDelMap(709), 3) << "the new town's field";
    EXPECT_EQ(farm.BCanDelMap(1010), 2) << "the exit";
    EXPECT_EQ(farm.BCanDelMap(710), 2) << "the mine entrance";
    farm.HeroX = 70;
    farm.HeroY = 60;  // block 1010
    // The exit still stands on this block, so the avatar's 1 takes precedence over its 2.
    EXPECT_EQ(farm.BCanDelMap(1010), 1);
    EXPECT_EQ(farm.BCanDelMap(1009), 2) << "the entrance at (64, 64)";
}

}  // namespace
}  // namespace foothill
