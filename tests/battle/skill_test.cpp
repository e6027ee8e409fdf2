/*
 * Tests skills one at a time, without playing a battle: how they are learnt, what each kind of
 * effect does, and how a cast starts, advances and ends. A test adds rows to the tables, lets a
 * unit learn them, and then either applies all entries at once through Cast or steps OnPlay,
 * Update and OnEnd by hand. The tests set the targets themselves, except where fire rain draws its
 * own through a Battlelogic callback. Expected values are worked out from the two fixture units.
 */
#include "battle/bullet_manager.h"
#include "battle/skill_base.h"
#include "battle/skill_specials.h"
#include "engine/assets/assets.h"
#include "engine/scene/node_template.h"
#include "support/battle_test.h"

namespace foothill {
namespace {

// Holds one hero and one monster that most tests share; a change to their HP or attack changes the
// expected numbers below.
class SkillTest : public BattleTest {
protected:
    // Returns the last skill in the list, so it suits only rows that join the list. Passive rows
    // (third AddSkill argument 2) don't, and tests add those through AddSKill directly.
    SkillPtr Learn(BUnitbase& unit, int id, int level = 1) {
        unit.skillManager->AddSKill(id, level);
        return unit.skillManager->SkillList.back();
    }

    // Applies every entry of a skill at once, at the targets the test names.
    static void Cast(const SkillPtr& skill, std::vector<UnitPtr> targets) {
        // The targets must be in place before OnPlay. OnEnd is not called here, so nothing that
        // happens at the end of a cast is covered.
        skill->TargetList = std::move(targets);
        skill->OnPlay();
        for (int i = 0; i < static_cast<int>(skill->skillConfig->skill_type.size()); ++i) skill->SkillEffect(i);
    }

