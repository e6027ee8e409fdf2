// Small camera components that layouts place: drag-and-pinch camera control, a follower and a camera-facing billboard.
#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace foothill {

// One finger pans the camera within its limits; two fingers pinch the game camera's size.
class CameraMove : public Component {
public:
    static void Describe(Schema& schema);

    static constexpr float kPanScale = 0.1F;
    static constexpr float kPinchScale = 0.01F;
    static constexpr float kMaxSize = 1;
    static constexpr float kMinSize = 0.5F;
    static constexpr float kSquareScreenRatio = 0.75F;
    static constexpr float kSquareScreenMaxSize = 0.8F;

    float distance = 10;
    float scaleFactor = 1;
    float maxDistance = 30;
    float minDistance = 5;
    Vec2 oldPosition1{0};
    Vec2 oldPosition2{0};
    float xMin = -350;
    float xMax = 1715;
    float yMin = 110;
    float yMax = 600;
    bool m_IsSingleFinger = false;
    float mx = 0;
    float my = 0;
    Vec2 start{0};
    bool lasttowtouch = false;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void Pinch(Vec2 first, Vec2 second, bool moved);
    void Pan();
    void ApplyPinch();
    bool twoFingers = false;
};

// Keeps its node on the target's world position.
class FollowTarget : public Component {
public:
    static void Describe(Schema& schema);
    Ref<Node> Target;

private:
    void OnUpdate() override;
};

// Turns its node as the game camera is turned, after the frame's updates.
class LookAtCamera : public Component {
    void OnLateUpdate() override;
};

// Turns its node only about the upright axis, as the game camera is turned about it, and keeps the node's own angle in
// the picture's plane. A flat scene shows a half turn about that axis as a mirror, so the camera's turn is the sign of
// its horizontal scale, and the node takes that sign on its own horizontal scale.
class LookAtCameraY : public Component {
    void OnLateUpdate() override;
};

}  // namespace foothill
