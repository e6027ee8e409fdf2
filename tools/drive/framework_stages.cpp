// The pop-ups and overlays of the screen framework, each on the UI root of the first scene over a patch of grass.
#include <climits>

#include "core/asset_manager.h"
#include "core/timer.h"
#include "data/data_manager.h"
#include "data/language.h"
#include "drive/driver.h"
#include "drive/stages.h"
#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"
#include "ui/framework/change_day_effect_ui.h"
#include "ui/framework/info_tip_ui.h"
#include "ui/framework/loading_ui.h"
#include "ui/framework/message_box_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"

namespace foothill {
namespace {

// Does what the boot component does each frame, without starting the game: deliveries, then timers.
class StagePump : public Component {
    void OnUpdate() override {
        AssetManager::Instance().Update();
        TimerManager::Instance().OnUpdate();
    }
    int UpdateOrder() const override { return INT_MIN; }
};

constexpr char kBootScene[] = "scenes/Boot";
constexpr char kGrass[] = R"(
<node name="Grass"><Panel depth="0"/><Sprite src="ui_white" size="760 1344" color="5cbf54"/>
  <node name="meadow" alpha="0.6"><Sprite src="ui_glow" size="1100 1100" color="a4e276"/></node>
</node>)";
constexpr int kFramesToLoadTables = 30;

// The scene that the screens expect, and the texts that they show.
void SetUpScreens(Driver& driver) {
    Scene::Current().Top().DestroyChildren();
    driver.Frames(1);
    TimerManager::Instance().Init();
    Node::Create("AppMain").Add<StagePump>();
    const auto boot = Assets::Load<NodeTemplate>(kBootScene);
    if (!boot) throw DriveFailure("the first scene is missing");
    Node& root = boot->Root().Child("UIRoot_uipkg").Clone(nullptr);
    NodeTemplate(kGrass).Instantiate(root.Child("Camera"));
    bool loaded = false;
    DataManager::Instance().LoadAllData([&loaded] {
        Language::InitLanguageDic();
        loaded = true;
    });
    for (int frame = 0; frame < kFramesToLoadTables && !loaded; ++frame) driver.Frames(1);
    if (!loaded) throw DriveFailure("the tables did not load");
}

const StageEntry kMessageBox("MessageBoxUI", [](Driver& driver) {
    SetUpScreens(driver);
    MessageBoxUI::Instance().OpenMassageConfim("要花 500 金币买下这块地吗？", nullptr);
    driver.Frames(10);
});

const StageEntry kPopWord("PopWordUI", [](Driver& driver) {
    SetUpScreens(driver);
    PopWordUI::Instance().Open();
    driver.Frames(2);
    PopWordUI::Instance().PopLevel("小镇升到了 4 级！");
    driver.Frames(6);
    PopWordUI::Instance().Pop("+120 金币", colors::kYellow, -300);
    PopWordUI::Instance().HeroTip("勇者艾伦回到了小镇");
    driver.Frames(8);
});

const StageEntry kLoading("LoadingUI", [](Driver& driver) {
    SetUpScreens(driver);
    PanelManager::Instance().CreatePanel(EUILogicType::LoadingUI);
    driver.Frames(2);
});

const StageEntry kWaitLoading("WaitLoadingUI", [](Driver& driver) {
    SetUpScreens(driver);
    WaitLoadingUI::Instance().Show();
    driver.Frames(4);
});

const StageEntry kChangeDay("ChangeDayEffectUI", [](Driver& driver) {
    SetUpScreens(driver);
    ChangeDayEffectUI::Instance().Open(2);
    driver.Frames(20);
});

// The card has no id, so it is bound to its logic by hand.
const StageEntry kInfoTip("InfoTipUI", [](Driver& driver) {
    SetUpScreens(driver);
    InfoTipUI::Instance().Open(1);
    PanelManager::Instance().CreatePanelBound(InfoTipUI::kName, InfoTipUI::Instance());
    driver.Frames(2);
});

const StageEntry kMask("MaskUI", [](Driver& driver) {
    SetUpScreens(driver);
    PanelManager::Instance().CreatePanel("MaskUI", nullptr);
    driver.Frames(2);
});

}  // namespace
}  // namespace foothill
