/*
 * Follows buffs from being added, through their rounds, to their end, and watches HP, attributes
 * and the buff list of the carrier. It takes two steps to get one: the fixture's AddBuff() or
 * AddAttributeBuff() puts a row with kind or attribute, value and time under an id, and the
 * manager's AddBuff() then gives that id to a unit, with a giver and a level. The row has to exist
 * first, or the manager logs the id and returns null. UpdateRound() moves rounds on by hand; real
 * frames matter only for the visible effects.
 */
#include "engine/assets/assets.h"
#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"
#include "support/battle_test.h"

namespace foothill {
namespace {

class BuffTest : public BattleTest {
protected:
    // The last number is the attack. Poison and burn take their strength from the giver's attack,
    // so the hero's 3 is where the first poison sum starts.
    std::shared_ptr<BattleUnit> hero = Fighter(EUnitType::Hero, 0, 200, 3);
    std::shared_ptr<BattleUnit> monster = Fighter(EUnitType::Monster, 0, 200, 40);
};

TEST_F(BuffTest, RoundsCountDownAndTheLastRoundStillTicks) {
    // A negative time means the buff lasts for good, and it is stored as -1 whatever the number
    // was, so -5 reads back as -1.
    AddBuff(1, BuffType_Null, 0, -5);
    AddBuff(2, BuffType_zhongdu, 0, 2);
    const BuffPtr permanent = monster->buffManager->AddBuff(1, nullptr, 1, true);
    EXPECT_EQ(permanent->BuffLayer, -1);
    // A giver with attack 3 poisons for 3 / 2 = 1 a round.
    monster->buffManager->AddBuff(2, hero, 1, true);
    monster->buffManager->UpdateRound();
    EXPECT_EQ(monster->HP(), 199);
    // This is the poison's last round. It still takes its 1 HP before the buff goes, so a time of
    // 2 gives two ticks and 200 HP ends at 198.
    monster->buffManager->UpdateRound();
    EXPECT_EQ(monster->HP(), 198);
    EXPECT_FALSE(monster->buffManager->BHaveBuffByID(2));
    EXPECT_TRUE(monster->buffManager->BHaveBuffByID(1));
    // Time 0 never counts down.
    AddBuff(3, BuffType_Null, 0, 0);
    monster->buffManager->AddBuff(3, nullptr, 1, true);
    for (int i = 0; i < 5; ++i) monster->buffManager->UpdateRound();
    EXPECT_TRUE(monster->buffManager->BHaveBuffByID(3));
}

TEST_F(BuffTest, OverTimeDamageIsHalvedAgainAndNeverBelowOne) {
    AddBuff(2, BuffType_zhongdu, 0, 5);
    AddBuff(16, BuffType_ranshao, 0, 5);
    AddBuff(132, BuffType_jianyixiaoguo50, 0, -1);
    AddBuff(30, BuffType_zhongdu_up1, 0, -1);
    // One line of the table: the giver's attack, whether the carrier holds the halving buff 132,
    // whether the giver holds the poison-raising buff 30, which buff ticks, and the HP lost in one
    // round.
    struct Case {
        int giverAttack;
        bool halved;
        bool doubled;
        int buff;
        int damage;
    };
    // A tick is half the giver's attack in whole numbers, 40 / 2 = 20. The halving buff on the
    // carrier makes it 40 / 4 = 10, and the raised poison is 40 x 2 / 2 = 40.
    const Case cases[] = {
        {3, false, false, 2, 1},  // 3 / 2
        {3, true, false, 2, 1},   // 3 / 4 is 0, at least 1
        {40, false, false, 16, 20}, {40, true, false, 16, 10},
        {40, false, true, 2, 40},   // the giver's poison counts its attack twice
        {40, false, true, 16, 20},  // but not its burn
    };
    for (const Case& tick : cases) {
        Set(*hero, EAID_Attack, tick.giverAttack);
        // Both units have to be cleared for each case. The halving and raising buffs have time -1
        // and would otherwise stay and change the cases that follow.
        monster->buffManager->EnmeyRemoveAllBuff();
        hero->buffManager->EnmeyRemoveAllBuff();
        monster->SetHP(200);
        if (tick.halved) monster->buffManager->AddBuff(132, nullptr, 1, true);
        if (tick.doubled) hero->buffManager->AddBuff(30, nullptr, 1, true);
        monster->buffManager->AddBuff(tick.buff, hero, 1, true);
        monster->buffManager->UpdateRound();
        EXPECT_EQ(200 - monster->HP(), tick.damage) << tick.giverAttack << " " << tick.halved << " " << tick.doubled;
    }
}

TEST_F(BuffTest, PriorityDecidesBetweenStackingAndRefreshing) {
    AddAttributeBuff(5, EAID_Defence, 4, false, 3);
    AddAttributeBuff(6, EAID_Defence, 4, false, 3).priority = 1;
    monster->buffManager->AddBuff(5, nullptr, 1, true);
    // The second copy of row 5 adds its own 4, so Defence is 4 + 4 = 8.
    monster->buffManager->AddBuff(5, nullptr, 1, true);
    EXPECT_EQ(monster->Defence(), 8);
    const BuffPtr first = monster->buffManager->AddBuff(6, hero, 1, true);
    monster->buffManager->UpdateRound();
    EXPECT_EQ(first->currentBuffLayer, 2);
    // Row 6 has priority 1, so adding it again renews the buff that is there: its rounds go from 2
    // back to 3, while its giver and its level stay those of the first call. Its 4 counts once, so
    // Defence is 8 + 4 = 12 and not 16.
    const BuffPtr again = monster->buffManager->AddBuff(6, nullptr, 2, true);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->currentBuffLayer, 3);
    EXPECT_EQ(again->addunit.lock(), hero);
    EXPECT_EQ(again->Level, 1);
    EXPECT_EQ(monster->Defence(), 12);
}

TEST_F(BuffTest, PercentBuffsScaleTheBasePartOnly) {
    AddAttributeBuff(7, EAID_Attack, 50, true);
    Set(*monster, EAID_Attack, 41);
    // The raise is kept in addAtt, apart from the base value 41, and loses its fraction: 20.5
    // becomes 20.
    monster->buffManager->AddBuff(7, nullptr, 1, true);
    // int(41 x 50 x 0.01)
    EXPECT_EQ(monster->addAtt[static_cast<int>(EAID_Attack)], 20);
}

TEST_F(BuffTest, ABuffEndsOnceEvenWhenItsEndKillsTheCarrier) {
    AddAttributeBuff(8, EAID_Defence, 6, false, 1);
    BuffConfig& curse = AddAttributeBuff(14, EAID_Defence, 5, false, 1);
    curse.buff_type = BuffType_zuzhou;
    AddBuff(9, BuffType_big_zuzou, 0, -1);
    hero->buffManager->AddBuff(9, nullptr, 1, true);
    monster->buffManager->AddBuff(14, hero, 1, true);
    EXPECT_EQ(monster->Defence(), 5);
    monster->SetHP(10);  // below a tenth: the curse's end executes the carrier, whose death ends the curse again
    monster->buffManager->UpdateRound();
    EXPECT_TRUE(monster->BDie());
    // The curse gave 5 Defence and its end is reached twice, once from the round and once from the
    // death. A result of 0 shows that the 5 was taken back once; twice would give -5.
    EXPECT_EQ(monster->Defence(), 0);
    const BuffPtr lone = monster->buffManager->buffList.empty() ? nullptr : monster->buffManager->buffList.front();
    EXPECT_EQ(lone, nullptr);
}

TEST_F(BuffTest, NewBuffsCanBeRefused) {
    AddBuff(130, BuffType_mianyi, 17, -1);
    AddBuff(131, BuffType_mianyi, 0, -1);
    AddBuff(35, BuffType_jinzhongzhao, 0, -1);
    AddBuff(2, BuffType_zhongdu, 0, 3);
    AddBuff(11, BuffType_liuxue, 0, 3);
    AddBuff(20, BuffType_Null, 0, 3);
    // The value of this kind of buff selects what it refuses: row 130 with its 17 turns the poison
    // away. A refused buff comes back as null, so callers must be ready for that.
    monster->buffManager->AddBuff(130, nullptr, 1, true);
    EXPECT_EQ(monster->buffManager->AddBuff(2, hero, 1, true), nullptr);
    EXPECT_TRUE(log.Contains("m_HudTextComponent not create"));
    // A zero value refuses kind 0.
    monster->buffManager->AddBuff(131, nullptr, 1, true);
    EXPECT_EQ(monster->buffManager->AddBuff(20, hero, 1, true), nullptr);
    hero->buffManager->AddBuff(35, nullptr, 1, true);
    EXPECT_EQ(hero->buffManager->AddBuff(11, monster, 1, true), nullptr);
    EXPECT_EQ(hero->buffManager->AddBuff(404, monster, 1, true), nullptr);
    EXPECT_TRUE(log.Contains("id=404"));
    // The hero does not hold the buff that made the monster refuse row 20, so here the refusal
    // comes from its death.
    hero->SetHP(0);
    EXPECT_EQ(hero->buffManager->AddBuff(20, monster, 1, true), nullptr);
}

TEST_F(BuffTest, HarmfulBuffsBounceBackOnce) {
    AddBuff(139, BuffType_adddebuff_addback, 0, -1);
    AddBuff(2, BuffType_zhongdu, 0, 3).bdebuff = 1;
    // Both units return harmful buffs to the giver. The poison stays on the monster and a copy
    // goes back to the hero, whose own buff must not return it again, or the two would pass it to
    // and fro without end.
    monster->buffManager->AddBuff(139, nullptr, 1, true);
    hero->buffManager->AddBuff(139, nullptr, 1, true);
    monster->buffManager->AddBuff(2, hero, 1, true);
    EXPECT_EQ(monster->buffManager->GetBuffbyType(BuffType_zhongdu).size(), 1u);
    EXPECT_EQ(hero->buffManager->GetBuffbyType(BuffType_zhongdu).size(), 1u);
}

TEST_F(BuffTest, ShieldsTakeTheLargerPointsAndMissingRowsAddNothing) {
    AddBuff(19, BuffType_hudun, 0, -1);
    // The points of a shield are kept in currentBuffLayer. The weaker second shield changes
    // nothing: the result is 45, not 30 and not 75.
    monster->buffManager->AddHuDun(19, 45);
    monster->buffManager->AddHuDun(19, 30);
    EXPECT_EQ(monster->buffManager->GetABuffbyID(19)->currentBuffLayer, 45);
    EXPECT_EQ(monster->buffManager->AddHuDun(77, 30), nullptr);
    EXPECT_TRUE(log.Contains("id=77"));
    EXPECT_EQ(monster->buffManager->buffList.size(), 1u);
}

TEST_F(BuffTest, RemovalsEndWhatTheyName) {
    AddAttributeBuff(1, EAID_Defence, 3, false, 2).bdebuff = 1;
    AddAttributeBuff(2, EAID_Defence, 3, false, -1).bdebuff = 2;
    AddAttributeBuff(3, EAID_Defence, 3, false, 2);
    // Three times 3 makes Defence 9. RemovcDeBuff() ends row 1, whose bdebuff is 1, and leaves 6.
    // RemoveCDBuff() ends row 3, which counts down, and leaves 3. Row 2 is permanent and stays,
    // and it is the one that GetZYNum() counts.
    for (int id : {1, 2, 3}) monster->buffManager->AddBuff(id, nullptr, 1, true);
    monster->buffManager->RemovcDeBuff();
    EXPECT_EQ(monster->Defence(), 6);
    monster->buffManager->RemoveCDBuff();
    EXPECT_EQ(monster->Defence(), 3);
    EXPECT_EQ(monster->buffManager->GetZYNum(), 1);
    // Dropping everything at once leaves the attribute changes behind.
    monster->buffManager->EnmeyRemoveAllBuff();
    EXPECT_EQ(monster->Defence(), 3);
}

// The effect arrives a frame after the buff starts; by then the buff or the carrier's figure may be gone.
TEST_F(BuffTest, ABuffsEffectShowsWhileItLastsAndNeverAfter) {
    // The template is stored under its full resource path, while the buff row names only the last
    // part of it.
    Assets::Provide("BuildResData/ResEffect/EffectPKG/testglow_effectpkg",
                    std::make_shared<NodeTemplate>(R"(<node name="glow"/>)"));
    AddBuff(40, BuffType_Null, 0, 3).effect_res = "testglow_effectpkg";
    // Gives -1 for a unit without a figure, so that a missing figure cannot pass for one that
    // shows no effects.
    const auto shown = [](const BUnitbase& unit) {
        return unit.ModelTrans ? static_cast<int>(unit.ModelTrans->LivingChildren().size()) : -1;
    };
    hero->ModelTrans = Node::Create("hero");

    const BuffPtr lasting = hero->buffManager->AddBuff(40, nullptr, 1, true);
    Frame(2);
    EXPECT_EQ(shown(*hero), 1);
    lasting->RemoveBuffLogic();
    Frame();
    EXPECT_EQ(shown(*hero), 0) << "the effect goes with the buff";

    const BuffPtr brief = hero->buffManager->AddBuff(40, nullptr, 1, true);
    brief->RemoveBuffLogic();
    Frame(2);
    EXPECT_EQ(shown(*hero), 0) << "an effect that arrives after its buff ended shows nothing";

    // This reference turns false once its node is gone, which is how the check below sees that
    // ReleaseUnit() took the figure away.
    const Ref<Node> figure = hero->ModelTrans;
    hero->buffManager->AddBuff(40, nullptr, 1, true);
    hero->ReleaseUnit(false);
    Frame(2);
    EXPECT_FALSE(figure);
    EXPECT_FALSE(Scene::Find("glow")) << "nor does one that arrives after the carrier's figure went";
    // The buff outlives the figure here, so code that receives a late effect cannot tell from the
    // buff alone whether there is still something to attach it to.
    EXPECT_TRUE(hero->buffManager->BHaveBuffByID(40));
}

}  // namespace
}  // namespace foothill
