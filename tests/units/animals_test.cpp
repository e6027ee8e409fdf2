/*
 * Tests the town's animals one at a time: produce that ripens and is collected, random steps and
 * walks, and the choice of sprite frames. The fixture builds an animal and lets frames pass until
 * it has a model; a test then writes public fields to reach the state it needs, steps the animal
 * and reads the result. The shared port plays the town: neighbours, buildings, player and blocked
 * tiles are written into it, and collected produce is read from its dropped list.
 */
#include "units/animals.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/draw/atlas.h"
#include "units_test.h"
#include "world/town/town_port.h"

namespace foothill {
namespace {

// What the arrange mode's delete button is told to show.
class DeleteButtonPort : public TownPort {
public:
    void SetDelSprite(const std::string& name, Vec2 shownSize, std::optional<Vec2> shownAt) override {
        sprite = name;
        size = shownSize;
        at = shownAt;
    }
    void SetDelSprite2(bool shown, const std::string& /*name*/, Vec2 /*size*/) override { second = shown; }

    std::string sprite;
    Vec2 size{-1};
    std::optional<Vec2> at;
    // Starts as true, so that false afterwards proves that SetDelSprite2 was called.
    bool second = true;
};

class AnimalsTest : public UnitsTest {
protected:
    AnimalsTest() { LoadTables(); }

