/*
 * Checks the hidden switch for free rewards on the about screen and the text shown in each
 * language. Taps on the text are counted within one showing, and the fifth sets bFree on the
 * AdManager that the fixture installs. The text is picked from Language::Type when the screen is
 * staged.
 */
#include "screens/system/about_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/ad_manager.h"
#include "data/language.h"
#include "engine/scene/node.h"
#include "support/play_test.h"

namespace foothill {
namespace {

using testing::HasSubstr;
using testing::Not;

class AboutUITest : public PlayTest {
protected:
    // The stage clears the scene, so the ad service comes after it.
    void Stage() {
        Script("stage AboutUI\n");
        ads = Node::Create("ads").Add<AdManager>();
        AdManager::Instance() = ads;
    }
    void TapText(int times) {
        // Each tap is a click of its own with 12 frames after it, so that no two run together.
        for (int tap = 0; tap < times; ++tap) Script("click AboutUI/setting/ScrollView/Label\nframes 12\n");
    }

    Ref<AdManager> ads;
};

TEST_F(AboutUITest, FiveTapsInOneShowingSwitchFreeRewardsOn) {
    Stage();
    // Four taps, a close and one more tap make five in all, yet bFree must stay off. Only the four
    // that follow complete five within the second showing.
    TapText(4);
    Script("tap 375 40\nframes 10\n");
    EXPECT_EQ(Script("panels\n"), "Grass\n");
    Stage();
    TapText(1);
    EXPECT_FALSE(ads->bFree) << "the count starts again with each showing";
    TapText(4);
    EXPECT_TRUE(ads->bFree);
    EXPECT_EQ(status, 0);
}

TEST_F(AboutUITest, SimplifiedChineseKeepsTheLayoutsTextAndTheOthersTheirOwn) {
    Script("stage AboutUI\n");
    EXPECT_THAT(Script("print AboutUI/setting/ScrollView/Label\n"), HasSubstr("群山脚下"));
    // Set before the stage, because the screen takes its text as it opens.
    Language::Type = Language::kEnglish;
    Script("stage AboutUI\n");
    const std::string english = Script("print AboutUI/setting/ScrollView/Label\n");
    // Language::Type is shared by the whole program, so it is put back before the checks.
    Language::Type = Language::kSimplifiedChinese;
    EXPECT_THAT(english, HasSubstr("[90FF9B]May you find calm"));
    EXPECT_THAT(english, HasSubstr("[Heroes]"));
}

TEST(AboutTextTest, NoLanguageNamesAnArtShopThatTheBuildDoesNotName) {
    for (int language = Language::kTraditionalChinese; language <= Language::kFrench; ++language) {
        // A bare {} would be a placeholder that was never filled in, and [Art] a heading with no
        // name to show.
        EXPECT_THAT(AboutUI::TextFor(language), Not(HasSubstr("{}"))) << language;
        EXPECT_THAT(AboutUI::TextFor(language), Not(HasSubstr("[Art]"))) << language;
    }
    EXPECT_EQ(AboutUI::TextFor(Language::kSimplifiedChinese), "");
}

}  // namespace
}  // namespace foothill
