/*
 * Checks what AddBuild does with different kinds of piece: where each joins its list, what comes
 * along with it and what experience it earns. It also covers the ids of animals, the count of
 * sprites and the two distance tests.
 */
#include "data/player/farm_data.h"
#include "units/animals.h"
#include "units/jingling.h"
#include "world/town_test.h"

namespace foothill {
namespace {

TEST_F(TownTest, AddingPutsBuildingsFirstPathsLastAndAFieldWithItsNineCrops) {
    farm.Load();
    FarmData& town = FarmData::Instance();
    town.Level = 5;
    town.Exp = 0;
    // The five pieces added below earn 20 together, far below this maximum.
    town.MaxExp = 1000;
    farm.AddBuild(120, 10, 20);
    farm.AddBuild(121, 11, 20);
    EXPECT_EQ(farm.BuildList[0]->ID, 121) << "newest first";
    EXPECT_EQ(farm.BuildList[1]->ID, 120);
    farm.AddBuild(272, 12, 21);
    farm.AddBuild(270, 13, 21);
    EXPECT_EQ(farm.BuildList.back()->ID, 270) << "paths in the order laid";
    EXPECT_EQ(farm.BuildList[farm.BuildList.size() - 2]->ID, 272);

    const std::size_t crops = farm.CropsList.size();
    farm.AddBuild(kFieldBuild, 10, -22);  // the row is taken as its size
    ASSERT_EQ(farm.CropsList.size(), crops + 9);
    // The nine crops are laid row by row in a three by three square: crop i stands at column 10 +
    // i % 3 and row 22 + i / 3, so crop 8 is at (12, 24).
    EXPECT_EQ(farm.CropsList[crops]->PosTile, Vec2(10, 22));
    EXPECT_EQ(farm.CropsList[crops + 1]->PosTile, Vec2(11, 22));
    EXPECT_EQ(farm.CropsList[crops + 3]->PosTile, Vec2(10, 23));
    EXPECT_EQ(farm.CropsList[crops + 8]->PosTile, Vec2(12, 24));
    EXPECT_EQ(town.Exp, 20);
}

TEST_F(TownTest, AnimalsFromTheShopAreAllNinetyNineAndSpritesCountOnlyElves) {
    farm.Load();
    farm.AddBuild(30, 70, 58);
    farm.AddBuild(31, 71, 58);
    EXPECT_EQ(farm.AnimalList[farm.AnimalList.size() - 1]->UID, kAnimalUid);
    EXPECT_EQ(farm.AnimalList[farm.AnimalList.size() - 2]->UID, kAnimalUid);
    for (int i = 0; i < 20; ++i) {
        const int uid = farm.GetAnimalsObj(kSlimeId, 7)->UID;
        EXPECT_GE(uid, 100);
        EXPECT_LE(uid, 105);
    }
    farm.JinglingList.clear();
    farm.AddBuild(50, 70, 58);
    farm.AddBuild(50, 70, 58);
    farm.AddBuild(51, 70, 58);
    EXPECT_EQ(farm.GetJinglingNum(), 2);
    // The points are exactly 5 apart in the plane, and that still passes. With z counted they
    // would be about 10.3 apart.
    EXPECT_TRUE(FarmLogic::BDistance({0, 0, 0}, {3, 4, 9}, 5));
    EXPECT_FALSE(FarmLogic::BDistance2({0, 0, 0}, {3, 4, 9}, 5));
}

}  // namespace
}  // namespace foothill
