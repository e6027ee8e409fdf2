/*
 * Turns finger input into camera movement and keeps nodes in step with a target or with the game
 * camera. CameraMove only records a drag or pinch in OnUpdate and applies it in OnLateUpdate,
 * where a pending drag goes before a pinch. A pinch changes the size that GameCamera wants, and
 * that camera then eases towards it. The other components copy a position, a rotation or a mirror
 * sign.
 */
#include "units/camera_controls.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/scene/schema.h"
#include "units/game_camera.h"
#include "widgets/ui_camera.h"

namespace foothill {
namespace {

std::vector<Finger> FingersDown() {
    std::vector<Finger> down;
    for (const Finger& finger : Input::Fingers()) {
        // A finger that has just lifted can still be in the list; counting it would keep a pinch
        // going.
        if (finger.phase != FingerPhase::kEnded) down.push_back(finger);
    }
    return down;
}

// Screens of about four by three cannot show the widest view.
bool IsSquareScreen() {
    const Vec2i native = Display::NativeSize();
    if (native.x == 0) return false;
    const float ratio = static_cast<float>(native.y) / static_cast<float>(native.x);
    // The ratio is height by width: 2048 by 1536 gives 0.75 and passes, 1280 by 800 gives 0.625
    // and does not.
    return std::fabs(ratio - CameraMove::kSquareScreenRatio) <= 0.05F;
}

}  // namespace

void CameraMove::Describe(Schema& schema) {
    schema.Add("scaleFactor", &CameraMove::scaleFactor)
        .Add("xMin", &CameraMove::xMin)
        .Add("xMax", &CameraMove::xMax)
        .Add("yMin", &CameraMove::yMin)
        .Add("yMax", &CameraMove::yMax);
}

void CameraMove::OnUpdate() {
    // The zoom after the updates goes on while two fingers rest, even on a widget.
    const std::vector<Finger> fingers = FingersDown();
    twoFingers = fingers.size() >= 2;
    const Ref<UICamera> ui = UICamera::Current();
    if (ui && ui->IsOverWidget()) return;
    if (twoFingers) {
        const bool moved = fingers[0].phase == FingerPhase::kMoved || fingers[1].phase == FingerPhase::kMoved;
        Pinch(fingers[0].position, fingers[1].position, moved);
        return;
    }
    Pan();
}

void CameraMove::Pinch(Vec2 first, Vec2 second, bool moved) {
    // The first frame of a pinch has no earlier finger positions to compare with, so it only
    // stores them and clears the old change.
    if (!lasttowtouch) {
        oldPosition1 = first;
        oldPosition2 = second;
        distance = 0;
    } else if (moved) {
        const float before = glm::distance(oldPosition1, oldPosition2);
        const float now = glm::distance(first, second);
        // Fingers that close in give a positive value, which widens the view. From 200 to 180
        // apart in 0.02 seconds with a scaleFactor of 1 makes 0.4, and ApplyPinch then adds 0.004
        // to the size.
        distance = (before - now) * scaleFactor * Clock::Delta();
        oldPosition1 = first;
        oldPosition2 = second;
    }
    m_IsSingleFinger = false;
    lasttowtouch = true;
}

// The frame after a pinch only takes the finger's place again, so that lifting one finger does not jump.
void CameraMove::Pan() {
    const Vec2 pointer = Input::Position();
    if (Input::WentDown()) start = pointer;
    if (lasttowtouch) {
        lasttowtouch = false;
        start = pointer;
    } else if (Input::IsHeld()) {
        // Start minus pointer moves the camera against the finger, so the map goes with it. As
        // start is taken again each time, mx and my hold one update's movement.
        mx = start.x - pointer.x;
        my = start.y - pointer.y;
        start = pointer;
    }
    m_IsSingleFinger = true;
}

void CameraMove::OnLateUpdate() {
    if (mx != 0 || my != 0) {
        Node& camera = Owner();
        const Vec2 step = Vec2(mx, my) * Clock::Delta() * kPanScale;
        // The step is turned by the camera's rotation, so a drag follows the picture even when the
        // camera is tilted.
        const Vec2 moved = camera.Position() + Affine::From(Vec2(0), camera.Rotation(), Vec2(1)).Direction(step);
        mx = my = 0;
        // std::clamp needs each minimum to be no larger than its maximum, and the limits can be
        // set through the schema.
        camera.SetPosition({std::clamp(moved.x, xMin, xMax), std::clamp(moved.y, yMin, yMax)});
        return;
    }
    if (twoFingers) ApplyPinch();
}

// The last pinch change goes on being applied while both fingers rest.
void CameraMove::ApplyPinch() {
    const Ref<GameCamera> camera = GameCamera::Instance;
    if (!camera) return;
    if (distance > 0) {
        float grown = std::min(camera->size + distance * kPinchScale, kMaxSize);
        if (IsSquareScreen() && grown > kSquareScreenMaxSize) grown = kSquareScreenMaxSize;
        camera->size = grown;
    } else if (distance < 0) {
        camera->size = std::max(camera->size + distance * kPinchScale, kMinSize);
    }
}

void FollowTarget::Describe(Schema& schema) {
    schema.Add("target", &FollowTarget::Target);
}

void FollowTarget::OnUpdate() {
    if (Target) Owner().SetWorldPosition(Target->WorldPosition());
}

void LookAtCamera::OnLateUpdate() {
    if (const Ref<GameCamera> camera = GameCamera::Instance) Owner().SetRotation(camera->Owner().Rotation());
}

void LookAtCameraY::OnLateUpdate() {
    const Ref<GameCamera> camera = GameCamera::Instance;
    if (!camera) return;
    const bool turned = camera->Owner().Scale().x < 0;
    const Vec2 scale = Owner().Scale();
    // The sign is put on the absolute value, so repeating this every frame cannot flip the node
    // back and forth.
    Owner().SetScale(Vec2(turned ? -std::fabs(scale.x) : std::fabs(scale.x), scale.y));
}

}  // namespace foothill
