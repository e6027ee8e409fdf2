/*
 * Turns a component's flags into hook calls and queues its delayed actions as routines of the
 * current scene. Create, SetEnabled and TearDown each change a flag; RefreshLive works out from
 * those flags and the owner whether the component is live, and calls a hook when the answer
 * changes.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/scene/scene.h"

namespace foothill::inline engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshLive();
}

void Component::Destroy() {
    Scene::Current().doomed_components_.emplace_back(this);
}

void Component::NextFrame(std::function<void()> action) {
    After(0, std::move(action));
}

void Component::After(float scaled_seconds, std::function<void()> action) {
    // The due time is fixed now: at scaled time 10, a delay of 2.5 waits for 12.5.
    When([due = Clock::Time() + scaled_seconds] { return Clock::Time() >= due; }, std::move(action));
}

void Component::When(std::function<bool()> condition, std::function<void()> action) {
    Scene::Current().routines_.push_back({this, Clock::FrameCount(), std::move(condition), std::move(action)});
}

void Component::AfterSceneLoad(std::function<void()> action) {
    When([loads = Scene::LoadCount()] { return Scene::LoadCount() > loads; }, std::move(action));
}

void Component::Create() {
    if (std::exchange(created_, true)) return;
    Guarded("[create] ", [this] { OnCreate(); });
}

void Component::RefreshLive() {
    const bool live = enabled_ && created_ && !torn_down_ && owner_->IsActiveInTree();
    if (std::exchange(live_, live) == live) return;
    if (live) {
        Scene::Current().Enrol(*this);
        Guarded("[enable] ", [this] { OnEnable(); });
    } else {
        Guarded("[disable] ", [this] { OnDisable(); });
    }
}

void Component::TearDown() {
    if (std::exchange(torn_down_, true)) return;
    // With torn_down_ already set this can only end liveness, so OnDisable comes before OnDestroy.
    RefreshLive();
    if (created_) Guarded("[destroy] ", [this] { OnDestroy(); });
}

}  // namespace foothill::inline engine
