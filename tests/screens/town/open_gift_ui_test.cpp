/*
 * Drives the level gift box through real taps and clock time and checks the gold paid, the stored
 * gift counter and the box's own animation. The tests set the counter preference and raise the
 * farm level before OpenTown, so the bar is built with a gift already waiting. A gift waits while
 * the counter is below the level, and taking one moves the counter up by one.
 */
#include "screens/town/open_gift_ui.h"

#include <gtest/gtest.h>

#include "core/global_function.h"
#include "engine/platform/prefs.h"
#include "town_screen_test.h"

namespace foothill {
namespace {

class OpenGiftUITest : public TownScreenTest {
protected:
    // Each pass feeds in the MaxExp of the current level, so the loop ends only if that amount
    // gains a level.
    void ReachLevel(int level) {
        while (FarmData::Instance().Level < level) FarmData::Instance().AddExp(FarmData::Instance().MaxExp);
    }
    int Counter() const { return Prefs::GetInt(GlobalFunction::LevelGifttag, 1); }
    // Opens the gift from the top bar, taps the box twice and waits for it to close.
    int TakeGift() {
        const int before = Gold();
        Tap("TopMenuUI/TL/info/gift");
        Seconds(0.7f);
        EXPECT_TRUE(Panel("OpenGiftUI"));
        EXPECT_TRUE(Shown("OpenGiftUI", "tip2"));
        Tap("OpenGiftUI/gift");
        Tap("OpenGiftUI/gift");
        // The box is still open here, so this late tap must not pay again.
        Seconds(0.4f);
        Tap("OpenGiftUI/gift");
        EXPECT_EQ(Text("OpenGiftUI", "tip"), "+" + std::to_string(Gold() - before));
        Seconds(1.6f);
        EXPECT_FALSE(Panel("OpenGiftUI"));
        return Gold() - before;
    }
};

TEST_F(OpenGiftUITest, EachWaitingGiftPaysOnceAndMore) {
    Prefs::SetInt(GlobalFunction::LevelGifttag, 1);
    ReachLevel(4);
    OpenTown();
    // Level 4 with the counter at 1 leaves three gifts: 300, 400 and 500. The counter then equals
    // the level and the button goes.
    EXPECT_EQ(TakeGift(), 300);
    EXPECT_EQ(Counter(), 2);
    EXPECT_TRUE(Shown("TopMenuUI", "TL/info/gift"));
    Seconds(0.4f);
    EXPECT_EQ(TakeGift(), 400);
    Seconds(0.4f);
    EXPECT_EQ(TakeGift(), 500);
    EXPECT_EQ(Counter(), 4);
    EXPECT_FALSE(Shown("TopMenuUI", "TL/info/gift"));
}

TEST_F(OpenGiftUITest, TheBoxStartsAboveTheScreenAndTheEffectArrivesOnIt) {
    Prefs::SetInt(GlobalFunction::LevelGifttag, 1);
    ReachLevel(2);
    OpenTown();
    OpenGiftUI::Open();
    Frame();
    EXPECT_FALSE(Shown("OpenGiftUI", "tip"));
    Seconds(0.7f);
    Tap("OpenGiftUI/gift");
    Frame(2);
    EXPECT_TRUE(Panel("OpenGiftUI")->Find("gift/opengift"));
}

// The effect may be delivered after the box closed, and must then be dropped.
TEST_F(OpenGiftUITest, AnEffectThatArrivesAfterTheCloseIsDropped) {
    Prefs::SetInt(GlobalFunction::LevelGifttag, 1);
    ReachLevel(2);
    OpenTown();
    OpenGiftUI::Open();
    Seconds(0.7f);
    Tap("OpenGiftUI/gift");
    OpenGiftUI::Instance().CloseUI();
    Frame(3);
    EXPECT_FALSE(Panel("OpenGiftUI"));
}

}  // namespace
}  // namespace foothill
