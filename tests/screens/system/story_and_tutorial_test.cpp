/*
 * Taps through the story and the tutorial page by page and checks the picture, the open panels,
 * the gold and TeachIndex. A tap on a page that is still typing completes its text, and a tap on a
 * finished page moves on, so the tests choose between the two by waiting for the typing or not.
 * TeachIndex decides what follows the story: the tutorial in a new game, nothing once the tutorial
 * is done.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/language.h"
#include "data/player/game_data.h"
#include "drive/screen_stage.h"
#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "screens/system/gushi_ui.h"
#include "screens/system/teach_ui.h"
#include "support/play_test.h"
#include "widgets/typewriter_widget.h"

namespace foothill {
namespace {

using testing::HasSubstr;
using testing::Not;

class StoryTest : public PlayTest {
protected:
    // Taps are kept apart by more than the click guard.
    void TapStory() { Script("click GushiUI/info/next\nframes 10\n"); }
    // Frames enough for the longest page to type itself out.
    void WaitForTyping() { Script("frames 400\n"); }
    // The printed text ends with a newline, which is why the expected values carry one.
    std::string Picture() { return Script("print GushiUI/info/map\n"); }
};

TEST_F(StoryTest, ATapFinishesThePageTheNextTurnsItAndTheEndOfANewGameOpensTheTutorial) {
    GameData::Instance().TeachIndex = GameData::kStoryNotTold;
    driver.ForgoStart();
    SetUpScreens(driver);
    GushiUI::Instance().Open();
    Script("frames 3\n");
    EXPECT_EQ(Picture(), "m1\n");
    TapStory();
    EXPECT_EQ(Picture(), "m1\n") << "the first tap only finishes the typing";
    EXPECT_EQ(Script("print GushiUI/info/Label\n"), GushiUI::Instance().lan[0] + "\n");
    TapStory();
    EXPECT_EQ(Picture(), "m2\n");
    // Page 2 is showing here. With the typing waited out, one tap is enough for each turn, up to
    // page 5.
    for (const char* page : {"m3\n", "m4\n", "m5\n"}) {
        WaitForTyping();
        TapStory();
        EXPECT_EQ(Picture(), page);
    }
    // There is no wait after the turn to page 5, so this tap meets a page that is still typing and
    // the one after it leaves the story.
    TapStory();
    EXPECT_EQ(Picture(), "m5\n") << "the last page's typing is finished first";
    TapStory();
    Script("frames 45\n");
    EXPECT_THAT(Script("panels\n"), Not(HasSubstr("GushiUI")));
    EXPECT_THAT(Script("panels\n"), HasSubstr("TeachUI"));
    EXPECT_EQ(GameData::Instance().TeachIndex, GameData::kTutorialRunning);
    EXPECT_EQ(status, 0);
}

// The finger comes down while the last page still types and is held until the page has typed itself out: the click
// on its lifting only finishes the page, and the next tap starts the fade.
TEST_F(StoryTest, ATapThatWentDownWhileTheLastPageTypedOnlyFinishesIt) {
    GameData::Instance().TeachIndex = GameData::kStoryNotTold;
    driver.ForgoStart();
    SetUpScreens(driver);
    GushiUI::Instance().Open();
    // Starts on page 1 and turns kPageCount - 1 times, which leaves the last page just opened and
    // still typing.
    for (int page = 1; page < GushiUI::kPageCount; ++page) {
        WaitForTyping();
        TapStory();
    }
    ASSERT_EQ(Picture(), "m5\n");
    const Vec2 middle = Display::CanvasToScreen(Vec2(0));
    // The two halves of the tap are posted separately, so that the typing can end between them.
    driver.Platform().Post({PlatformEvent::Kind::kDown, middle});
    Script("frames 1\n");
    // These two asserts prove the setup: typing when the finger goes down, finished before it
    // lifts. Otherwise the test could pass without meeting the case.
    ASSERT_TRUE(GushiUI::Instance().writeEff->IsTyping());
    WaitForTyping();
    ASSERT_FALSE(GushiUI::Instance().writeEff->IsTyping());
    driver.Platform().Post({PlatformEvent::Kind::kUp, middle});
    Script("frames 45\n");
    EXPECT_THAT(Script("panels\n"), HasSubstr("GushiUI")) << "the held tap started the fade";
    EXPECT_EQ(GameData::Instance().TeachIndex, GameData::kStoryNotTold);
    TapStory();
    Script("frames 45\n");
    EXPECT_THAT(Script("panels\n"), HasSubstr("TeachUI"));
    EXPECT_EQ(status, 0);
}

TEST_F(StoryTest, ToldAgainFromTheSettingsItOnlyCloses) {
    GameData::Instance().TeachIndex = GameData::kTutorialDone;
    Script("stage GushiUI\n");
    for (int page = 1; page < GushiUI::kPageCount; ++page) {
        WaitForTyping();
        TapStory();
    }
    // The last page is typed out first, so the single click below already starts the closing.
    WaitForTyping();
    Script("click GushiUI/info/next\nframes 45\n");
    EXPECT_EQ(Script("panels\n"), "Grass\n");
    EXPECT_EQ(GameData::Instance().TeachIndex, GameData::kTutorialDone);
}

class TutorialTest : public PlayTest {
protected:
    void TapNext() { Script("click TeachUI/info/next\nframes 10\n"); }
};

TEST_F(TutorialTest, SixPagesThenTheGiftIsPaidOnceAndSaved) {
    driver.ForgoStart();
    SetUpScreens(driver);
    TeachUI::Instance().Open();
    Script("frames 3\n");
    GameData& game = GameData::Instance();
    // Init comes before TeachIndex is set and the gold is read, so neither value is overwritten by
    // it.
    game.Init();
    game.TeachIndex = GameData::kTutorialRunning;
    const int gold = game.GetGold();

    TapNext();
    EXPECT_EQ(TeachUI::Instance().tipindex, 0) << "the first tap finishes the typing";
    TapNext();
    EXPECT_EQ(TeachUI::Instance().tipindex, 1);
    // Each round waits for the typing and turns one page, taking tipindex from 1 to 5, the sixth
    // and last page.
    for (int page = 2; page < 6; ++page) {
        Script("frames 200\n");
        TapNext();
    }
    // The label is read soon after the turn, while the page may still be typing, so just the first
    // six bytes are compared.
    EXPECT_EQ(Script("print TeachUI/info/infoLabel\n").substr(0, 6), std::string(Language::tipinfo[5]).substr(0, 6));
    Script("frames 200\n");
    TapNext();
    EXPECT_EQ(game.GetGold(), gold + TeachUI::kGiftGold);
    EXPECT_EQ(game.TeachIndex, GameData::kTutorialDone);
    Script("frames 20\n");
    EXPECT_EQ(Script("panels\n"), "Grass\n");

    // The value in memory is spoiled on purpose: kTutorialDone after Load must then come from the
    // save.
    game.TeachIndex = GameData::kTutorialRunning;
    game.Load();
    EXPECT_EQ(GameData::Instance().TeachIndex, GameData::kTutorialDone) << "the end of the tutorial is saved";
}

TEST_F(TutorialTest, TheMilestonesCloseFromATapOnTheirBackground) {
    Script("stage LichengbeiUI\ntap 375 30\nframes 10\n");
    EXPECT_EQ(Script("panels\n"), "Grass\n");
}

}  // namespace
}  // namespace foothill
