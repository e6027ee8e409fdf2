/*
 * Copies a node tree in two passes. The first builds the nodes and components and records each
 * original beside its twin. The second copies the settings and uses that record to point
 * references within the tree at the twins.
 */
#include "engine/scene/node_copier.h"

#include "engine/scene/schema.h"

namespace foothill::inline engine {

// Settings may refer to any node of the tree, so they are copied once all of it exists.
std::unique_ptr<Node> NodeCopier::Copy(const Node& source) {
    NodeCopier copier;
    std::unique_ptr<Node> copy = copier.CopyShape(source);
    for (const auto& [from, to] : copier.components_) {
        for (const Setting& setting : from->type_->schema.Settings()) setting.copy(*from, *to, copier);
    }
    return copy;
}

Referent* NodeCopier::Counterpart(Referent* source) const {
    for (const auto& [from, to] : nodes_) {
        if (from == source) return to;
    }
    for (const auto& [from, to] : components_) {
        if (from == source) return to;
    }
    // Also reached for a doomed child or a component without a type, which got no twin, so the
    // copy then refers to the original.
    return source;
}

std::unique_ptr<Node> NodeCopier::CopyShape(const Node& source) {
    auto copy = std::make_unique<Node>();
    copy->name_ = source.name_;
    copy->position_ = source.position_;
    copy->scale_ = source.scale_;
    copy->rotation_ = source.rotation_;
    copy->alpha_ = source.alpha_;
    copy->layer_ = source.layer_;
    copy->active_ = source.active_;
    nodes_.emplace_back(&source, copy.get());

    for (const auto& component : source.components_) {
        // Without a type there is neither a factory to make the twin nor a schema to copy its
        // settings by.
        if (!component->type_) continue;
        Component& twin = copy->Attach(component->type_->make(), component->type_);
        twin.enabled_ = component->enabled_;
        components_.emplace_back(component.get(), &twin);
    }
    for (const auto& child : source.children_) {
        if (!child->doomed_) copy->Adopt(CopyShape(*child));
    }
    return copy;
}

}  // namespace foothill::inline engine
