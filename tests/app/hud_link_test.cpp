#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "screens/battle/battle_main_ui.h"
#include "screens/town/main_ui.h"
#include "support/engine_test.h"
#include "ui/framework/framework_components.h"
#include "widgets/widget_components.h"

namespace foothill {
namespace {

// With the town HUD gone, its show goes to the HUD of the map mode the player is in.
class HudLinkTest : public EngineTest {
protected:
    HudLinkTest() {
        RegisterWidgetComponents();
        RegisterFrameworkComponents();
        panel = Build(kPanel);
    }

    static constexpr char kPanel[] = R"(<node name="BattleMainUI">
        <node name="TR"><node name="right" active="0"/></node><node name="KivJoystick" active="0"/>
        <node name="BR" active="0"/>
        <node name="Right" active="0"><node name="btn"><node name="butterfly"><node name="num"><Label/></node></node></node></node>
      </node>)";
    Ref<Node> panel;
};

TEST_F(HudLinkTest, OnTheExplorationMapTheTownHudShowGoesToTheExplorationHud) {
    BattleMainUI& hud = BattleMainUI::Instance();
    hud.gameObject = hud.transform = panel;
    GameData::LogicType = EGameLogicType::farm;
    MainUI::ShowOtherHud();
    EXPECT_FALSE(panel->Child("BR").IsActive());

    GameData::LogicType = EGameLogicType::battlemap;
    MainUI::ShowOtherHud();
    for (const char* control : {"TR/right", "KivJoystick", "BR", "Right"})
        EXPECT_TRUE(panel->Child(control).IsActive()) << control;
    // No wings in the bag: their button stays hidden.
    EXPECT_FALSE(panel->Child("Right/btn/butterfly").IsActive());
}

}  // namespace
}  // namespace foothill
