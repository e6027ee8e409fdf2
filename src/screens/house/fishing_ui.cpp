/*
 * Runs the fishing minigame, in which the player keeps a bar over a moving fish. Awake sets the
 * start state from the fish's row and the player's level, and Step then runs through the panel's
 * update action. While fishValue lies between 0 and 1, Step moves the fish, moves the bar and
 * scores their overlap, in that order. At either end Finishing waits briefly, tells the avatar the
 * outcome and closes the panel.
 */
#include "screens/house/fishing_ui.h"

#include <algorithm>

#include "core/audio_tools.h"
#include "core/battle_funcion.h"
#include "core/timer.h"
#include "data/data_manager.h"
#include "data/player/fishing_data.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "ui/framework/panel_manager.h"
#include "units/player.h"
#include "widgets/tween.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

constexpr const char* kOpenSound = "z_diaoyu2_soundpkg";
constexpr int kSpawnMargin = 20;
constexpr float kRodFrameSeconds = 0.1F;
constexpr int kRodFrames = 4;
constexpr int kFastFish = 100;

}  // namespace

void FishingUI::Open(int id) {
    // Set before the panel is created, because Awake looks up the fishing row by it.
    Instance().ID = id;
    AudioTools::PlaySound(kOpenSound, 1, 1, false);
    PanelManager::Instance().CreatePanel(EUILogicType::FishingUI);
}

void FishingUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    fishingConfig = DataManager::Instance().GetFishingConfig(ID);
    fBar = Child("info/sp");
    fBarSprite = fBar->TryGet<Sprite>();
    fishMoveIndex = 0;
    yuganBar = TryFind<Sprite>("info/fishbar");
    fish = Child("info/fish");
    OnClick("btn/left", &FishingUI::LeftClick);
    OnClick("btn/right", &FishingUI::RightClick);
    mono->UpdateAction = [this] { Step(); };
    jdSlider = TryFind<ProgressBar>("info/Slider");
    jdSliderSprite = TryFind<Sprite>("info/Slider/Sprite");
    fishValue = kStartValue;
    if (jdSlider) jdSlider->SetValue(fishValue);
    OnPress("btn/left", &FishingUI::LeftPress);
    OnPress("btn/right", &FishingUI::RightPress);
    bLeftPress = false;
    bRightPress = false;
    const Row<FishingConfig>& row = fishingConfig;
    auto& fishSprite = fish->Get<Sprite>();
    const std::string model = row ? row->model : std::string();
    fishSprite.SetSprite(model);
    if (fishSprite.Found()) {
        fishSprite.SetSize(fishSprite.NominalSize() * 3.0F);
    } else {
        Log::Error(std::to_string(ID) + "  not find  " + model);
    }
    // The level is capped first, so both values derived from it stop growing. Level 10 gives a bar
    // 80 + 20 = 100 wide that moves at 200 + 50 = 250 per second.
    const int level = std::min(FishingData::Instance().Level, kLevelCap);
    fishingLevel = level;
    yuganbarIndex = 0;
    barwidth = 80 + 2 * level;
    pressoff = 200 + 5 * level;
    fishWidth = static_cast<int>(fishSprite.Width());
    if (fBarSprite) fBarSprite->SetWidth(static_cast<float>(barwidth / 4));
    findex = 0;
    // Limits for the bar's centre, half a bar inside the track so that its edges stay on it. They
    // depend on barwidth and must be worked out after it.
    barleftoff = barleft + barwidth / 2;
    barrightoff = barright - barwidth / 2;
    // Fish and bar start at the same x, so play begins with the fish inside the bar.
    const int x = BattleFuncion::GetRandom(barleftoff + kSpawnMargin, barrightoff - kSpawnMargin);
    fish->SetPosition({static_cast<float>(x), 0});
    fBar->SetPosition({static_cast<float>(x), 0});
    waitTime = kStartWait;
    fishMoveSpeed = row ? static_cast<float>(row->movespeed) : fishMoveSpeed;
    // needtime is in tenths of a second: 50 gives 5 seconds, the time in which full overlap would
    // raise the value by 1. Without a row, speed and time keep the values they had.
    fishTime = row ? static_cast<float>(row->needtime) * 0.1F : fishTime;
}

