/*
 * Builds a small battle view from markup, puts units on it and reads back what became of their
 * nodes: position, health bar, timeline marker, buff icons and the sidestep of a dodge. The
 * fixture points Battlelogic at the view before a unit is made, and Shown then enters the unit in
 * the UnitList and calls its Instance. Tests drive the unit through calls such as DecHp or
 * BuffChangeEvent and run frames where a movement needs time. The closing contract test looks at
 * numbers alone, HP and attack, for fighters of both sides.
 */
#include <gmock/gmock.h>

#include "core/resource_manager.h"
#include "screens/battle/battle_ui.h"
#include "screens/battle/qiyue_ui.h"
#include "support/battle_test.h"
#include "ui/framework/framework_components.h"
#include "widgets/label_widget.h"
#include "widgets/progress_bar.h"
#include "widgets/sprite.h"
#include "widgets/widget_components.h"

namespace foothill {
namespace {

// The id after this one is taken as well: it is the same fighter on the bare model.
constexpr int kShownRow = 9101;
// This name keys the provided template, the second row's modelbase and the CreateResource call, so
// the three have to agree.
constexpr char kBareModel[] = "bare_modelpkg";

// Units shown on a bare battle view: slots, the units' layer, the timeline and a row for their buffs.
class DisplayTest : public BattleTest {
protected:
    Ref<Node> root;

    DisplayTest() {
        // Registered ahead of the markup below, which names widgets such as Sprite, Label and
        // Grid.
        RegisterWidgetComponents();
        RegisterFrameworkComponents();
        HeroConfig fighter;
        fighter.id = kShownRow;
        fighter.model = "bt_knight";
        fighter.modelbase = "bt_knight_modelpkg";
        Tables().Table<HeroConfig>().Data.push_back(fighter);
        // The table holds its own copy of the first row, so the same object can be altered and
        // pushed again.
        fighter.id = kShownRow + 1;
        fighter.modelbase = kBareModel;
        Tables().Table<HeroConfig>().Data.push_back(fighter);
        // A model with a sprite and nothing more. It has no node for a hit point, which the test
        // of the missing point relies on.
        Assets::Provide(std::string("BuildResData/ResModel/ModelPKG/") + kBareModel,
                        std::make_shared<NodeTemplate>(
                            R"(<node name="bare"><Panel/><node name="model"><Sprite src="x"/></node></node>)"));
        // Names matter here: slot "2" is the index the tests pass to Shown, and the one buff row
        // is called "1", the UID that Shown gives its unit.
        root = Build(R"(<node name="BattleUI">
            <node name="info"><node name="unitpos"/>
              <node name="pos"><node name="2" at="-100 50"/></node><node name="pose"><node name="0" at="120 40"/></node></node>
            <node name="top"><node name="bar"><node name="unit" active="0">
              <node name="model"><Sprite src="x"/><node name="e"><Sprite src="x"/></node></node></node></node></node>
            <node name="info2"><node name="ScrollView"><node name="Grid"><node name="1">
              <node name="Grid"><Grid cell="30 30"/></node>
              <node name="buffitem"><Sprite src="x"/><node name="Label"><Label/></node></node></node></node></node></node>
          </node>)");
        Battlelogic::Instance().transform = root;
        for (const char* model : {"bt_knight_modelpkg", "unitbase_modelpkg", "unitbossbase_modelpkg", kBareModel})
            ResourceManager::Instance().CreateResource(model);
        Frame(2);
    }
    ~DisplayTest() override { root->Destroy(); }

