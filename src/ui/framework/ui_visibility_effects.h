// Components that show and hide objects of a layout on a timer: a delayed show, a delayed hide and a blink.
#pragma once

#include <vector>

#include "engine/scene/schema.h"

namespace foothill {

// Each time it is enabled, hides `obj` and shows it again `WaitTime` later.
class DelayShowmono : public Component {
public:
    static void Describe(Schema& schema) {
        schema.Add("WaitTime", &DelayShowmono::WaitTime).Add("obj", &DelayShowmono::obj);
    }

    float WaitTime = 1;
    Ref<Node> obj;

private:
    void OnEnable() override;
};

// When it starts, hides its own object and shows it again `WaitTime` later.
class ShowWaitTime : public Component {
public:
    static void Describe(Schema& schema) { schema.Add("WaitTime", &ShowWaitTime::WaitTime); }

    float WaitTime = 1;

private:
    void OnStart() override;
};

// Hides its own object once `WaitTime` has passed since it was last enabled.
class HideWaitTime : public Component {
public:
    static void Describe(Schema& schema) { schema.Add("WaitTime", &HideWaitTime::WaitTime); }

    float WaitTime = 3;
    float enableTime = 0;

private:
    void OnEnable() override;
    void OnUpdate() override;
};

// Shows one object of its list at a time, each for `changeTime`. Its first change comes on its first frame, so the
// cycle begins with the second object.
class UIBlinkMono : public Component {
public:
    static void Describe(Schema& schema) {
        schema.Add("objList", &UIBlinkMono::objList).Add("changeTime", &UIBlinkMono::changeTime);
    }

    std::vector<Ref<Node>> objList;
    float changeTime = 0.2f;
    float lTime = 0;
    int index = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace foothill