// Nothing moves or scores while waitTime runs, neither at the start nor after the outcome was
// sent.
void FishingUI::Step() {
    const float dt = Clock::Delta();
    if (waitTime > 0) {
        waitTime -= dt;
        return;
    }
    if (fishValue >= 1) {
        if (Finishing(true)) return;
        return;
    }
    if (fishValue <= 0) {
        Finishing(false);
        return;
    }
    UpdateFishMove(dt);
    MoveBar(dt);
    Score(dt);
}

// The outcome goes to the avatar half a second after the end, and the panel shrinks away.
bool FishingUI::Finishing(bool caught) {
    FinishTime += Clock::Delta();
    if (FinishTime <= kEndWait) return false;
    // Makes Step wait, so the next frame does not report the outcome again while the panel
    // shrinks.
    waitTime = 1;
    if (caught) {
        if (const auto avatar = FarmLogic::Instance().myPlayer) avatar->FishingUIOK();
    } else {
        if (const auto avatar = FarmLogic::Instance().myPlayer) avatar->FishFail();
    }
    Close();
    return true;
}

// Moves the fish and picks a new move when the current one runs out. Half the fish's width is kept
// from both ends of the track. At a limit it lands by turns on the limit and 2 inside it, so a
// fish pushing against the end keeps twitching.
void FishingUI::UpdateFishMove(float dt) {
    fishMoveTime -= dt;
    if (fishMoveTime < 0) think();
    float x = fish->Position().x + fishMoveFace * currentFishMoveSpeed * dt;
    const int h = fishWidth / 2;
    const float low = static_cast<float>(barleft + h);
    const float high = static_cast<float>(barright - h);
    if (x < low || x > high) {
        const bool odd = fishMoveIndex % 2 == 1;
        fishMoveIndex += 1;
        if (x < low) x = odd ? low + 2 : low;
        if (x > high) x = odd ? high - 2 : high;
    }
    fish->SetX(x);
}

// Picks a direction, a duration of 0.3 to 0.5 seconds and a speed around the base value. With s =
// 120, r = -5 gives 60 and r = 10 gives 240. Fish at or below kFastFish draw from a wider range:
// with s = 80, r = 15 gives 200.
void FishingUI::think() {
    fishMoveFace = BattleFuncion::GetRandom(1, 2) == 2 ? -1.0F : 1.0F;
    fishMoveTime = static_cast<float>(BattleFuncion::GetRandom(3, 5)) * 0.1F;
    const float s = fishMoveSpeed;
    const int r = s > kFastFish ? BattleFuncion::GetRandom(-5, 10) : BattleFuncion::GetRandom(-5, 15);
    currentFishMoveSpeed = s + s * static_cast<float>(r) * 0.1F;
}

// Holds the bar's centre within its limits. Since findex grows on each hit, a bar held against an
// end switches between the limit and 1 inside it.
void FishingUI::SetBarX(float x) {
    if (x < static_cast<float>(barleftoff)) {
        findex += 1;
        x = static_cast<float>(barleftoff) + (findex % 2 == 1 ? 1.0F : 0.0F);
    } else if (x > static_cast<float>(barrightoff)) {
        findex += 1;
        x = static_cast<float>(barrightoff) - (findex % 2 == 1 ? 1.0F : 0.0F);
    }
    fBar->SetX(x);
}

