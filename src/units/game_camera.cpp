/*
 * Moves the map camera after the frame's updates, in the order follow, zoom, radial blur. The
 * setters mostly store a target, a wanted size or a blur value, and OnLateUpdate works towards
 * them over the next frames. The shown size lives in the Camera component as a half height, while
 * the size field is the goal that Zoom steps to. Clearing m_bActive halts all three steps.
 */
#include "units/game_camera.h"

#include <algorithm>

#include "data/enums.h"
#include "data/player/game_data.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/prefs.h"

namespace foothill {
namespace {

constexpr float kHalfCanvas = static_cast<float>(Display::kHeight) / 2;
constexpr float kDefaultCameraSize = 0.5F;

float EvenStep(float from, float to, float t, bool lowerPositive) {
    // The cast drops the fraction towards 0, then an odd value goes down by one. For x, from 100
    // to 137 at t 0.1 gives 103.7, then 103, then 102. For y, from -100 to -137 gives -103.7, then
    // -103, then -104.
    int value = static_cast<int>(from + (to - from) * t);
    const bool odd = value % 2 != 0;
    if (odd && (lowerPositive ? value > 0 : value < 0)) --value;
    return static_cast<float>(value);
}

}  // namespace

Ref<GameCamera> GameCamera::Instance;

Vec2 EvenCameraStep(Vec2 from, Vec2 goal, float t) {
    return {EvenStep(from.x, goal.x, t, true), EvenStep(from.y, goal.y, t, false)};
}

void GameCamera::OnCreate() {
    Instance = *this;
    camera = Owner().TryGet<Camera>();
}

void GameCamera::SetTarget(const Ref<Node>& trans, bool bRightNow) {
    if (bLockTarget) return;
    m_LookTarget = trans;
    if (trans && bRightNow) Owner().SetPosition(Goal());
}

void GameCamera::SetCameraColor(Color c) {
    if (camera) camera->background = c;
}

void GameCamera::ReSetNormalSize() {
    const float scale = GameData::LogicType == EGameLogicType::house ? kHouseSizeScale : kTownSizeScale;
    // With the default preference of 0.5 the house gets 0.5 * 0.4 + 0.8 = 1.0, and other places
    // get 1.1. Only the goal changes here; Zoom makes the visible change.
    size = Prefs::GetFloat("csize", kDefaultCameraSize) * scale + kNormalSizeBase;
}

void GameCamera::SetBloomState(bool state) {
    if (const Ref<Bloom> bloom = Owner().TryGet<Bloom>()) bloom->SetEnabled(state);
}

void GameCamera::SetBloomValue(Color color, float threshold, float intensity, float blurSize) {
    const Ref<Bloom> bloom = Owner().TryGet<Bloom>();
    if (!bloom) return;
    bloom->SetEnabled(true);
    bloom->colorMix = color;
    bloom->threshold = threshold;
    bloom->intensity = intensity;
    bloom->BlurSize = blurSize;
}

void GameCamera::ShowRadialBlur() {
    if (!radialBlur) radialBlur = Owner().TryGet<RadialBlur>();
    // Setting the value to 0 starts the burst. StepRadialBlur raises it by 2 per second, so it
    // passes 0.7 and switches the effect off after about 0.35 seconds.
    radialBlurValue = 0;
    if (radialBlur) radialBlur->SetEnabled(true);
}

void GameCamera::SetCameraPos(Vec2 v) {
    // The parent is moved because Follow writes the camera node's own position and would overwrite
    // a change made there.
    if (const Ref<Node> parent = Owner().Parent()) parent->SetWorldPosition(v);
}

void GameCamera::SetCameraRot(float degrees) {
    if (const Ref<Node> parent = Owner().Parent()) parent->SetRotation(degrees);
}

// Kept as the camera has always answered, whatever it is given.
void GameCamera::SetDistance(float /*dis*/) {
    distance = 8;
}

float GameCamera::CurrentSize() const {
    // Without a Camera component the answer is the goal itself, which leaves Zoom nothing to do.
    return camera ? camera->half_height / kHalfCanvas : size;
}

void GameCamera::SetCurrentSize(float value) {
    if (camera) camera->half_height = value * kHalfCanvas;
}

Vec2 GameCamera::Goal() const {
    // The look target must be set; both callers check it first.
    return m_LookTarget->Position() + Vec2(static_cast<float>(OffX), static_cast<float>(OffY));
}

void GameCamera::OnLateUpdate() {
    if (!m_bActive) return;
    Follow();
    Zoom();
    StepRadialBlur();
}

// The damped step cuts to whole even pixels and so stops a few pixels short; the end action allows for that.
void GameCamera::Follow() {
    if (!m_bLock || !m_LookTarget) return;
    const Vec2 goal = Goal();
    if (!needDamping) {
        Owner().SetPosition(goal);
    } else {
        const float t = Clamp01(Clock::Delta() * damping);
        Owner().SetPosition(EvenCameraStep(Owner().Position(), goal, t));
    }
    // At 60 frames a second and a damping of 5, t is about 0.083, so a rightward move stalls once
    // the gap is under about 24. That is well inside the end distance.
    if (MoveEndAction && glm::distance(Owner().Position(), goal) < kMoveEndDistance) {
        const auto action = std::move(MoveEndAction);
        // The action is taken out before it runs, so it fires once and may itself set a new
        // MoveEndAction.
        MoveEndAction = nullptr;
        action();
    }
}

void GameCamera::Zoom() {
    const float current = CurrentSize();
    const float step = Clock::Delta();
    // The size changes by 1 per second, and max and min stop it exactly at the goal: 1.1 to 1.0
    // takes 0.1 seconds.
    if (current > size) SetCurrentSize(std::max(current - step, size));
    if (current < size) SetCurrentSize(std::min(current + step, size));
}

void GameCamera::StepRadialBlur() {
    if (radialBlurValue > kRadialBlurEnd) return;
    radialBlurValue += 2 * Clock::Delta();
    if (!radialBlur) return;
    radialBlur->SampleDist = radialBlurValue;
    if (radialBlurValue > kRadialBlurEnd) radialBlur->SetEnabled(false);
}

}  // namespace foothill
