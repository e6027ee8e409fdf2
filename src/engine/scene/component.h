// A piece of behaviour or appearance on a node, and the hooks through which the engine drives it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/ref.h"

namespace foothill::inline engine {

class Node;
class Schema;
struct ComponentType;

// Hooks come in this order: create, enable, start, the updates of each frame, disable, destroy.
// Each call is guarded on its own, and may enable, disable, add or destroy anything.
class Component : public Referent {
public:
    // Lists what a layout may set and a copy inherits. Components with settings hide this with their own.
    static void Describe(Schema&) {}

    Node& Owner() const { return *owner_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on a node that is active in the tree.
    bool IsLive() const { return live_; }

    // Removes this component alone, at the end of the frame.
    void Destroy();

    // Routines run after the frame's updates, and end with their component.
    void NextFrame(std::function<void()> action);
    void After(float scaled_seconds, std::function<void()> action);
    void When(std::function<bool()> condition, std::function<void()> action);
    // Runs once the next scene load has finished, after the scene-loaded notices.
    void AfterSceneLoad(std::function<void()> action);

protected:
    // Runs when the component is added, or once the whole tree that it was copied with exists, active or not.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Runs once, on the first frame in which the component is live, before it is updated or drawn.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*has_focus*/) {}
    // Once for each load, on the frame after it was asked for, once the new scene's components were created.
    virtual void OnSceneLoaded(const std::string& /*scene_name*/) {}
    virtual void OnQuit() {}
    // Lower orders are updated first.
    virtual int UpdateOrder() const { return 0; }

private:
    friend class Node;
    friend class NodeCopier;
    friend class Scene;
    friend class TemplateReader;

    enum Phase : std::uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kPhaseCount };

    // A component that does not override one of these leaves that phase, and so costs nothing per frame.
    virtual void OnFixedUpdate() { Leave(kFixedUpdate); }
    virtual void OnUpdate() { Leave(kUpdate); }
    virtual void OnLateUpdate() { Leave(kLateUpdate); }
    // Lets the node keep direct pointers to what is drawn.
    virtual void OnAttach() {}

    void Leave(Phase phase) { wants_[phase] = false; }
    void Create();
    void RefreshLive();
    void TearDown();

    Node* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;
    bool started_ = false;
    bool torn_down_ = false;
    bool wants_[kPhaseCount] = {true, true, true};
    bool enrolled_[kPhaseCount] = {};
};

// Set by RegisterComponent. A component of a type that is not registered is left out of copies.
template <class T>
inline const ComponentType* registered_type = nullptr;

}  // namespace foothill::inline engine
