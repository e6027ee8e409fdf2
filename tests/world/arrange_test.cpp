/*
 * Drives the town's arrange mode: a tap on its tile selects a building or animal, drags move a
 * building in whole tiles, a tap on empty ground puts it down, and deleting pays gold back. The
 * fixture loads a farm and records in ArrangePort what the HUD is told. The tests compare the tile
 * a building keeps (PosTile), the tile it is dragged over (CurrentTile) and the map's occupied
 * tiles. Selecting lifts a building off the map, so its tiles read 0 until it is put down.
 */
#include "data/player/game_data.h"
#include "units/animals.h"
#include "widgets/sprite.h"
#include "world/town/town_port.h"
#include "world/town_test.h"

namespace foothill {
namespace {

constexpr int kFence = 1;
constexpr int kOak = 120;
constexpr int kPine = 121;
constexpr int kHive = 56;
constexpr int kSprinkler = 57;
constexpr int kBridge = 60;
constexpr int kWoodenBox = 52;
constexpr int kChicken = 30;

// Records what the arrange mode shows on the HUD.
class ArrangePort : public TownPort {
public:
    void SetPLBtn(bool shown) override { rowButton = shown; }
    void SetDelBtn(bool shown) override { deleteButton = shown; }
    void UpdateBianjiTip(int type) override { hint = type; }
    void ShowAddGoldEff(int count) override { coins = count; }
    void SetDelSprite(const std::string& sprite, Vec2 /*size*/, std::optional<Vec2> at) override {
        delSprite = sprite;
        // A missing position is recorded as (-1, -1), which differs from the initial zero.
        delAt = at.value_or(Vec2(-1));
    }

    bool rowButton = false;
    bool deleteButton = false;
    int hint = 0;
    int coins = 0;
    std::string delSprite;
    Vec2 delAt{0};
};

class ArrangeTest : public TownTest {
protected:
    ArrangeTest() {
        SetTownPort(&port);
        farm.Load();
    }
    ~ArrangeTest() override {
        // Leaving the mode and the frame after it still run with the port set. The port is a
        // member and dies after this body, so it has to be taken out here.
        if (farm.FarmState == EFarmState_Bianji) farm.BianjiEnd();
        Frame();
        SetTownPort(nullptr);
    }

    std::shared_ptr<BuildItem> Add(int id, int column, int row) {
        farm.AddBuild(id, column, row);
        // A new building goes to the front of the list, except id 272, which goes to the back.
        const auto made = id == 272 ? farm.BuildList.back() : farm.BuildList.front();
        return made;
    }
    void Enter() {
        Frame(2);
        farm.ChangeState(EFarmState_Bianji);
    }
    void TapTile(int column, int row) {
        const Vec3 at = TileCentre({static_cast<float>(column), static_cast<float>(row)});
        // BianjiTapAt takes a point relative to the camera, so the camera's position comes off the
        // tile's world centre.
        farm.BianjiTapAt(Vec2(at) - farm.BianjiCameraTrans->Position());
    }
    // A drag of that many tiles, a little more than a tile's width each.
    void Drag(float columns, float rows) { farm.BianjiItemCheckPos(columns * 64.5F, rows * 64.5F); }
    // The map is indexed row first, while the tests and UpdateBuildData give the column first.
    int Occupied(int column, int row) const { return map.build_data(row, column); }
    std::shared_ptr<BuildItem> Find(int id) const {
        for (const auto& build : farm.BuildList) {
            if (build->ID == id) return build;
        }
        return nullptr;
    }

