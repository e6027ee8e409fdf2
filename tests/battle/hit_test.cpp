#include "battle/skill_base.h"
#include "support/battle_test.h"

namespace foothill {
namespace {

class HitTest : public BattleTest {
protected:
    static DamageResult From(const UnitPtr& attacker, int damage, EDamageType type = EDamageType::Normal) {
        DamageResult hit;
        hit.Type = type;
        hit.Damage = damage;
        hit.AttackUnit = attacker;
        return hit;
    }

    std::shared_ptr<BattleUnit> hero = Fighter(EUnitType::Hero, 0, 200, 100);
    std::shared_ptr<BattleUnit> monster = Fighter(EUnitType::Monster, 0, 200, 40);
};

TEST_F(HitTest, HPAndMPAreMaskedAndBounded) {
    const auto fresh = BattleUnit::Make(kHeroRow, 3, 77, EUnitType::Hero);
    EXPECT_EQ(fresh->HP(), -10);
    EXPECT_TRUE(fresh->BDie());
    fresh->SetHP(250);
    EXPECT_EQ(fresh->hp, 260);
    // A unit without attributes reads empty bars rather than dividing by zero.
    EXPECT_EQ(fresh->GetHPSliderValue(), 0);
    EXPECT_EQ(fresh->GetMPSliderValue(), 0);

    hero->SetHP(150);
    hero->IncHp(-30, nullptr, true, "");
    EXPECT_EQ(hero->HP(), 180);
    hero->IncHp(500, nullptr, true, "");
    EXPECT_EQ(hero->HP(), 200);
    hero->IncMP(250, nullptr);
    EXPECT_EQ(hero->MP(), 100);
    hero->DecMp(130);
    EXPECT_EQ(hero->MP(), 0);
}

TEST_F(HitTest, AttackAndMaxHpShareSlotEighteen) {
    Set(*hero, EAID_Attack, 100);
    hero->addAtt[static_cast<int>(EAID_Attack)] = 5;
    Set(*hero, EAID_AddAttack_pct, 20);
    Set(*hero, EAID_AddAttack_num, 3);
    EXPECT_EQ(hero->Attack(), 5 + 120 + 3);
    EXPECT_EQ(hero->MaxHp(), 220);
    // 100 HP with +5 % is 104: 1.05 in single precision is just below.
    Set(*hero, EAID_AddAttack_pct, 0);
    Set(*hero, EAID_MaxHP, 100);
    Set(*hero, EAID_AddHp_pct, 5);
    EXPECT_EQ(hero->MaxHp(), 104);
}

TEST_F(HitTest, TheTimelineReachesTheActionLine) {
    hero->tagx = 200;
    EXPECT_FLOAT_EQ(hero->GetMiniTime(1), 0.5f);
    EXPECT_FLOAT_EQ(hero->GetMiniTime(0.1f), 0.1f);
    hero->TagMove(0.5f);
    EXPECT_TRUE(hero->BAction());
    // A unit at the line with no speed needs no time, rather than a division by zero.
    Set(*monster, EAID_Speed, 0);
    monster->tagx = 250;
    EXPECT_EQ(monster->GetMiniTime(1), 0);
}

TEST_F(HitTest, AShieldAlwaysLetsOnePointThrough) {
    AddBuff(19, BuffType_hudun, 0, -1);
    struct Case {
        int points;
        int damage;
        int lost;
        int left;  // 0: the shield is gone
    };
    for (const Case shield : {Case{30, 50, 20, 0}, Case{30, 30, 1, 0}, Case{30, 10, 1, 20}}) {
        hero->SetHP(200);
        hero->buffManager->AddHuDun(19, shield.points);
        hero->DecHp(From(monster, shield.damage), true, "");
        EXPECT_EQ(hero->HP(), 200 - shield.lost);
        const BuffPtr left = hero->buffManager->GetABuffbyType(BuffType_hudun);
        EXPECT_EQ(left ? left->currentBuffLayer : 0, shield.left);
        hero->buffManager->EnmeyRemoveAllBuff();
    }
}

TEST_F(HitTest, LostHPTurnsIntoRageEvenOnAKillingBlow) {
    hero->SetHP(20);
    hero->DecHp(From(monster, 50), true, "");
    // int(20 / 200 x 150)
    EXPECT_EQ(hero->MP(), 15);
    EXPECT_EQ(hero->AIState, EAIState::EAIState_die);
    EXPECT_EQ(hero->dieTime, 1);
    EXPECT_EQ(hero->AttackDieUnit.lock(), monster);
}

TEST_F(HitTest, AUnitWithoutMaximumHPGainsNoRage) {
    const auto bare = Fighter(EUnitType::Monster, 1, 0, 10);
    bare->baseAtt[static_cast<int>(EAID_MaxMP)] = 100;
    bare->SetHP(50);
    bare->DecHp(From(hero, 20), true, "");
    EXPECT_EQ(bare->MP(), 0);
    EXPECT_EQ(bare->HP(), 30);
}

TEST_F(HitTest, RebirthWaitsThenHeals) {
    Set(*hero, EAID_MaxHP, 500);
    AddBuff(144, BuffType_chongsheng, 30, -1);
    hero->buffManager->AddBuff(144, nullptr, 0, true);
    hero->DecHp(From(monster, 400), true, "");
    EXPECT_EQ(hero->HP(), 1);
    EXPECT_TRUE(hero->brelife);
    hero->DecHp(From(monster, 400), true, "");  // no damage while the rebirth is pending
    EXPECT_EQ(hero->HP(), 1);
    Seconds(0.3f);
    EXPECT_EQ(hero->HP(), 151);
    EXPECT_FALSE(hero->brelife);
    EXPECT_EQ(hero->AIState, EAIState::EAIState_idle);
    EXPECT_FALSE(hero->buffManager->BHaveBuffType(BuffType_chongsheng));
}

TEST_F(HitTest, DodgesAndHitsSetOffTheirReactions) {
    AddBuff(51, BuffType_fanji, 0, -1);
    AddBuff(133, BuffType_fanshang, 50, -1);
    hero->buffManager->AddBuff(51, nullptr, 0, true);
    hero->buffManager->AddBuff(133, nullptr, 0, true);
    // A dodge: the counter strikes back with the dodger's attack, and the reflection takes int(10 x 0.01 x 50),
    // which is 4 in single precision where 10 x 50 x 0.01 would give 5.
    hero->DecHp(From(monster, 10, EDamageType::Miss), true, "");
    EXPECT_EQ(monster->HP(), 200 - 100 - 4);
    // A direct hit is reflected in part; a derived hit is not.
    monster->SetHP(200);
    hero->DecHp(From(monster, 40), false, "");
    EXPECT_EQ(monster->HP(), 200);
    hero->DecHp(From(monster, 40), true, "");
    EXPECT_EQ(monster->HP(), 200 - 19);
}

TEST_F(HitTest, BleedingAndCurseRepeatPartsOfEveryDirectHit) {
    AddBuff(11, BuffType_liuxue, 0, 3).bdebuff = 1;
    AddBuff(14, BuffType_zuzhou, 0, 3).bdebuff = 1;
    hero->buffManager->AddBuff(11, nullptr, 1, true);
    hero->DecHp(From(monster, 100), true, "");
    // 100 and int(100 x 0.15)
    EXPECT_EQ(hero->HP(), 200 - 100 - 15);
    hero->buffManager->EnmeyRemoveAllBuff();
    hero->SetHP(200);
    hero->buffManager->AddBuff(14, nullptr, 1, true);
    hero->DecHp(From(monster, 4), true, "");
    // int(4 x 0.2) is 0, which does nothing
    EXPECT_EQ(hero->HP(), 196);
}

TEST_F(HitTest, KillsRewardTheKillerAndDeathsReachTheSide) {
    AddBuff(117, BuffType_kill_addnuqi, 30, -1);
    AddBuff(123, BuffType_die_addfriendHp, 10, -1);
    AddBuff(151, BuffType_die_addfriend_buff, 0, -1, 117);
    monster->buffManager->AddBuff(117, nullptr, 0, true);
    const auto friendOf = Fighter(EUnitType::Hero, 1, 300, 10);
    friendOf->SetHP(100);
    hero->buffManager->AddBuff(123, nullptr, 0, true);
    // With no friends to draw from, the friend's buff is skipped and the death goes on.
    hero->buffManager->AddBuff(151, nullptr, 0, true);
    hero->DecHp(From(monster, 500), true, "");
    EXPECT_EQ(monster->MP(), 30);
    // int(200 x 0.01 x 10)
    EXPECT_EQ(friendOf->HP(), 120);
    EXPECT_EQ(hero->AIState, EAIState::EAIState_die);
    EXPECT_FALSE(friendOf->buffManager->BHaveBuffType(BuffType_kill_addnuqi));
}

TEST_F(HitTest, TheActingUnitDiesOnlyWhenTheControllerSaysSo) {
    Battlelogic::Instance().ActionUnit = hero;
    hero->AIState = EAIState::EAIState_AI_playskill;
    Set(*monster, EAID_fantan, 100);
    monster->DecHp(From(hero, 300), true, "");
    // the reflection kills the attacker, which stays in its state
    EXPECT_TRUE(hero->BDie());
    EXPECT_EQ(hero->AIState, EAIState::EAIState_AI_playskill);
}

}  // namespace
}  // namespace foothill
