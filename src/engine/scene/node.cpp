/*
 * Keeps the scene tree, in which a parent owns its children and a node given no parent hangs under
 * the scene's top node, which Parent and Path hide. Create, Clone and SetParent hand ownership
 * over through Adopt, then refresh the active flags downwards; hooks run after the flags have
 * settled. Destroy marks a node and queues it with the scene instead of freeing it.
 */
#include "engine/scene/node.h"

#include <cstdlib>
#include <stdexcept>

#include <cxxabi.h>
#include <fmt/core.h>

#include "engine/draw/drawable.h"
#include "engine/platform/clock.h"
#include "engine/scene/node_copier.h"
#include "engine/scene/scene.h"

namespace foothill::inline engine {
namespace {

Node::LookupWatcher lookup_watcher = nullptr;

Node& OrSceneTop(const Ref<Node>& parent) {
    return parent ? *parent : Scene::Current().Top();
}

}  // namespace

Layer LayerNamed(std::string_view name) {
    // The index found is cast to Layer, so the names must stand in the enum's order: "HeadBar" at
    // index 3 becomes kHeadBar.
    constexpr std::string_view kNames[] = {"Default", "UI", "SpecialEffect", "HeadBar"};
    const auto* found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) throw std::invalid_argument(fmt::format("there is no layer \"{}\"", name));
    return static_cast<Layer>(found - kNames);
}

Node& Node::Create(std::string name, const Ref<Node>& parent) {
    Node& node = OrSceneTop(parent).Adopt(std::make_unique<Node>());
    node.name_ = std::move(name);
    node.RefreshActiveFlags();
    return node;
}

Node& Node::Clone(const Ref<Node>& parent) const {
    Node& copy = OrSceneTop(parent).Adopt(NodeCopier::Copy(*this));
    // Only after adoption, since the copy's active flags depend on its parent's.
    copy.AwakenTree();
    return copy;
}

void Node::Destroy() {
    // The exchange keeps a node that is destroyed twice from being queued twice.
    if (!std::exchange(doomed_, true)) Scene::Current().doomed_nodes_.emplace_back(this);
}

void Node::DestroyAfter(float scaled_seconds) {
    const auto is_due = [due = Clock::Time() + scaled_seconds] { return Clock::Time() >= due; };
    Scene::Current().routines_.push_back({this, Clock::FrameCount(), is_due, [this] { Destroy(); }});
}

void Node::DestroyChildren() {
    for (const auto& child : children_) child->Destroy();
}

std::string Node::Path() const {
    const Ref<Node> parent = Parent();
    return parent ? parent->Path() + "/" + name_ : name_;
}

Ref<Node> Node::Parent() const {
    return parent_ && !Scene::IsTop(*parent_) ? parent_ : nullptr;
}

void Node::SetParent(const Ref<Node>& parent) {
    Node& adopter = OrSceneTop(parent);
    // Leaving early also keeps the node's place among its siblings, where adopting it again would
    // move it to the end.
    if (&adopter == parent_) return;
    // The walk starts at the adopter itself, so it refuses this node as well as its descendants. A
    // loop would leave walks up through parent_ without an end.
    for (const Node* above = &adopter; above; above = above->parent_) {
        if (above == this) throw std::logic_error(fmt::format("\"{}\" cannot be put under itself", Path()));
    }
    adopter.Adopt(Detach());
    // Detach and Adopt leave active_in_tree_ alone, so it still holds the state under the old
    // parent, and hooks run only if the new parent changes it.
    RefreshActive();
}

void Node::SetParentInPlace(const Ref<Node>& parent) {
    // Must be worked out before SetParent, because WorldTransform reads the present parent. With
    // an unrotated parent at x 100 and scale 2, a node at world x 300 and world scale 1 gets local
    // x 100 and scale 0.5.
    const Affine local = OrSceneTop(parent).WorldTransform().Inverse() * WorldTransform();
    const float mirror = local.Determinant() < 0 ? -1.0f : 1.0f;
    position_ = local.origin;
    // Lengths lose the sign, so a mirrored transform, known by its negative determinant, gets it
    // back on x.
    scale_ = {mirror * glm::length(local.x), glm::length(local.y)};
    // Read from the y axis, which the mirroring of x does not touch: an axis of (-1, 0) gives
    // atan2(1, 0), or 90 degrees.
    rotation_ = std::atan2(-local.y.x, local.y.y) * kDegreesPerRadian;
    SetParent(parent);
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> all;
    all.reserve(children_.size());
    for (const auto& child : children_) all.emplace_back(*child);
    return all;
}

