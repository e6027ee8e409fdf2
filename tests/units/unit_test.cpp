/*
 * Checks a unit's walking, facing, head texts, clips and resource loading, and the life of a
 * floating head text. Most tests use a unit given a bare root and model, so no loading is needed;
 * the loading tests start from a unit or an animation source without its assets and run frames
 * until callbacks arrive. Walking is stepped by passing times straight to UpdateUnitState, while
 * clips, loads and texts advance with the frames.
 */
#include "units/unit.h"

#include <memory>

#include <gtest/gtest.h>

#include "units_test.h"

namespace foothill {
namespace {

class UnitTest : public UnitsTest {
protected:
    std::shared_ptr<Unit> MakeUnit(EUnitType type = EUnitType::Hero) {
        auto unit = std::make_shared<Unit>(7, type);
        Node& root = Node::Create("unit_root");
        unit->rootTransform = root;
        // Setting the model also tags it with the unit's UID, which the walking test reads back as
        // 7.
        unit->ModelTrans(Node::Create("model", root));
        return unit;
    }
};

TEST_F(UnitTest, AUnitWalksItsPointsFacingTheWayItGoesAndSnapsToTheLast) {
    const auto unit = MakeUnit();
    EXPECT_EQ(unit->ModelTrans()->Get<UnitOwnerTag>().OwnerUID, 7);
    int ends = 0;
    unit->StartMove({}, [&] { ++ends; });
    EXPECT_EQ(unit->getLifeState(), ELifeState::None) << "an empty path starts nothing";
    // The unit covers 1 per second here: 0.5 s brings it to x = -0.5, and 0.4 s more to -0.9,
    // which is 0.1 from the first point, so that point is dropped.
    unit->StartMove({{-1, 0}, {-1, 1}}, [&] { ++ends; });
    EXPECT_EQ(unit->getLifeState(), ELifeState::Move);
    unit->UpdateUnitState(0.5F);
    EXPECT_EQ(unit->rootTransform->Scale().x, -1) << "a hero turns left by mirroring";
    EXPECT_EQ(unit->Position(), Vec2(-0.5F, 0));
    unit->UpdateUnitState(0.4F);
    EXPECT_EQ(unit->m_vMovePath.size(), 1U) << "within 0.2 the point is passed";
    // About 1.005 remains from (-0.9, 0) to the last point. A step of 0.85 leaves about 0.155,
    // under the 0.2 limit, so the unit is set exactly on the point. The state and callback follow
    // on the next update.
    unit->UpdateUnitState(0.85F);
    EXPECT_EQ(unit->Position(), Vec2(-1, 1));
    unit->UpdateUnitState(0.1F);
    EXPECT_EQ(unit->getLifeState(), ELifeState::Idle);
    EXPECT_EQ(ends, 1);

    const auto monster = MakeUnit(EUnitType::Monster);
    monster->SetLeft();
    EXPECT_EQ(monster->rootTransform->Scale().x, 1) << "monsters are painted facing left";
    monster->Position({5, 0});
    // The monster at x = 5 looks toward the unit at x = -1, so it faces left and stays unmirrored.
    monster->FaceToUnit(*unit);
    EXPECT_EQ(monster->rootTransform->Scale().x, 1);
}

TEST_F(UnitTest, HeadTextsShowMissesAndSignedValues) {
    EXPECT_EQ(Unit::HeadTextOf(EHeroHeadTextLevel::Miss, 0), "闪避0");
    EXPECT_EQ(Unit::HeadTextOf(EHeroHeadTextLevel::HP, 12), "12");
    EXPECT_EQ(Unit::HeadTextOf(EHeroHeadTextLevel::HP, -12), "-12");
    // A zero value gives no text here, while a miss keeps its label and shows the zero.
    EXPECT_EQ(Unit::HeadTextOf(EHeroHeadTextLevel::HP, 0), "");
}

TEST_F(UnitTest, ClipsCrossFadeAndQueueAndOnlyExistingOnesPlay) {
    const auto unit = MakeUnit();
    AnimationPlayer& player = unit->ModelTrans()->Add<AnimationPlayer>();
    unit->m_Animation = player;
    player.AddClip("idle", 1);
    player.AddClip("attack", 0.2F);
    player.AddClip("hurt", 0.3F);
    // An empty name asks whether any clip is playing; the same empty name given to StopAnim stops
    // what plays.
    EXPECT_FALSE(unit->IsPlaying(""));
    unit->PlayAnim({"attack", "idle"});
    EXPECT_TRUE(unit->IsPlaying("attack"));
    EXPECT_TRUE(unit->IsPlaying("missing")) << "a clip the player lacks asks whether any plays";
    // Long enough for the 0.2 s attack clip to end and the queued idle to take over.
    Frame(8);
    EXPECT_TRUE(unit->IsPlaying("idle")) << "the queued clip follows";
    EXPECT_FALSE(unit->IsPlaying("attack"));
    unit->PlayAnim("hurt", 5, true);
    EXPECT_FLOAT_EQ(unit->GetAnimCurrTime("hurt"), 0.3F) << "the time is held to the clip's length";
    EXPECT_EQ(unit->GetAnimTime("missing"), 0);
    unit->StopAnim("");
    EXPECT_FALSE(unit->IsPlaying(""));
    unit->ReleaseResource(true);
    unit->PlayAnimation("idle");
    EXPECT_FALSE(player.IsPlaying("idle")) << "a released unit plays nothing";
}

TEST_F(UnitTest, ABatchCallsBackOnceEveryNameHasArrived) {
    auto unit = std::make_shared<Unit>(3, EUnitType::Hero);
    // The same name is listed twice. The callback adds its parameter to the count, so 5 proves a
    // single call, where one call per name would give 10.
    unit->baseResources = {"Null_modelpkg", "Null_modelpkg"};
    int called = 0;
    unit->LoadBaseResources([&](const std::any& param) { called += std::any_cast<int>(param); }, 5);
    Frame(3);
    EXPECT_EQ(called, 5);

    unit->MonsterIndex = 2;
    unit->instanceResources = {"Null_modelpkg"};
    unit->LoadInstanceResrouces([&](const std::any&) { ++called; }, 0);
    Frame(3);
    EXPECT_EQ(called, 5) << "the second monster of a wave waits 0.3 s";
    Frame(10);
    EXPECT_EQ(called, 6);
}

TEST_F(UnitTest, ClipsComeFromTheAnimationSourceWhichIsAskedForWhenMissing) {
    const auto unit = MakeUnit();
    unit->InitAnimation("no_such_anipkg", "run");
    EXPECT_TRUE(log.Contains("ResourceManager.Instance.GetResource  null run"));
    EXPECT_TRUE(log.Contains("anipkg  error  name=no_such_anipkg"));
    Frame(3);
    EXPECT_FALSE(unit->m_Animation) << "an asset that never comes gives no clip, and is not asked for again";

    Node& source = Node::Create("source");
    // The source clip sits on layer 2; the unit's own clip keeps the 0.8 s length but is put on
    // layer 0.
    source.Add<AnimationPlayer>().AddClip("run", 0.8F, 2);
    unit->animObj = source;
    unit->InitAnimation("no_such_anipkg", "run");
    ASSERT_TRUE(unit->m_Animation);
    EXPECT_FLOAT_EQ(unit->GetAnimTime("run"), 0.8F);
    EXPECT_EQ(unit->m_Animation->Clip("run")->layer, 0);
}

TEST_F(UnitTest, AHeadTextSwellsStaysFadesAndIsGone) {
    Node& text = Node::Create("text");
    auto& life = text.Add<UnitHeadText>();
    // Set before the first frame, so the swelling already aims at this size.
    life.m_fScale = 2;
    Frame();
    // 0.12 s of swelling, 0.2 s at full size, 0.5 s of fading, 0.2 s more before it goes.
    Seconds(0.2F);
    EXPECT_EQ(text.Scale(), Vec2(2));
    // The checks fall at about 0.2 s (full size), 0.6 s (fading, which runs from 0.32 to 0.82),
    // 0.9 s (faded out but present) and 1.1 s (gone, past 1.02).
    Seconds(0.4F);
    EXPECT_LT(text.Alpha(), 1);
    EXPECT_LT(text.Scale().x, 2);
    Seconds(0.3F);
    EXPECT_EQ(text.Alpha(), 0);
    EXPECT_FLOAT_EQ(text.Scale().x, 0.3F);
    // A Ref turns false once its node is destroyed, which the plain reference could not show.
    const Ref<Node> held = text;
    Seconds(0.2F);
    EXPECT_FALSE(held);
}

TEST_F(UnitTest, BeforeItsRootAUnitKeepsItsPositionAndTurnForTheRootToTake) {
    Unit unit(3, EUnitType::Hero);
    unit.Position({4, 5});
    unit.Rotation(30);
    EXPECT_EQ(unit.Position(), Vec2(4, 5));
    EXPECT_EQ(unit.Rotation(), 30);
    unit.rootTransform = Node::Create("unit_root");
    // With a root in place the turn is written to the root, and reading it back gives 45, not the
    // 30 kept earlier.
    unit.Rotation(45);
    EXPECT_EQ(unit.rootTransform->Rotation(), 45);
    EXPECT_EQ(unit.Rotation(), 45);
}

}  // namespace
}  // namespace foothill
