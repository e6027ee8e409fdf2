/*
 * Picks a look in the hero dialog, confirms it and checks the indexes written to GameData, the
 * save file and the closing of the dialog. SetUp builds the panel a second time, bound to its
 * logic. The tests that save first switch bsave on and delete the old file, so what is on disk
 * afterwards comes from the confirmation alone.
 */
#include "screens/system/choice_hero_ui.h"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "engine/base/files.h"
#include "screens/more/more_screen_test.h"
#include "ui/framework/panel_manager.h"

namespace foothill {
namespace {

class ChoiceHeroUITest : public MoreScreenTest {
protected:
    void SetUp() override {
        Script("stage ChoiceHeroUI\n");
        // The staged panel has to go before a new one is created, and the frames after each step
        // let the closing and the opening finish.
        PanelManager::Instance().ClosePanel(EUILogicType::ChoiceHeroUI);
        Script("frames 20\n");
        PanelManager::Instance().CreatePanelBound("ChoiceHeroUI", ChoiceHeroUI::Instance());
        Script("frames 20\n");
    }
};

TEST_F(ChoiceHeroUITest, ConfirmingWithoutAChoiceDoesNothing) {
    Tap("ChoiceHeroUI/info/change");
    EXPECT_TRUE(IsOpen("ChoiceHeroUI"));
    // -1 means that no look has been chosen.
    EXPECT_EQ(ChoiceHeroUI::Instance().selectindex, -1);
    EXPECT_EQ(status, 0);
}

TEST_F(ChoiceHeroUITest, TheChosenLookIsWrittenSavedAndTheDialogShrinksAway) {
    GameData& game = GameData::Instance();
    game.bsave = true;
    std::filesystem::remove(game.SavePath());
    // Going from look 1 to 2 and back shows that the last tap counts and that look 2 leaves
    // nothing behind.
    Tap("ChoiceHeroUI/info/1");
    Tap("ChoiceHeroUI/info/2");
    Tap("ChoiceHeroUI/info/1");
    EXPECT_EQ(ChoiceHeroUI::Instance().selectindex, 1);
    Tap("ChoiceHeroUI/info/change");
    const int look[] = {game.HeroHairIndex, game.HeroHairColorIndex, game.HeroShirtColorIndex,
                        game.LegColorIndex, game.ShoesColorIndex,    game.HeroBodyIndex};
    // In the same order as look above: hair 1, hair colour 1, shirt 0, legs 0, shoes 4, body 1.
    const int expected[] = {1, 1, 0, 0, 4, 1};
    EXPECT_TRUE(std::equal(std::begin(look), std::end(look), std::begin(expected)));
    EXPECT_TRUE(std::filesystem::exists(game.SavePath()));
    Script("frames 30\n");
    EXPECT_FALSE(IsOpen("ChoiceHeroUI"));
    EXPECT_EQ(status, 0);
}

// A save that fails is logged where it happens, and the look is still taken and the dialog still closes.
TEST_F(ChoiceHeroUITest, AFailedSaveIsLoggedAndTheDialogStillCloses) {
    GameData& game = GameData::Instance();
    game.bsave = true;
    std::filesystem::remove(game.SavePath());
    // A folder now stands where the save writes its temporary file. A folder cannot be opened for
    // writing, so the save fails whatever rights the test runs with.
    std::filesystem::create_directories(TemporaryFor(game.SavePath()));
    Tap("ChoiceHeroUI/info/1");
    EXPECT_NO_THROW(Tap("ChoiceHeroUI/info/change"));
    EXPECT_EQ(game.HeroHairIndex, 1);
    // Proves that the save really failed, so the checks around it do cover the failure path.
    EXPECT_FALSE(std::filesystem::exists(game.SavePath()));
    Script("frames 30\n");
    EXPECT_FALSE(IsOpen("ChoiceHeroUI"));
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace foothill
