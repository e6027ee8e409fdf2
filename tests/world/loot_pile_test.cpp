/*
 * Drops acorns and other items on a loaded town and checks how a lying item gives up its own model
 * to the pile on its layer, then gets a model back when it is tapped or taken out of the pile.
 * Items come in through the town's own CreateLootItem, and Frame lets them land before anything is
 * asked of the pile. The cases follow the item through the pile's count and bounds, pixel
 * comparisons, saving and loading, and a glide that is still under way.
 */
#include "world/objects/loot_pile.h"

#include <cstring>

#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "engine/draw/camera.h"
#include "engine/draw/offscreen.h"
#include "engine/scene/scene.h"
#include "units/jingling.h"
#include "world/objects/loot_item.h"
#include "world/town_test.h"

namespace foothill {
namespace {

// The avatar stands at (4448, -3432); this drop lies beyond its screen, so the item lands at once.
constexpr Vec3 kFarDrop{6000, -3400, 0};
constexpr int kAcorn = 50;

class LootPileTest : public TownTest {
protected:
    LootPileTest() { farm.Load(); }

    // The new item is taken from the back of the town's list, so this must be read before anything
    // else is dropped. The two frames let a drop out of sight land and reach its pile; one in
    // sight is still gliding when this returns.
    std::shared_ptr<LootItem> Drop(int item, Vec3 at) {
        farm.CreateLootItem(item, 1, at, Vec3(0), false);
        const auto loot = farm.LootItemList.back();
        Frame(2);
        return loot;
    }

    // The layer comes from the drop point, not from where the item came to lie, so the same pile
    // is found however far the item slid. The result is null once the pile has gone.
    LootPile* PileOf(const LootItem& loot) { return LootPile::Find(farm.GetUnitParent(loot.startPosition)); }

    // A tap at a point of the map, given as an offset from the avatar as the town takes it.
    void TapMap(Vec3 at) {
        const Vec3 avatar = farm.PlayerPosition();
        farm.TapAt({at.x - avatar.x, at.y - avatar.y});
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            farm.Update();
        }
    }
};

TEST_F(LootPileTest, ALyingItemIsDrawnByItsPileAndATapStillLiftsAndCreditsIt) {
    const auto loot = Drop(kAcorn, kFarDrop);
    ASSERT_EQ(loot->State, 1) << "it landed at once";
    EXPECT_TRUE(loot->Stowed());
    EXPECT_FALSE(loot->modelTrans) << "no model of its own";
    ASSERT_TRUE(PileOf(*loot));
    EXPECT_EQ(PileOf(*loot)->Count(), 1);
    const Vec3 lying = loot->Position();
    EXPECT_GE(std::abs(lying.x - kFarDrop.x), 30);
    // Tiles are 64 units wide and y runs downwards as negative numbers, hence the absolute value.
    // The tile keeps its fraction: a y of -3400 gives 53.125.
    EXPECT_EQ(loot->PosTile, Vec2(lying.x / 64, std::abs(lying.y) / 64));

    const int acorns = GameData::Instance().GetItemNum(kAcorn);
    TapMap(lying);
    EXPECT_EQ(loot->State, 6);
    ASSERT_TRUE(loot->modelTrans) << "it rises with a model of its own";
    EXPECT_EQ(loot->Position(), lying);
    EXPECT_FALSE(PileOf(*loot)) << "an empty pile goes";
    Step(30);
    EXPECT_TRUE(farm.LootItemList.empty());
    EXPECT_EQ(GameData::Instance().GetItemNum(kAcorn), acorns + 1);
}

// Seen from above, the pile shows the item as its own model would at the same moment, bob and turn included.
TEST_F(LootPileTest, ThePileDrawsAnItemAsItsOwnModelWould) {
    Node& node = Node::Create("Camera", Scene::Find("MapRoot"));
    Camera& camera = node.Add<Camera>();
    camera.half_height = 100;
    for (const int item : {kAcorn, 7}) {
        const auto loot = Drop(item, kFarDrop);
        node.SetPosition(Vec2(loot->Position()));
        Frame(5);  // part way up its bob
        ASSERT_TRUE(loot->Stowed());
        Offscreen offscreen({200, 200});
        const Image piled = offscreen.Shoot();
        // No frame runs between the two shots, so the bob and turn stand at the same moment in
        // both and the bytes can be compared exactly.
        loot->Unstow();
        ASSERT_TRUE(loot->modelTrans);
        const Image own = offscreen.Shoot();
        const auto size = static_cast<std::size_t>(piled.Size().x * piled.Size().y * 4);
        EXPECT_EQ(std::memcmp(piled.Bytes(), own.Bytes(), size), 0) << "item " << item;
        // Two empty pictures would also be equal, so a third shot without the item must differ
        // from the second.
        farm.JinglingCarreyLoot(*loot);
        Frame();
        const Image gone = offscreen.Shoot();
        EXPECT_NE(std::memcmp(own.Bytes(), gone.Bytes(), size), 0) << "item " << item << " is drawn at all";
    }
}

TEST_F(LootPileTest, AnItemCarriedOffOrSavedLeavesThePileAndComesBackToItOnLoad) {
    const auto carried = Drop(kAcorn, kFarDrop);
    const auto kept = Drop(kAcorn, kFarDrop);
    ASSERT_EQ(PileOf(*kept)->Count(), 2);
    carried->State = 3;
    farm.JinglingCarreyLoot(*carried);
    EXPECT_EQ(carried->State, 100);
    EXPECT_EQ(PileOf(*kept)->Count(), 1);
    const auto later = Drop(kAcorn, kFarDrop + Vec3(300, 0, 0));
    ASSERT_EQ(PileOf(*later), PileOf(*kept)) << "one layer, one pile";
    for (const auto& loot : {kept, later}) {
        EXPECT_TRUE(PileOf(*loot)->Bounds().Contains(Vec2(loot->Position()))) << "not culled";
    }
    farm.JinglingCarreyLoot(*later);

    ASSERT_TRUE(farm.Save());
    farm.Load();
    Frame(2);
    ASSERT_EQ(farm.LootItemList.size(), 1u);
    const auto back = farm.LootItemList.front();
    EXPECT_EQ(back->startPosition, kFarDrop) << "saved by its drop point";
    EXPECT_EQ(back->State, 1);
    EXPECT_TRUE(back->Stowed());
    EXPECT_LE(std::abs(back->Position().y - kFarDrop.y), 30);
}

// An item seen as it drops glides out with its model, and goes to its pile once it lies still.
TEST_F(LootPileTest, AGlidingItemKeepsItsModelUntilItLies) {
    const auto loot = Drop(kAcorn, farm.PlayerPosition());
    ASSERT_EQ(loot->State, 0);
    EXPECT_TRUE(loot->modelTrans);
    Vec2 last{0};
    // The position is read before each step because the model is gone once the item is stowed. The
    // last reading therefore dates from just before the step that ended the glide, and that step
    // must not shift the item.
    for (int i = 0; i < 30 && loot->State == 0; ++i) {
        last = loot->modelTrans->Position();
        Frame();
        loot->Update();
    }
    ASSERT_EQ(loot->State, 1);
    EXPECT_TRUE(loot->Stowed());
    EXPECT_EQ(Vec2(loot->Position()), last) << "lies where the glide left it";
}

}  // namespace
}  // namespace foothill
