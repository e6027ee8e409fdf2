/*
 * Steps the loaded town one Update at a time and checks what builds up in its public fields. The
 * save counter, the pulse, the depth layers and the home tile are read straight from the farm that
 * the fixture shares with its map.
 */
#include "world/town_test.h"

namespace foothill {
namespace {

TEST_F(TownTest, AutoSavesOnFrame5401OfTheNormalModeAndGoesOnWhenTheSaveFails) {
    farm.Load();
    farm.FarmState = EFarmState_EditBuildItem;
    for (int i = 0; i < 6000; ++i) farm.Update();
    EXPECT_EQ(farm.updateIndex, 0) << "the placement mode stands still";
    farm.FarmState = EFarmState_normal;
    for (int i = 0; i < 5400; ++i) farm.Update();
    EXPECT_FALSE(HasTownFile());
    farm.Update();
    EXPECT_TRUE(HasTownFile());
    EXPECT_EQ(farm.updateIndex, 0);

    // A directory with an entry in it stands where the temporary file would go, so the second save
    // fails although the first one worked.
    std::filesystem::create_directories(TemporaryFor(TownFile()) / "x");
    for (int i = 0; i < 5401; ++i) farm.Update();
    EXPECT_TRUE(log.Contains("farm save failed"));
    EXPECT_EQ(farm.updateIndex, 0) << "the counter starts again";
    farm.Update();
    EXPECT_EQ(farm.updateIndex, 1);
}

TEST_F(TownTest, ThePulseRunsBetweenOneAndOnePointThree) {
    farm.Load();
    float highest = 0;
    float lowest = 2;
    for (int i = 0; i < 100; ++i) {
        farm.Update();
        highest = std::max(highest, farm.scalesValue);
        lowest = std::min(lowest, farm.scalesValue);
        EXPECT_EQ(farm.ScaleValuePos3, Vec3(farm.scalesValue));
    }
    // The value may step slightly past its bound before turning, so a peak from 1.309 to 1.331
    // passes.
    EXPECT_NEAR(highest, 1.3F + 0.02F, 0.011F);
    EXPECT_NEAR(lowest, 1.0F - 0.02F, 0.011F);
}

TEST_F(TownTest, DepthLayersAreMadeOnceAndHomeIsTheFirstWalkableTile) {
    farm.Load();
    Node& layer = farm.GetUnitParent(Vec3(0, -1000, 0));
    EXPECT_EQ(layer.Name(), "p250");
    EXPECT_EQ(&farm.GetUnitParent(250), &layer);
    EXPECT_TRUE(FarmLogic::BDistance({0, 0, 0}, {3, 4, 9}, 5));
    EXPECT_FALSE(FarmLogic::BDistance2({0, 0, 0}, {3, 4, 0}, 5));
    EXPECT_EQ(farm.GetHomePos(), Vec3(4512, -3360, 0));
    // The arguments are row, then column: closing column 70 moves home from 70 * 64 + 32 = 4512 to
    // 69 * 64 + 32 = 4448.
    map.UpdateTileState(52, 70, false);
    EXPECT_EQ(farm.GetHomePos(), Vec3(4448, -3360, 0));
}

}  // namespace
}  // namespace foothill