std::vector<Ref<Node>> Node::LivingChildren() const {
    std::vector<Ref<Node>> living;
    living.reserve(children_.size());
    for (const auto& child : children_) {
        if (!child->doomed_) living.emplace_back(*child);
    }
    return living;
}

Ref<Node> Node::Find(std::string_view path) const {
    const Node* found = Follow(path);
    if (!found && lookup_watcher) lookup_watcher(*this, path);
    return const_cast<Node*>(found);
}

Ref<Node> Node::FindOptional(std::string_view path) const {
    return const_cast<Node*>(Follow(path));
}

Node& Node::Child(std::string_view path) const {
    const Node* found = Follow(path);
    if (!found) {
        if (lookup_watcher) lookup_watcher(*this, path);
        ThrowNone(fmt::format("node \"{}\" under \"{}\"", path, Path()));
    }
    return const_cast<Node&>(*found);
}

void Node::WatchMissedLookups(LookupWatcher watcher) {
    lookup_watcher = watcher;
}

const Node* Node::Follow(std::string_view path) const {
    const Node* node = this;
    while (node && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The step and its slash go together; the last step has no slash, so the length is capped.
        // "a/bg" drops 2 characters, then the remaining 2.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            // Above the roots there is nothing to find.
            node = node->parent_ && !Scene::IsTop(*node->parent_) ? node->parent_ : nullptr;
        } else if (step != ".") {
            node = node->ChildNamed(step);
        }
    }
    return node;
}

const Node* Node::ChildNamed(std::string_view name) const {
    const Node* doomed = nullptr;
    for (const auto& child : children_) {
        if (child->name_ != name) continue;
        if (!child->doomed_) return child.get();
        // Only a fallback: when "bg" is destroyed and a new "bg" is added in the same frame, the
        // new one is found.
        if (!doomed) doomed = child.get();
    }
    return doomed;
}

void Node::SetActive(bool active) {
    active_ = active;
    RefreshActive();
}

Affine Node::WorldTransform() const {
    // Multiplied afresh up to the top on each call, so moving an ancestor needs no update below
    // it, but deep nodes cost more.
    return parent_ ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetWorldPosition(Vec2 position) {
    position_ = parent_ ? parent_->WorldTransform().Inverse() * position : position;
}

Layer Node::EffectiveLayer() const {
    if (layer_ != Layer::kInherit) return layer_;
    return parent_ ? parent_->EffectiveLayer() : Layer::kDefault;
}

void Node::ThrowMissing(const std::type_info& type) const {
    // The demangler allocates with malloc, hence free as the deleter. It gives null on failure,
    // and the raw type name is used instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    ThrowNone(fmt::format("{} on \"{}\"", name ? name.get() : type.name(), Path()));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = Require(parent_, "parent to leave").children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership must be moved out before the erase, or erasing the entry would delete this very
    // node.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

Component& Node::Attach(std::unique_ptr<Component> component, const ComponentType* type) {
    component->owner_ = this;
    component->type_ = type;
    component->OnAttach();
    return *components_.emplace_back(std::move(component));
}

void Node::Remove(const Component& component) {
    // These plain pointers must be cleared before the erase below frees what they point to.
    if (drawable_ == &component) drawable_ = nullptr;
    if (group_ == &component) group_ = nullptr;
    std::erase_if(components_, [&](const auto& own) { return own.get() == &component; });
}

void Node::Awaken(Component& component) {
    // Create comes first because RefreshLive counts a component as live only once it is created.
    component.Create();
    component.RefreshLive();
}

// Hooks may change the tree, so they run over a list that was made first. Nothing is freed before the frame ends.
void Node::AwakenTree() {
    RefreshActiveFlags();
    const auto components = GetAllBelow<Component>();
    // Two passes, so that every component listed has had its OnCreate before the first OnEnable
    // runs.
    for (const auto& component : components) component->Create();
    for (const auto& component : components) component->RefreshLive();
}

bool Node::RefreshActiveFlags() {
    const bool active = active_ && parent_ && parent_->active_in_tree_;
    // An unchanged flag ends the descent, since the children's flags depend only on it and on
    // their own setting.
    if (std::exchange(active_in_tree_, active) == active) return false;
    for (const auto& child : children_) child->RefreshActiveFlags();
    return true;
}

void Node::RefreshActive() {
    if (!RefreshActiveFlags()) return;
    // The flags of the whole subtree are already final here, so a hook that asks about another
    // node sees its new state.
    for (const auto& component : GetAllBelow<Component>()) component->RefreshLive();
}

}  // namespace foothill::inline engine
