/*
 * Checks three sprite animators: a portrait that dresses a hero and moves its hands with the idle
 * sheet, a prefix animation that gathers its frames by name, and a numbered animation over a given
 * range. Tests build small node trees from markup, run frames, and read the sprite names and
 * positions that result. The portrait takes its look from a hero record and the loaded tables, so
 * the tables are loaded before Init.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/player/hero_data.h"
#include "units/hero_ani_mono.h"
#include "units/hero_sprite_animation.h"
#include "units/normall_sprite_ani.h"
#include "units_test.h"

namespace foothill {
namespace {

class SpriteAnimatorsTest : public UnitsTest {
protected:
    // An empty path stands for the node itself, as the numbered animation tests use it.
    static std::string Shown(const Node& node, std::string_view path) { return node.Get<Sprite>(path).SpriteName(); }
};

// Every sprite starts as "xx", so a part that Init leaves alone can be told from one it has
// dressed.
constexpr std::string_view kPortrait = R"(
<node name="hero">
  <HeroAniMono/>
  <node name="model"><Sprite src="xx"/></node>
  <node name="h_l"><Sprite src="xx"/><node name="w"><Sprite src="xx"/></node></node>
  <node name="h_r"><Sprite src="xx"/><node name="w"><Sprite src="xx"/></node></node>
</node>)";

TEST_F(SpriteAnimatorsTest, APortraitHoldsItsGearAndBobsItsHandsWithTheIdleSheet) {
    LoadTables();
    Node& hero = Build(kPortrait);
    HeroAniMono& portrait = hero.Get<HeroAniMono>();
    portrait.Init(nullptr);
    EXPECT_EQ(Shown(hero, "model"), "xx") << "no record leaves the portrait as it was";

    HeroData knight;
    knight.ID = 1;
    knight.AniBaseID = 1;
    // Gear goes in the main hand alone, so the right hand shows the grip and the weapon while the
    // left shows a bare hand with its weapon node hidden.
    knight.EquipIDS[gear_slot::kMainHand] = 101;
    portrait.Init(&knight);
    EXPECT_EQ(Shown(hero, "model"), "knight-Idle-Sheet_0");
    EXPECT_EQ(hero.Get<Sprite>("model").Size(), hero.Get<Sprite>("model").NominalSize() * 2.0F);
    EXPECT_EQ(Shown(hero, "h_l"), "Hands_1");
    EXPECT_FALSE(hero.Child("h_l/w").IsActive());
    EXPECT_EQ(Shown(hero, "h_r"), "Hands_2");
    EXPECT_EQ(Shown(hero, "h_r/w"), "staff_1");
    EXPECT_TRUE(hero.Child("h_r/w").IsActive());
    EXPECT_EQ(hero.Child("h_r/w").Position(), Vec2(-4, 12));
    EXPECT_EQ(hero.Child("h_l").Position(), Vec2(19, 18));
    EXPECT_EQ(hero.Child("h_r").Position(), Vec2(-21, 22));

    // Six frames make one step of the sheet, and both hands drop by 1 with it. Eighteen more make
    // three further steps, which brings the index from 1 round to 0.
    Frame(6);
    EXPECT_EQ(Shown(hero, "model"), "knight-Idle-Sheet_1");
    EXPECT_EQ(hero.Child("h_l").Position(), Vec2(19, 17));
    EXPECT_EQ(hero.Child("h_r").Position(), Vec2(-21, 21));
    Frame(18);
    EXPECT_EQ(portrait.CIndex, 0) << "four frames, then round again";
}

TEST_F(SpriteAnimatorsTest, OffHandGearHidesTheGripOfSomeKindsAndIsTurnedRound) {
    LoadTables();
    Node& hero = Build(kPortrait);
    HeroData knight;
    knight.ID = 1;
    knight.AniBaseID = 1;
    // The same item as in the main hand test, now on the left: its x offset changes from -4 to 4
    // and its scale is mirrored.
    knight.EquipIDS[gear_slot::kOffHand] = 101;
    hero.Get<HeroAniMono>().Init(&knight);
    EXPECT_EQ(Shown(hero, "h_l"), "Hands_3");
    EXPECT_EQ(hero.Child("h_l/w").Position(), Vec2(4, 12));
    EXPECT_EQ(hero.Child("h_l/w").Scale().x, -1);
}

constexpr std::string_view kStack = R"(
<node name="figure">
  <HeroSpriteAnimation bodyPrefix="spr_dig_strip13_" fps="30" loop="0"/>
  <node name="body"><Sprite src="spr_dig_strip13_0"/></node>
</node>)";

TEST_F(SpriteAnimatorsTest, FramesAreOrderedByNumberAndTheCallbacksRunOnlyWithoutLoop) {
    Node& figure = Build(kStack);
    HeroSpriteAnimation& animation = figure.Get<HeroSpriteAnimation>();
    // The names are read after one frame has let the animation gather them.
    Frame();
    ASSERT_EQ(animation.frames(), 12);
    // Names are kept without the prefix and sorted as numbers. Sorted as text, "10" and "11" would
    // come before "2" and index 2 would hold "10".
    EXPECT_EQ(animation.mSpriteNames[2], "2");
    EXPECT_EQ(animation.mSpriteNames[10], "10");
    std::vector<int> ex_at;
    int ends = 0;
    animation.ExAction = [&] { ex_at.push_back(animation.mIndex); };
    animation.EndAction = [&] { ++ends; };
    // Twelve frames at 30 per second last 0.4 s, and the run is long enough to finish them: one
    // extra callback at index 7, one at the end, then playing stops.
    Frame(40);
    EXPECT_EQ(ex_at, std::vector<int>{7});
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(animation.isPlaying());

    // Restarts the finished animation with looping on; the counts from the first pass must stay as
    // they are.
    animation.ResetToBeginning();
    animation.loop(true);
    Frame(40);
    EXPECT_EQ(ex_at.size(), 1U);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(animation.isPlaying());
}

// "Hands_1" is a sprite of its own beside the frames "Hands_10" and on: it shares the prefix but is no frame.
TEST_F(SpriteAnimatorsTest, ASpriteWithNoNumberAfterThePrefixIsNoFrame) {
    Node& figure = Build(R"(
<node name="figure">
  <HeroSpriteAnimation bodyPrefix="Hands_1" fps="30"/>
  <node name="body"><Sprite src="Hands_10"/></node>
</node>)");
    Frame();
    const std::vector<std::string>& frames = figure.Get<HeroSpriteAnimation>().mSpriteNames;
    ASSERT_FALSE(frames.empty());
    // The bare "Hands_1" would leave an empty string once its prefix is cut, while "Hands_10"
    // leaves "0".
    EXPECT_EQ(std::ranges::count(frames, std::string()), 0);
    EXPECT_EQ(frames.front(), "0");
}

TEST_F(SpriteAnimatorsTest, ANumberedAnimationBlanksItsSpriteAfterTheLastFrame) {
    Node& node = Build(R"(<node name="fx"><Sprite src="Hands_1"/><NormallSpriteAni looptype="1" time="0.1"/></node>)");
    NormallSpriteAni& animation = node.Get<NormallSpriteAni>();
    // The prefix comes from the sprite's own name with the number dropped, and Init then supplies
    // the range of numbers to play.
    EXPECT_EQ(animation.Model, "Hands_");
    animation.Init(1, 2);
    Frame(3);
    EXPECT_EQ(Shown(node, ""), "Hands_2");
    Frame(3);
    EXPECT_EQ(Shown(node, ""), "");

    // Without looptype the same six frames show 1, then 2, then 1 again in place of a blank.
    Node& looping = Build(R"(<node name="fx"><Sprite src="Hands_1"/><NormallSpriteAni time="0.1"/></node>)");
    looping.Get<NormallSpriteAni>().Init(1, 2);
    Frame(6);
    EXPECT_EQ(Shown(looping, ""), "Hands_1") << "looping goes back to the first frame";
}

TEST_F(SpriteAnimatorsTest, ASpriteWithoutANameGivesNoPrefix) {
    Node& node = Build(R"(<node name="fx"><Sprite/><NormallSpriteAni/></node>)");
    EXPECT_EQ(node.Get<NormallSpriteAni>().Model, "");
    // A one-character name is kept whole as the prefix, and a missing time attribute leaves 0.5.
    Node& single = Build(R"(<node name="fx"><Sprite src="x"/><NormallSpriteAni/></node>)");
    EXPECT_EQ(single.Get<NormallSpriteAni>().Model, "x");
    EXPECT_EQ(single.Get<NormallSpriteAni>().SpriteAniTime, 0.5F);
}

}  // namespace
}  // namespace foothill
