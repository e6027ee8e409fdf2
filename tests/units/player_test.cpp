/*
 * Checks the conversion between positions and tiles, the avatar's life from creation through
 * loading to release, and the state, depth and facing rules of the unit base. Tiles are 64 wide
 * with y counted downward, so world y is negative inside the map. Until its model is built, and
 * again after release, the avatar's position comes from PosTile.
 */
#include "units/player.h"

#include <memory>

#include <gtest/gtest.h>

#include "units_test.h"

namespace foothill {
namespace {

class PlayerTest : public UnitsTest {};

TEST_F(PlayerTest, TilesAreCutTowardZero) {
    struct Case {
        Vec2 at;
        Vec2 tile;
    };
    Node& root = Node::Create("root");
    UnitBase unit;
    unit.RootTrans = root;
    // Tile x is x / 64 and tile y is -y / 64 with the fraction cut: (130, -700) gives 2.03 and
    // 10.9, so (2, 10). An x of -10 gives 0, where rounding down would give -1.
    for (const auto& [at, tile] : {Case{{100, -100}, {1, 1}}, Case{{63.9F, -0.5F}, {0, 0}}, Case{{-10, -10}, {0, 0}},
                                   Case{{130, -700}, {2, 10}}}) {
        root.SetPosition(at);
        EXPECT_EQ(unit.GetTile(), tile) << at.x << "," << at.y;
    }
}

TEST_F(PlayerTest, TheAvatarStandsOnItsTileUntilItsModelIsBuilt) {
    const auto player = std::make_shared<Player>(1);
    player->PosTile = {3, 5};
    // The centre of the tile: 3 * 64 + 32 = 224 and -(5 * 64 + 32) = -352.
    EXPECT_EQ(player->Position(), Vec3(224, -352, 0));
    player->SetPosition({1, 1, 0});
    player->ReleaseResource();
    EXPECT_EQ(player->Position(), Vec3(224, -352, 0)) << "moves before the build are ignored";

    bool loaded = false;
    player->LoadAndInstance([&] { loaded = true; });
    Frame(2);
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(player->RootTrans);
    EXPECT_EQ(player->RootTrans->Name(), "player");
    EXPECT_EQ(player->RootTrans->Parent(), port.unit_parent);
    EXPECT_EQ(player->modelTrans->Name(), "model");
    EXPECT_EQ(player->Position(), Vec3(224, -352, 0));

    player->SetPosition({300, -100, 0});
    EXPECT_EQ(player->GetTile(), Vec2(4, 1));
    // Snaps to the centre of the tile under the avatar: (300, -100) is on tile (4, 1), whose
    // centre is (288, -96).
    player->ReSetPosition();
    EXPECT_EQ(player->Position(), Vec3(288, -96, 0));
    EXPECT_EQ(player->GetDepth(), 100) << "the avatar has no panel";

    player->ReleaseResource();
    Frame();
    // PosTile still holds (3, 5), because moving the built avatar did not change it.
    EXPECT_EQ(player->Position(), Vec3(224, -352, 0));
}

TEST_F(PlayerTest, AnAvatarReleasedBeforeItsModelArrivesIsNotBuilt) {
    auto player = std::make_shared<Player>(1);
    bool loaded = false;
    player->LoadAndInstance([&] { loaded = true; });
    // Drops the owner while the load is pending. If the load kept the avatar alive, the model
    // would still be built in the next frames.
    player.reset();
    Frame(2);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(port.unit_parent->ChildCount(), 0);
}

TEST_F(PlayerTest, TheAvatarIgnoresStateAndFacingRequests) {
    const auto player = std::make_shared<Player>(1);
    player->PosTile = {3, 5};
    player->PlantSeed(101, 7, 2);
    EXPECT_EQ(player->plantid, 101);
    EXPECT_EQ(player->plantx, 7);
    EXPECT_EQ(player->planty, 2);
    EXPECT_EQ(player->CurrentState, EAIState_null);
    EXPECT_EQ(player->faceType, EfaceType_null);
}

TEST_F(PlayerTest, TheBaseResetsItsIdleWaitOnEveryChangeToIdle) {
    UnitBase unit;
    unit.ChangeState(EAIState_idle);
    // Stands for a wait that has partly run down; asking for idle again must restore 0.5 although
    // the state stays the same.
    unit.idleTime = 0.1F;
    unit.ChangeState(EAIState_idle);
    EXPECT_EQ(unit.idleTime, 0.5F);
    unit.ChangeState(EAIState_Move);
    EXPECT_EQ(unit.CurrentState, EAIState_Move);

    Node& root = Node::Create("root");
    Node& model = Node::Create("model", root);
    model.Add<Panel>();
    root.SetPosition({0, -401});
    unit.RootTrans = root;
    unit.modelTrans = model;
    unit.BaseInstance();
    // Depth is -y / 4 with the fraction cut, so 401 gives 100. That equals the value without a
    // panel, so the second position, 820 / 4 = 205, shows that the panel is really used.
    EXPECT_EQ(unit.GetDepth(), 100);
    root.SetPosition({0, -820});
    unit.UpdateDepth();
    EXPECT_EQ(unit.GetDepth(), 205);
    unit.ChangeFace(EfaceType_left);
    EXPECT_EQ(model.Scale(), Vec2(-1, 1));
    unit.ChangeFace(EfaceType_down);
    EXPECT_EQ(model.Scale(), Vec2(1, 1));
}

}  // namespace
}  // namespace foothill
