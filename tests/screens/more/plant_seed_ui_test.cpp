/*
 * Opens the planting screen beside free ground and checks that seeds, crops and the farm state
 * change together. SetUp records the seed count and the free cells at opening, and the tests
 * compare against those copies after tapping cells and the ok, btn and cancel controls. A cell
 * index becomes a world tile through PlantSeedUI::CellTile, which is how a planted crop is matched
 * to the cell that was tapped.
 */
#include "screens/more/plant_seed_ui.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "data/player/item_data.h"
#include "screens/more/more_screen_test.h"
#include "world/objects/crops.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

// An item id, not a crop id: this seed grows the crop with ID 1.
constexpr int kWheatSeed = 17;

class PlantSeedUITest : public MoreScreenTest {
protected:
    // The assertions are fatal, so a stage that fails or offers fewer than three free cells stops
    // the test before its body indexes free.
    void SetUp() override {
        Script("stage PlantSeedUI\n");
        ASSERT_EQ(status, 0);
        seeds = GameData::Instance().GetItemDataByID(kWheatSeed)->GetNum();
        free = PlantSeedUI::Instance().plantposlist;
        ASSERT_GE(free.size(), 3U) << "the stage's avatar stands beside free ground";
    }
    static std::string Cell(int index) { return "info/edit/plant/" + std::to_string(index); }
    void TapCell(int index) { Tap("PlantSeedUI/" + Cell(index) + "/1"); }
    static int Seeds() {
        // The bag may hold no entry for the seed once the last one is used, which counts as zero.
        const auto entry = GameData::Instance().GetItemDataByID(kWheatSeed);
        return entry ? entry->GetNum() : 0;
    }
    static size_t Crops() { return FarmLogic::Instance().CropsList.size(); }
    static bool Shown(const std::string& path) {
        const Ref<Node> node = At("PlantSeedUI", path);
        return node && node->IsActive();
    }
    // Leaves only `keep` seeds in the bag.
    static void KeepSeeds(int keep) {
        // ChangeItemNum takes a difference and the entry's UID, not the item id: keeping 3 of 10
        // passes -7. The seed must still be in the bag.
        const auto entry = GameData::Instance().GetItemDataByID(kWheatSeed);
        GameData::Instance().ChangeItemNum(entry->UID, keep - entry->GetNum());
    }

    int seeds = 0;
    // A copy taken at opening. It does not shrink as tiles are planted, so free[0] names the same
    // cell for the whole test.
    std::vector<int> free;
};

TEST_F(PlantSeedUITest, OneSeedGoesOnTheChosenTileAndTheNextFreeTileIsOffered) {
    EXPECT_EQ(FarmLogic::Instance().FarmState, EFarmState_seed);
    const size_t crops = Crops();
    // The second free cell is used on purpose: afterwards the screen must offer free[0], the first
    // one still free, and not simply the cell that follows.
    const int chosen = free[1];
    const Vec2 tile = PlantSeedUI::CellTile(chosen);
    TapCell(chosen);
    EXPECT_EQ(PlantSeedUI::Instance().ClickIndex, chosen);
    Tap("PlantSeedUI/info/edit/ok");
    EXPECT_EQ(Seeds(), seeds - 1);
    // Fatal, because the next line reads the last crop of the list.
    ASSERT_EQ(Crops(), crops + 1);
    const auto& crop = FarmLogic::Instance().CropsList.back();
    EXPECT_EQ(crop->ID, 1) << "wheat";
    EXPECT_EQ(crop->PosTile, tile);
    EXPECT_FALSE(PlantSeedUI::BPlantable(tile));
    EXPECT_TRUE(Shown("info/edit")) << "the controls come back for the next seed";
    EXPECT_TRUE(Shown(Cell(chosen) + "/2"));
    EXPECT_EQ(PlantSeedUI::Instance().ClickIndex, free[0]);
    EXPECT_EQ(Print("PlantSeedUI/info/icon/num"), std::to_string(seeds - 1) + "\n");
    EXPECT_TRUE(IsOpen("PlantSeedUI"));
    EXPECT_EQ(status, 0);
}

