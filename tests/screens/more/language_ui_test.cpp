/*
 * Checks the two outcomes of tapping a language: the current one just closes the screen, while
 * another is stored and brings the town's screens back behind a fade.
 */
#include "screens/more/language_ui.h"

#include <gtest/gtest.h>

#include "data/language.h"
#include "engine/platform/prefs.h"
#include "screens/more/more_screen_test.h"

namespace foothill {
namespace {

class LanguageUITest : public MoreScreenTest {};

TEST_F(LanguageUITest, TheCurrentLanguageOnlyClosesTheScreen) {
    Script("stage LanguageUI\n");
    Tap("LanguageUI/setting/Grid/1");
    EXPECT_FALSE(IsOpen("LanguageUI"));
    EXPECT_FALSE(IsOpen("ChangeDayEffectUI")) << "no fade";
    // The fallback of 0 is what an absent key reads as.
    EXPECT_EQ(Prefs::GetInt(Language::LanguageTag, 0), 0) << "nothing stored";
    EXPECT_EQ(status, 0);
}

TEST_F(LanguageUITest, ANewLanguageIsStoredAndTheTownsScreensComeBackInIt) {
    Script("stage LanguageUI\n");
    // Only three frames are run, to catch the fade while it is still open; the language is already
    // switched and stored by then.
    Script("click LanguageUI/setting/Grid/3\nframes 3\n");
    EXPECT_EQ(Language::Type, Language::kEnglish);
    EXPECT_EQ(Prefs::GetInt(Language::LanguageTag, 0), Language::kEnglish);
    EXPECT_TRUE(IsOpen("ChangeDayEffectUI"));
    Script("frames 30\n");
    EXPECT_FALSE(IsOpen("LanguageUI"));
    EXPECT_TRUE(IsOpen("MainUI"));
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace foothill
