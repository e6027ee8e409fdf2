/*
 * Checks what buildings and growers do to the map and to each other: bridges and footprints laid
 * and lifted, hives quickened by flowers, traps, a harvested crop and grass under a new field.
 * Standing puts a piece straight into BuildList and marks its tiles, without going through
 * AddBuild. Argument order differs between calls: GetMapInfo and build_data take the row first,
 * BCouldReach, BCanAdd and AddCrop the column.
 */
#include "data/player/fishing_data.h"
#include "world/town_test.h"

namespace foothill {
namespace {

std::shared_ptr<BuildItem> Standing(int id, int x, int y) {
    const auto build = std::make_shared<BuildItem>(id, 500 + id);
    build->PosTile = {static_cast<float>(x), static_cast<float>(y)};
    FarmLogic::Instance().BuildList.push_back(build);
    build->UpdateTileState(1);
    return build;
}

TEST_F(TownTest, ABridgeLiftedFromOwnedLandLeavesGroundAndWaterElsewhere) {
    farm.Load();
    const auto bridge = Standing(60, 70, 50);
    EXPECT_EQ(map.GetMapInfo(50, 70), kTileBridge);
    EXPECT_TRUE(map.BCouldReach(70, 50));
    bridge->UpdateTileState(0);
    EXPECT_EQ(map.GetMapInfo(50, 70), kTileGround) << "owned land stays land";
    EXPECT_TRUE(map.BCouldReach(70, 50));

    // This tile lies outside the owned land and is made a bridge by hand, so lifting the piece has
    // to turn it into outside, not into ground.
    map.UpdateTileInfo(30, 30, kTileBridge);
    const auto far = Standing(60, 30, 30);
    far->UpdateTileState(0);
    EXPECT_EQ(map.GetMapInfo(30, 30), kTileOutside);
    EXPECT_FALSE(map.BCouldReach(30, 30));
}

TEST_F(TownTest, FreeingAPieceThatSharesTilesKeepsTheOtherOnesFootprint) {
    farm.Load();
    const auto field = farm.GetBuildItemByID(kFieldBuild);
    field->UpdateTileState(1);
    const auto sprinkler = Standing(57, 66, 45);
    sprinkler->UpdateTileState(0);
    EXPECT_EQ(map.build_data(45, 66), 1) << "the field still holds its tiles";
    EXPECT_FALSE(map.BCanAdd(66, 45, 1, 1));

    const auto shop = farm.GetBuildItemByID(kFoodShopBuild);
    shop->UpdateTileState(1);
    EXPECT_FALSE(map.BCouldReach(67, 53));
    const auto bridge = Standing(60, 67, 53);  // a bridge may stand on a building
    bridge->UpdateTileState(0);
    EXPECT_FALSE(map.BCouldReach(67, 53)) << "the shop blocks walkers again";
}

TEST_F(TownTest, FlowersShortenHivesOnlyWhenTheTownHasHiveBuildings) {
    farm.Load();
    for (int i = 0; i < 5; ++i) Standing(140, 60 + i, 60);
    const BeeBox orphan(200, 90);
    EXPECT_EQ(orphan.ProductionTime(), 300) << "no hive building: no share to divide";
    Standing(56, 60, 61);
    // The flowers' cut of 150 s is shared among the hive buildings: 300 - 150 / 1 = 150 with one,
    // 300 - 150 / 2 = 225 with two.
    EXPECT_EQ(orphan.ProductionTime(), 150);
    Standing(56, 61, 61);
    EXPECT_EQ(orphan.ProductionTime(), 225);
}

TEST_F(TownTest, ATrapWithNothingToCatchStillResets) {
    farm.Load();
    FishingData::Instance().Level = -5;
    // A draw of 0 stands for no catch. Attacked must then create no loot, yet still restart the
    // 240 s wait.
    EXPECT_EQ(Buyuxianjing::DrawCatch(), 0);
    Buyuxianjing trap(300, 91);
    trap.State = kGrowerReady;
    trap.Attacked(Vec3(0));
    EXPECT_EQ(trap.State, 0);
    EXPECT_FLOAT_EQ(trap.currentTime, 240);
    EXPECT_TRUE(farm.LootItemList.empty());
}

TEST_F(TownTest, TrapsBobUpPastTheirTopAndBackBelowZero) {
    int steps = 0;
    while (Buyuxianjing::type == 0 && steps < 100) {
        Buyuxianjing::UpdateModel();
        ++steps;
    }
    // This fits a step of 0.3 from 0: 33 steps reach 9.9 and the 34th 10.2, the first value past
    // 10. On the way down rounding decides whether the last value is just under 0 or near -0.3,
    // hence the wide tolerance below.
    EXPECT_EQ(steps, 34);
    EXPECT_GT(Buyuxianjing::pos, 10);
    while (Buyuxianjing::type == 1 && steps < 200) {
        EXPECT_GE(Buyuxianjing::pos, 0);
        Buyuxianjing::UpdateModel();
        ++steps;
    }
    EXPECT_LT(Buyuxianjing::pos, 0);
    EXPECT_NEAR(Buyuxianjing::pos, -0.3, 0.31);
    // pos is static and shared by the traps, so it is put back for later tests.
    Buyuxianjing::pos = 0;
}

TEST_F(TownTest, AHarvestedCropWithoutAFieldGoesAndFreesItsTile) {
    farm.Load();
    farm.AddCrop(2, 60, 50, nullptr);
    const auto crop = farm.CropsList.back();
    map.UpdateBuildData(60, 50, 1, 1, 1);
    crop->State = kCropRipe;
    crop->Attacked(Vec3(0));
    EXPECT_EQ(farm.CropsList.size(), 9u);
    EXPECT_EQ(map.build_data(50, 60), 0);
    EXPECT_TRUE(crop->BRemove);
    EXPECT_GE(farm.LootItemList.size(), 1u);
}

TEST_F(TownTest, ANewFieldDigsOverTheGrassOnItsGround) {
    farm.Load();
    for (int column = 60; column <= 64; ++column) {
        for (int row = 50; row <= 53; ++row) farm.AddGrass(column, row);
    }
    farm.AddBuild(kFieldBuild, 60, 50);
    Frame(2);
    std::vector<Vec2> left;
    for (const auto& tuft : farm.GrassList) {
        if (tuft->PosTile.x >= 61 && tuft->PosTile.x <= 63 && tuft->PosTile.y <= 52) left.push_back(tuft->PosTile);
    }
    EXPECT_TRUE(left.empty());
    // 20 tufts less 3 x 3 leaves 11. Columns 60 and 64 and row 53 are a border that digging one
    // tile too far would break.
    EXPECT_EQ(farm.GrassList.size(), 20u - 9u) << "columns 61 ... 63 of rows 50 ... 52 only";
}

}  // namespace
}  // namespace foothill
