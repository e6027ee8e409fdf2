/*
 * Drives the living node tree one frame at a time. Enrol puts a new component in the start queue,
 * and RunStarts calls its OnStart and enrols it again, this time in the list of each phase it
 * wants. The lists hold references that can turn empty, so they are tested or pruned before use.
 * Destruction waits in the doomed lists until the end of the frame or until a scene load.
 */
#include "engine/scene/scene.h"

#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/scene/node_copier.h"
#include "engine/scene/node_template.h"

namespace foothill::inline engine {
namespace {

Scene* current_scene = nullptr;

// Searches depth first, and an inactive node hides everything below it.
Node* ActiveNamed(const Node& parent, std::string_view name) {
    for (const auto& child : parent.AllChildren()) {
        if (!child->IsActive()) continue;
        if (child->Name() == name) return child.get();
        if (Node* found = ActiveNamed(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Scene::Scene() {
    // Set by hand, since a load refreshes the flags of the adopted roots and not of the top.
    top_.active_in_tree_ = true;
    current_scene = this;
}

// What the nodes' destructors reach for still exists while they go.
Scene::~Scene() {
    // Left to the members, top_ is declared first and would go last, after the lists.
    Clear();
    current_scene = nullptr;
}

void Scene::Clear() {
    while (!top_.children_.empty()) top_.children_.pop_back();
}

Scene& Scene::Current() {
    return Require(current_scene, "running engine");
}

bool Scene::IsTop(const Node& node) {
    return current_scene && &node == &current_scene->top_;
}

Ref<Node> Scene::FindActive(std::string_view name) {
    return ActiveNamed(Current().top_, name);
}

void Scene::Step(int fixed_steps) {
    if (requested_) {
        const std::string name = std::move(*requested_);
        // The request is emptied before the load, so a Load called by a hook during it is kept for
        // the next frame.
        requested_.reset();
        Guarded("[scene] ", [this, &name] { LoadRequested(name); });
    }
    RunStarts();
    for (int i = 0; i < fixed_steps; ++i) RunPhase(Component::kFixedUpdate, &Component::OnFixedUpdate);
    RunPhase(Component::kUpdate, &Component::OnUpdate);
    RunRoutines();
    // What this frame made is started before it is first drawn.
    RunStarts();
    RunPhase(Component::kLateUpdate, &Component::OnLateUpdate);
    DestroyDoomed();
}

void Scene::AnnounceFocus(bool has_focus) {
    Announce([has_focus](Component& component) { component.OnFocus(has_focus); });
}

void Scene::AnnounceQuit() {
    Announce([](Component& component) { component.OnQuit(); });
}

template <class Notice>
void Scene::Announce(Notice notice) {
    for (const auto& component : top_.GetAllBelow<Component>()) {
        if (component->live_) Guarded("[notice] ", [&] { notice(*component); });
    }
}

void Scene::LoadRequested(const std::string& name) {
    const auto source = Assets::Load<NodeTemplate>("scenes/" + name);
    // Loaded and copied before an old root goes, so an exception here leaves the current scene
    // standing.
    const std::unique_ptr<Node> loaded = NodeCopier::Copy(Require(source, "scene " + name).Root());

    for (const auto& root : top_.children_) {
        if (!root->lasting_) root->Destroy();
    }
    // Done now and not at the end of the frame, so teardown hooks still see the old name_ and none
    // of the new roots.
    DestroyDoomed();

    name_ = name;
    // Only the children of the file's root element become roots, and the node of that element is
    // dropped with `loaded`.
    for (auto& root : loaded->children_) top_.Adopt(std::move(root)).RefreshActiveFlags();
    const auto components = top_.GetAllBelow<Component>();
    for (const auto& component : components) component->Create();
    for (const auto& component : components) component->RefreshLive();

    ++loads_;
    // This comes before RunStarts, so new components hear it ahead of their OnStart. Components on
    // the kept roots hear it too.
    Announce([&name](Component& component) { component.OnSceneLoaded(name); });
}

// Members keep the order in which they came, within each update order.
void Scene::Enrol(Component& component) {
    if (!component.started_) {
        unstarted_.emplace_back(component);
        return;
    }
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
        // The enrolled_ flag keeps a component from standing twice in a phase list.
        if (!component.wants_[phase] || std::exchange(component.enrolled_[phase], true)) continue;
        phases_[phase].emplace_back(component);
        unsorted_[phase] = true;
    }
}

void Scene::RunStarts() {
    // OnStart may queue more components, so the size is read anew each time and they start in this
    // same pass. A component queued twice is skipped the second time through started_.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].Pointer();
        if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
        Guarded("[start] ", [&] { component->OnStart(); });
        Enrol(*component);
    }
    unstarted_.clear();
}

// A component that becomes live during the walk waits for the next one.
void Scene::RunPhase(Component::Phase phase, void (Component::*hook)()) {
    auto& members = phases_[phase];
    // The assignment inside the test keeps enrolled_ in step with the list, so a member dropped
    // here can be enrolled again later.
    std::erase_if(members, [phase](const Ref<Component>& member) {
        Component* component = member.Pointer();
        return !component || !(component->enrolled_[phase] = component->live_ && component->wants_[phase]);
    });
    if (std::exchange(unsorted_[phase], false)) {
        std::ranges::stable_sort(members, {}, [](const Ref<Component>& member) { return member->UpdateOrder(); });
    }
    // Hooks may add members and move the storage, hence the index and the count taken beforehand.
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        Component& component = *members[i];
        if (component.live_) Guarded("[update] ", [&] { (component.*hook)(); });
    }
}

void Scene::RunRoutines() {
    // Taken out first, so an action can add routines during the walk. Those left waiting go back
    // in front of the new ones.
    std::vector<Routine> waiting = std::exchange(routines_, {});
    std::erase_if(waiting, [](const Routine& routine) {
        if (!routine.owner) return true;
        if (routine.frame == Clock::FrameCount()) return false;
        // Starts as true, so a condition that throws ends its routine instead of failing again
        // each frame.
        bool finished = true;
        Guarded("[routine] ", [&] {
            finished = routine.condition();
            if (finished) routine.action();
        });
        return finished;
    });
    routines_.insert(routines_.begin(), std::move_iterator(waiting.begin()), std::move_iterator(waiting.end()));
}

// Teardown hooks may doom more, which then goes in the same frame.
void Scene::DestroyDoomed() {
    while (!doomed_nodes_.empty() || !doomed_components_.empty()) {
        for (const auto& component : std::exchange(doomed_components_, {})) {
            if (!component) continue;
            component->TearDown();
            component->Owner().Remove(*component);
        }
        for (const auto& node : std::exchange(doomed_nodes_, {})) {
            if (!node) continue;
            // The whole subtree is torn down while it is still attached.
            for (const auto& component : node->GetAllBelow<Component>()) component->TearDown();
            node->Detach();
        }
    }
}

}  // namespace foothill::inline engine
