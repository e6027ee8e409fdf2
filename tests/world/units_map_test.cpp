/*
 * Checks that the units map reads pet positions and the player from whichever map
 * GameData::LogicType selects, town or house.
 */
#include "units/units_map.h"

#include <memory>

#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "support/engine_test.h"
#include "units/player.h"
#include "world/house/house_logic.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

class UnitsMapTest : public EngineTest {
protected:
    UnitsMap& map = UnitsMap::Current();
};

TEST_F(UnitsMapTest, PetsFollowTheTrailAndTheAvatarOfTheMapThatIsShown) {
    std::vector<Vec3>& town = FarmLogic::Instance().heroPostList;
    town.assign(20, Vec3(0));
    // Only this point is off the origin, so a read of any other index fails: slot 2 at seven
    // points a slot is index 14.
    town[14] = {7, -7, 0};
    GameData::LogicType = EGameLogicType::farm;
    EXPECT_EQ(map.GetPetPos(2), Vec3(7, -7, 0)) << "slot 2 stands 14 trail points back";

    HouseLogic& house = HouseLogic::Instance();
    house.heroPostList.assign(20, Vec3(0));
    // Slot 1 reads index 7, and a different position from the town's shows that the house trail
    // was used.
    house.heroPostList[7] = {3, -3, 0};
    house.myPlayer = std::make_shared<Player>(1);
    GameData::LogicType = EGameLogicType::house;
    EXPECT_EQ(map.GetPetPos(1), Vec3(3, -3, 0));
    EXPECT_EQ(map.GetPlayer(), house.myPlayer);
}

}  // namespace
}  // namespace foothill
