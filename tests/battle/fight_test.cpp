/*
 * Plays whole battles through FightDriver and checks how they end: the same seed gives the same
 * result, sequenced skills and projectiles run to completion, and random teams always produce a
 * winner. The fixture first fills the skill and buff tables with rows that name each other by id.
 * A fight then seeds BattleFuncion, builds a driver around a callback that advances one frame,
 * adds its fighters and calls Play. Random teams come from a second generator, local to the fight
 * and given the same seed. After Play the tests read the result, the driver's cast counts and the
 * Battlelogic and BulletManager singletons.
 */
#include <algorithm>

#include "battle/bullet_manager.h"
#include "battle/skill_base.h"
#include "battle/support/fight_driver.h"
#include "support/battle_test.h"

namespace foothill {
namespace {

// Every kind of buff, so that random fighters can carry any of them.
constexpr EBuffType kEveryBuffKind[] = {BuffType_Null,
                                        BuffType_Attribute,
                                        BuffType_enemyhp_dec,
                                        BuffType_big_zuzou,
                                        BuffType_bianyang,
                                        BuffType_liuxue,
                                        BuffType_bingdong,
                                        BuffType_zuzhou,
                                        BuffType_xuanyun,
                                        BuffType_ranshao,
                                        BuffType_zhongdu,
                                        BuffType_hudun,
                                        BuffType_chanrao,
                                        BuffType_playskill_addhudun,
                                        BuffType_die_addOtherHeroHP,
                                        BuffType_hp_less_addDamage,
                                        BuffType_zhongdu_up1,
                                        BuffType_jinzhongzhao,
                                        BuffType_normalskill_addBuff,
                                        BuffType_fanji,
                                        BuffType_qiequ,
                                        BuffType_jinbidec_add,
                                        BuffType_box_xingyu,
                                        BuffType_beici,
                                        BuffType_buff_adddamage,
                                        BuffType_buff_adddcd,
                                        BuffType_kill_addbuff,
                                        BuffType_shouren_addbuff,
                                        BuffType_lang_adddamage,
                                        BuffType_playskill_pct_addunit,
                                        BuffType_die_friend_addhp,
                                        BuffType_lianji_sameenemy_adddamage,
                                        BuffType_zhandoukaishi_addbuff,
                                        BuffType_wushifangyu,
                                        BuffType_yinfazhongdu,
                                        BuffType_attack_addtarget_pctbuff,
                                        BuffType_frienddie_addbuff,
                                        BuffType_kill_addnuqi,
                                        BuffType_crit_addbuff,
                                        BuffType_normalattack_pctaddbuff,
                                        BuffType_targethpmore_adddamage,
                                        BuffType_selfhpless50_adddamage,
                                        BuffType_selfhpless_adddamagepct,
                                        BuffType_die_addfriendHp,
                                        BuffType_attack_steal_att,
                                        BuffType_action_addselfHP,
                                        BuffType_kill_addself_randombuff,
                                        BuffType_crit_qitazhiye,
                                        BuffType_crit_addnuqi,
                                        BuffType_expadd,
                                        BuffType_mianyi,
                                        BuffType_yinfaranshao,
                                        BuffType_jianyixiaoguo50,
                                        BuffType_fanshang,
                                        BuffType_qianggong,
                                        BuffType_hpmor_adddamage,
                                        BuffType_zengyi_decdamage,
                                        BuffType_zengyi_qiequ,
                                        BuffType_zhaojia_damage,
                                        BuffType_adddebuff_addback,
                                        BuffType_kuloubingdie_addhp,
                                        BuffType_pugongshanghaiadd,
                                        BuffType_kill_addhudun,
                                        BuffType_actionend_30hp_jiqu,
                                        BuffType_chongsheng,
                                        BuffType_shouciattack_addbuff,
                                        BuffType_target_yichang_addbuff,
                                        BuffType_die_callunit,
                                        BuffType_attackself_addbuff,
                                        BuffType_normalattack_addbuff,
                                        BuffType_bingdong_re_damage,
                                        BuffType_die_addfriend_buff,
                                        BuffType_kill_addhp,
                                        BuffType_profession_same_dec50,
                                        BuffType_actiontimes_addbuff,
                                        BuffType_die_nuqifenxiang,
                                        BuffType_die_addenemydebuff,
                                        BuffType_battlestart_addnvqi,
                                        BuffType_crit_addnvqi,
                                        BuffType_crit_addhp,
                                        BuffType_attackmore_adddamage,
                                        BuffType_enemy_numoushu_addcrit,
                                        BuffType_less30hp_addhp,
                                        BuffType_target_less50hp_adddamage,
                                        BuffType_battleend_addgoldpct,
                                        BuffType_targetcall_adddamage,
                                        BuffType_friendnum_adddamage,
                                        BuffType_enemynum_addcrit,
                                        BuffType_actionend_addnuqi,
                                        BuffType_damage_addnuqi,
                                        BuffType_target_more50hp_adddamage,
                                        BuffType_change_callunit,
                                        BuffType_addfriend_att,
                                        BuffType_huaxing_callunit,
                                        BuffType_baoliu_mp,
                                        BuffType_damage_addatt,
                                        BuffType_normal_addCritpct,
                                        BuffType_random_leiji};

// Kinds that stop a unit's skills: given only for a round or two, never for good.
constexpr EBuffType kControls[] = {BuffType_bianyang, BuffType_bingdong, BuffType_xuanyun, BuffType_chanrao};

constexpr int kPlainAttack = 1;
// Shares id 10 with kFirstActive on purpose of the range: the heal is the first of the ids 10 to
// 25 that a random fighter may draw, so AddRows must define a skill for each id in between.
constexpr int kHeal = 10;
constexpr int kFirstActive = 10;
constexpr int kLastActive = 25;
// Ids 72, 118 and 127 select special skill classes when a unit learns them, so these three can't
// be renumbered freely like the plain rows.
constexpr int kFireRain = 72;
constexpr int kGhostStrike = 118;
constexpr int kBombs = 127;
// Trigger rows start one above this, at 301, and take one id per entry of kEveryBuffKind. That
// keeps them clear of the fixed buff ids, the highest of which is 144.
constexpr int kFirstTriggerBuff = 300;
// A buff id. Skills and buffs are numbered separately, so skill 19 in AddRows has nothing to do
// with this row.
constexpr int kShield = 19;
constexpr int kRebirth = 144;

// Gives each test the full set of rows, plus the helpers that turn a seed into two teams and play
// them.
class FightTest : public BattleTest {
protected:
    // GoogleTest builds a new fixture for every test, so the rows are added again before each test
    // body runs.
    FightTest() {
        AddRows();
        Battlelogic::Instance().TimeScale = 4;
    }

