/*
 * Runs the application from one component that outlives scene changes. Its start hands over to
 * MainGame, which adds the start logic to the same node; its update runs asset delivery, game
 * logic and then the timers. Focus, quit and scene events are passed on to the parts that handle
 * them, and the render size is fitted to the native screen held in the static width and height.
 */
#include "core/app_main.h"

#include <climits>
#include <cmath>
#include <stdexcept>

#include "core/asset_manager.h"
#include "core/core_port.h"
#include "core/game_manager.h"
#include "core/game_start_logic.h"
#include "core/timer.h"
#include "engine/base/fresh_start.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace foothill {
namespace {

constexpr float kDesignWidth = 750;
constexpr float kDesignHeight = 1334;

float ScaleFactor(int level) {
    if (level == 2) return 1.0f;
    if (level == 3) return 1.4f;
    // Every level other than 2 and 3 ends up here, with the smallest factor.
    return 0.7f;
}

// The trace of the failure, which this platform does not keep, follows the message after one blank.
void LogFailure(const char* prefix, const std::exception& e) {
    Log::Exception(prefix, std::runtime_error(std::string(e.what()) + " "));
}

// The native screen and the quality fitted to it are those of one engine's window; the next is measured again.
const bool kScreenStartsAfresh = AtEveryFreshStart([] {
    AppMain::width = 0;
    AppMain::height = 0;
    AppMain::ScreenScale = AppMain::kFirstScreenScale;
});

}  // namespace

void AppMain::OnCreate() {
    Device::KeepAwake(true);
    Owner().KeepAcrossScenes();
    sInstance = *this;
}

void AppMain::OnStart() {
    Clock::SetFrameRate(kFrameRate);
    MainGame::Instance().OnStart(Owner(), *this);
    TimerManager::Instance().Init();
    StartTime = Clock::Time();
}

// What escapes the two steps ends this frame and no more.
void AppMain::OnUpdate() {
    try {
        // MainGame catches standard exceptions from its own step, so a failure in the logic still
        // lets the timers run in the same frame.
        MainGame::Instance().Update();
        TimerManager::Instance().OnUpdate();
    } catch (const std::exception& e) {
        Log::Exception("", e);
    }
}

int AppMain::UpdateOrder() const {
    return INT_MIN;
}

void AppMain::OnSceneLoaded(const std::string&) {
    // With no current step the event is simply dropped.
    if (LogicSceneBase* step = GameManager::Instance().CurScene()) step->OnLevelLoadEnd(0);
}

// A focus loss is the moment to save, though not twice within two seconds.
void AppMain::OnFocus(bool hasFocus) {
    // StartTime is first set in OnStart, so a focus loss within the first two seconds does not
    // pause the HUDs either.
    if (!hasFocus && Clock::Time() - StartTime > kSaveSpacing) {
        StartTime = Clock::Time();
        CorePort::Current().PauseHuds();
    }
    CorePort::Current().TimeCheck(hasFocus);
}

void AppMain::OnQuit() {
    MainGame::Instance().OnApplicationQuit();
}

void AppMain::LoadLevelAsync(const std::string& name) {
    Scene::Load(name);
}

void AppMain::setDesignContentScale(int v) {
    ScreenScale = v;
    CorePort::Current().SetReadyIconPulse(v != 1);
    const float factor = ScaleFactor(v);
    // The native size must be set by now: with both at their fresh-start value of 0 this would be
    // 0 / 0, which is not a number.
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float design_aspect = kDesignWidth / kDesignHeight;
    float design_width = kDesignWidth;
    float design_height = kDesignHeight;
    // The design area grows along one side only. A 1080 x 2400 screen has aspect 0.45, below the
    // design's 0.562, so the width stays 750 and the height becomes floor(750 / 0.45) = 1666.
    if (aspect > design_aspect) {
        design_width = std::floor(aspect * kDesignHeight);
    } else if (aspect < design_aspect) {
        design_height = std::floor(kDesignWidth / aspect);
    }
    // Each product is a float before it is cut, or 0.7 x 750 would come out as 524.
    const float fitted_width = factor * design_width;
    const float fitted_height = factor * design_height;
    scaleWidth = static_cast<int>(fitted_width);
    scaleHeight = static_cast<int>(fitted_height);
    // If either side reaches the native size, both fall back to it. At level 3 a 1080 x 2400
    // screen gets 1050 x 2332, while a 750 x 1334 screen would get 1050 x 1867 and so keeps its
    // own size.
    if (!(scaleWidth < width && scaleHeight < height)) {
        scaleWidth = width;
        scaleHeight = height;
    }
    Display::SetRenderSize({scaleWidth, scaleHeight});
}

void AppMain::Invoketmp(const Action& callback, float seconds) {
    // The lambda holds its own copy, since the caller's callback may be gone when the delay ends.
    After(seconds, [callback] { callback(); });
}

void MainGame::OnStart(Node& mainObject, AppMain& main) {
    MainObject = mainObject;
    MainScript = main;
    TimeControl::Instance().InitializeTimecontrol();
    mainObject.Add<GameStartLogic>();
}

void MainGame::Update() {
    // Delivery and logic share this guard, so an exception thrown out of a load callback skips the
    // logic step for that frame.
    try {
        AssetManager::Instance().Update();
        GameManager::Instance().Update();
    } catch (const std::exception& e) {
        ExceptionProcessor(e);
    }
}

void MainGame::OnExitCallBack(bool ok) const {
    if (ok) Engine::Current().RequestQuit();
}

void MainGame::OnApplicationQuit() const {
    if (CallbackOnQuit) CallbackOnQuit();
}

void MainGame::ExceptionProcessor(const std::exception& e) const {
    LogFailure("[Application Update] ", e);
}

void MainGame::LateExceptionProcessor(const std::exception& e) const {
    LogFailure("[Application LateUpdate] ", e);
}

void MainGame::FixedExceptionProcessor(const std::exception& e) const {
    LogFailure("[Application FixedUpdate] ", e);
}

void MainGame::GUIExceptionProcessor(const std::exception& e) const {
    LogFailure("[Application OnGUI] ", e);
}

}  // namespace foothill
