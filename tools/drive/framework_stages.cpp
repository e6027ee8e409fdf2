// The pop-ups and overlays of the screen framework, each on the UI root of the first scene over a patch of grass.
#include "drive/driver.h"
#include "drive/screen_stage.h"
#include "drive/stages.h"
#include "ui/framework/change_day_effect_ui.h"
#include "ui/framework/info_tip_ui.h"
#include "ui/framework/loading_ui.h"
#include "ui/framework/message_box_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"

namespace foothill {
namespace {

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
    InfoTipUI::Instance().Open(1);
    StageScreen(driver, InfoTipUI::kName, InfoTipUI::Instance());
});

const StageEntry kMask("MaskUI", [](Driver& driver) {
    SetUpScreens(driver);
    PanelManager::Instance().CreatePanel("MaskUI", nullptr);
    driver.Frames(2);
});

}  // namespace
}  // namespace foothill
