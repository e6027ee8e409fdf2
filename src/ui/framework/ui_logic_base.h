// The base of every screen's logic: the handles of its open panel, and the lookups and wiring that screens share.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/node.h"
#include "ui/framework/ui_binding_base.h"

namespace foothill {

class UILogicBase {
public:
    UILogicBase() = default;
    UILogicBase(const UILogicBase&) = delete;
    UILogicBase& operator=(const UILogicBase&) = delete;
    virtual ~UILogicBase() = default;

    // Builds the screen on its new panel. Overrides call this first.
    virtual void Awake(UIBindingBase& uibase);
    // Forgets the panel, which is being destroyed.
    virtual void Destroy();
    // Stops the per-frame action at once and asks the panel manager to close the panel.
    virtual void CloseUI();
    virtual void OnShow() {}
    virtual void OnHide() {}

    // Every lookup by path that found nothing since the program started: from a panel's node or below it, through
    // this base or straight on the nodes, by a screen or by its widgets; and from any other node, of the scene or of a
    // model, by the game's world or its services. A layout, scene or model that lacks a node its code asks for shows
    // here even where the code carries on without it. Lookups for a node that may well be absent say so
    // (Node::FindOptional, Node::TryGetOptional, Scene::FindOptional) and are not counted.
    struct MissedLookups {
        int count = 0;
        // "panel: path", each once, the first few of them.
        std::vector<std::string> paths;
    };
    static const MissedLookups& Missed();

    // Empty until the panel is first built; kept after it is destroyed.
    std::string UIName;
    Ref<UIBindingBase> mono;
    Ref<Node> gameObject;
    // The panel's root, through which its widgets are found.
    Ref<Node> transform;

protected:
    // A missing node or component fails, naming the panel and the path.
    Node& Child(std::string_view path) const;
    template <class T>
    T& Find(std::string_view path) const {
        return Child(path).Get<T>();
    }
    // None when the node, or its component of that type, is missing; either is counted as missed.
    // TryFind<Node> answers the node itself.
    template <class T>
    Ref<T> TryFind(std::string_view path) const {
        Ref<Node> node = transform->Find(path);
        if constexpr (std::is_same_v<T, Node>) {
            return node;
        } else {
            if (!node) return nullptr;
            Ref<T> found = node->TryGet<T>();
            if (!found) NoteMissed(path);
            return found;
        }
    }
    void SetShown(std::string_view path, bool shown) const { Child(path).SetActive(shown); }
    void SetText(std::string_view path, std::string text) const;

    // Wires a click of the widget at `path` to a handler of this screen, with or without the widget.
    template <class Logic>
    void OnClick(std::string_view path, void (Logic::*handler)()) {
        Logic& logic = static_cast<Logic&>(*this);
        mono->AddClick(Child(path), [&logic, handler](Node&) { (logic.*handler)(); });
    }
    template <class Logic>
    void OnClick(std::string_view path, void (Logic::*handler)(Node&)) {
        Logic& logic = static_cast<Logic&>(*this);
        mono->AddClick(Child(path), [&logic, handler](Node& go) { (logic.*handler)(go); });
    }
    template <class Logic>
    void OnPress(std::string_view path, void (Logic::*handler)(Node&, bool)) {
        Logic& logic = static_cast<Logic&>(*this);
        mono->AddPress(Child(path), [&logic, handler](Node& go, bool pressed) { (logic.*handler)(go, pressed); });
    }
    template <class Logic>
    void OnLongPress(std::string_view path, void (Logic::*handler)(Node&, bool)) {
        Logic& logic = static_cast<Logic&>(*this);
        mono->AddLongPress(Child(path), [&logic, handler](Node& go, bool held) { (logic.*handler)(go, held); });
    }

private:
    // A component missing on a node that is there.
    void NoteMissed(std::string_view path) const;
};

// Gives a screen logic its one instance, made on first use and kept for the run.
template <class T>
class UILogic : public UILogicBase {
public:
    static T& Instance() {
        static T* const instance = new T();
        return *instance;
    }
};

}  // namespace foothill
