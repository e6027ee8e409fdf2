/*
 * Checks the short messages that float over the game: rising toasts, level toasts, town tips that
 * stay in place and the single hero line. All are shown on the tip panel PopWordUI, which has to
 * arrive before anything can appear, so most tests call Open() and step a frame first. The
 * singleton carries a depth counter from toast to toast and from test to test, so the fixture sets
 * it to a known start.
 */
#include "ui/framework/pop_word_ui.h"

#include <gtest/gtest.h>

#include "framework_registry.h"
#include "framework_test.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

class PopWordUITest : public FrameworkTest {
protected:
    PopWordUITest() {
        UseFrameworkRegistry();
        // The expected depths below are counted from this 10, and the counter would otherwise go
        // on from the previous test.
        pop.depth = 10;
    }

    // The toasts on the panel, the templates and the hero tip left out.
    std::vector<Ref<Node>> Toasts() const {
        std::vector<Ref<Node>> toasts;
        // The tip panel must be up, as its Ref is used unchecked. Templates are left out by being
        // inactive, the hero line by its name, as it may be active.
        for (const Ref<Node>& child : Tip("PopWordUI")->LivingChildren()) {
            if (child->IsActive() && child->Name() != "herotip") toasts.push_back(child);
        }
        return toasts;
    }

    PopWordUI& pop = PopWordUI::Instance();
};

TEST_F(PopWordUITest, AToastBeforeThePanelIsDroppedAndAsksForThePanel) {
    pop.Pop("丢掉的", 0);
    EXPECT_FALSE(Tip("PopWordUI"));
    Frame();
    ASSERT_TRUE(Tip("PopWordUI"));
    EXPECT_TRUE(Toasts().empty());
    for (const char* hidden : {"word_item", "word_item2", "word_item3", "herotip"}) {
        EXPECT_FALSE(Tip("PopWordUI")->Child(hidden).IsActive()) << hidden;
    }
}

TEST_F(PopWordUITest, ToastsRiseOnTheirOwnTracksAboveEachOtherAndGoAfterFourSeconds) {
    pop.Open();
    Frame();
    // Each toast takes two depths, the sprite below its label. From 10 the first gets 11 and 12
    // and the second 13 and 14, so a later toast covers an earlier one completely.
    pop.Pop("+120 金币", colors::kYellow, 50);
    pop.PopLevel("小镇升到了 4 级！");
    const auto toasts = Toasts();
    ASSERT_EQ(toasts.size(), 2u);
    const Node& normal = *toasts[0];
    const Node& level = *toasts[1];
    EXPECT_EQ(normal.Get<TweenPosition>().from, Vec2(0, 240));
    EXPECT_EQ(normal.Get<TweenPosition>().to, Vec2(0, 540));
    EXPECT_EQ(level.Get<TweenPosition>().from, Vec2(0, 300));
    EXPECT_EQ(level.Get<TweenPosition>().to, Vec2(0, 600));
    EXPECT_EQ(normal.Get<LabelWidget>().Text(), "+120 金币");
    EXPECT_EQ(normal.Get<LabelWidget>().GetColor(), colors::kYellow);
    EXPECT_EQ(level.Get<LabelWidget>().GetColor(), pop.itemObj2->Get<LabelWidget>().GetColor())
        << "keeps the template's colour";
    EXPECT_EQ(normal.Get<LabelWidget>().Depth(), 12);
    EXPECT_EQ(normal.Get<Sprite>("Sprite").Depth(), 11);
    EXPECT_EQ(level.Get<LabelWidget>().Depth(), 14);
    EXPECT_EQ(level.Get<Sprite>("Sprite").Depth(), 13);
    Seconds(1.5f);
    EXPECT_GT(normal.Position().y, 500);
    // Makes 4 s in all with the 1.5 s above, the whole life of a toast.
    Seconds(2.5f);
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(pop.depth, 14) << "depth only grows";
}

TEST_F(PopWordUITest, ATownTipStaysInPlaceAndAHeroTipReusesItsLine) {
    pop.Open();
    Frame();
    pop.PopBattleTip("这里放不下");
    const auto toasts = Toasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->Position(), Vec2(0, 500));
    EXPECT_EQ(toasts[0]->Get<Sprite>("sp").Depth(), pop.depth - 1);
    // A toast on a track would have moved after ten frames.
    Frame(10);
    EXPECT_EQ(toasts[0]->Position(), Vec2(0, 500));

    // Counted before the first hero tip, so an added node for either of the two would show.
    const int children = Tip("PopWordUI")->ChildCount();
    pop.HeroTip("勇者回来了");
    pop.HeroTip("勇者又出发了");
    const Node& line = Tip("PopWordUI")->Child("herotip");
    EXPECT_TRUE(line.IsActive());
    EXPECT_EQ(line.Get<LabelWidget>().Text(), "勇者又出发了");
    EXPECT_EQ(Tip("PopWordUI")->ChildCount(), children);
}

TEST_F(PopWordUITest, AHeroTipWithoutThePanelDoesNothing) {
    pop.HeroTip("没人看见");
    // Gives a panel time to arrive. Pop() would have asked for one here, HeroTip() does not.
    Frame();
    EXPECT_FALSE(Tip("PopWordUI"));
}

}  // namespace
}  // namespace foothill
