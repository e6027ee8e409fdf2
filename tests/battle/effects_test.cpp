/*
 * Checks the small effects around a fight: the shaking view, the cooldown label, icons flying to
 * the item grid and the capture chance. Each effect runs on a few nodes made by hand and is
 * stepped by frames or seconds, so the expected values follow from elapsed time. Tests that lend
 * Battlelogic a HUD take it back before destroying the nodes, because that instance is shared.
 */
#include <cmath>

#include "battle/battle_effects.h"
#include "support/battle_test.h"
#include "widgets/label_widget.h"

namespace foothill {
namespace {

using EffectsTest = BattleTest;

TEST_F(EffectsTest, AShakeFadesToTheOriginAndSwitchesItselfOff) {
    Node& view = Node::Create("info");
    UIShakeMono& shake = view.Add<UIShakeMono>();
    shake.Shake(0.5f);
    // The largest offset over eight frames is kept, since a single frame may happen to lie close
    // to the origin.
    float largest = 0;
    for (int frame = 0; frame < 8; ++frame) {
        Frame();
        largest = std::max({largest, std::abs(view.Position().x), std::abs(view.Position().y)});
    }
    EXPECT_GT(largest, 0) << "it moved";
    Frame();  // past 0.25 s: at most half the amplitude of 3
    EXPECT_LE(std::abs(view.Position().x), 1.5f);
    EXPECT_LE(std::abs(view.Position().y), 1.5f);
    // Seventeen frames have now run, 0.567 s, which is past the 0.5 s asked for.
    Frame(8);
    EXPECT_EQ(view.Position(), Vec2(0));
    EXPECT_FALSE(shake.IsEnabled());
    view.Destroy();
}

TEST_F(EffectsTest, ADeathShakesTheBattleViewOnlyWhenTheHudIsThere) {
    Battlelogic& battle = Battlelogic::Instance();
    battle.ShakeEffect(0.5f, 7);  // no HUD: nothing to shake, nothing fails
    Node& hud = Node::Create("BattleUI");
    UIShakeMono& shake = Node::Create("info", hud).Add<UIShakeMono>();
    // Switched off first, so that finding it enabled later proves ShakeEffect did it.
    shake.SetEnabled(false);
    battle.transform = hud;
    battle.ShakeEffect(0.5f, 7);
    EXPECT_TRUE(shake.IsEnabled());
    EXPECT_EQ(shake.shakex, 7);
    EXPECT_EQ(shake.shakey, 7);
    EXPECT_FLOAT_EQ(shake.maxtime, 0.5f);
    battle.transform = nullptr;
    hud.Destroy();
}

TEST_F(EffectsTest, ACooldownShowsWholeSecondsRoundedUpFromATenth) {
    Node& owner = Node::Create("cd");
    owner.Add<LabelWidget>();
    SkillCDLabelMono& cd = owner.Add<SkillCDLabelMono>();
    const LabelWidget& label = owner.Get<LabelWidget>();
    // The cases fit rounding up after a tenth is taken off: 2.05 gives 1.95 and shows 2, 0.12
    // gives 0.02 and shows 1, and about 0.047 falls below zero and shows nothing.
    struct Case {
        float left;
        const char* shown;
    };
    // Each is read after one frame of 1/30 s.
    for (const Case& test : {Case{2.05f + 1 / 30.0f, "2"}, Case{0.12f + 1 / 30.0f, "1"}, Case{0.08f, ""}}) {
        cd.CDTime = test.left;
        Frame();
        EXPECT_EQ(label.Text(), test.shown) << test.left;
    }
    EXPECT_TRUE(cd.IsInCD()) << "under a tenth left shows nothing but still counts";
    // Three frames take 0.1 s, more than the 0.047 s left over from the last case.
    Frame(3);
    EXPECT_FALSE(cd.IsInCD());
    owner.Destroy();
}

TEST_F(EffectsTest, AFlyingIconBurstsOutRestsAndLandsOnItsGridSlot) {
    Battlelogic& battle = Battlelogic::Instance();
    Node& hud = Node::Create("BattleUI");
    Node& items = Node::Create("info2", hud);
    // The landing point adds up the nested offsets: (100, -300) + (10, 20) + (80, 0) = (190,
    // -280), slot "1" of the grid.
    items.SetPosition({100, -300});
    Node& grid = Node::Create("itemGrid", items);
    grid.SetPosition({10, 20});
    Node::Create("0", grid);
    Node::Create("1", grid).SetPosition({80, 0});
    battle.transform = hud;

    Node& parent = Node::Create("fly", hud);
    Node& icon = Node::Create("moping", parent);
    // This icon is the pattern for the copies. It stays in the parent, so two launches make three
    // children and the first copy sits at index 1.
    icon.Hide();
    BattleGoldFlyManager& manager = hud.Add<BattleGoldFlyManager>();
    manager.mopingitem = icon;
    manager.parent = parent;
    ASSERT_EQ(BattleGoldFlyManager::Instance().Pointer(), &manager);
    manager.Addmoping({0, 0}, 2);
    ASSERT_EQ(parent.ChildCount(), 3);
    const Ref<Node> flying = parent.Children()[1];
    Frame(2);
    ASSERT_TRUE(flying);
    const Ref<GlodFlyMono> fly = flying->TryGet<GlodFlyMono>();
    ASSERT_TRUE(fly);
    EXPECT_EQ(fly->End2pos, Vec2(190, -280));
    // The first stop lies within 60 of the launch point, here the origin.
    EXPECT_LE(glm::length(fly->End1Pos), 60.0f);
    Seconds(1);
    EXPECT_TRUE(flying) << "it rests a second at its first stop";
    Seconds(1.5f);
    EXPECT_FALSE(flying) << "it lands and goes";
    battle.transform = nullptr;
    const int before = parent.ChildCount();
    manager.Addmoping({0, 0}, 2);
    EXPECT_EQ(parent.ChildCount(), before) << "without the battle HUD nothing is launched";
    hud.Destroy();
}

TEST_F(EffectsTest, TheCaptureChanceFallsWithHp) {
    // The results fit 99 times the lost share, cut to a whole number: at 0.5 that is 49.5, so 49;
    // at 0.995 it is 0.495, so 0.
    const std::pair<float, int> cases[] = {{1.0f, 0}, {0.5f, 49}, {0.0f, 99}, {0.995f, 0}, {0.25f, 74}};
    for (const auto& [hp, pct] : cases) EXPECT_EQ(Battlelogic::GetZhuaPuPct(hp), pct) << hp;
}

}  // namespace
}  // namespace foothill
