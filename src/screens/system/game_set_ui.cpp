/*
 * Runs the settings screen. Awake binds the controls and fills their labels from the stored
 * preferences; a toggle's handler then works out the new state from the stored one, stores it,
 * applies it to the running game and rewrites its label. The preferences are thus the shared
 * state, and the globals set beside them carry the choice to the rest of the game. Changing the
 * language and going to the title menu start a fade first and do their work in a delayed call.
 * Going home from any map but the farm asks first and saves before leaving.
 */
#include "screens/system/game_set_ui.h"

#include "core/ad_manager.h"
#include "core/app_main.h"
#include "core/audio_tools.h"
#include "core/battle_funcion.h"
#include "core/core_port.h"
#include "core/global_variable.h"
#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "data/tables/town_records.h"
#include "engine/platform/device.h"
#include "engine/platform/prefs.h"
#include "screens/house/house_main_ui.h"
#include "screens/mine/mine_main_ui.h"
#include "screens/system/about_ui.h"
#include "screens/system/build_settings.h"
#include "screens/town/main_ui.h"
#include "ui/framework/change_day_effect_ui.h"
#include "ui/framework/message_box_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "units/joystick.h"
#include "widgets/progress_bar.h"
#include "widgets/tween.h"
#include "world/house/house_logic.h"
#include "world/mine/mine_logic.h"
#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

// Saves the mode's own file and goes back to the town from a mine, the house or the exploration map.
void LeaveForTown(EGameLogicType mode) {
    if (mode == EGameLogicType::house) HouseLogic::Instance().BackFarm();
    if (mode == EGameLogicType::mine) {
        TrySave([] { MineLogic::Instance().Save(); });
        MineLogic::Instance().BackFarm();
    }
}

constexpr int kMusicText = 1033;
constexpr int kSoundText = 1034;
constexpr int kOffText = 1037;
constexpr int kOnText = 1038;
constexpr int kTitleText = 1039;
constexpr int kHighText = 1041;
constexpr int kMediumText = 1042;
constexpr int kLowText = 1043;
constexpr int kBloomOffText = 1052;
constexpr int kBloomOnText = 1055;
constexpr int kPetsFollowText = 1056;
constexpr int kPetsStayText = 1057;
constexpr int kFixedStickText = 1059;
constexpr int kFloatingStickText = 1060;
constexpr int kFixedStickTip = 1061;
constexpr int kGoHomeQuestion = 1128;
constexpr int kSlidersCaptionedUpTo = Language::kTraditionalChinese;
constexpr int kIdLength = 10;
constexpr int kCheatTaps = 3;
constexpr int kCheatLevel = 12;
constexpr int kCheatGold = 9999;
constexpr float kHintDelay = 0.1f;
constexpr float kTitleFade = 0.9f;
constexpr float kTitleDelay = 0.3f;
constexpr float kLanguageFade = 1;
constexpr float kLanguageDelay = 0.4f;

std::string OnOff(bool on) {
    return Language::GetLanguage(on ? kOnText : kOffText);
}

// Sounds muted at start-up stay muted until something unmutes their players.
void SetSoundPlayersMuted(bool muted) {
    AudioTools::BSoundOpen = !muted;
    for (const AudioTools::Player& player : AudioTools::m_SoundPlayer) {
        // The list may hold empty entries and players without an audio source; both are passed
        // over.
        if (player && player->audioSource) player->audioSource->SetMuted(muted);
    }
}

// Only the HUD of the map on show is relabelled; the others are built afresh when their map opens.
void RelabelHud() {
    switch (GameData::LogicType) {
        case EGameLogicType::farm:
            MainUI::Instance().UpdateTaskUI();
            MainUI::Instance().UpdateLanguage();
            break;
        case EGameLogicType::house:
            HouseMainUI::Instance().UpdateLanguage();
            break;
        case EGameLogicType::mine:
            MineMainUI::Instance().UpdateLanguage();
            break;
        default:
            break;
    }
}

PanelManager& Panels() {
    return PanelManager::Instance();
}

}  // namespace

void GameSetUI::Open() {
    Panels().CreatePanel(EUILogicType::GameSetUI);
}

