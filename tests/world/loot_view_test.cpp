#include "world/town/loot_view.h"

#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "engine/draw/camera.h"
#include "engine/scene/scene.h"
#include "widgets/sprite.h"
#include "world/objects/loot_item.h"
#include "world/town_test.h"

namespace foothill {
namespace {

// The avatar stands at (4448, -3432); this drop lies beyond its screen, so the item lands at once.
constexpr Vec3 kFarDrop{6000, -3400, 0};
constexpr int kAcorn = 50;

class LootViewTest : public TownTest {
protected:
    LootViewTest() {
        farm.Load();
        Node& node = Node::Create("Camera", Scene::Find("MapRoot"));
        camera = node.Add<Camera>();
        camera->half_height = 667;
        Look({4448, -3432});
    }

    void Look(Vec2 at) {
        camera->Owner().SetPosition(at);
        Frame();
    }

    std::shared_ptr<LootItem> Drop(Vec3 at) {
        farm.CreateLootItem(kAcorn, 1, at, Vec3(0), false);
        const auto loot = farm.LootItemList.back();
        Frame(2);
        return loot;
    }

    // A tap at a point of the map, given as an offset from the avatar as the town takes it.
    void TapMap(Vec3 at) {
        const Vec3 avatar = farm.PlayerPosition();
        farm.TapAt({at.x - avatar.x, at.y - avatar.y});
    }

    void Collect() {
        for (int i = 0; i < 30; ++i) {
            Frame();
            farm.Update();
        }
    }

    Ref<Camera> camera;
};

TEST_F(LootViewTest, AnItemOutOfSightKeepsItsPlaceAndComesBackDrawnAndTappable) {
    const auto loot = Drop(kFarDrop);
    ASSERT_EQ(loot->State, 1) << "it landed at once";
    EXPECT_TRUE(loot->Stowed());
    EXPECT_FALSE(loot->modelTrans) << "no model out of sight";
    const Vec3 lying = loot->Position();
    EXPECT_GE(std::abs(lying.x - kFarDrop.x), 30);
    EXPECT_EQ(loot->PosTile, Vec2(lying.x / 64, std::abs(lying.y) / 64));

    Look({6000, -3400});
    EXPECT_FALSE(loot->Stowed());
    ASSERT_TRUE(loot->modelTrans);
    EXPECT_EQ(loot->Position(), lying) << "built again where it lay";
    EXPECT_EQ(loot->modelTrans->Get<Sprite>("model").SpriteName(), loot->config->icon);
    EXPECT_EQ(loot->modelTrans->Parent().Pointer(), &farm.GetUnitParent(kFarDrop)) << "on the layer of its drop point";

    Look({4448, -3432});
    EXPECT_TRUE(loot->Stowed()) << "put away again once the view has gone";
    EXPECT_EQ(loot->Position(), lying);

    Look({6000, -3400});
    const int acorns = GameData::Instance().GetItemNum(kAcorn);
    TapMap(lying);
    EXPECT_EQ(loot->State, 6);
    Collect();
    EXPECT_TRUE(farm.LootItemList.empty());
    EXPECT_EQ(GameData::Instance().GetItemNum(kAcorn), acorns + 1);
}

// A tap reaches an item put away before the view has been looked at again: it rises and is credited all the same.
TEST_F(LootViewTest, ATapOnAnItemStillPutAwayLiftsIt) {
    const auto loot = Drop(kFarDrop);
    ASSERT_TRUE(loot->Stowed());
    const int acorns = GameData::Instance().GetItemNum(kAcorn);
    TapMap(loot->Position());
    EXPECT_EQ(loot->State, 6);
    EXPECT_TRUE(loot->modelTrans) << "it rises with its model";
    Collect();
    EXPECT_EQ(GameData::Instance().GetItemNum(kAcorn), acorns + 1);
}

TEST_F(LootViewTest, AnItemPutAwayIsSavedByItsDropPointAndLandsAgainOnLoad) {
    const auto loot = Drop(kFarDrop);
    ASSERT_TRUE(loot->Stowed());
    ASSERT_TRUE(farm.Save());
    farm.Load();
    Frame(2);
    ASSERT_EQ(farm.LootItemList.size(), 1u);
    const auto back = farm.LootItemList.front();
    EXPECT_EQ(back->startPosition, kFarDrop);
    EXPECT_EQ(back->State, 1);
    EXPECT_TRUE(back->Stowed());
    Look({6000, -3400});
    ASSERT_TRUE(back->modelTrans);
    EXPECT_LE(std::abs(back->Position().y - kFarDrop.y), 30);
}

// An item seen as it drops glides out with its model, and is put away only once it lies still.
TEST_F(LootViewTest, AnItemGlidingInSightKeepsItsModel) {
    const auto loot = Drop({4448, -3432, 0});
    ASSERT_EQ(loot->State, 0);
    Look({6000, -3400});
    EXPECT_TRUE(loot->modelTrans) << "gliding";
    for (int i = 0; i < 30; ++i) {
        Frame();
        loot->Update();
    }
    ASSERT_EQ(loot->State, 1);
    Look({8000, -3400});
    EXPECT_TRUE(loot->Stowed());
}

}  // namespace
}  // namespace foothill