    // Within a skill entry the third value is usually a percentage of the caster's attack, the
    // fourth a buff id and the sixth a chance in percent. Skills 11, 18, 20 and 24 name buffs that
    // are added further down, so the whole function must run before any skill is cast.
    static void AddRows() {
        // AddSkill returns a reference to the stored row, so the flag is set in the table itself.
        // This is the one row marked as normal.
        AddSkill(kPlainAttack, {{ESkillType_Damage}}).bnormal = 1;
        // A caster with attack 50 heals 50 x 80 x 0.01 = 40 HP.
        AddSkill(kHeal, {{ESkillType_Heal, ETarget_friend_one, 80}}, 0, ETarget_friend_one);
        // Two entries in one skill: damage at 60 percent of attack to all enemies, then a 50
        // percent chance of buff 29, the zhongdu row below.
        AddSkill(11, {{ESkillType_Damage, ETarget_enemy_all, 60}, {ESkillType_adbuff, ETarget_enemy_all, 0, 29, 0, 50}},
                 0, ETarget_enemy_all);
        AddSkill(12, {{ESkillType_damageAndHeal, ETarget_enemy_one, 120}});
        AddSkill(13, {{ESkillType_Healminhpfirend, ETarget_friend_one, 100}}, 0, ETarget_friend_one);
        // Here the third value is a unit row and not a percentage. Both sides draw from the same
        // skills, so a monster that casts this names the hero row too.
        AddSkill(14, {{ESkillType_callunit, ETarget_self, FightDriver::kHeroRow, 1}}, 0, ETarget_self);
        AddSkill(15, {{ESkillType_attacktargethpless_addattack}});
        AddSkill(16, {{ESkillType_remove_debuff, ETarget_friend_all}}, 0, ETarget_friend_all);
        AddSkill(17, {{ESkillType_chongneng, ETarget_friend_all}}, 0, ETarget_friend_all);
        AddSkill(18, {{ESkillType_hudun, ETarget_friend_all, 50, kShield}}, 0, ETarget_friend_all);
        AddSkill(19, {{ESkillType_wushifangyu, ETarget_enemy_one, 130}});
        // Buffs 40 and 41 sit in separate entries with 30 percent each, so one cast may land both,
        // one or neither.
        AddSkill(20, {{ESkillType_yichangbuff},
                      {ESkillType_adbuff, ETarget_enemy_one, 0, 40, 0, 30},
                      {ESkillType_adbuff, ETarget_enemy_one, 0, 41, 0, 30}});
        AddSkill(21, {{ESkillType_zhansh, ETarget_enemy_all}}, 0, ETarget_enemy_all);
        AddSkill(22, {{ESkillType_zibao, ETarget_enemy_all, 100}}, 0, ETarget_enemy_all);
        AddSkill(23, {{ESkillType_qingchuyichang, ETarget_friend_all}}, 0, ETarget_friend_all);
        AddSkill(24, {{ESkillType_zisha_addbuff, ETarget_friend_all, 0, 91}}, 0, ETarget_friend_all);
        AddSkill(25, {{ESkillType_mapbuff}, {ESkillType_bian}, {ESkillType_Damage, ETarget_enemy_one, 90}});
        AddSkill(kFireRain, {{ESkillType_Damage, ETarget_enemy_random, 80}}, 1, ETarget_enemy_one);
        AddSkill(kGhostStrike, {{ESkillType_Damage, ETarget_enemy_one, 90}}, 1, ETarget_enemy_one);
        AddSkill(kBombs, {{ESkillType_Damage, ETarget_enemy_all, 70}}, 1, ETarget_enemy_all);

        // The harmful states that skills and deaths hand out.
        for (auto [id, kind, time] : {std::tuple{14, BuffType_zuzhou, 2},
                                      {29, BuffType_zhongdu, 2},
                                      {39, BuffType_bingdong, 1},
                                      {89, BuffType_xuanyun, 1},
                                      {66, BuffType_ranshao, 2},
                                      {61, BuffType_liuxue, 2},
                                      {40, BuffType_bianyang, 1},
                                      {41, BuffType_chanrao, 1}}) {
            // The row must stay a reference: with a copy, the two flags below would never reach
            // the table. Rows 39, 89, 40 and 41 are the kinds in kControls and get a time of 1,
            // the others 2.
            BuffConfig& row = AddBuff(id, kind, 0, time);
            row.bdebuff = 1;
            row.bshow = 2;
        }
        // Eight attribute rows, one for each slot from 1 to 8: row 93, for example, works on slot
        // 93 - 90 = 3. Skill 24 and the trigger rows refer to 91, 92 and 93, so the numbering must
        // hold.
        for (int id = 91; id <= 98; ++id) {
            AddAttributeBuff(id, static_cast<EAttID>(id - 90), 10, false, 3).bdebuff = 2;
        }
        // A time of -1 makes the row permanent; a shield goes when its points are used up, not
        // when rounds run out.
        AddBuff(kShield, BuffType_hudun, 0, -1);
        // The 30 is a percentage of maximum HP: a unit with a maximum of 500 gets 150 back.
        AddBuff(kRebirth, BuffType_chongsheng, 30, -1);
        // The id is raised before it is used, so the kind at index 0 gets row 301. PlaySeed
        // repeats this sum when it picks a passive, and the two must change together.
        int id = kFirstTriggerBuff;
        for (EBuffType kind : kEveryBuffKind) TriggerRow(++id, kind);
    }