// The language pass over the whole tree comes first, so the labels written further down, which
// depend on the stored settings, are the last to be set.
void GameSetUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Language::ChangLanguage(&*transform);
    // Languages numbered above Traditional Chinese show the camera and speed sliders without this
    // second label.
    if (Language::Type > kSlidersCaptionedUpTo) {
        SetShown("setting/Grid/11/Label2", false);
        SetShown("setting/Grid/13/Label2", false);
    }
    BindEntries();
    tipindex = BattleFuncion::GetRandom(0, kHintCount - 1);
    OnClick("top/tip/Buttonr", &GameSetUI::NextTip);
    OnClick("top/tip/Buttonl", &GameSetUI::LastTip);
    SetShown("more", false);
    showTipInfo();
    UpdateHuazhi();
    UpdateBloomLabel();
    SetSliders();
    BindMore();
    BindLanguages();
    // Starting from zero on each Awake keeps taps on the version label from adding up over several
    // openings. The label takes clicks only when bGM is set.
    gmindex = 0;
    if (GameData::bGM) OnClick("setting/ID", &GameSetUI::GmClick);
}

void GameSetUI::BindEntries() {
    OnClick("setting/Grid/1", &GameSetUI::musicSet);
    OnClick("setting/Grid/2", &GameSetUI::soundSet);
    OnClick("bg", &GameSetUI::Close);
    SetText("setting/ID", "V:" + Device::AppVersion());
    init();
    OnClick("setting/Grid/5", &GameSetUI::EmailOpen);
    OnClick("setting/Grid/8", &GameSetUI::huazhiClick);
    OnClick("setting/Grid/9", &GameSetUI::BackHome);
    OnClick("setting/Grid/15", &GameSetUI::ShowMore);
    OnClick("setting/Grid/16", &GameSetUI::FreeLook);
}

void GameSetUI::BindMore() {
    OnClick("more/bg", &GameSetUI::HideMore);
    OnClick("more/Grid/7", &GameSetUI::OpenAbout);
    OnClick("more/Grid/10", &GameSetUI::ColorClick);
    OnClick("more/Grid/12", &GameSetUI::PetClick);
    OnClick("more/Grid/14", &GameSetUI::YaoganClick);
    OnClick("more/Grid/17", &GameSetUI::OpenWebPage);
    OnClick("more/Grid/30", &GameSetUI::OpenStory);
    OnClick("more/Grid/31", &GameSetUI::OpenMilestones);
    OnClick("more/Grid/32", &GameSetUI::OpenStatistics);
    // Here and for the joystick below, a preference that was never stored reads as 1, so pets
    // follow and the stick floats by default.
    SetText("more/Grid/12/Labels",
            Language::GetLanguage(Prefs::GetInt(kPetFollowKey, 1) == 1 ? kPetsFollowText : kPetsStayText));
    SetText("more/Grid/14/Labels",
            Language::GetLanguage(Prefs::GetInt(kJoystickKey, 1) == 1 ? kFloatingStickText : kFixedStickText));
}

// Keeps the node that marks the chosen language, for ShowLanguages to move about. The button that
// opens the list is bound only when bPjGame is set, while the list itself is bound in either case.
void GameSetUI::BindLanguages() {
    SetShown("language", false);
    langSeTrans = Child("language/set");
    if (GameData::bPjGame) OnClick("setting/Grid/27", &GameSetUI::ShowLanguages);
    OnClick("language/bg", &GameSetUI::HideLanguages);
    // The buttons are named by their language numbers, and LanguageClick turns the name back into
    // the number. A new language therefore needs a button with the matching name as well as a
    // place in this range.
    for (int n = Language::kSimplifiedChinese; n <= Language::kFrench; ++n) {
        OnClick("language/Grid/" + std::to_string(n), &GameSetUI::LanguageClick);
    }
}

// The sliders' change actions store what they are given, so they are set to what is stored.
void GameSetUI::SetSliders() {
    Find<Slider>("setting/Grid/11/Slider").SetValue(Prefs::GetFloat(kCameraSizeKey, kDefaultCameraSize));
    Find<Slider>("setting/Grid/13/Slider").SetValue(Prefs::GetFloat(kSpeedKey, 0));
}