    // Whatever number Make is given, the unit ends up with UID 1, so a test shows one unit at a
    // time. The boss flag and the hit points are set before Instance, so they already hold when
    // the nodes are made.
    std::shared_ptr<BattleUnit> Shown(int row, int index, bool boss = false) {
        static int uid = 0;
        auto unit = BattleUnit::Make(row, index, ++uid, EUnitType::Hero);
        unit->UID = 1;
        unit->bBoss = boss;
        Set(*unit, EAID_MaxHP, 100);
        unit->SetHP(100);
        Battlelogic::Instance().UnitList.push_back(unit);
        unit->Instance();
        return unit;
    }
    // Gives one "name:label" entry per icon: a node named 40 whose label reads 3 becomes "40:3",
    // and an empty label leaves "40:".
    std::vector<std::string> Icons(const BUnitbase& unit) const {
        std::vector<std::string> labels;
        for (const Ref<Node>& icon : unit.buffGrid->LivingChildren())
            labels.push_back(icon->Name() + ":" + icon->Get<LabelWidget>("Label").Text());
        return labels;
    }
};

TEST_F(DisplayTest, ABossStandsFifteenLeftOfItsSlotAndComesBackThere) {
    const auto boss = Shown(kShownRow, 2, true);
    ASSERT_TRUE(boss->ModelTrans);
    // The slot lies at (-100, 50); fifteen to the left is -115, with the height unchanged.
    EXPECT_EQ(boss->ModelTrans->Position(), Vec2(-115, 50));
    EXPECT_EQ(boss->startPosition, Vec2(-115, 50));
    EXPECT_TRUE(boss->BarTrans && boss->BarTrans->Find("hp"));
    EXPECT_EQ(boss->TagTrans->Position(), Vec2(BUnitbase::kTimelineStart, 0));
    EXPECT_EQ(boss->TagSprite->SpriteName(), "bt_knight0");
    EXPECT_FLOAT_EQ(boss->HpBar->Value(), 1.0f);
    // The way back must end at the shifted start, not at the bare slot's -100.
    boss->MoveToStartPosition();
    Frame(5);
    EXPECT_EQ(boss->ModelTrans->Position(), Vec2(-115, 50));
}

TEST_F(DisplayTest, WithoutAHitPointTheShotStartsFromTheModelAndTheLackIsLogged) {
    const auto unit = Shown(kShownRow + 1, 2);
    EXPECT_FALSE(unit->Point_tou_trans);
    EXPECT_TRUE(log.Contains("Point_tou_trans==null   heroid" + std::to_string(kShownRow + 1)));
    const Ref<Node> shoot = unit->GetPointShoot();
    // A node is still handed out when the model has no hit point, and its position is the fixed
    // offset kShootFromHit.
    ASSERT_TRUE(shoot);
    EXPECT_EQ(shoot->Position(), BattleUnit::kShootFromHit);
}

TEST_F(DisplayTest, BuffIconsShowRoundsLeftAndOneIconForEachBuff) {
    // Buff 40 lasts 3 rounds and buff 41 has -1, which shows as an icon without a number.
    for (BuffConfig* row : {&AddBuff(40, BuffType_Attribute, 5, 3), &AddBuff(41, BuffType_Attribute, 5, -1)})
        row->bshow = 2;
    const auto unit = Shown(kShownRow, 2);
    ASSERT_TRUE(unit->buffGrid);
    unit->buffManager->AddBuff(40, unit, 1, false);
    const BuffPtr permanent = unit->buffManager->AddBuff(41, unit, 1, false);
    unit->buffManager->AddBuff(40, unit, 1, false);
    unit->BuffChangeEvent();
    // Buff 40 was added twice and keeps two icons, so equal buffs are not merged. The order of the
    // icons is left open.
    EXPECT_THAT(Icons(*unit), testing::UnorderedElementsAre("40:3", "40:3", "41:"));
    unit->buffManager->RemoveBuff(permanent);
    unit->BuffChangeEvent();
    Frame();
    EXPECT_THAT(Icons(*unit), testing::UnorderedElementsAre("40:3", "40:3"));
}

TEST_F(DisplayTest, ADodgerStepsBackAlongTheHudCurveAndReturns) {
    // The curve climbs to 1 at its middle and falls back to 0, so one run carries the figure out
    // and home again. The 40 is applied to the left, hence the negative x below.
    const Ref<Node> hud = Build(R"(<node name="BattleUI"><node name="misstween">
        <TweenPosition from="0 0" to="40 0" duration="0.3" curve="0:0 0.5:1 1:0" enabled="0"/></node></node>)");
    const auto hero = Shown(kShownRow, 2);
    const auto foe = Fighter(EUnitType::Monster, 0, 100, 10);
    DamageResult dodged;
    dodged.Type = EDamageType::Miss;
    dodged.Damage = 5;
    dodged.AttackUnit = foe;
    const Node& figure = hero->ModelTrans->Child("model");

    // Without the HUD's curve the dodge still counts, but nobody moves.
    hero->DecHp(dodged, true, "");
    Frame(3);
    EXPECT_EQ(figure.Position(), Vec2(0));

    BattleUI::Instance().transform = hud;
    // The second round shows that a finished dodge can be started afresh from the resting place.
    for (int dodge = 0; dodge < 2; ++dodge) {
        hero->DecHp(dodged, true, "");
        Frame(3);  // half of 0.2 s: the top of the curve
        EXPECT_LT(figure.Position().x, -35) << dodge;
        // Seven frames make 0.233 s: past the 0.2 s of the step, yet short of the 0.3 s written in
        // the markup, which therefore does not set the pace.
        Frame(4);
        EXPECT_EQ(figure.Position(), Vec2(0)) << dodge;
    }
    // The shared BattleUI outlives this test, so it lets go of the node before the node is
    // destroyed.
    BattleUI::Instance().transform = nullptr;
    hud->Destroy();
}

TEST_F(DisplayTest, TheContractCostsEveryLivingFighterAThirdOfItsHpButNeverItsLastPoint) {
    // The loss is a flat 30 for these fighters, not a share of what is left: 100 keeps 70, while
    // 30 and 20 stop at 1. A fighter at 0 stays there.
    const std::pair<int, int> cases[] = {{100, 70}, {30, 1}, {20, 1}, {0, 0}};
    std::vector<std::shared_ptr<BattleUnit>> units;
    for (const auto& [hp, left] : cases) {
        // Sides alternate, so heroes and monsters are both shown to pay.
        units.push_back(Fighter(units.size() % 2 ? EUnitType::Monster : EUnitType::Hero, 0, 100, 40));
        units.back()->SetHP(hp);
    }
    QiyueUI::Instance().qiYue();
    for (std::size_t i = 0; i < units.size(); ++i) {
        EXPECT_EQ(units[i]->HP(), cases[i].second) << i;
        // The living gain 10 attack, 40 to 50; the one at 0 HP gains nothing.
        EXPECT_EQ(units[i]->Attack(), cases[i].first > 0 ? 50 : 40) << i;
    }
}

}  // namespace
}  // namespace foothill
