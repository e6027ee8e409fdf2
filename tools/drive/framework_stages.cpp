// The pop-ups and overlays of the screen framework, each on the UI root of the first scene over a patch of grass, but
// for the mask, which is seen over the town that it lies on in the game.
#include "data/player/game_data.h"
#include "drive/driver.h"
#include "drive/screen_stage.h"
#include "drive/stages.h"
#include "engine/draw/camera.h"
#include "engine/scene/scene.h"
#include "ui/framework/change_day_effect_ui.h"
#include "ui/framework/info_tip_ui.h"
#include "ui/framework/loading_ui.h"
#include "ui/framework/message_box_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "ui/framework/ui_currency_collect.h"
#include "world/town/farm_logic.h"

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

constexpr int kBurstCoins = 14;
constexpr float kBurstSpread = 0.25f;
constexpr float kBurstRest = 0.5f;
// From the middle of the screen to where the top bar keeps its gold, in world units.
constexpr Vec2 kBurstFrom{0, -0.1f};
constexpr Vec2 kBurstTo{0.34f, 0.92f};
constexpr int kFramesToTheRest = 12;
// The town's camera shows 10 % more than one map pixel per canvas pixel.
constexpr float kTownHalfHeight = 667 * 1.1F;

// The mask stays open over the town for the whole game: here over a new town, its coin burst resting mid-way.
const StageEntry kMask("MaskUI", [](Driver& driver) {
    SetUpScreens(driver);
    LayTownMap();
    GameData::Instance().Init();
    FarmLogic::Instance().Init();
    driver.Frames(3);
    Node& camera = Scene::Get("MapRoot/Camera");
    const Vec3 player = FarmLogic::Instance().PlayerPosition();
    camera.SetPosition({player.x, player.y + 200});
    camera.Get<Camera>().half_height = kTownHalfHeight;
    PanelManager::Instance().CreatePanel("MaskUI", nullptr);
    driver.Frames(2);
    if (const Ref<UICurrencyCollect> burst = UICurrencyCollect::Instance())
        burst->BoombToCollectCurrency(kBurstCoins, kBurstFrom, kBurstTo, kBurstSpread, kBurstRest);
    driver.Frames(kFramesToTheRest);
});

}  // namespace
}  // namespace foothill