// Writes the labels that depend on the language or on the music and sound settings. These two
// settings are stored as text, and whatever is not "0" counts as on.
void GameSetUI::init() {
    SetText("setting/Grid/1/Label", Language::GetLanguage(kMusicText));
    SetText("setting/Grid/2/Label", Language::GetLanguage(kSoundText));
    SetText("setting/titleLabel", Language::GetLanguage(kTitleText));
    SetText("setting/Grid/1/Labels", OnOff(Prefs::GetText(kMusicKey) != "0"));
    SetText("setting/Grid/2/Labels", OnOff(Prefs::GetText(kSoundKey) != "0"));
    SetText("setting/Grid/27/Labels", Language::GetLanguageName());
}

// The value read is the old state and `on` is the new one: a stored "0" gives true, so "1" is
// stored, the music starts and the label says on. Any other stored text turns the music off.
void GameSetUI::musicSet() {
    const bool on = Prefs::GetText(kMusicKey) == "0";
    Prefs::SetText(kMusicKey, on ? "1" : "0");
    AudioTools::SetMusic(on);
    SetText("setting/Grid/1/Labels", OnOff(on));
}

void GameSetUI::soundSet() {
    const bool on = Prefs::GetText(kSoundKey) == "0";
    Prefs::SetText(kSoundKey, on ? "1" : "0");
    // The two directions differ. Turning sound on sets the flag and also unmutes the players,
    // which is what frees those muted at start-up; turning it off drops the flag only and leaves
    // the players' own mute state as it was.
    if (on) {
        SetSoundPlayersMuted(false);
    } else {
        AudioTools::BSoundOpen = false;
    }
    SetText("setting/Grid/2/Labels", OnOff(on));
}

// Level 1 gives 2 and 2 gives 3; 3 would give 4, which wraps to 1. A stored level above 3 also
// comes back to 1.
int GameSetUI::NextQuality(int level) {
    const int next = level + 1;
    return next >= 4 ? 1 : next;
}

// Stores the next quality level before the label is refreshed, because UpdateHuazhi reads the
// level back from the preferences.
void GameSetUI::huazhiClick() {
    const int level = NextQuality(Prefs::GetInt(kQualityKey, kDefaultQuality));
    Prefs::SetInt(kQualityKey, level);
    UpdateHuazhi();
    if (AppMain::Exists()) AppMain::Singleton().setDesignContentScale(level);
    // ScreenScale is read after setDesignContentScale has run, so the test uses the value that
    // call leaves. The plots are placed again only on the farm, from town level 6, and at a scale
    // of 1 or 3.
    const bool plotsMove = AppMain::ScreenScale == 1 || AppMain::ScreenScale == 3;
    if (GameData::LogicType == EGameLogicType::farm && FarmData::Instance().Level >= kPlotReplaceLevel && plotsMove) {
        ReplacePlots();
    }
}

void GameSetUI::ReplacePlots() {
    for (const auto& build : FarmLogic::Instance().BuildList) {
        // Empty entries in the list are skipped, and buildings other than farm plots keep their
        // places.
        if (build && build->buildType == EBuildType::EBuildType_farm) build->ReInitPos();
    }
}

void GameSetUI::UpdateHuazhi() {
    const int level = Prefs::GetInt(kQualityKey, kDefaultQuality);
    // Only 1 and 2 are tested, so any other stored level is captioned as high. With nothing stored
    // the default of 2 gives medium.
    const int text = level == 1 ? kLowText : level == 2 ? kMediumText : kHighText;
    SetText("setting/Grid/8/Labels", Language::GetLanguage(text));
}

void GameSetUI::UpdateBloomLabel() {
    const bool on = Prefs::GetInt(kBloomKey, 1) != 0;
    SetText("more/Grid/10/Labels", Language::GetLanguage(on ? kBloomOnText : kBloomOffText));
}

