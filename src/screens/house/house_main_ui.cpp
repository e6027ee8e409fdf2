/*
 * Connects the house HUD's buttons to HouseLogic and decides which parts are on screen. Awake
 * wires the buttons, starts the house and then hands its Update to the panel's per-frame action.
 * Opening the bag, the data book, the build shop or an interaction hides the HUD, and Show brings
 * the areas and the banner back. Whether arrange mode is on is kept in HouseLogic, not here. The
 * small setters check transform first, so a call made while there is no panel does nothing.
 */
#include "screens/house/house_main_ui.h"

#include "core/ad_manager.h"
#include "core/audio_tools.h"
#include "core/timer.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "screens/system/game_set_ui.h"
#include "screens/town/bag_ui.h"
#include "screens/town/build_ui.h"
#include "ui/framework/held_files_notice.h"
#include "ui/framework/panel_manager.h"
#include "units/game_camera.h"
#include "widgets/label_widget.h"
#include "world/house/house_logic.h"

namespace foothill {
namespace {

constexpr const char* kMusic = "z_bg2_soundpkg";
constexpr int kArrangeOffText = 1037;
constexpr int kHintEmpty = 1094;
constexpr int kHintHeld = 1095;
constexpr int kFeedHint = 1244;

// Does nothing without an ad manager or while BFixBanner is false, so callers can ask for either
// state without checking first.
void BannerShown(bool shown) {
    if (!AdManager::Instance() || !AdManager::Instance()->BFixBanner()) return;
    if (shown) {
        AdManager::Instance()->ShowBanner();
    } else {
        AdManager::Instance()->HideBanner();
    }
}

void ResetCameraSize() {
    if (GameCamera::Instance) GameCamera::Instance->ReSetNormalSize();
}

}  // namespace

void HouseMainUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::HouseMainUI);
    BannerShown(true);
}

void HouseMainUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    UpdateLanguage();
    // Puts time back to normal speed, so that a scale set before this screen does not carry over
    // into the house.
    TimeControl::Instance().SetTimeScale(1);
    AudioTools::PlayMusic(kMusic, kMusicVolume, true);
    OnClick("BR/bag", &HouseMainUI::OpenBag);
    OnClick("BR/tujian", &HouseMainUI::TujianClick);
    OnClick("TR/right/seting", &HouseMainUI::SetingClick);
    OnClick("BR/shop", &HouseMainUI::ShopClick);
    // Label2 belongs to arrange mode: BianjiClick shows it on entering and hides it on leaving.
    SetShown("TR/right/bianji/Label2", false);
    OnClick("TR/right/bianji", &HouseMainUI::BianjiClick);
    OnClick("TR/right/del", &HouseMainUI::BianjiDelClick);
    SetShown("TR/right/del", false);
    UpdateBianjiTip(0);
    ResetCameraSize();
    // The show house cannot be arranged or furnished from here, so both buttons go and the data
    // book button moves to (-195, 65).
    if (GameData::Instance().HouseLogicID == HouseLogic::kShowHouse) {
        SetShown("TR/right/bianji", false);
        SetShown("BR/shop", false);
        Child("BR/tujian").SetPosition(kShowHouseTujianAt);
    }
    SetShown("TR/right/yugang", false);
    OnClick("TR/right/yugang", &HouseMainUI::ygClick);
    // The delete and tank buttons are already hidden at this point, so whatever Init did to them
    // would stand.
    HouseLogic::Instance().Init();
    TellOfHeldFiles();
    // Set after Init, so that the first tick finds the house set up. The action captures nothing
    // and asks for the house anew each frame.
    mono->UpdateAction = [] { HouseLogic::Instance().Update(); };
    // Comes after Init, so the interaction button starts hidden in any case; SetHudongBtn shows it
    // later.
    SetShown("Right/btn/hudong", false);
    OnClick("Right/btn/hudong", &HouseMainUI::HudongClick);
}

void HouseMainUI::SetAreasShown(bool shown) {
    SetShown("TR/right", shown);
    SetShown("KivJoystick", shown);
    SetShown("BR", shown);
    SetShown("Right", shown);
}

