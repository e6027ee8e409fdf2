/*
 * Checks the damage of single hits against values worked out by hand. Hit() asks the attacker's
 * skill for its GetDamage() against the target and hands back the result with amount, kind and
 * attacker. Two tables drive most of the cases, one changing attributes and the other adding one
 * buff at a time. The cases of a table share the same two units, so the loops have to bring these
 * back to a known state around each case. The last test guards the sequence of random numbers
 * instead of an amount.
 */
#include <functional>

#include "battle/skill_base.h"
#include "support/battle_test.h"

namespace foothill {
namespace {

constexpr int kPlainSkill = 1;

class DamageTest : public BattleTest {
protected:
    DamageTest() {
        // The skill's row goes in before the attacker is made, because the attacker is given the
        // skill by its id.
        AddSkill(kPlainSkill, {{ESkillType_Damage}});
        attacker = Fighter(EUnitType::Hero, 0, 100, 100, 50, {kPlainSkill});
        target = Fighter(EUnitType::Monster, 0, 100, 10);
    }

    // pct is the share of the attack that counts, 100 being all of it. With defence false the
    // target's Defence is left out of the sum.
    DamageResult Hit(int pct = 100, bool defence = true) {
        return attacker->skillManager->GetSkill()->GetDamage(target, pct, defence);
    }