    // A permanent row of one kind, its values pointing at rows that exist.
    static void TriggerRow(int id, EBuffType kind) {
        // Decides the duration on the next line: BuffType_bingdong gets a time of 1,
        // BuffType_fanji gets -1.
        const bool control = std::ranges::find(kControls, kind) != std::end(kControls);
        // 20 and 91 are the defaults. Row 91 already exists at this point, so a kind that reads a
        // buff id there finds a real row. The switch replaces values for kinds that need something
        // else.
        BuffConfig& row = AddBuff(id, kind, 20, control ? 1 : -1, 91);
        switch (kind) {
            case BuffType_normalskill_addBuff:
                row.value1 = 50;
                row.value2 = 29;
                break;
            case BuffType_buff_adddamage:
                // This value is a buff kind, not the id of a row.
                row.value2 = static_cast<int>(BuffType_zhongdu);
                break;
            case BuffType_lang_adddamage:
            // Both kinds name a unit row here, where the default 91 would be a buff id.
            case BuffType_die_callunit:
                row.value2 = FightDriver::kHeroRow;
                break;
            // Needs both sorts of reference: an attribute buff row in value1 and a unit row in
            // value2.
            case BuffType_frienddie_addbuff:
                row.value1 = 92;
                row.value2 = FightDriver::kHeroRow;
                break;
            case BuffType_kuloubingdie_addhp:
                row.value2 = FightDriver::kHeroRow;
                break;
            case BuffType_crit_addbuff:
                // Takes its buff id from value1, where the default 20 is not a row that AddRows
                // defines.
                row.value1 = 93;
                break;
            case BuffType_mianyi:
                row.value1 = 13;
                row.value2 = 15;
                row.value3 = 17;
                break;
            case BuffType_kill_addhudun:
                row.value1 = 50;
                row.value2 = kShield;
                break;
            case BuffType_attackself_addbuff:
                row.value1 = 29;
                break;
            case BuffType_damage_addatt:
                row.value1 = 3;
                row.value2 = 2;
                break;
            case BuffType_hudun:
                row.time = -1;
                break;
            // The remaining kinds keep the defaults, so a kind newly added to kEveryBuffKind needs
            // a case only if 20 and 91 don't suit it.
            default:
                break;
        }
    }