// `wasOff` serves as the new state too: a stored 0 makes it true, so bloom is switched on and 1 is
// stored. The label is updated last because it is read back from the preference.
void GameSetUI::ColorClick() {
    const bool wasOff = Prefs::GetInt(kBloomKey, 1) == 0;
    CorePort::Current().SetBloomState(wasOff);
    Prefs::SetInt(kBloomKey, wasOff ? 1 : 0);
    UpdateBloomLabel();
}

void GameSetUI::PetClick() {
    const bool follow = Prefs::GetInt(kPetFollowKey, 1) != 1;
    Prefs::SetInt(kPetFollowKey, follow ? 1 : 0);
    // The preference lasts between runs, while this global is changed beside it so that the
    // running game sees the choice at once.
    GlobalVariable::BPetFollow = follow;
    SetText("more/Grid/12/Labels", Language::GetLanguage(follow ? kPetsFollowText : kPetsStayText));
}

// Switches between a floating stick, stored as 1, and a fixed one, stored as 0. Only the change to
// a fixed stick goes on past the early return: it resets the joystick, if there is one, and
// explains the new mode in a message.
void GameSetUI::YaoganClick() {
    const bool floating = Prefs::GetInt(kJoystickKey, 1) != 1;
    Prefs::SetInt(kJoystickKey, floating ? 1 : 0);
    GlobalVariable::BJoyFree = floating;
    if (floating) {
        SetText("more/Grid/14/Labels", Language::GetLanguage(kFloatingStickText));
        return;
    }
    if (Joystick::joystick) Joystick::joystick->SetJoyFreeFalse();
    SetText("more/Grid/14/Labels", Language::GetLanguage(kFixedStickText));
    MessageBoxUI::Instance().OpenMassageTip(Language::GetLanguage(kFixedStickTip), nullptr);
}

// Restarts the hint's tween at once and changes the text 0.1 seconds later. The index is read when
// the delay ends, so after two quick taps both calls write the newest hint. The panel may be
// closed by then, hence the test of gameObject.
void GameSetUI::showTipInfo() {
    if (auto tween = TryFind<Tween>("top/tip/info")) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    UIBindingBase::BehaviourInvoke(
        [this] {
            if (gameObject) SetText("top/tip/info", std::string(Language::tipinfos[tipindex]));
        },
        kHintDelay);
}

void GameSetUI::NextTip() {
    // The index wraps at the end: from 11, (11 + 1) % 12 gives 0.
    tipindex = (tipindex + 1) % kHintCount;
    showTipInfo();
}

void GameSetUI::LastTip() {
    // Adding kHintCount first keeps the left side from going negative, since -1 % 12 is -1 in C++
    // and would index before the table. From 0 this gives (0 + 12 - 1) % 12 = 11.
    tipindex = (tipindex + kHintCount - 1) % kHintCount;
    showTipInfo();
}

// On the farm the town logic is called straight away; on the other three maps the player must
// confirm. This screen closes in every case, without waiting for the answer, so the callback uses
// none of its members.
void GameSetUI::BackHome() {
    switch (GameData::LogicType) {
        case EGameLogicType::farm:
            FarmLogic::Instance().BackHome();
            break;
        case EGameLogicType::mine:
        case EGameLogicType::house:
        case EGameLogicType::battlemap:
            // The mode is copied when the question is put, so the answer acts on the map it was
            // asked about even if LogicType has changed meanwhile.
            MessageBoxUI::Instance().OpenMassageConfim(kGoHomeQuestion, [mode = GameData::LogicType](bool ok) {
                if (!ok) return;
                // The player's state is saved before the way out begins; a refusal returns above
                // and saves nothing.
                TrySave([] { GameData::Instance().Save(); });
                LeaveForTown(mode);
            });
            break;
    }
    Close();
}

// Saves twice: once before the fade, and once more when the HUDs are closed, to take in what
// Onpause and the closing may have changed. The panels are swapped 0.3 seconds after the fade is
// opened.
void GameSetUI::BackMain() {
    TrySave([] { GameData::Instance().Save(); });
    ChangeDayEffectUI::Instance().Open(kTitleFade);
    UIBindingBase::BehaviourInvoke(
        [] {
            // Closing the HUD without this would leave the town file behind the player state.
            MainUI::Instance().Onpause();
            Panels().ClosePanel(EUILogicType::MainUI);
            Panels().ClosePanel(EUILogicType::BattleMainUI);
            Panels().ClosePanel(EUILogicType::GameSetUI);
            Panels().CreatePanel(EUILogicType::LoginUI);
            TrySave([] { GameData::Instance().Save(); });
        },
        kTitleDelay);
}

