/*
 * Drives units and the battle controller through the end check, slots, markers, movement,
 * animation, death and a skill played to its end. The units join the controller's shared list, so
 * which units a test creates, and in which slots, decides what the controller answers. Where time
 * matters, Frame() moves the clock on and the unit's Update() then works with that frame, so the
 * two are called in that order. The battle speed also lives in shared state, and the tests that
 * change it set it back to 1.
 */
#include "battle/skill_base.h"
#include "engine/platform/clock.h"
#include "support/battle_test.h"

namespace foothill {
namespace {

class BehaviourTest : public BattleTest {
protected:
    // A unit with a bare model node, so that it moves.
    std::shared_ptr<BattleUnit> Placed(EUnitType side, int index, Vec2 at) {
        auto unit = Fighter(side, index, 100, 10);
        Node& node = Node::Create("hero" + std::to_string(unit->UID));
        node.SetPosition(at);
        unit->ModelTrans = node;
        unit->startPosition = at;
        return unit;
    }
};

TEST_F(BehaviourTest, TheControllerCountsSidesRowsAndSpeed) {
    Battlelogic& battle = Battlelogic::Instance();
    // The heroes win as soon as no living monster is left, even when no hero lives either, as the
    // empty field and the last check show. The monsters win only while one of them outlives all
    // heroes.
    EXPECT_EQ(battle.BEndCheck(), Battlelogic::kHeroesWon);  // an empty field
    const auto hero = Fighter(EUnitType::Hero, 0, 100, 1);
    EXPECT_EQ(battle.BEndCheck(), Battlelogic::kHeroesWon);
    const auto monster = Fighter(EUnitType::Monster, 0, 100, 1);
    EXPECT_EQ(battle.BEndCheck(), Battlelogic::kNoSide);
    hero->SetHP(0);
    EXPECT_EQ(battle.BEndCheck(), Battlelogic::kMonstersWon);
    monster->SetHP(0);
    EXPECT_EQ(battle.BEndCheck(), Battlelogic::kHeroesWon);  // everyone dead

    const auto second = Fighter(EUnitType::Monster, 1, 100, 1);
    const auto fifth = Fighter(EUnitType::Monster, 4, 100, 1);
    EXPECT_FALSE(battle.BLastRow(*monster));  // dead ones count: slots 0, 1, 4 make 3-5 the last row
    EXPECT_FALSE(battle.BLastRow(*second));
    EXPECT_TRUE(battle.BLastRow(*fifth));
    EXPECT_EQ(battle.GetFriendNum(*fifth), 2);

    // The setting is not itself the factor: 2 runs at 1.6 and 4 at 2.2. A setting without a factor
    // of its own, such as 3, falls back to normal speed.
    for (auto [setting, scale] : {std::pair{1, 1.0f}, {2, 1.6f}, {4, 2.2f}, {3, 1.0f}}) {
        battle.TimeScale = setting;
        battle.SetTimeScale();
        EXPECT_FLOAT_EQ(Clock::TimeScale(), scale);
    }
    battle.TimeScale = 1;
    battle.SetTimeScale();
}

TEST_F(BehaviourTest, AUnitThatChangesSidesTakesTheLowestFreeSlot) {
    const auto first = Fighter(EUnitType::Hero, 0, 100, 1);
    Fighter(EUnitType::Hero, 1, 100, 1);
    const auto turned = Fighter(EUnitType::Monster, 0, 100, 1);
    turned->ChangeUnitType(*first);
    EXPECT_EQ(turned->unitType, EUnitType::Hero);
    EXPECT_EQ(turned->Index, 2);
    // Slots 0 to 8 make up a side. With the turned unit in slot 2, this loop fills the rest, so
    // the next unit finds no place and must keep both its side and its index.
    for (int slot = 3; slot < 9; ++slot) Fighter(EUnitType::Hero, slot, 100, 1);
    const auto stays = Fighter(EUnitType::Monster, 4, 100, 1);
    stays->ChangeUnitType(*first);  // all nine held
    EXPECT_EQ(stays->unitType, EUnitType::Monster);
    EXPECT_EQ(stays->Index, 4);
}

TEST_F(BehaviourTest, MarkersThatSitCloseAreSpreadApart) {
    const Vec2 zero(0);
    std::vector<std::shared_ptr<BattleUnit>> units;
    // The second marker is 5 away from the first, so its model is pushed 15 further and ends at -5
    // - 15 = -20. The third is far enough off to stay. The shift goes to the child "model", whose
    // position is relative to its tag.
    for (float x : {0.0f, -5.0f, -50.0f}) {
        auto unit = Placed(EUnitType::Hero, static_cast<int>(units.size()), zero);
        Node& tag = Node::Create("tag");
        Node::Create("model", tag);
        tag.SetX(x);
        unit->TagTrans = tag;
        units.push_back(unit);
    }
    Battlelogic::Instance().sortTag();
    EXPECT_FLOAT_EQ(units[0]->TagTrans->Find("model")->Position().x, 0);
    EXPECT_FLOAT_EQ(units[1]->TagTrans->Find("model")->Position().x, -15);
    EXPECT_FLOAT_EQ(units[2]->TagTrans->Find("model")->Position().x, 0);
}

TEST_F(BehaviourTest, MovementIsScaledByTheBattleSpeed) {
    const auto unit = Placed(EUnitType::Hero, 0, Vec2(-3000, 0));
    Battlelogic::Instance().TimeScale = 4;
    // The loop runs one second's worth of frames, in which the unit covers 3600 units. The target
    // is 6000 away, so the unit is still moving and the distance measures its speed.
    // SetTimeScale() is not called, so the scaling must come from the TimeScale field.
    unit->MoveTo(Vec2(3000, 0), [] {});
    for (int i = 0; i < Clock::kMaxFramesPerSecond; ++i) {
        Frame();
        unit->Update();
    }
    EXPECT_NEAR(unit->Position().x, -3000 + 3600, 1);
    Battlelogic::Instance().TimeScale = 1;
}

TEST_F(BehaviourTest, TheAnimationStepsOneFrameAtMost) {
    const auto unit = Placed(EUnitType::Hero, 0, Vec2(0));
    // The animation runs over the four frames 30 to 33 and is put on its last one. Without
    // looping, the next step reports the end by returning true; with looping it goes back to 30
    // and returns false.
    unit->SpriteAniMax = 4;
    unit->ForceSetAni(30, 33);
    EXPECT_EQ(unit->SpriteAniIndex, 33);
    unit->currentAniTime = 0.24f;
    Frame();
    EXPECT_TRUE(unit->UpdateAni(false));  // past the last frame at once
    unit->ForceSetAni(30, 33);
    unit->currentAniTime = 0.24f;
    EXPECT_FALSE(unit->UpdateAni(true));
    EXPECT_EQ(unit->SpriteAniIndex, 30);
    // A step costs 0.1 seconds. The 0.24 on the timer would pay for two, but one call takes one
    // step and leaves the remainder for later calls.
    EXPECT_NEAR(unit->currentAniTime, 0.24f + Clock::Delta() - 0.1f, 1e-4f);
}

TEST_F(BehaviourTest, ADeadMonsterOnlyDies) {
    const auto monster = Placed(EUnitType::Monster, 0, Vec2(100, 0));
    monster->SetHP(0);
    // At 0 HP the monster turns down both the move and the hit state and stays idle. Dying is the
    // one change it accepts here.
    monster->MoveTo(Vec2(0), [] {});
    EXPECT_EQ(monster->AIState, EAIState::EAIState_idle);
    monster->ChangeAI(EAIState::EAIState_AI_hit);
    EXPECT_EQ(monster->AIState, EAIState::EAIState_idle);
    monster->ChangeAI(EAIState::EAIState_die);
    EXPECT_EQ(monster->AIState, EAIState::EAIState_die);
    // A few updates carry the death through to the release, which takes the unit off the shared
    // list. The pointer held by this test keeps the object alive, so brelease can still be read.
    for (int i = 0; i < 4; ++i) {
        Frame();
        monster->Update();
    }
    EXPECT_TRUE(monster->brelease);
    EXPECT_TRUE(Battlelogic::Instance().UnitList.empty());
}

TEST_F(BehaviourTest, ASkillEndsOncePerPlayEvenWhenItsCasterDies) {
    AddBuff(143, BuffType_actionend_30hp_jiqu, 50, -1);
    AddSkill(1, {{ESkillType_Damage}});
    const auto hero = Placed(EUnitType::Hero, 0, Vec2(-200, 0));
    const auto monster = Placed(EUnitType::Monster, 0, Vec2(200, 0));
    hero->skillManager->AddSKill(1, 1);
    hero->buffManager->AddBuff(143, nullptr, 1, true);
    const SkillPtr skill = hero->skillManager->GetSkill();
    // The test picks the target and the current skill itself, so both must be set before
    // StartPlaySkill().
    skill->TargetList = {monster};
    hero->currentSkill = skill;
    hero->StartPlaySkill();
    // The caster dies after the skill has started but before its first update, so the end of the
    // action has to come from a unit that is already dead. Thirty frames leave room for a second
    // end, which would show as 90 HP.
    hero->SetHP(0);  // died in its own action
    for (int i = 0; i < 30; ++i) {
        Frame();
        hero->Update();
    }
    // The last stand struck once: int(10 x 50 x 0.01) = 5.
    EXPECT_EQ(monster->HP(), 95);
}

}  // namespace
}  // namespace foothill