    // 200 HP and attack 90: the 90 is the base of the percentages below.
    std::shared_ptr<BattleUnit> hero = Fighter(EUnitType::Hero, 0, 200, 90);
    std::shared_ptr<BattleUnit> monster = Fighter(EUnitType::Monster, 0, 200, 40);
};

TEST_F(SkillTest, LevelsAreClampedAndPassivesBecomeAttributesAndBuffs) {
    AddSkill(1, {{ESkillType_Damage}});
    EXPECT_EQ(Learn(*hero, 1, 0)->Level, 1);
    EXPECT_EQ(Learn(*hero, 1, 9)->Level, 5);
    // Only the first two entries suit a passive. The third aims at an enemy and the fourth is a
    // heal; both are logged and skipped, and the valid ones still take effect.
    AddSkill(2,
             {{ESkillType_att, ETarget_self, 10, 19, 2},
              {ESkillType_adbuff, ETarget_self, 0, 50},
              {ESkillType_adbuff, ETarget_enemy_one, 0, 50},
              {ESkillType_Heal}},
             2);
    AddBuff(50, BuffType_fanji, 0, -1);
    hero->skillManager->AddSKill(2, 3);
    EXPECT_EQ(hero->Defence(), 16);  // 10 + 3 x 2
    EXPECT_TRUE(hero->buffManager->BHaveBuffType(BuffType_fanji));
    EXPECT_TRUE(log.Contains("skilid=2logerr not Skill_target_list[i]=4"));
    EXPECT_TRUE(log.Contains("logerr not Skill_type[i]=2"));
    EXPECT_EQ(hero->skillManager->SkillList.size(), 2u);
    // With BHero set, the same passive at the same level adds no defence.
    monster->BHero = true;
    monster->skillManager->AddSKill(2, 3);
    EXPECT_EQ(monster->Defence(), 0);
    hero->skillManager->AddSKill(999, 1);
    EXPECT_TRUE(log.Contains("addskil config null id=999"));
    EXPECT_EQ(hero->skillManager->GetSkill(404), nullptr);
}

TEST_F(SkillTest, SpecialRowsGetTheirOwnSequences) {
    AddSkill(72, {{ESkillType_Damage, ETarget_enemy_random, 80}}, 1);
    AddSkill(118, {{ESkillType_Damage}}, 1);
    AddSkill(127, {{ESkillType_Damage}}, 1);
    AddSkill(5, {{ESkillType_Damage}}, 1);
    EXPECT_NE(std::dynamic_pointer_cast<Skill_huoyu>(Learn(*hero, 72)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Skill_118>(Learn(*hero, 118)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Skill_toudan_127>(Learn(*hero, 127)), nullptr);
    // The casts above would also accept a derived class; typeid demands exactly SkillBase, so an
    // ordinary row must not get a special sequence.
    EXPECT_EQ(typeid(*Learn(*hero, 5)), typeid(SkillBase));
}

TEST_F(SkillTest, ControlStatesStopSkills) {
    for (EBuffType kind : {BuffType_bingdong, BuffType_xuanyun, BuffType_bianyang, BuffType_chanrao}) {
        // The enum value doubles as the row id, which gives each kind a row of its own.
        AddBuff(static_cast<int>(kind), kind, 0, 1);
        hero->buffManager->AddBuff(static_cast<int>(kind), nullptr, 1, true);
        EXPECT_FALSE(hero->skillManager->BCouldUseSkill());
        hero->buffManager->EnmeyRemoveAllBuff();
        EXPECT_TRUE(hero->skillManager->BCouldUseSkill());
    }
}

TEST_F(SkillTest, EffectKindsMatchTheirWorkedValues) {
    AddBuff(19, BuffType_hudun, 0, -1);
    const auto other = Fighter(EUnitType::Hero, 1, 200, 10);
    const SkillPtr heal =
        Learn(*hero, AddSkill(10, {{ESkillType_Heal, ETarget_friend_one, 50}}, 0, ETarget_friend_one).id);
    other->SetHP(100);
    Cast(heal, {other});
    EXPECT_EQ(other->HP(), 145);  // int(90 x 50 x 0.01)

    const SkillPtr shield =
        Learn(*hero, AddSkill(11, {{ESkillType_hudun, ETarget_friend_all, 50, 19}}, 0, ETarget_friend_all).id);
    // The second unit already has 60 points. The cast offers int(90 x 50 x 0.01) = 45, and the
    // larger shield stays: not 45, and not 105.
    other->buffManager->AddHuDun(19, 60);
    Cast(shield, {hero, other});
    EXPECT_EQ(hero->buffManager->GetABuffbyID(19)->currentBuffLayer, 45);
    EXPECT_EQ(other->buffManager->GetABuffbyID(19)->currentBuffLayer, 60);

    const SkillPtr charge =
        Learn(*hero, AddSkill(12, {{ESkillType_chongneng, ETarget_friend_all}}, 0, ETarget_friend_all).id);
    const auto third = Fighter(EUnitType::Hero, 2, 100, 1);
    const auto fourth = Fighter(EUnitType::Hero, 3, 100, 1);
    Cast(charge, {hero, other, third, fourth});
    EXPECT_EQ(third->MP(), 37);  // 150 / 4
    Cast(charge, {});            // nothing to share, and no division by zero
    EXPECT_EQ(third->MP(), 37);

    // Comes last because it leaves the hero at 0 HP. The damage doesn't come from his attack,
    // which would take only 45.
    const SkillPtr bomb =
        Learn(*hero, AddSkill(13, {{ESkillType_zibao, ETarget_enemy_all, 50}}, 0, ETarget_enemy_all).id);
    Cast(bomb, {monster});
    EXPECT_EQ(hero->HP(), 0);
    EXPECT_EQ(monster->HP(), 100);                      // int(200 x 50 x 0.01), no defence, no reactions
    EXPECT_EQ(hero->AIState, EAIState::EAIState_idle);  // no death logic
}

TEST_F(SkillTest, ABuffEntryRollsOnlyWhenItIsNotSure) {
    AddBuff(60, BuffType_Null, 0, 2);
    const SkillPtr sure = Learn(*hero, AddSkill(1, {{ESkillType_adbuff, ETarget_enemy_one, 0, 60, 0, 100}}).id);
    // Notes the first number after seed 9, seeds again and casts. If the same number still comes
    // next, the cast drew nothing.
    BattleFuncion::SetRandomSeed(9);
    const int next = BattleFuncion::GetRandomPCT();
    BattleFuncion::SetRandomSeed(9);
    Cast(sure, {monster});
    EXPECT_EQ(BattleFuncion::GetRandomPCT(), next);
    EXPECT_TRUE(monster->buffManager->BHaveBuffByID(60));
    // 0 % never lands, and its roll is drawn.
    const SkillPtr never = Learn(*hero, AddSkill(2, {{ESkillType_adbuff, ETarget_enemy_one, 0, 60, 0, 0}}).id);
    // The sure cast left buff 60 on the monster, which would spoil the check below.
    monster->buffManager->EnmeyRemoveAllBuff();
    Cast(never, {monster});
    EXPECT_FALSE(monster->buffManager->BHaveBuffByID(60));
}

TEST_F(SkillTest, TheEndCountsCombosAndStopsWithoutATarget) {
    AddBuff(111, BuffType_lianji_sameenemy_adddamage, 10, -1);
    hero->buffManager->AddBuff(111, nullptr, 1, true);
    const SkillPtr strike = Learn(*hero, AddSkill(1, {{ESkillType_Damage}}).id);
    const BuffPtr combo = hero->buffManager->GetABuffbyType(BuffType_lianji_sameenemy_adddamage);
    // The count rises at the end of a cast on the same enemy as before: 0, 1, then 2.
    for (int i = 0; i < 3; ++i) {
        strike->TargetList = {monster};
        strike->OnPlay();
        strike->OnEnd();
    }
    EXPECT_EQ(combo->tempNum, 2);
    // The third hit on the same enemy gains 2 x 10 %.
    EXPECT_EQ(strike->GetDamage(monster, 100, false).Damage, int(120 * 0.01f * 90 + 0.5f));
    strike->TargetList.clear();
    strike->OnPlay();
    strike->OnEnd();
    EXPECT_FALSE(strike->bPlay);
}

TEST_F(SkillTest, ASequencedSkillCanBeCastTwice) {
    AddSkill(118, {{ESkillType_Damage}}, 1);
    const SkillPtr ghost = Learn(*hero, 118);
    // Stands in for a finished first cast. OnPlay has to clear the flag, or the second cast would
    // end before it began.
    ghost->bPlayEnd = true;
    ghost->OnPlay();
    EXPECT_FALSE(ghost->BEnd(0));
}

TEST_F(SkillTest, FireRainFallsOnTheDrawnEnemyFourTimesAndEndsAtItsEighthStep) {
    // The row names one enemy, yet the callback below expects ETarget_enemy_random: the skill
    // draws its target itself for each fireball.
    AddSkill(72, {{ESkillType_Damage, ETarget_enemy_one, 10}}, 1);
    const SkillPtr rain = Learn(*hero, 72);
    const auto mark = Fighter(EUnitType::Monster, 1, 200, 10);
    // The fires become children of this node, which is how the loop sees them burning.
    monster->ModelTrans = Node::Create("m");
    Assets::Provide("BuildResData/ResEffect/EffectPKG/kx_huoyu_effectpkg",
                    std::make_shared<NodeTemplate>(R"(<node name="fire"/>)"));
    int draws = 0;
    Battlelogic::Instance().skillTargets = [&](const BUnitbase&, ETargetType type) {
        EXPECT_EQ(type, ETarget_enemy_random);
        // The first three draws give the monster, the fourth gives nobody.
        return ++draws < 4 ? std::vector<UnitPtr>{monster} : std::vector<UnitPtr>{};
    };
    rain->TargetList = {mark};
    rain->OnPlay();
    std::vector<int> fires;  // frames on which a fire burns over the monster
    // 2.5 seconds at 30 frames each. Eight steps take 2.08 s, or 62.4 frames, so the cast is first
    // over at index 62, the 63rd frame.
    for (int frame = 0; frame < 75; ++frame) {
        Frame();
        rain->Update();
        if (!monster->ModelTrans->LivingChildren().empty()) fires.push_back(frame);
        EXPECT_EQ(rain->BEnd(0), frame >= 62) << frame;  // 8 steps of 0.26 s
    }
    // Three fireballs of int(100 x 0.01 x (10 x 0.01 x 90) + 0.5) fell on the drawn enemy, not on the chosen one;
    // the fourth found nobody, so the cast ends with no target and only stops.
    EXPECT_EQ(monster->HP(), 200 - 3 * 9);
    EXPECT_EQ(mark->HP(), 200);
    // The fires start at 0.52, 0.78 and 1.04 s and overlap, so they make one unbroken stretch of
    // about 31 frames.
    EXPECT_TRUE(rain->TargetList.empty());
    // Each fire burns for half a second: from the first fall, 0.52 s in, to half a second after the third.
    EXPECT_NEAR(static_cast<float>(fires.size()), (1.04f - 0.52f + 0.5f) * 30, 2);
    rain->OnEnd();
    EXPECT_FALSE(rain->bPlay);
    monster->ModelTrans->Destroy();
}

TEST_F(SkillTest, AnArcFliesItsWorkedTimeAndAShotWithNoWayArrivesAtOnce) {
    ParabolaFlight flight;
    // ASSERT, because the loop below relies on a flight that was set up.
    ASSERT_TRUE(flight.Init(Vec2(0, 0), Vec2(580, 0)));
    EXPECT_FLOAT_EQ(flight.time, 1);
    EXPECT_FLOAT_EQ(flight.g, -300);
    int steps = 0;
    while (flight.Advance(Clock::kFixedStep) == ParabolaFlight::Step::Flying) ++steps;
    // The step that arrives isn't counted, hence the tolerance.
    EXPECT_NEAR(static_cast<float>(steps) * Clock::kFixedStep, 1, 0.05f);
    // Start and end share the same x, so there is no arc to fly and Init returns false.
    EXPECT_FALSE(flight.Init(Vec2(40, 0), Vec2(40, 300)));
}

}  // namespace
}  // namespace foothill
