/*
 * Carries the main step from table loading to a playable scene, with small login and battle steps
 * beside it. LogicMainScene::OnInit asks for the tables, and DataLoadBack goes on from there: it
 * loads or creates the game, opens the panels, applies the stored settings and schedules two
 * delayed jobs. The settings land in GlobalVariable and CorePort rather than in the step. The
 * battle step only turns Update calls into a progress value.
 */
#include "core/logic_steps.h"

#include <algorithm>
#include <filesystem>

#include "core/app_main.h"
#include "core/audio_tools.h"
#include "core/core_port.h"
#include "core/file_path.h"
#include "core/file_utils.h"
#include "core/global_function.h"
#include "core/global_variable.h"
#include "core/resource_manager.h"
#include "core/timer.h"
#include "engine/base/fresh_start.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scene.h"

namespace foothill {
namespace {

constexpr char kSaveFile[] = "gamedata5_";
constexpr char kMaskLayout[] = "MaskUI";
constexpr char kLoadingPanel[] = "LoadingUI";
constexpr int kBaseMoveSpeed = 230;

// The start of a game reads both from the preferences; a run before it has the defaults.
const bool kStartsAfresh = AtEveryFreshStart([] {
    GlobalVariable::BJoyFree = true;
    GlobalVariable::BPetFollow = true;
});

// Shared between the town, its units and the HUD from the first frame on.
constexpr const char* kPreloads[] = {"hool_modelpkg", "ftag_modelpkg", GlobalVariable::HudTextName, "unitbase_modelpkg",
                                     "unitbossbase_modelpkg"};

// A stored value below 2 becomes 1 and others pass unchanged: 0 gives 1, 3 stays 3, and a missing
// preference gives 2.
int QualityLevel() {
    const int stored = Prefs::GetInt("huazhi", 2);
    return stored < 2 ? 1 : stored;
}

}  // namespace

void LoginSceneLogic::OnInit() {
    isInit = true;
    TimerManager::Instance().Schedule(0.5f, TimerTickCallback::Of(*this, &LoginSceneLogic::Waited), true);
}

void LoginSceneLogic::Deactive() {
    OnDestroy();
    isInit = false;
}

void LoginSceneLogic::Waited(Timer& timer) {
    TimerManager::Instance().Dispose(timer.onTimerTick);
}

LogicMainScene& LogicMainScene::MainScene() {
    // The cast is unchecked, so the step registered as Logic_Main must be a LogicMainScene. The
    // static keeps the first lookup for the rest of the run.
    static auto& main = static_cast<LogicMainScene&>(GameManager::Instance().GetLogicScene(eLogicStep::Logic_Main));
    return main;
}

void LogicMainScene::OnInit() {
    isInit = true;
    CorePort::Current().LoadAllData(Action::Of(*this, &LogicMainScene::DataLoadBack));
    for (const char* name : kPreloads) ResourceManager::Instance().CreateResource(name);
}

void LogicMainScene::DataLoadBack() {
    CorePort& port = CorePort::Current();
    if (port.LanguageType() != 1) port.ChangeTableLanguage();
    std::error_code unknown;
    // symlink_status does not follow links, so a dangling link in the save's place counts as
    // existing.
    const auto save = std::filesystem::symlink_status(FilePath::GetDataFilePath(kSaveFile, false), unknown);
    // Anything in place of the save is loaded, so that the load can tell an unreadable save from none.
    if (std::filesystem::exists(save)) {
        port.LoadGame();
    } else {
        Log::Error("gamedata not find");
        port.NewGame();
    }
    port.OpenPopWord();
    GlobalFunction::ClearChild(Scene::Get(kUnitRootPath));
    port.OpenMainUI();
    port.OpenTopMenu();
    ApplySettings();
    TimerManager::Instance().Schedule(kCloseLoadingDelay, TimerTickCallback::Of(*this, &LogicMainScene::CloseLoading),
                                      true);
    // Both delays count from here, so the display is fitted about half a second after the loading
    // panel closes. The quality level is read when the timer fires, not when it is scheduled.
    TimerManager::Instance().Schedule(kFitResolutionDelay, TimerTickCallback::Shared([](Timer& timer) {
                                          TimerManager::Instance().Dispose(timer.onTimerTick);
                                          const int level = QualityLevel();
                                          AppMain::width = Display::NativeSize().x;
                                          AppMain::height = Display::NativeSize().y;
                                          AppMain::Singleton().setDesignContentScale(level);
                                      }),
                                      true);
    port.CreatePanel(kMaskLayout);
}

// A missing flag counts as on. A stored 2 turns bloom on but the other two off, since those need
// exactly 1.
void LogicMainScene::ApplySettings() const {
    CorePort::Current().SetBloomState(Prefs::GetInt("bloom", 1) != 0);
    GlobalVariable::BPetFollow = Prefs::GetInt("petfollow", 1) == 1;
    // The bonus is cut to a whole number before the base is added: with PlayerAddMoveSpeed at 100,
    // a pspeed of 0.255 gives 25 + 230 = 255.
    GlobalVariable::PlayerMoveSpeed =
        static_cast<int>(Prefs::GetFloat("pspeed", 0) * static_cast<float>(GlobalVariable::PlayerAddMoveSpeed)) +
        kBaseMoveSpeed;
    GlobalVariable::BJoyFree = Prefs::GetInt("yaogan", 1) == 1;
}

void LogicMainScene::CloseLoading(Timer& timer) {
    TimerManager::Instance().Dispose(timer.onTimerTick);
    CorePort::Current().ClosePanel(kLoadingPanel);
}

void LogicMainScene::Deactive() {
    OnDestroy();
    isInit = false;
    AudioTools::StopMusic();
}

void LogicBattleScene::OnInit() {
    count = 0;
    fprogress = 0;
    isInit = true;
    isLoading = true;
    MaxCount = 40;
}

void LogicBattleScene::Deactive() {
    OnDestroy();
    isInit = false;
    count = 0;
}

// After 10 calls fprogress is 10 / 40 = 0.25; the 40th makes it 1, and later calls return at once.
// UpdateLoadProgress counts here too.
void LogicBattleScene::Update() {
    if (!isLoading) return;
    count = std::min(count + 1, MaxCount);
    fprogress = static_cast<float>(count) / static_cast<float>(AllCount);
    if (fprogress >= 1) isLoading = false;
}

// Starts the bar over; fprogress keeps its old value until the next Update.
void LogicBattleScene::LoadSceneFinish() {
    isLoading = true;
    count = 0;
}

}  // namespace foothill