    std::shared_ptr<BattleUnit> attacker;
    std::shared_ptr<BattleUnit> target;
};

// Each case: what it sets up, the percentage, whether defence applies, and the damage and kind worked out by hand.
struct HitCase {
    const char* what;
    // Runs after both units have been reset, so a case sets only what differs from a plain hit. P
    // is the attacker and T the target.
    std::function<void(BUnitbase& P, BUnitbase& T)> setUp;
    int pct;
    bool defence;
    int damage;
    // Cases that give no kind expect a normal hit. Being the last field, it can simply be left off
    // in the table.
    EDamageType type = EDamageType::Normal;
};

TEST_F(DamageTest, HitsMatchTheirWorkedValues) {
    // Fractions are cut, not rounded up: the 0.5 is already part of the sum, so 100.5 gives 100. A
    // critical dodge cuts twice, first 100.5 x 1.5 to 150 and then its half to 75.
    const HitCase cases[] = {
        // (0 + 0 + 100) x 0.01 x (1 x 100) + 0.5 = 100.5
        {"plain", [](BUnitbase&, BUnitbase&) {}, 100, true, 100},
        // o = -80 is clamped to -50: 50 x 0.01 x 100 + 0.5
        {"clamped bonus", [](BUnitbase&, BUnitbase& T) { Set(T, EAID_DamageDec_pct, 80); }, 100, true, 50},
        // Renxing 30 against crit 10 takes (30 - 10) / 2 = 10, defence 5 more: 85.5
        {"toughness and defence",
         [](BUnitbase& P, BUnitbase& T) {
             Set(P, EAID_Crit, 10);
             Set(T, EAID_Renxing, 30);
             Set(T, EAID_Defence, 5);
         },
         100, true, 85},
        {"defence ignored by the call", [](BUnitbase&, BUnitbase& T) { Set(T, EAID_Defence, 30); }, 100, false, 100},
        // 1.5 x 40 = 60, + 0.5
        {"percentage of attack", [](BUnitbase& P, BUnitbase&) { Set(P, EAID_Attack, 40); }, 150, true, 60},
        // surplus Hit adds after the clamp: (-50 + 20 + 100) x 1 = 70.5
        {"surplus hit after the clamp",
         [](BUnitbase& P, BUnitbase& T) {
             Set(P, EAID_Hit, 20);
             Set(T, EAID_DamageDec_pct, 90);
         },
         100, true, 70},
        // int(100 x 10 x 0.01) = 10 on top
        {"share of own HP", [](BUnitbase& P, BUnitbase&) { Set(P, EAID_addHPdamage, 10); }, 100, true, 110},
        // crit 100 against toughness 0 always crits: int(100.5 x 1.5) = 150
        {"sure crit",
         [](BUnitbase& P, BUnitbase&) {
             Set(P, EAID_Crit, 100);
             Set(P, EAID_CritDamage, 50);
         },
         100, true, 150, EDamageType::Crit},
        // a dodge halves: 100.5 x 0.5 = 50.25
        {"sure dodge", [](BUnitbase&, BUnitbase& T) { Set(T, EAID_Miss, 100); }, 100, true, 50, EDamageType::Miss},
        // 150 x 0.5 = 75
        {"critical dodge",
         [](BUnitbase& P, BUnitbase& T) {
             Set(P, EAID_Crit, 100);
             Set(P, EAID_CritDamage, 50);
             Set(T, EAID_Miss, 100);
         },
         100, true, 75, EDamageType::CritMiss},
        // slot 18 raises the base part of attack: int(100 x 1.2 + 0.5) = 120
        {"attack percentage", [](BUnitbase& P, BUnitbase&) { Set(P, EAID_AddAttack_pct, 20); }, 100, true, 120},
        // stolen gold halved on top
        {"stolen gold",
         [](BUnitbase& P, BUnitbase& T) {
             // The attacker needs this buff for the target's stolen gold to count. Half of 31 in
             // whole numbers is 15, so the hit does 100 + 15 = 115.
             AddBuff(500, BuffType_jinbidec_add, 0, -1);
             P.buffManager->AddBuff(500, nullptr, 1, true);
             T.StealedGold = 31;
         },
         100, true, 115},
    };
    for (const HitCase& hit : cases) {
        SCOPED_TRACE(hit.what);
        // Clearing the attributes also wipes maximum HP and attack, so these are set again before
        // setUp() runs. Without the clearing, a sure crit or dodge from one case would carry over
        // into the next.
        attacker->baseAtt = {};
        target->baseAtt = {};
        attacker->buffManager->EnmeyRemoveAllBuff();
        Set(*attacker, EAID_MaxHP, 100);
        Set(*attacker, EAID_Attack, 100);
        Set(*target, EAID_MaxHP, 100);
        hit.setUp(*attacker, *target);
        const DamageResult result = Hit(hit.pct, hit.defence);
        EXPECT_EQ(result.Damage, hit.damage);
        EXPECT_EQ(result.Type, hit.type);
        EXPECT_EQ(result.AttackUnit, attacker);
    }
}

// Each case: a buff kind on the caster (or, when marked, the target), its value, and the damage it gives.
struct BonusCase {
    const char* what;
    EBuffType kind;
    int value;
    int damage;
    // The default does nothing but has to be there, since calling an empty std::function throws.
    std::function<void(BUnitbase& P, BUnitbase& T)> setUp = [](BUnitbase&, BUnitbase&) {};
    bool onTarget = false;
};

TEST_F(DamageTest, BuffBonusesMatchTheirWorkedValues) {
    // The plain hit does 100 with an attack of 100, so for the kinds that add damage a value of 20
    // gives 120. Where such a kind's condition does not hold, as for a target at full HP in the
    // second row, the expected damage stays 100.
    const BonusCase cases[] = {
        {"target above half HP", BuffType_targethpmore_adddamage, 20, 120},
        {"target below half HP", BuffType_target_less50hp_adddamage, 20, 100},
        {"self below half HP", BuffType_selfhpless50_adddamage, 30, 130, [](BUnitbase& P, BUnitbase&) { P.SetHP(40); }},
        // the only monster stands in its side's last row
        {"back row", BuffType_beici, 10, 110},
        {"less HP than the target", BuffType_hpmor_adddamage, 25, 125, [](BUnitbase& P, BUnitbase&) { P.SetHP(50); }},
        // no enemy count is known, and 0 is even
        {"even enemies: crit", BuffType_enemy_numoushu_addcrit, 100, 100},
        {"more than two enemies never", BuffType_qianggong, 50, 100},
        {"per friend on a normal attack", BuffType_pugongshanghaiadd, 10, 100},
        {"weaker target", BuffType_attackmore_adddamage, 10, 110},
        {"other profession: crit", BuffType_crit_qitazhiye, 100, 100},
        {"summoned target", BuffType_targetcall_adddamage, 40, 140,
         [](BUnitbase&, BUnitbase& T) { T.BCallUnit = true; }},
        // two living heroes: 1 x 10 x 2
        {"per friend", BuffType_friendnum_adddamage, 10, 120,
         [](BUnitbase&, BUnitbase&) { Fighter(EUnitType::Hero, 1, 100, 1); }},
        // two beneficial buffs on the target take 4
        {"beneficial buffs of the target", BuffType_zengyi_decdamage, 0, 96,
         [](BUnitbase&, BUnitbase& T) {
             AddBuff(600, BuffType_Null, 0, -1).bdebuff = 2;
             T.buffManager->AddBuff(600, nullptr, 1, true);
             T.buffManager->AddBuff(600, nullptr, 1, true);
         },
         true},
        {"ignores defence", BuffType_wushifangyu, 0, 100, [](BUnitbase&, BUnitbase& T) { Set(T, EAID_Defence, 30); }},
    };
    int id = 700;
    for (const BonusCase& bonus : cases) {
        SCOPED_TRACE(bonus.what);
        // Each case gets a row under a new id, from 701 upwards, so no case reuses the row of an
        // earlier one.
        AddBuff(++id, bonus.kind, bonus.value, -1);
        // The situation is prepared before the buff is added, so the hit finds both in place.
        bonus.setUp(*attacker, *target);
        BUnitbase& carrier = bonus.onTarget ? static_cast<BUnitbase&>(*target) : *attacker;
        carrier.buffManager->AddBuff(id, nullptr, 0, true);
        EXPECT_EQ(Hit().Damage, bonus.damage);
        attacker->buffManager->EnmeyRemoveAllBuff();
        target->buffManager->EnmeyRemoveAllBuff();
        // These undo what single cases change: the attacker's HP, the mark of a summoned target
        // and the target's Defence. Otherwise an attacker left at 40 HP, for example, would still
        // count as weakened in the cases after it.
        attacker->SetHP(100);
        target->BCallUnit = false;
        Set(*target, EAID_Defence, 0);
        // The attacker and the target were created first and hold the first two places, so this
        // drops the extra hero of the "per friend" case. If it stayed, it would count as a friend
        // in later cases.
        Battlelogic::Instance().UnitList.resize(2);
    }
}

TEST_F(DamageTest, ACritWithNoRoomDrawsNoRoll) {
    // Toughness 20 cancels crit 20 completely, so there is no chance left to roll for.
    Set(*attacker, EAID_Crit, 20);
    Set(*target, EAID_Renxing, 20);
    // Notes the first roll after seed 3, then seeds again and hits. If the hit drew any roll, the
    // next one would come from further along the sequence. An extra draw would shift all later
    // rolls of a seeded battle.
    BattleFuncion::SetRandomSeed(3);
    const int expected = BattleFuncion::GetRandomPCT();
    BattleFuncion::SetRandomSeed(3);
    Hit();
    EXPECT_EQ(BattleFuncion::GetRandomPCT(), expected);
}

}  // namespace
}  // namespace foothill
