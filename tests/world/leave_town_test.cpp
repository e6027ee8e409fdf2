/*
 * Puts an avatar without a model on a known tile of a loaded town and checks what the town decides
 * from there: which crop to act on, what a tile holds, where a pet stands. The last test leaves
 * for the house and follows what is saved, cleared and kept. The avatar is shared by fixture and
 * farm, so changing its tile or facing here takes effect in the farm's next call.
 */
#include "data/player/game_data.h"
#include "units/hero.h"
#include "units/player.h"
#include "world/objects/loot_item.h"
#include "world/town/town_port.h"
#include "world/town_test.h"

namespace foothill {
namespace {

// Records that the house's HUD was asked for.
class HousePort : public TownPort {
public:
    void OpenHouseHud() override { houseHud = true; }
    bool houseHud = false;
};

class LeaveTownTest : public TownTest {
protected:
    LeaveTownTest() {
        SetTownPort(&port);
        farm.Load();
        // Removes the crops that came with loading, so that list order and neighbours are those
        // the test creates.
        farm.CropsList.clear();
        // An avatar with no model, standing where the test puts it.
        farm.myPlayer = avatar;
        avatar->PosTile = {70, 58};
        avatar->faceType = EfaceType_right;
    }
    ~LeaveTownTest() override { SetTownPort(nullptr); }

    std::shared_ptr<Crops> RipeCrop(int column, int row) {
        farm.AddCrop(2, column, row, nullptr);
        const auto crop = farm.CropsList.back();
        // Set by hand, so the crop is ready without any growing time.
        crop->State = kCropRipe;
        return crop;
    }

    HousePort port;
    std::shared_ptr<Player> avatar = std::make_shared<Player>(1);
};

TEST_F(LeaveTownTest, TheAvatarActsOnTheReadyNeighbourOnTheSideItFaces) {
    // The left crop is first in the list, so getting the right one shows that facing counts before
    // order.
    const auto left = RipeCrop(69, 58);
    const auto right = RipeCrop(71, 58);
    EXPECT_EQ(farm.ChooseAction(false), right.get());
    avatar->faceType = EfaceType_left;
    EXPECT_EQ(farm.ChooseAction(false), left.get());

    // Only other rows, none on the faced side: the first in list order.
    farm.CropsList.clear();
    // The avatar at (70, 58) faces (69, 58), and neither crop is there.
    const auto first = RipeCrop(70, 59);
    RipeCrop(71, 57);
    avatar->faceType = EfaceType_left;
    EXPECT_EQ(farm.ChooseAction(false), first.get());

    // Its own tile wins over everything.
    const auto under = RipeCrop(70, 58);
    EXPECT_EQ(farm.ChooseAction(false), under.get());
}

TEST_F(LeaveTownTest, GrassStopsAtThirtyOneTuftsAndBoxLootComesInFewPiles) {
    // The 32 tiles all differ, from (60, 50) to (61, 53), so it is the limit that refuses the last
    // tuft and not a taken tile.
    for (int i = 0; i < 32; ++i) farm.AddGrass(60 + i % 10, 50 + i / 10);
    EXPECT_EQ(farm.GrassList.size(), 31u);

    farm.LootItemList.clear();
    // 30 splits into 15, then 7 of the remaining 15, then the last 8. The 9 of the next call stays
    // in one pile, and no amount is lost.
    farm.CreateBoxLootItem(50, 30, {4000, -3000, 0}, Vec3(0), false);
    farm.CreateBoxLootItem(50, 9, {4000, -3000, 0}, Vec3(0), false);
    std::vector<int> piles;
    for (const auto& loot : farm.LootItemList) piles.push_back(loot->Num);
    EXPECT_EQ(piles, (std::vector<int>{15, 7, 8, 9}));
}

TEST_F(LeaveTownTest, ATileHoldsABuildingOnlyAtItsAnchorAndPetsStandBesideTheAvatar) {
    EXPECT_TRUE(farm.bTileHaveItem({66, 53}, false)) << "the food shop's anchor";
    EXPECT_FALSE(farm.bTileHaveItem({67, 53}, false));
    avatar->PosTile = {73, 58};
    EXPECT_FALSE(farm.bTileHaveItem({73, 58}, false));
    EXPECT_TRUE(farm.bTileHaveItem({73, 58}, true)) << "the avatar stands there";
    EXPECT_EQ(farm.GetPetPos(2), TileCentre({73, 58}) + Vec3(-30, 30, 0));
    // Fractions are cut off within the tile: 4000.7 / 64 gives column 62 and 3000.9 / 64 gives row
    // 46.
    EXPECT_EQ(FarmLogic::GetTile({4000.7F, -3000.9F, 0}), Vec2(62, 46));
}

TEST_F(LeaveTownTest, EnteringTheHouseSavesStopsTheTownAndClearsItBehindTheFade) {
    // Gives the hero a building to walk to and the post list an entry, so that the checks after
    // the fade have something to find cleared. The heroes stay while the buildings go, so a target
    // that was kept would refer to a building no longer in the town.
    farm.AddHero(3, 70, 60)->MovetoBuild = farm.GetBuildItemByID(kFoodShopBuild);
    farm.heroPostList.push_back(Vec3(1, 2, 0));
    const auto heroes = farm.HeroList.size();
    farm.HouseIn(1001);
    EXPECT_EQ(farm.FarmState, EFarmState_null);
    EXPECT_TRUE(HasTownFile());
    EXPECT_FALSE(farm.BuildList.empty()) << "the town goes only once the fade covers it";
    // HouseIn saves and stops the town at once, but the clearing waits for the fade, so time has
    // to pass here.
    Seconds(0.5F);
    EXPECT_TRUE(farm.BuildList.empty());
    EXPECT_TRUE(farm.heroPostList.empty());
    EXPECT_EQ(farm.HeroList.size(), heroes) << "the heroes belong to the player, not to the map";
    for (const auto& hero : farm.HeroList) EXPECT_FALSE(hero->MovetoBuild);
    EXPECT_EQ(GameData::Instance().HouseLogicID, 1001);
    EXPECT_TRUE(port.houseHud);
}

}  // namespace
}  // namespace foothill
