#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/language.h"
#include "data/player/game_data.h"
#include "engine/scene/scene.h"
#include "screens/town/main_ui.h"
#include "support/play_test.h"
#include "units/unit_base.h"
#include "widgets/label_widget.h"
#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kDirtRoad = 272;
constexpr int kInn = 610;
constexpr float kCanvasCentreX = 375;
constexpr float kCanvasCentreY = 667;

// A new game, past its story and tutorial, played by taps on the HUD, the build shop and the map.
class PlacementPlayTest : public PlayTest {
protected:
    PlacementPlayTest() {
        Script("frames 300\n");
        for (int tap = 0; tap < 5; ++tap) Script("frames 400\nclick GushiUI/info/next\nframes 2\n");
        Script("frames 60\n");
        for (int tap = 0; tap < 6; ++tap) Script("frames 200\nclick TeachUI/info/next\nframes 2\n");
        Script("frames 30\n");
    }

    void Buy(int tab, int id) {
        Script("click MainUI/BR/Grid/shop\nframes 30\nclick BuildUI/info/tag/Grid/" + std::to_string(tab) +
               "\nframes 10\nclick BuildUI/info/SV/Grid/" + std::to_string(id) + "\nframes 20\n");
    }
    // A finger on the map at that tile's centre, in canvas pixels from the top left, seen from `eye`.
    static std::string At(Vec2 tile, Vec2 eye) {
        const Vec3 centre = TileCentre(tile);
        return std::to_string(static_cast<int>(kCanvasCentreX + centre.x - eye.x)) + " " +
               std::to_string(static_cast<int>(kCanvasCentreY - (centre.y - eye.y)));
    }
    static bool Toasted(const std::string& text) {
        for (const auto& label : Scene::Get("UIRoot_uipkg").GetAllBelow<LabelWidget>()) {
            if (label->Owner().IsActiveInTree() && label->Text() == text) return true;
        }
        return false;
    }
    static std::shared_ptr<BuildItem> Find(int id) { return FarmLogic::Instance().GetBuildItemByID(id); }

    FarmLogic& farm = FarmLogic::Instance();
    GameData& game = GameData::Instance();
};

TEST_F(PlacementPlayTest, ABoughtPieceIsPlacedOnlyOnAFreeSpotPaidOnceAndTheHudComesBack) {
    const int paths = farm.GetBuildIDNum(kDirtRoad);
    Buy(4, kDirtRoad);
    // The town stands still while a piece is placed, so nothing else pays or is paid meanwhile.
    const int gold = game.GetGold();
    EXPECT_THAT(Script("panels\n"), HasSubstr("EditUI"));
    EXPECT_FALSE(MainUI::Instance().transform->Child("BR").IsActive()) << "the HUD's buttons are away";

    // The preview starts beside the avatar, on the town's main path.
    Script("click EditUI/R/ok\nframes 2\n");
    EXPECT_TRUE(Toasted(Language::GetLanguage(1138)));
    EXPECT_EQ(game.GetGold(), gold);
    EXPECT_EQ(farm.GetBuildIDNum(kDirtRoad), paths);

    // One column to the right lies ground; a double tap on the tick lays one piece.
    Script("drag 375 700 400 700\nframes 2\nclick EditUI/R/ok\nframes 1\nclick EditUI/R/ok\nframes 12\n");
    EXPECT_EQ(farm.GetBuildIDNum(kDirtRoad), paths + 1);
    EXPECT_EQ(game.GetGold(), gold - 5);
    Script("click EditUI/R/ok\nframes 12\n");
    EXPECT_EQ(farm.GetBuildIDNum(kDirtRoad), paths + 2) << "a road is laid piece after piece";
    EXPECT_EQ(game.GetGold(), gold - 10);

    Script("click EditUI/L/can\nframes 20\n");
    EXPECT_EQ(farm.FarmState, EFarmState_normal);
    EXPECT_THAT(Script("panels\n"), Not(HasSubstr("EditUI")));
    Node& hud = *MainUI::Instance().transform;
    EXPECT_TRUE(hud.Child("Right/btn").IsActive());
    EXPECT_FALSE(hud.Child("Right/btn/zhua").IsActive()) << "grabbing waits hidden in the normal mode";
    EXPECT_FALSE(hud.Child("Right/btn/fangxia").IsActive());
    Script("click MainUI/BR/Grid/shop\nframes 30\n");
    EXPECT_THAT(Script("panels\n"), HasSubstr("BuildUI")) << "the HUD is back";
    Script("click BuildUI/AB/Button\nframes 30\n");
    EXPECT_EQ(status, 0);
}