    // A fight that a seed decides: team sizes, attributes, skills and passive buffs.
    static std::vector<FighterPlan> RandomTeams(MersenneTwister& draw) {
        // Every draw moves the shared generator on, so the order of the rolls is part of what a
        // seed means. Adding, removing or swapping one gives every seed a different fight.
        std::vector<FighterPlan> plans;
        // Both ends are included: roll(1, 5) takes a remainder of 0 to 4 and adds 1. high must not
        // be below low, or the divisor could reach zero.
        const auto roll = [&](int low, int high) { return low + static_cast<int>(draw.rand() % (high - low + 1)); };
        for (EUnitType side : {EUnitType::Hero, EUnitType::Monster}) {
            // At least one fighter per side, so no fight starts already decided.
            const int count = roll(1, 5);
            for (int i = 0; i < count; ++i) {
                FighterPlan plan;
                plan.side = side;
                plan.hp = roll(80, 400);
                plan.attack = roll(10, 60);
                plan.speed = roll(20, 90);
                // Everyone knows the plain attack, so a fighter that draws no active skill can
                // still act.
                plan.skills = {kPlainAttack};
                const int actives = roll(0, 2);
                for (int s = 0; s < actives; ++s) {
                    // Each sequenced skill comes up about one time in four. The last quarter is
                    // shared by the sixteen ids from 10 to 25, about 1 in 64 each, and only then
                    // is a second number drawn. Picks are independent, so a fighter can hold the
                    // same skill twice.
                    const int pick = roll(0, 3);
                    plan.skills.push_back(pick == 0   ? kFireRain
                                          : pick == 1 ? kGhostStrike
                                          : pick == 2 ? kBombs
                                                      : roll(kFirstActive, kLastActive));
                }
                if (roll(0, 3) == 0) plan.projectile = "testshot_modelpkg";
                // Each of the eight slots is filled with a chance of one in four, so a fighter has
                // two extra attributes on average. The amount is drawn only for a slot that is
                // filled.
                for (EAttID slot : {EAID_Crit, EAID_Miss, EAID_Hit, EAID_Defence, EAID_Renxing, EAID_xixue, EAID_fantan,
                                    EAID_HealADD_pct}) {
                    if (roll(0, 3) == 0) plan.attributes.push_back({slot, roll(1, 30)});
                }
                plans.push_back(plan);
            }
        }
        return plans;
    }