std::string GameSetUI::GetID() {
    // An id shorter than ten characters comes back whole, since substr stops at the end of the
    // text.
    return Device::Id().substr(0, kIdLength);
}

void GameSetUI::EmailOpen() {
    Panels().CreatePanel(EUILogicType::EmailUI);
}

// Shows the list and hangs the marker under the button of the current language. Scale and position
// are set after the change of parent so that they hold relative to the new button. Without a
// marker or a matching button the list still shows and the marker stays where it was.
void GameSetUI::ShowLanguages() {
    Node& languages = Child("language");
    Panels().ShowObjWithEff(languages);
    const Ref<Node> button = transform->Find("language/Grid/" + std::to_string(Language::Type));
    if (!langSeTrans || !button) return;
    langSeTrans->SetParent(button);
    langSeTrans->SetScale(1);
    langSeTrans->SetPosition(Vec2(0));
}

void GameSetUI::HideLanguages() {
    Panels().HideObjWithEff(Child("language"));
}

void GameSetUI::LanguageClick(Node& go) {
    // std::stoi throws on a name that does not start with a number, so this handler suits only the
    // numbered buttons bound in BindLanguages.
    const int n = std::stoi(go.Name());
    // Choosing the language already in use does nothing, not even a fade.
    if (n == Language::Type) return;
    ChangeDayEffectUI::Instance().Open(kLanguageFade);
    // The delayed work runs in a fixed order: the new type is set before the tables are changed
    // and the HUD is relabelled, as both come after it and depend on the language. The callback
    // holds only the number, because it closes this very screen half way through.
    UIBindingBase::BehaviourInvoke(
        [n] {
            Prefs::SetInt(Language::LanguageTag, n);
            Language::Type = n;
            Language::ChangeTableLanguage();
            Panels().ClosePanel(EUILogicType::GameSetUI);
            RelabelHud();
            Panels().ClosePanel(EUILogicType::BuildUI);
        },
        kLanguageDelay);
}

void GameSetUI::ShowMore() {
    Panels().ShowObjWithEff(Child("more"));
}

void GameSetUI::HideMore() {
    Panels().HideObjWithEff(Child("more"));
}

void GameSetUI::FreeLook() {
    Close();
    Panels().CreatePanel(EUILogicType::YulanUI);
}

void GameSetUI::OpenAbout() {
    AboutUI::Instance().Open();
}

void GameSetUI::OpenWebPage() {
    Device::OpenUrl(std::string(BuildSettings::WebPage()));
}

void GameSetUI::OpenStory() {
    Panels().CreatePanel(EUILogicType::GushiUI);
    Close();
}

void GameSetUI::OpenMilestones() {
    Panels().CreatePanel(EUILogicType::LichengbeiUI);
}

void GameSetUI::OpenStatistics() {
    Panels().CreatePanel(EUILogicType::TongjiUI);
}

// The first two taps only count. The third sets the level to 12, adds 9999 gold and sets the ad
// manager's bFree. The counter is not reset here, so a fourth tap grants the gold again.
void GameSetUI::GmClick() {
    if (++gmindex < kCheatTaps) return;
    FarmData& farm = FarmData::Instance();
    farm.Level = kCheatLevel;
    // MaxExp follows the new level when its table entry is found and otherwise stays as it was. It
    // is set before AddExp, so the added point is reckoned with the new level and limit.
    if (const auto level = DataManager::Instance().GetLevelConfig(kCheatLevel)) farm.MaxExp = level->exp;
    farm.AddExp(1);
    GameData::Instance().AddGold(kCheatGold);
    if (AdManager::Instance()) AdManager::Instance()->bFree = true;
}

void GameSetUI::Close() {
    CloseUI();
}

}  // namespace foothill