void HouseMainUI::Hide() {
    if (transform) SetAreasShown(false);
    BannerShown(false);
}

void HouseMainUI::Show() {
    if (transform) SetAreasShown(true);
    BannerShown(true);
}

void HouseMainUI::UpdateBianjiTip(int type) {
    if (!transform) return;
    if (type == 0) SetText("TR/right/bianji/Label", "");
    if (type == 1) SetText("TR/right/bianji/Label", Language::GetLanguage(kHintEmpty));
    if (type == 2) SetText("TR/right/bianji/Label", Language::GetLanguage(kHintHeld));
}

void HouseMainUI::SetHudongBtn(bool b) {
    if (transform) SetShown("Right/btn/hudong", b);
}

void HouseMainUI::SetYugangBtn(bool b) {
    if (transform) SetShown("TR/right/yugang", b);
}

void HouseMainUI::SetDelBtn(bool b) {
    if (transform) SetShown("TR/right/del", b);
}

void HouseMainUI::SetJoyShow(bool b) {
    if (transform) SetShown("KivJoystick", b);
}

void HouseMainUI::UpdateLanguage() {
    if (!transform) return;
    // The general pass over the panel runs first, so the text set by number below is the one that
    // Label2 keeps.
    Language::ChangLanguage(&*transform);
    SetText("TR/right/bianji/Label2", Language::GetLanguage(kArrangeOffText));
}

// The player file goes down with the house file, so that neither runs ahead of the other.
void HouseMainUI::Onpause() {
    if (!transform) return;
    TrySave([] { HouseLogic::Instance().Save(); });
}

void HouseMainUI::OpenBag() {
    BagUI::Open();
    Hide();
}

void HouseMainUI::TujianClick() {
    PanelManager::Instance().CreatePanel(EUILogicType::FarmDataUI);
    Hide();
}

void HouseMainUI::ShopClick() {
    BuildUI::Open();
    Hide();
}

void HouseMainUI::SetingClick() {
    GameSetUI::Instance().Open();
}

// One button switches arrange mode on and off. Only the normal state leads into it; in any other
// state the click takes the leaving path. So the first click sets the arrange state and hint 1,
// and the next one ends it and empties the hint.
void HouseMainUI::BianjiClick() {
    HouseLogic& house = HouseLogic::Instance();
    if (house.HouseState == EHouseLogicState_normal) {
        // Hide would also take away TR/right, which holds this very button and so the way out of
        // arrange mode. That is why the other areas are hidden one by one.
        SetShown("KivJoystick", false);
        SetShown("BR", false);
        SetShown("Right", false);
        house.ChangeState(EHouseLogicState_normal_Bianji);
        UpdateBianjiTip(1);
        SetShown("TR/right/bianji/Label2", true);
        SetShown("TR/right/seting", false);
        if (GameCamera::Instance) GameCamera::Instance->size = kArrangeCameraSize;
        BannerShown(false);
        return;
    }
    SetShown("TR/right/bianji/Label2", false);
    Show();
    // The hint and the delete and tank buttons are put away after BianjiEnd, so nothing it does to
    // them can outlast arrange mode.
    house.BianjiEnd();
    UpdateBianjiTip(0);
    SetShown("TR/right/del", false);
    SetShown("TR/right/seting", true);
    ResetCameraSize();
    SetShown("TR/right/yugang", false);
    BannerShown(true);
}

void HouseMainUI::BianjiDelClick() {
    HouseLogic::Instance().BianjiDelItemClick();
}

void HouseMainUI::ygClick() {
    HouseLogic::Instance().YuganeBianjiClick();
}

void HouseMainUI::HudongClick() {
    Hide();
    HouseLogic::Instance().ChangeHuDong();
}

void HudongUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::HudongUI);
}

void HudongUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Language::ChangLanguage(&*transform);
    SetText("B/info/tip", Language::GetLanguage(kFeedHint));
    OnClick("B/info/Button", &HudongUI::EndClick);
}

// HudongClick hid the house HUD when the interaction began; this method only closes the overlay
// and tells the house, and does not itself call Show.
void HudongUI::EndClick() {
    CloseUI();
    HouseLogic::Instance().HudongEnd();
}

}  // namespace foothill