    std::shared_ptr<Animals> Make(int id, Vec2 tile = {10, 10}) {
        // PosTile is set before the load, and the frames pass without Update, so the animal has a
        // model but has not acted yet.
        auto animal = std::make_shared<Animals>(id, 30);
        animal->PosTile = tile;
        animal->LoadAndInstance();
        Frame(2);
        return animal;
    }
    // The town steps its animals once a frame.
    void Step(Animals& animal, int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            animal.Update();
        }
    }
};

TEST_F(AnimalsTest, ACrowdedAnimalNearAFeedBuildingWaitsLongerThenShorter) {
    const auto cow = Make(102);
    ASSERT_TRUE(cow->RootTrans);
    EXPECT_EQ(cow->RootTrans->Name(), "ani_102");
    cow->lootCD = 40;
    cow->SetLoop(true);
    const Vec3 at = cow->Position();
    // The list counts the cow itself: nine entries are eight neighbours, a crowd, while the eight
    // entries further down leave seven.
    port.animals.assign(9, at);
    port.buildings = {{3, {10, 10}}, {4, {14, 15}}};
    cow->Attacked({0, 0, 0});
    EXPECT_TRUE(cow->BYongji);
    // Both factors apply: the crowd makes 40 x 1.5 = 60, the feed building then 60 x 0.8 = 48.
    EXPECT_EQ(cow->currentLootCD, 48) << "int(40 x 1.5 x 0.8)";
    EXPECT_EQ(port.dropped, std::vector<int>{285});
    EXPECT_FALSE(cow->BDoing());

    port.animals.assign(8, at);
    EXPECT_FALSE(cow->bYongji()) << "seven neighbours are no crowd";
}

TEST_F(AnimalsTest, OnlyWaitingProduceIsCollectedAndItHalvesTheSpeed) {
    const auto cow = Make(102);
    cow->Attacked({5, 5, 0});
    EXPECT_EQ(cow->AttackPos, Vec3(5, 5, 0));
    EXPECT_TRUE(port.dropped.empty());
    cow->maxspeed = 75;
    cow->SetLoop(true);
    // Half of 75 is 37.5; the fraction is cut off.
    EXPECT_EQ(cow->moveSpeed, 37);
    EXPECT_TRUE(cow->lootTrans->IsActive());
}

TEST_F(AnimalsTest, TheHenDrawsItsProduceWhenItIsReadyAndAgainAfterEachCollection) {
    const auto hen = Make(101);
    EXPECT_EQ(hen->LootID, 0);
    for (int round = 0; round < 6; ++round) {
        hen->SetLoop(true);
        EXPECT_GE(hen->LootID, 281);
        EXPECT_LE(hen->LootID, 283);
        hen->Attacked({0, 0, 0});
        EXPECT_EQ(hen->LootID, 0);
    }
    EXPECT_EQ(port.dropped.size(), 6U);
}

TEST_F(AnimalsTest, ProduceRipensOnItsTimer) {
    const auto cow = Make(102);
    // At 30 frames a second ten steps are 0.33 s, short of this time, and twenty are 0.67 s, past
    // it.
    cow->currentLootCD = 0.5F;
    Step(*cow, 10);
    EXPECT_FALSE(cow->BDoing());
    Step(*cow, 10);
    EXPECT_TRUE(cow->BDoing());
}

TEST_F(AnimalsTest, ARandomStepNeverEndsOnThePlayersTileAndABlockedOneWaits) {
    const auto cow = Make(102);
    port.player = std::make_shared<Player>(1);
    port.player->PosTile = {11, 10};
    // With the player on the right-hand tile, these three close the remaining ways out of (10,
    // 10), so the cow must stay idle whatever direction it draws.
    port.blocked = {{9, 10}, {10, 9}, {10, 11}};
    for (int i = 0; i < 30; ++i) {
        cow->RandomRun();
        EXPECT_EQ(cow->currentState, EAIState_idle);
        EXPECT_EQ(cow->lastdes, 0);
    }
    port.player.reset();
    cow->RandomRun();
    // Only the right is open now, and a call that draws another direction leaves the cow idle,
    // hence the repeats. Column 11 has its centre at 11 x 64 + 32 = 736.
    for (int i = 0; i < 30 && cow->currentState != EAIState_Move; ++i) cow->RandomRun();
    EXPECT_EQ(cow->currentState, EAIState_Move);
    EXPECT_NEAR(cow->aimPos.x, 11 * 64 + 32, 15);
}

TEST_F(AnimalsTest, AnAnimalWalksToItsAimAndFacesTheWayItGoes) {
    const auto cow = Make(102);
    cow->MoveTo(12, 10);
    // A copy, because the cow may pick a new aim after arriving; the loop below stops when aimPos
    // differs from it.
    const Vec2 aim(cow->aimPos);
    Step(*cow, 1);
    EXPECT_EQ(cow->facetype, EfaceType_right);
    EXPECT_EQ(cow->modelTrans->Scale().x, -1) << "the art faces left";
    for (int i = 0; i < 150 && cow->currentState == EAIState_Move && cow->aimPos == Vec3(aim, 0); ++i) Step(*cow, 1);
    EXPECT_LT(glm::distance(Vec2(cow->Position()), aim), 5.0F + 36.0F / 30) << "it arrives within 5 px";
}

TEST_F(AnimalsTest, TheSlimeTakesItsColourFromItsUid) {
    EXPECT_EQ(Animals_shilaimu(kSlimeId, 105).anispnamestr, "shilaimu0_");
    EXPECT_EQ(Animals_shilaimu(kSlimeId, 100).anispnamestr, "shilaimu0_");
    EXPECT_EQ(Animals_shilaimu(kSlimeId, 103).anispnamestr, "shilaimu3_");
}

TEST_F(AnimalsTest, TheSlimeHopsThroughTheFrameBlockOfItsFacing) {
    auto slime = std::make_shared<Animals_shilaimu>(kSlimeId, 102);
    slime->PosTile = {10, 10};
    slime->LoadAndInstance();
    Frame(2);
    ASSERT_TRUE(slime->RootTrans);
    EXPECT_EQ(slime->RootTrans, slime->modelTrans);
    EXPECT_EQ(slime->animation->SpriteName(), "shilaimu2_0");
    slime->SetFace(EfaceType_right);
    EXPECT_EQ(slime->modelTrans->Scale().x, -1);
    EXPECT_EQ(slime->animation->SpriteName(), "shilaimu2_4");
    // Keeps the slime from starting a walk, which could turn it away from frames 4 to 7.
    slime->idletime = 100;
    for (int i = 0; i < 30; ++i) {
        Frame();
        slime->Update();
        EXPECT_GE(slime->currnetSpIndex, 4);
        EXPECT_LE(slime->currnetSpIndex, 7);
    }
    slime->SetFace(EfaceType_up);
    EXPECT_EQ(slime->currnetSpIndex, 8);
    slime->MoveTo(10, 12);
    Frame();
    slime->Update();
    EXPECT_EQ(slime->facetype, EfaceType_down) << "moving down the map faces down";
    EXPECT_TRUE(slime->tpani->IsEnabled()) << "it hops while it moves";
}

TEST_F(AnimalsTest, TheOstrichKeepsItsFrameCountFromRunToIdleAndWrapsAtTheShorterSheet) {
    const auto ostrich = Make(kOstrichId);
    ostrich->MoveTo(12, 10);
    EXPECT_EQ(ostrich->spMaxIndex, 8);
    // Frame 6 exists in the running sheet of 8 but not in the idle sheet of 4. Setting lastSp1Time
    // to now delays the next frame change, so that the kept index can be seen first.
    ostrich->currnetSpIndex = 6;
    ostrich->lastSp1Time = Clock::Time();
    ostrich->ChangeState(EAIState_idle);
    EXPECT_EQ(ostrich->currnetSpIndex, 6) << "the index is not reset";
    EXPECT_EQ(ostrich->modelSp->SpriteName(), ostrich->idlestr + "0");
    ostrich->idletime = 100;
    for (int i = 0; i < 7 && ostrich->currnetSpIndex == 6; ++i) Step(*ostrich, 1);
    EXPECT_EQ(ostrich->currnetSpIndex, 0) << "7 is past a sheet of 4";
    ostrich->currnetSpIndex = 3;
    ostrich->ChangeState(EAIState_tuoniaosp2);
    EXPECT_EQ(ostrich->currnetSpIndex, 0) << "the special idles play from their start";
}

TEST_F(AnimalsTest, TheDeleteButtonShowsTheAnimalTwiceAsLargeAndTheSlimeItsOwnPicture) {
    DeleteButtonPort button;
    // The port points to a local from here on, so it has to be cleared before the test returns.
    SetTownPort(&button);
    const auto cow = Make(102);
    cow->SetDelSp();
    EXPECT_EQ(button.sprite, cow->Resfix + "_idle_0");
    const AtlasSprite* art = Atlas::FindSprite(button.sprite);
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(button.size, art->size * 2.0F);
    EXPECT_EQ(button.at, Vec2(38, 28));
    EXPECT_FALSE(button.second);

    const std::shared_ptr<Animals> slime = std::make_shared<Animals_shilaimu>(kSlimeId, 103);
    slime->SetDelSp();
    // UID 103 has the prefix shilaimu3_, but this picture does not follow the UID.
    EXPECT_EQ(button.sprite, "shilaimu1_0");
    EXPECT_EQ(button.at, Vec2(38, 42));
    SetTownPort(nullptr);
}

}  // namespace
}  // namespace foothill
