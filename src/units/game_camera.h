// The map camera: follows a target with damping on even pixels, eases its size, bursts a radial blur and switches
// bloom.
#pragma once

#include <functional>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/draw/camera.h"
#include "engine/draw/image_effect.h"
#include "engine/scene/component.h"

namespace foothill {

class GameCamera : public Component {
public:
    static constexpr float kNormalSizeBase = 0.8F;
    static constexpr float kTownSizeScale = 0.6F;
    static constexpr float kHouseSizeScale = 0.4F;

    // The camera component made last that still lives.
    static Ref<GameCamera> Instance;

    // Refused while `bLockTarget` is set; `bRightNow` jumps at once instead of easing there.
    void SetTarget(const Ref<Node>& trans, bool bRightNow);
    void SetCameraColor(Color c);
    Ref<Camera> GetCamera() const { return camera; }
    bool LockCam() const { return m_bLock; }
    void LockCam(bool lock) { m_bLock = lock; }
    // The size from the "csize" preference: smaller in the house.
    void ReSetNormalSize();
    void SetBloomState(bool state);
    void SetBloomValue(Color color, float threshold, float intensity, float blurSize);
    void ShowRadialBlur();
    void SetCameraPos(Vec2 v);
    void SetCameraRot(float degrees);
    void SetDistance(float dis);
    void Shake(float /*time*/) {}
    void CheckClick() {}

    // The size the camera shows now: 1 is the canvas in map pixels.
    float CurrentSize() const;
    void SetCurrentSize(float value);

    Ref<Node> m_LookTarget;
    float distance = 14;
    bool needDamping = true;
    float damping = 5;
    bool m_bActive = true;
    bool bLockTarget = false;
    bool m_bLock = true;
    float size = 1;
    Ref<Camera> camera;
    int OffX = 0;
    int OffY = 0;
    std::function<void()> MoveEndAction;
    Ref<RadialBlur> radialBlur;
    float radialBlurValue = 10;

private:
    static constexpr float kMoveEndDistance = 60;
    static constexpr float kRadialBlurEnd = 0.7F;

    void OnCreate() override;
    void OnLateUpdate() override;
    Vec2 Goal() const;
    void Follow();
    void Zoom();
    void StepRadialBlur();
};

// Damped steps land on even pixels in the quarter the maps use (x at least 0, y at most 0).
Vec2 EvenCameraStep(Vec2 from, Vec2 goal, float t);

}  // namespace foothill