    ArrangePort port;
};

TEST_F(ArrangeTest, ASelectedBuildingFollowsTheDragInWholeTilesAndStaysWhereItIsPutDown) {
    const auto oak = Add(kOak, 68, 50);
    Enter();
    TapTile(68, 50);
    ASSERT_EQ(farm.BianjiItem, oak);
    EXPECT_EQ(port.hint, 2);
    EXPECT_EQ(Occupied(68, 50), 0) << "lifted off the grids";
    Frame(1);
    ASSERT_TRUE(farm.BianjiSeTrans) << "its frame came";

    farm.BianjiItemCheckPos(53 * 1.2F, 0);
    EXPECT_EQ(farm.CurrentTile(*oak), Vec2(68, 50)) << "63.6 pixels are not yet a tile";
    // Movement adds up between calls: 63.6 + 1.2 = 64.8 passes the 64 pixels of a tile.
    farm.BianjiItemCheckPos(1.2F, 0);
    EXPECT_EQ(farm.CurrentTile(*oak), Vec2(69, 50));
    farm.BianjiItemCheckPos(0, -300);
    EXPECT_EQ(farm.CurrentTile(*oak), Vec2(69, 51)) << "one tile an axis per movement";
    // One tile is taken off and the rest stays: -300 + 64 = -236.
    EXPECT_FLOAT_EQ(farm.itemoffy, -236);

    TapTile(73, 58);  // empty ground
    EXPECT_FALSE(farm.BianjiItem);
    EXPECT_EQ(port.hint, 1);
    EXPECT_EQ(oak->PosTile, Vec2(69, 51));
    EXPECT_EQ(Occupied(69, 51), 1);
    EXPECT_EQ(Occupied(68, 50), 0);

    farm.BianjiEnd();
    ASSERT_TRUE(farm.Save());
    farm.Load();
    Frame(2);
    // Looked up afresh, so the tile read is the loaded one and not that of the item held since
    // before the save.
    ASSERT_TRUE(Find(kOak));
    EXPECT_EQ(Find(kOak)->PosTile, Vec2(69, 51));
}

TEST_F(ArrangeTest, ATakenSpotIsUndoneButTheBuildingsOwnTileIsAlwaysValid) {
    const auto oak = Add(kOak, 68, 52);
    Enter();
    TapTile(68, 52);
    Frame(1);
    Drag(0, -1);  // onto the food shop's roof row
    EXPECT_FALSE(farm.CheckBianjiItemPos());
    EXPECT_EQ(farm.BianjiSeTrans->Get<Sprite>("frame").GetColor().g, 0.0F) << "red";
    // Put down on an invalid spot, the oak goes back to the tile it had.
    TapTile(73, 58);
    EXPECT_EQ(oak->PosTile, Vec2(68, 52));
    EXPECT_EQ(farm.CurrentTile(*oak), Vec2(68, 52));
    EXPECT_EQ(Occupied(68, 52), 1);

    // The own tile is valid even when something has come to stand on it meanwhile.
    TapTile(68, 52);
    map.UpdateBuildData(68, 52, 1, 1, 1);
    // Out and back again leaves the oak over (68, 52), which the map now marks as taken.
    Drag(1, 0);
    Drag(-1, 0);
    EXPECT_TRUE(farm.CheckBianjiItemPos());
}

TEST_F(ArrangeTest, AFieldMovesWithItsCropsAndLeavesTheSprinklersAsTheyWereWhenNotMoved) {
    const auto field = Find(21);
    ASSERT_TRUE(field);
    const auto sprinkler = Add(kSprinkler, 67, 46);  // inside the field's square
    Enter();
    // The field covers columns 65 to 67 and rows 44 to 46. The sprinkler's tile is cleared with
    // it, so putting the field down has to mark that tile again.
    TapTile(65, 44);
    ASSERT_EQ(farm.BianjiItem, field);
    EXPECT_EQ(Occupied(67, 46), 0) << "every sprinkler is lifted with the field";
    TapTile(73, 58);
    EXPECT_EQ(Occupied(67, 46), 1);
    EXPECT_EQ(Occupied(65, 44), 1);
    EXPECT_EQ(sprinkler->PosTile, Vec2(67, 46));

    TapTile(65, 44);
    Drag(0, -1);
    TapTile(73, 58);
    EXPECT_EQ(field->PosTile, Vec2(65, 45));
    std::vector<Vec2> tiles;
    for (const auto& crop : farm.CropsList) {
        if (crop->BuildParent.lock() == field) tiles.push_back(crop->PosTile);
    }
    // The 3 by 3 crops shift one row with their field, so the corners are now (65, 45) and (67,
    // 47).
    ASSERT_EQ(tiles.size(), 9u);
    EXPECT_EQ(tiles.front(), Vec2(65, 45));
    EXPECT_EQ(tiles.back(), Vec2(67, 47));
    EXPECT_TRUE(farm.bcheckSashuiqi);
}

TEST_F(ArrangeTest, AChestMayGoOntoABridgeThatNoOtherChestHas) {
    Add(kBridge, 62, 50);
    const auto box = Add(kWoodenBox, 63, 50);
    Enter();
    TapTile(63, 50);
    Drag(-1, 0);
    EXPECT_TRUE(farm.CheckBianjiItemPos());
    Drag(1, 0);
    TapTile(73, 58);
    // Placed directly while nothing is selected, this second chest takes the bridge, so the drag
    // that was valid before is now refused.
    farm.AddBuild(kWoodenBox, 62, 50);
    TapTile(63, 50);
    Drag(-1, 0);
    EXPECT_FALSE(farm.CheckBianjiItemPos());
}

TEST_F(ArrangeTest, TheRowButtonCyclesThroughTheRunsThatTouchTheSelection) {
    // A fence at (68, 57) with fences above it at (68, 56) and (68, 55), to its right at (69, 57), and one below
    // after a gap at (68, 59).
    const auto fence = Add(kFence, 68, 57);
    for (const Vec2 at : {Vec2(68, 56), Vec2(68, 55), Vec2(69, 57), Vec2(68, 59)}) {
        Add(kFence, static_cast<int>(at.x), static_cast<int>(at.y));
    }
    const auto lone = Add(kFence, 74, 50);
    Enter();
    TapTile(68, 57);
    EXPECT_TRUE(port.rowButton);
    // The fence has neighbours in its column and in its row here; with a row neighbour alone the
    // value is 2, as the next test shows.
    EXPECT_EQ(farm.PlTag, 3);
    const auto run = [&] {
        std::vector<Vec2> tiles;
        for (const auto& member : farm.BianjiList) tiles.push_back(member->PosTile);
        return tiles;
    };
    farm.ZhengPL();
    EXPECT_EQ(run(), (std::vector<Vec2>{{68, 56}, {68, 55}})) << "the gap stops the run downwards";
    EXPECT_EQ(Occupied(68, 56), 0);
    farm.ZhengPL();
    EXPECT_EQ(run(), (std::vector<Vec2>{{69, 57}}));
    EXPECT_EQ(Occupied(68, 56), 1) << "the column run is put back";
    farm.ZhengPL();
    // An empty run follows the column and the row, then the column comes round again.
    EXPECT_TRUE(run().empty());
    farm.ZhengPL();
    EXPECT_EQ(run().size(), 2u);

    // The run moves with the fence and is put down with it.
    Drag(-1, 0);
    TapTile(73, 50);
    // The column run was the chosen one, so (68, 56) and (68, 55) went to column 67 with the
    // fence.
    EXPECT_EQ(fence->PosTile, Vec2(67, 57));
    EXPECT_EQ(Occupied(67, 55), 1);
    EXPECT_EQ(Occupied(67, 56), 1);
    EXPECT_EQ(Occupied(68, 56), 0);

    TapTile(74, 50);
    ASSERT_EQ(farm.BianjiItem, lone);
    EXPECT_TRUE(port.rowButton) << "shown even alone";
    farm.ZhengPL();
    EXPECT_TRUE(run().empty());
}

TEST_F(ArrangeTest, ARowWithOnlyALeftNeighbourGivesTheRowFirst) {
    Add(kFence, 67, 57);
    Add(kFence, 68, 57);
    Enter();
    TapTile(68, 57);
    EXPECT_EQ(farm.PlTag, 2);
    // There is no column run, so the first press goes straight to the row and the second to none.
    farm.ZhengPL();
    ASSERT_EQ(farm.BianjiList.size(), 1u);
    EXPECT_EQ(farm.BianjiList[0]->PosTile, Vec2(67, 57));
    farm.ZhengPL();
    EXPECT_TRUE(farm.BianjiList.empty());
}

TEST_F(ArrangeTest, DeletingPaysBackHalfOfWhatTheLastPieceCost) {
    GameData& game = GameData::Instance();
    for (int x = 68; x <= 70; ++x) Add(kHive, x, 57);
    Enter();
    const std::size_t growers = farm.CropsList.size();
    TapTile(70, 57);
    EXPECT_TRUE(port.deleteButton);
    const int gold = game.GetGold();
    farm.BianjiDelItemClick();
    // The last of three hives cost 400 + 80 * 2 = 560, 80 more for each hive before it, so 280
    // come back.
    EXPECT_EQ(game.GetGold(), gold + (400 + 80 * 2) / 2);
    EXPECT_EQ(port.coins, 15);
    EXPECT_EQ(farm.GetBuildIDNum(kHive), 2);
    EXPECT_EQ(farm.CropsList.size(), growers - 1) << "its hive grower goes with it";
    EXPECT_FALSE(farm.BianjiItem);
    EXPECT_EQ(port.hint, 1);

    farm.BianjiEnd();
    ASSERT_TRUE(farm.Save());
    farm.Load();
    EXPECT_EQ(farm.GetBuildIDNum(kHive), 2);
}

TEST_F(ArrangeTest, EachPieceOfARunPaysByItsOwnPrice) {
    Add(kOak, 68, 57);
    Add(kPine, 69, 57);
    Enter();
    TapTile(68, 57);
    // A run may mix ids: the pine beside the oak joins it, and both are deleted together for 60
    // gold.
    farm.ZhengPL();
    ASSERT_EQ(farm.BianjiList.size(), 1u);
    const int gold = GameData::Instance().GetGold();
    farm.BianjiDelItem();
    EXPECT_EQ(GameData::Instance().GetGold(), gold + (50 + 70) / 2);
    EXPECT_FALSE(Find(kOak));
    EXPECT_FALSE(Find(kPine));
    EXPECT_EQ(Occupied(69, 57), 0);
}

TEST_F(ArrangeTest, AFieldTakesItsCropsAndGivesTheSprinklersBackTheirTiles) {
    const auto field = Find(21);
    Add(kSprinkler, 67, 46);
    Enter();
    TapTile(65, 44);
    farm.BianjiDelItem();
    EXPECT_FALSE(Find(21));
    // `field` keeps the removed building alive, so it can still be compared with the parents of
    // the remaining crops.
    for (const auto& crop : farm.CropsList) EXPECT_NE(crop->BuildParent.lock(), field);
    EXPECT_EQ(Occupied(67, 46), 1);
    EXPECT_EQ(Occupied(65, 44), 0);
}

TEST_F(ArrangeTest, TheChestAndTheGatesStay) {
    Enter();
    for (const int id : {kChestBuild, kEntranceBuild, kExitBuild}) {
        const auto build = Find(id);
        ASSERT_TRUE(build) << id;
        // The building before is still selected at this point, and the tap moves the selection on
        // to the next one.
        TapTile(build->TileX(), build->TileY());
        ASSERT_EQ(farm.BianjiItem, build);
        farm.BianjiDelItemClick();
        EXPECT_TRUE(Find(id)) << id;
    }
}

TEST_F(ArrangeTest, AnAnimalIsSelectedByItsTileAndPaysBackHalfItsLastPrice) {
    farm.AddBuild(kChicken, 72, 58);
    Enter();
    const auto chicken = farm.AnimalList.back();
    TapTile(72, 58);
    ASSERT_EQ(farm.BianjiAnimal, chicken);
    EXPECT_TRUE(port.deleteButton);
    EXPECT_EQ(port.delSprite, chicken->Resfix + "_idle_0");
    EXPECT_EQ(port.delAt, Vec2(38, 28));
    TapTile(72, 58);
    EXPECT_EQ(farm.BianjiAnimal, chicken);
    EXPECT_TRUE(port.deleteButton) << "a second tap on the selected animal keeps it deletable";
    const int gold = GameData::Instance().GetGold();
    farm.BianjiDelItemClick();
    EXPECT_EQ(GameData::Instance().GetGold(), gold + 200 / 2);
    // The chicken may have been the last animal, and back() must not be called on an empty list.
    EXPECT_TRUE(farm.AnimalList.empty() || farm.AnimalList.back() != chicken);
    EXPECT_EQ(port.coins, 15);
}

}  // namespace
}  // namespace foothill
