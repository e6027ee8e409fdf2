// Components that move a layout's objects: a random facing, a fading shake for hit map objects, a button's press
// offset.
#pragma once

#include "engine/scene/schema.h"
#include "widgets/touch.h"

namespace foothill {

// Every `ctime` seconds, faces the other way or back again, even odds.
class RandomFaceMono : public Component {
public:
    static void Describe(Schema& schema) { schema.Add("ctime", &RandomFaceMono::ctime); }

    static constexpr float kPeriod = 2;
    float ctime = kPeriod;

private:
    void OnUpdate() override;
};

// A horizontal jitter that fades out; it disables itself when done, leaving the object at x 0.
class RandomShake : public Component {
public:
    static void Describe(Schema& schema) { schema.Add("ShakeX", &RandomShake::ShakeX); }

    void SetShake(int shakex, float time);

    int ShakeX = 5;
    float shaketime = 0;
    float shakeMaxtime = 0;

private:
    void OnUpdate() override;
};

// Moves a button's target to `pressed` while it is held, and on release to `hover` when the finger is still on the
// button. Both are places, not offsets, and `hover` is overwritten with `pressed` when it starts. A finger does not
// hover, so nothing else moves it.
class UIButtonPosition : public PointerReceiver {
public:
    static void Describe(Schema& schema);

    Ref<Node> tweenTarget;
    Vec2 hover{0, 38};
    Vec2 pressed{0, 38};
    float duration = 0.1f;

    void OnPointerPress(bool down, Vec2 canvas) override;
    void OnPointerHover(bool over) override;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    bool IsOver(Vec2 canvas) const;
    bool IsHovered() const;
    void MoveTo(Vec2 place);

    Vec2 mPos{0};
    bool mStarted = false;
};

}  // namespace foothill
