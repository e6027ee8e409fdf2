// The town as its screens drive it reaches the house and the town's crops, which the build shop counts and ripens.
#include "world/town/town_map.h"

#include <gtest/gtest.h>

#include "world/house/house_build_item.h"
#include "world/house/house_logic.h"
#include "world/town_test.h"

namespace foothill {
namespace {

class TownMapTest : public TownTest {
protected:
    HouseLogic& house = HouseLogic::Instance();
};

TEST_F(TownMapTest, TheShopCountsTheHousePiecesAndItsFloor) {
    constexpr int kChair = 2001;
    constexpr int kTable = 2002;
    house.BuildList = {std::make_shared<HouseBuildItem>(kChair, 1), std::make_shared<HouseBuildItem>(kTable, 2),
                       std::make_shared<HouseBuildItem>(kChair, 3)};
    house.DibanID = 2104;
    EXPECT_EQ(house.GetBuildIDNum(kChair), 2);
    EXPECT_EQ(house.GetBuildIDNum(kTable), 1);
    EXPECT_EQ(house.GetBuildIDNum(2003), 0);
    EXPECT_EQ(house.DibanID, 2104);
}

TEST_F(TownMapTest, EveryCropOfTheTownRipensAtOnce) {
    farm.Load();
    ASSERT_FALSE(farm.CropsList.empty());
    for (const auto& crop : farm.CropsList) crop->State = 1;
    TownMap::Current().ForceCropsReady();
    for (const auto& crop : farm.CropsList) EXPECT_EQ(crop->State, kCropRipe) << crop->UID;
}

}  // namespace
}  // namespace foothill
