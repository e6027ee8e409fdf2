// One place in the scene tree: a name, a transform, children and components.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace foothill::inline engine {

class Drawable;
class DrawGroup;

// A camera draws the layers in its mask. A node is on its parent's layer unless it is given one.
enum class Layer : std::uint8_t { kDefault, kUI, kSpecialEffect, kHeadBar, kInherit };
using LayerMask = unsigned;

constexpr LayerMask MaskOf(Layer layer) {
    return 1u << static_cast<unsigned>(layer);
}

// The layer called "Default", "UI", "SpecialEffect" or "HeadBar"; throws for any other name.
Layer LayerNamed(std::string_view name);

class Node final : public Referent {
public:
    // An empty, active node under `parent`, or a root of the scene.
    static Node& Create(std::string name, const Ref<Node>& parent = nullptr);
    // A deep copy of the present state, as far as the components describe it. It keeps the name and the local place.
    Node& Clone(const Ref<Node>& parent) const;

    // Takes effect at the end of the frame. Until then the node is doomed: still a child, and still found by name.
    void Destroy();
    void DestroyAfter(float scaled_seconds);
    void DestroyChildren();
    bool IsDoomed() const { return doomed_; }
    // Spares this root when another scene is loaded.
    void KeepAcrossScenes() { lasting_ = true; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The names from the scene's root down to this node, joined by "/".
    std::string Path() const;

    // None for a root.
    Ref<Node> Parent() const;
    // Becomes the last child and keeps its local place; with none it becomes a root.
    void SetParent(const Ref<Node>& parent);
    // The same, but stays where and as large as it is on screen.
    void SetParentInPlace(const Ref<Node>& parent);
    // A doomed node stays a child until the frame ends, so that a walk that destroys children counts them all.
    int ChildCount() const { return SizeOf(children_); }
    // Throws for an index outside the children.
    Node& ChildAt(int index) const { return *At(children_, index); }
    // All children, doomed ones too, as a copy that may be walked while the tree changes.
    std::vector<Ref<Node>> Children() const;
    // The children that are not doomed.
    std::vector<Ref<Node>> LivingChildren() const;
    // All children, for walks that change nothing.
    std::span<const std::unique_ptr<Node>> AllChildren() const { return children_; }

    // Follows a path such as "TL/task/bg" or "../bar" through active and inactive nodes alike.
    // Of namesakes the first wins, and a living one before a doomed one.
    Ref<Node> Find(std::string_view path) const;
    // The same, for a node that may well be absent: its absence is not told to the lookup watcher.
    Ref<Node> FindOptional(std::string_view path) const;
    // The same, but a missing node is a failure that names the path.
    Node& Child(std::string_view path) const;

    // Told of every lookup by path that found nothing, but for the optional ones, so that a check can see code ask
    // for nodes that a tree lacks. One watcher at a time; none clears it.
    using LookupWatcher = void (*)(const Node& from, std::string_view path);
    static void WatchMissedLookups(LookupWatcher watcher);

    bool IsActive() const { return active_; }
    bool IsActiveInTree() const { return active_in_tree_; }
    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    // The place in the parent's space. Rotation is in degrees, anticlockwise; a negative scale mirrors.
    Vec2 Position() const { return position_; }
    Vec2 Scale() const { return scale_; }
    float Rotation() const { return rotation_; }
    void SetPosition(Vec2 position) { position_ = position; }
    void SetX(float x) { position_.x = x; }
    void SetY(float y) { position_.y = y; }
    void SetScale(Vec2 scale) { scale_ = scale; }
    void SetScale(float scale) { scale_ = Vec2(scale); }
    void SetRotation(float degrees) { rotation_ = degrees; }

    Affine LocalTransform() const { return Affine::From(position_, rotation_, scale_); }
    Affine WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 position);

    // Multiplies into everything at and below this node.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

    Layer OwnLayer() const { return layer_; }
    Layer EffectiveLayer() const;
    void SetLayer(Layer layer) { layer_ = layer; }

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        Attach(std::move(component), registered_type<T>);
        Awaken(added);
        return added;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = First<T>();
        return found ? *found : Add<T>();
    }

    // A missing node or component is a failure that names both.
    template <class T>
    T& Get() const {
        T* found = First<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    T& Get(std::string_view path) const {
        return Child(path).Get<T>();
    }

    template <class T>
    Ref<T> TryGet() const {
        return First<T>();
    }
    template <class T>
    Ref<T> TryGet(std::string_view path) const {
        const Ref<Node> node = Find(path);
        return node ? node->TryGet<T>() : nullptr;
    }
    // For a node that may well be absent, as FindOptional.
    template <class T>
    Ref<T> TryGetOptional(std::string_view path) const {
        const Ref<Node> node = FindOptional(path);
        return node ? node->TryGet<T>() : nullptr;
    }

    // On this node or its nearest ancestor that has one.
    template <class T>
    Ref<T> FindAbove() const {
        for (const Node* node = this; node; node = node->parent_) {
            if (T* found = node->First<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found, false);
        return found;
    }
    // On this node and all below it, active or not, in tree order.
    template <class T>
    std::vector<Ref<T>> GetAllBelow() const {
        std::vector<Ref<T>> found;
        Collect(found, true);
        return found;
    }

    // A node has at most one of each.
    Drawable* OwnDrawable() const { return drawable_; }
    DrawGroup* OwnGroup() const { return group_; }

private:
    friend class Drawable;
    friend class DrawGroup;
    friend class NodeCopier;
    friend class Scene;
    friend class TemplateReader;

    template <class T>
    T* First() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    void Collect(std::vector<Ref<T>>& found, bool descend) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
        if (!descend) return;
        for (const auto& child : children_) child->Collect(found, true);
    }

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    const Node* Follow(std::string_view path) const;
    const Node* ChildNamed(std::string_view name) const;
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    Component& Attach(std::unique_ptr<Component> component, const ComponentType* type);
    void Remove(const Component& component);
    void Awaken(Component& component);
    void AwakenTree();
    bool RefreshActiveFlags();
    void RefreshActive();

    // What the renderer reads for every node comes first.
    Vec2 position_{0};
    Vec2 scale_{1};
    float rotation_ = 0;
    float alpha_ = 1;
    Layer layer_ = Layer::kInherit;
    bool active_ = true;
    bool active_in_tree_ = false;
    bool doomed_ = false;
    bool lasting_ = false;
    Drawable* drawable_ = nullptr;
    DrawGroup* group_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Node* parent_ = nullptr;
    std::string name_;
};

}  // namespace foothill::inline engine
