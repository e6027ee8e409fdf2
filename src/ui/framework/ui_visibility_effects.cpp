#include "ui/framework/ui_visibility_effects.h"

#include "engine/platform/clock.h"
#include "ui/framework/ui_timing.h"

namespace foothill {

namespace {

// On the timer service, so that it also comes while the object is hidden.
void ShowLater(const Ref<Node>& target, float seconds) {
    RunOnceAfter(seconds, [target] {
        if (target) target->Show();
    });
}

}  // namespace

void DelayShowmono::OnEnable() {
    if (!obj) return;
    obj->Hide();
    ShowLater(obj, WaitTime);
}

void ShowWaitTime::OnStart() {
    Owner().Hide();
    ShowLater(Owner(), WaitTime);
}

void HideWaitTime::OnEnable() {
    enableTime = Clock::Time();
}

void HideWaitTime::OnUpdate() {
    if (Clock::Time() - enableTime > WaitTime) Owner().Hide();
}

// A list with a gap in it takes its own object away.
void UIBlinkMono::OnCreate() {
    bool whole = !objList.empty();
    for (const Ref<Node>& item : objList) {
        if (!item) {
            whole = false;
            break;
        }
        item->Hide();
    }
    if (!whole) Owner().Destroy();
}

void UIBlinkMono::OnUpdate() {
    lTime -= Clock::Delta();
    if (lTime > 0 || objList.empty()) return;
    lTime = changeTime;
    if (objList[index]) objList[index]->Hide();
    index = (index + 1) % static_cast<int>(objList.size());
    if (objList[index]) objList[index]->Show();
}

}  // namespace foothill