    // Two generators start from the same seed: the global one decides what happens in the fight,
    // the local one decides who takes part. Rolls made in battle therefore can't disturb the
    // choice of teams.
    FightResult PlaySeed(int seed) {
        BattleFuncion::SetRandomSeed(seed);
        MersenneTwister draw(static_cast<std::uint32_t>(seed));
        FightDriver driver([this] { Frame(); });
        // RandomTeams runs once, before the loop starts, so all team draws come before the first
        // passive draw. The returned vector lives until the loop ends.
        for (const FighterPlan& plan : RandomTeams(draw)) {
            const auto unit = driver.Add(plan);
            // Zero, one or two passives. The same kind may be drawn twice.
            const int passives = static_cast<int>(draw.rand() % 3);
            for (int p = 0; p < passives; ++p) {
                const int kind = static_cast<int>(draw.rand() % std::size(kEveryBuffKind));
                // The + 1 matches the numbering in AddRows: index 0 is row 301.
                unit->buffManager->AddBuff(kFirstTriggerBuff + 1 + kind, nullptr, 1, true);
            }
        }
        return driver.Play();
    }
};

TEST_F(FightTest, ASeededFightOfPlainAttacksEndsTheSameWayEachTime) {
    const auto play = [this] {
        // Seeding inside the lambda is what makes the runs comparable; otherwise the second fight
        // would carry on from where the first left the generator.
        BattleFuncion::SetRandomSeed(11);
        FightDriver driver([this] { Frame(); });
        // Fields left out of the braces keep the defaults of FighterPlan, and those given must
        // follow its declaration order.
        driver.Add({.side = EUnitType::Hero, .hp = 300, .attack = 50, .speed = 60, .skills = {kPlainAttack}});
        driver.Add({.side = EUnitType::Hero, .hp = 200, .attack = 30, .speed = 40, .skills = {kPlainAttack}});
        driver.Add({.side = EUnitType::Monster, .hp = 250, .attack = 40, .speed = 50, .skills = {kPlainAttack}});
        const FightResult result = driver.Play();
        std::vector<int> hp;
        // Final HP in list order, so comparing the two vectors also catches a difference in the
        // number of units.
        for (const UnitPtr& unit : Battlelogic::Instance().UnitList) hp.push_back(unit->HP());
        return std::pair{result, hp};
    };
    const auto [first, hpFirst] = play();
    const auto [second, hpSecond] = play();
    // These three checks make sure that a real fight took place. Two fights that both stopped at
    // once would also compare equal.
    EXPECT_FALSE(first.stuck);
    EXPECT_EQ(first.winner, Battlelogic::kHeroesWon);
    EXPECT_GT(first.rounds, 0);
    EXPECT_EQ(first.turns, second.turns);
    EXPECT_EQ(hpFirst, hpSecond);
}

TEST_F(FightTest, SequencedSkillsShieldsAndProjectilesPlayToTheEnd) {
    BattleFuncion::SetRandomSeed(5);
    FightDriver driver([this] { Frame(); });
    // One hero faces five monsters with 400 HP each. His 2000 HP, with the rebirth buff on top,
    // are there to keep him alive long enough to cast all five skills.
    const auto caster = driver.Add({.side = EUnitType::Hero,
                                    .hp = 2000,
                                    .attack = 60,
                                    .speed = 90,
                                    .skills = {kPlainAttack, kFireRain, kGhostStrike, kBombs, 18},
                                    .projectile = "testshot_modelpkg"});
    caster->buffManager->AddBuff(kRebirth, nullptr, 1, true);
    for (int i = 0; i < 5; ++i)
        driver.Add({.side = EUnitType::Monster, .hp = 400, .attack = 20, .skills = {kPlainAttack}});
    // Full MP before every other turn sends the caster through its special skills.
    int turn = 0;
    // Set before Play so that it applies from the first turn. The left side of && is tested first,
    // so turn counts only the caster's own turns and his MP is filled on the second, fourth, sixth
    // and so on. turn is captured by reference and keeps its count between calls.
    driver.beforeTurn = [&](BUnitbase& actor) {
        if (&actor == caster.get() && ++turn % 2 == 0) actor.SetMP(actor.MaxMP());
    };
    const FightResult result = driver.Play();
    EXPECT_FALSE(result.stuck);
    EXPECT_EQ(result.winner, Battlelogic::kHeroesWon);
    // The streamed id tells which skill was never cast.
    for (int skill : {kPlainAttack, kFireRain, kGhostStrike, kBombs, 18}) EXPECT_GT(driver.casts[skill], 0) << skill;
    // The plain attack flew as projectiles, and every shot came down.
    const std::vector<Ref<Node>>& shots = BulletManager::Instance().ObjList;
    // This would also hold for an empty list; the next check rules that out by asking for at least
    // one shot that flew.
    EXPECT_TRUE(std::ranges::none_of(shots, [](const Ref<Node>& shot) { return shot->IsActive(); }));
    EXPECT_TRUE(std::ranges::any_of(shots, [](const Ref<Node>& shot) {
        // Not every node need carry a ParabolaMono, so the result is tested before its fields are
        // read.
        const Ref<ParabolaMono> flight = shot->TryGet<ParabolaMono>();
        return flight && flight->bend && flight->flight.dTime > 0;
    }));
}

TEST_F(FightTest, AThousandRandomFightsEndWithNothingCaught) {
    int heroes = 0;
    int monsters = 0;
    for (int seed = 1; seed <= 1000; ++seed) {
        // Adds the seed to any failure message, which is enough to play that one fight again
        // through PlaySeed.
        SCOPED_TRACE(seed);
        const FightResult result = PlaySeed(seed);
        // ASSERT stops at the first stuck fight instead of going on through the remaining seeds.
        ASSERT_FALSE(result.stuck) << result.turns << " turns " << result.skippedTurns << " skipped " << result.rounds
                                   << " rounds " << Battlelogic::Instance().UnitList.size() << " units";
        // The count below takes any winner other than the heroes as the monsters, so a fight
        // without a winner has to be ruled out first.
        ASSERT_NE(result.winner, Battlelogic::kNoSide);
        (result.winner == Battlelogic::kHeroesWon ? heroes : monsters) += 1;
        // Comes after the checks because the message above reads UnitList, and before the next
        // seed so that it starts from a cleared battle.
        Battlelogic::Instance().ClearBattle();
    }
    // Both sides win some: the fights are real ones.
    EXPECT_GT(heroes, 50);
    // With 1000 fights each side needs at least 51 wins, a low bar that still fails if one side
    // almost never wins.
    EXPECT_GT(monsters, 50);
}

}  // namespace
}  // namespace foothill
