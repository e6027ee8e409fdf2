// The tree of living nodes, and the order in which their components are driven.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace foothill::inline engine {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Current();

    // Follows a path from the roots, such as "MapRoot/map/unit", through active and inactive nodes alike.
    static Ref<Node> Find(std::string_view path) { return Current().top_.Find(path); }
    // The same, for a node that may well be absent (Node::FindOptional).
    static Ref<Node> FindOptional(std::string_view path) { return Current().top_.FindOptional(path); }
    // The same, but a missing node is a failure that names the path.
    static Node& Get(std::string_view path) { return Current().top_.Child(path); }
    // The first active node of that name at any depth.
    static Ref<Node> FindActive(std::string_view name);

    // At the start of the next frame, the roots of that scene replace all roots that are not kept across scenes.
    static void Load(std::string name) { Current().requested_ = std::move(name); }
    static bool IsLoading() { return Current().requested_.has_value(); }
    static const std::string& Name() { return Current().name_; }
    // How many scenes have been loaded so far.
    static int LoadCount() { return Current().loads_; }

    // The nameless node above the roots.
    Node& Top() { return top_; }
    static bool IsTop(const Node& node);

    // One frame: a requested load, starts, fixed steps, updates, routines, late updates, destruction.
    void Step(int fixed_steps);
    void AnnounceFocus(bool has_focus);
    void AnnounceQuit();
    // Frees every node at once, the last first, with no hooks: the end of the run.
    void Clear();

private:
    friend class Component;
    friend class Node;

    struct Routine {
        Ref<Referent> owner;
        int frame;
        std::function<bool()> condition;
        std::function<void()> action;
    };

    void LoadRequested(const std::string& name);
    void Enrol(Component& component);
    void RunStarts();
    void RunPhase(Component::Phase phase, void (Component::*hook)());
    void RunRoutines();
    void DestroyDoomed();
    template <class Notice>
    void Announce(Notice notice);

    Node top_;
    std::string name_;
    std::optional<std::string> requested_;
    int loads_ = 0;
    std::vector<Ref<Component>> unstarted_;
    std::vector<Ref<Component>> phases_[Component::kPhaseCount];
    bool unsorted_[Component::kPhaseCount] = {};
    std::vector<Routine> routines_;
    std::vector<Ref<Node>> doomed_nodes_;
    std::vector<Ref<Component>> doomed_components_;
};

}  // namespace foothill::inline engine