// The buttons are handled one after the other, so with both held the moves cancel out away from
// the limits.
void FishingUI::MoveBar(float dt) {
    if (bLeftPress) {
        SetBarX(fBar->Position().x - dt * static_cast<float>(pressoff));
        StepRod(dt, -1);
    }
    if (bRightPress) {
        SetBarX(fBar->Position().x + dt * static_cast<float>(pressoff));
        StepRod(dt, 1);
    }
}

void FishingUI::StepRod(float dt, int step) {
    pressBarTime -= dt;
    if (pressBarTime >= 0) return;
    // Adding the interval instead of setting it carries the overshoot into the next frame, which
    // keeps the pace even at uneven frame times.
    pressBarTime += kRodFrameSeconds;
    // kRodFrames is added because % keeps the sign in C++: from 0, a step of -1 gives 3 rather
    // than -1.
    yuganbarIndex = (yuganbarIndex + step + kRodFrames) % kRodFrames;
    if (yuganBar) yuganBar->SetSprite("rod_" + std::to_string(yuganbarIndex));
}

void FishingUI::Score(float dt) {
    const int b = barwidth / 2;
    const int c = fishWidth / 3;
    const float x = fBar->Position().x;
    const float at = fish->Position().x;
    int zone = 3;
    if (at >= x - static_cast<float>(b) && at <= x + static_cast<float>(b)) {
        zone = 1;
        fishValue += dt / fishTime;
    } else if ((at >= x - static_cast<float>(b + c) && at <= x - static_cast<float>(b)) ||
               (at >= x + static_cast<float>(b) && at <= x + static_cast<float>(b + c))) {
        zone = 2;
        fishValue += 0.5F * dt / fishTime;
    } else if (fishValue > kStartValue) {
        fishValue -= dt / fishTime;
    } else {
        fishValue -= 0.5F * dt / fishTime;
    }
    if (fBarSprite) fBarSprite->SetSprite("bar" + std::to_string(zone));
    if (jdSlider) jdSlider->SetValue(fishValue);
    if (jdSliderSprite) jdSliderSprite->SetSprite(fishValue < 0.1F ? "bar3" : fishValue < 0.5F ? "bar2" : "bar1");
    // Starts the end wait from zero in the frame that decides the game; Finishing counts up from
    // here.
    if (fishValue >= 1 || fishValue <= 0) FinishTime = 0;
}

// A tap moves the bar by a fixed step, in addition to what MoveBar does while the button is down.
// It stops exactly at the limit, without the switching of SetBarX.
void FishingUI::LeftClick() {
    if (fishValue >= 1 || !fBar) return;
    fBar->SetX(std::max(fBar->Position().x - static_cast<float>(off), static_cast<float>(barleftoff)));
}

void FishingUI::RightClick() {
    if (fishValue >= 1 || !fBar) return;
    fBar->SetX(std::min(fBar->Position().x + static_cast<float>(off), static_cast<float>(barrightoff)));
}

void FishingUI::LeftPress(Node& /*button*/, bool pressed) {
    bLeftPress = pressed;
    // At zero, the next StepRod call changes the rod picture at once instead of waiting out an
    // interval.
    pressBarTime = 0;
}

void FishingUI::RightPress(Node& /*button*/, bool pressed) {
    bRightPress = pressed;
    pressBarTime = 0;
}

void FishingUI::Close() {
    if (transform) {
        if (const auto shrink = transform->TryGet<TweenScale>()) {
            shrink->from = Vec2(1);
            shrink->to = Vec2(0);
            shrink->ResetToBeginning();
            shrink->Play(true);
        }
    }
    // The panel is closed by the timer and not by the tween, so it also goes away when there is no
    // TweenScale on it.
    TimerManager::Instance().Schedule(kShrinkSeconds, TimerTickCallback::Of(*this, &FishingUI::CloseLater), true);
}

void FishingUI::CloseLater(Timer& timer) {
    // The timer's callback is released before CloseUI takes the panel down.
    TimerManager::Instance().Dispose(timer.onTimerTick);
    CloseUI();
}

}  // namespace foothill