TEST_F(PlantSeedUITest, PlantingAllUsesTheSeedsThereAreOnFreeTilesInOrderAndCloses) {
    // Three seeds against at least three free cells, so the seeds run out and not the ground.
    KeepSeeds(3);
    const size_t crops = Crops();
    Tap("PlantSeedUI/info/edit/btn");
    EXPECT_EQ(Seeds(), 0);
    ASSERT_EQ(Crops(), crops + 3);
    std::set<int> uids;
    // New crops are appended, so the one at index crops belongs to free[0], the next to free[1]
    // and so on.
    for (size_t i = crops; i < Crops(); ++i) {
        const auto& crop = FarmLogic::Instance().CropsList[i];
        uids.insert(crop->UID);
        EXPECT_EQ(crop->PosTile, PlantSeedUI::CellTile(free[i - crops])) << "in the order of the cells";
    }
    EXPECT_EQ(uids.size(), 3U) << "each crop has an id of its own";
    EXPECT_EQ(FarmLogic::Instance().FarmState, EFarmState_normal);
    Script("frames 10\n");
    EXPECT_FALSE(IsOpen("PlantSeedUI"));
    EXPECT_EQ(status, 0);
}

TEST_F(PlantSeedUITest, TheLastSeedClosesTheScreenAndCancelPlantsNothing) {
    // No cell is tapped in this test, so ok plants on the cell the screen chose by itself.
    KeepSeeds(1);
    Tap("PlantSeedUI/info/edit/ok");
    EXPECT_EQ(Seeds(), 0);
    EXPECT_EQ(FarmLogic::Instance().FarmState, EFarmState_normal);
    Script("frames 10\n");
    EXPECT_FALSE(IsOpen("PlantSeedUI"));

    Script("stage PlantSeedUI\n");
    // Counted after the second stage, so the comparison does not depend on what the first half
    // planted or used.
    const size_t crops = Crops();
    const int held = Seeds();
    Tap("PlantSeedUI/info/edit/cancel");
    EXPECT_EQ(Crops(), crops);
    EXPECT_EQ(Seeds(), held);
    EXPECT_EQ(FarmLogic::Instance().FarmState, EFarmState_normal);
    Script("frames 10\n");
    EXPECT_FALSE(IsOpen("PlantSeedUI"));
    EXPECT_EQ(status, 0);
}

// A tile that was taken after the screen opened refuses both actions, and the refused plant-all is forgotten.
TEST_F(PlantSeedUITest, ATileTakenMeanwhileIsRefusedAndARefusedPlantAllIsNotRemembered) {
    // The crop is put straight into the farm, behind the screen's back, on the cell it offers
    // first. The count below is taken afterwards and so includes this crop.
    const Vec2 tile = PlantSeedUI::CellTile(free[0]);
    FarmLogic::Instance().AddCrop(1, static_cast<int>(tile.x), static_cast<int>(tile.y), nullptr);
    const size_t crops = Crops();
    Tap("PlantSeedUI/info/edit/ok");
    Tap("PlantSeedUI/info/edit/btn");
    EXPECT_EQ(Crops(), crops);
    EXPECT_EQ(Seeds(), seeds);
    EXPECT_TRUE(Shown("info/edit"));
    EXPECT_FALSE(PlantSeedUI::Instance().ball);

    // free[0] is still occupied, so another cell has to be chosen before ok can plant.
    TapCell(free[1]);
    Tap("PlantSeedUI/info/edit/ok");
    EXPECT_EQ(Crops(), crops + 1) << "plant-one plants one";
    EXPECT_EQ(Seeds(), seeds - 1);
    EXPECT_EQ(status, 0);
}

TEST_F(PlantSeedUITest, ASeedGrowsTheCropThatNamesItAndAnUnknownSeedGrowsWheat) {
    // Seed 18 leads to crop 2, while 9999 belongs to no crop and falls back to crop 1.
    EXPECT_EQ(PlantSeedUI::CropOfSeed(18), 2);
    EXPECT_EQ(PlantSeedUI::CropOfSeed(9999), 1) << "rows that name one produce are passed over";
}

}  // namespace
}  // namespace foothill
