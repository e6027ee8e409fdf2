/*
 * Opens the framework's pop-ups with the stage command on top of the Grass panel, then reads the
 * list of open panels to see whether they cover it, close or fade. A pop-up counts as gone when
 * the list no longer names it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/stages.h"
#include "support/play_test.h"

namespace foothill {
namespace {

// The framework's pop-ups, staged and answered as a script does.
class FrameworkStagesTest : public PlayTest {};

TEST_F(FrameworkStagesTest, EveryPopUpHasAStage) {
    // A superset is enough, so new stages can be added without touching this list.
    EXPECT_THAT(StageNames(), testing::IsSupersetOf({"ChangeDayEffectUI", "InfoTipUI", "LoadingUI", "MaskUI",
                                                     "MessageBoxUI", "PopWordUI", "WaitLoadingUI"}));
}

TEST_F(FrameworkStagesTest, TheMessageBoxClosesFromARealTapAndCoversWhatIsBehind) {
    EXPECT_EQ(Script("stage MessageBoxUI\nprint MessageBoxUI/ButtonCancle/Button/Label\n"), "取消\n");
    Script("click Grass\n");
    EXPECT_EQ(status, 1) << "the box takes the taps meant for the grass";
    Script("click MessageBoxUI/ButtonCancle/Button\nframes 2\npanels\n");
    EXPECT_EQ(Script("panels\n"), "Grass\n");
}

TEST_F(FrameworkStagesTest, TheInfoCardClosesFromATapBesideIt) {
    EXPECT_EQ(Script("stage InfoTipUI\npanels\n"), "Grass InfoTipUI\n");
    // This point lies outside the card, so the tap closes it.
    Script("tap 375 1200\nframes 6\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Script("panels\n"), "Grass\n");
}

TEST_F(FrameworkStagesTest, AFadeEndsByItself) {
    Script("stage ChangeDayEffectUI\n");
    EXPECT_EQ(status, 0);
    // The fade must be seen first, or its absence 60 frames later would prove nothing.
    EXPECT_THAT(Script("panels\n"), testing::HasSubstr("ChangeDayEffectUI"));
    Script("frames 60\n");
    EXPECT_THAT(Script("panels\n"), testing::Not(testing::HasSubstr("ChangeDayEffectUI")));
}

}  // namespace
}  // namespace foothill