TEST_F(PlacementPlayTest, AnInnIsBoughtPutDownMovedInTheArrangeModeAndKeptOverARestart) {
    Buy(3, kInn);
    Script("drag 375 700 475 700\nframes 2\nclick EditUI/R/ok\nframes 20\n");
    const auto inn = Find(kInn);
    ASSERT_TRUE(inn);
    EXPECT_EQ(farm.FarmState, EFarmState_normal) << "an inn is one piece";
    EXPECT_THAT(Script("panels\n"), Not(HasSubstr("EditUI")));
    const Vec2 placed = inn->PosTile;

    Script("click MainUI/TR/right/bianji\nframes 5\n");
    ASSERT_EQ(farm.FarmState, EFarmState_Bianji);
    const Vec2 eye = farm.BianjiCameraTrans->Position();
    Script("tap " + At(placed, eye) + "\nframes 3\n");
    ASSERT_EQ(farm.BianjiItem, inn);
    // The view follows the inn, so a drag of a tile and a half moves it one tile to the right.
    Script("drag 300 1000 380 1000\nframes 3\n");
    const Vec2 moved = Vec2(farm.BianjiCameraTrans->Position());
    Script("tap " + At(placed + Vec2(0, 8), moved) + "\nframes 3\n");
    EXPECT_FALSE(farm.BianjiItem);
    EXPECT_EQ(inn->PosTile, placed + Vec2(1, 0));
    Script("click MainUI/TR/right/bianji\nframes 5\n");
    EXPECT_EQ(farm.FarmState, EFarmState_normal);
    Script("click MainUI/BR/Grid/shop\nframes 30\n");
    EXPECT_THAT(Script("panels\n"), HasSubstr("BuildUI")) << "the HUD is back";

    Script("quit\n");
    farm.Load();
    ASSERT_TRUE(Find(kInn));
    EXPECT_EQ(Find(kInn)->PosTile, placed + Vec2(1, 0));
}

// While arranging there is no confirm button; the buttons that act on the choice show beside the arrows once a piece
// is chosen: the row button for a path, the delete button for a piece that may go, which then takes it away.
TEST_F(PlacementPlayTest, ChoosingAPathWhileArrangingShowsItsRowAndDeleteButtonsAndDeleteTakesItAway) {
    const int paths = farm.GetBuildIDNum(kDirtRoad);
    Buy(4, kDirtRoad);
    Script("drag 375 700 400 700\nframes 2\nclick EditUI/R/ok\nframes 1\nclick EditUI/R/ok\nframes 12\n");
    Script("click EditUI/L/can\nframes 20\n");
    ASSERT_EQ(farm.GetBuildIDNum(kDirtRoad), paths + 1);
    std::shared_ptr<BuildItem> road;
    for (const auto& item : farm.BuildList) {
        if (item->ID == kDirtRoad) road = item;
    }
    ASSERT_TRUE(road);

    Script("click MainUI/TR/right/bianji\nframes 5\n");
    ASSERT_EQ(farm.FarmState, EFarmState_Bianji);
    Node& buttons = MainUI::Instance().transform->Child("TR/right");
    EXPECT_FALSE(buttons.Child("del").IsActive()) << "nothing is chosen yet";
    EXPECT_FALSE(buttons.Child("to").IsActive());
    Script("tap " + At(road->PosTile, Vec2(farm.BianjiCameraTrans->Position())) + "\nframes 3\n");
    ASSERT_EQ(farm.BianjiItem, road);
    EXPECT_TRUE(buttons.Child("to").IsActive());
    const int gold = game.GetGold();
    Script("click MainUI/TR/right/del\nframes 5\n");
    EXPECT_EQ(status, 0) << "the delete button is shown, on the screen and not covered";
    EXPECT_EQ(farm.GetBuildIDNum(kDirtRoad), paths);
    EXPECT_EQ(game.GetGold(), gold + 2) << "half of the road's price comes back";
    EXPECT_FALSE(farm.BianjiItem);
}

}  // namespace
}  // namespace foothill
