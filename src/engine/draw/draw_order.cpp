#include "engine/draw/draw_order.h"

#include <algorithm>
#include <numeric>

#include "engine/draw/drawable.h"
#include "engine/scene/scene.h"

namespace foothill::inline engine {

struct DrawOrder::Walker {
    DrawOrder& order;
    const DrawFilter& filter;
    int sequence = 0;

    void Walk(const Node& node, const Affine& parent_world, float parent_alpha, Layer parent_layer, int group,
              std::optional<Rect> clip) {
        if (!node.IsActive()) return;
        const Affine world = parent_world * node.LocalTransform();
        const float alpha = parent_alpha * node.Alpha();
        const Layer layer = node.OwnLayer() == Layer::kInherit ? parent_layer : node.OwnLayer();
        if (const DrawGroup* own = node.OwnGroup(); own && own->IsEnabled()) {
            group = EnterGroup(*own, group);
            if (const std::optional<Rect> area = own->Clip()) {
                const Rect seen = world * *area;
                clip = clip ? clip->Intersection(seen) : seen;
                if (clip->IsEmpty()) return;
            }
        }
        if (Drawable* drawable = node.OwnDrawable(); drawable && drawable->IsEnabled()) {
            Add(*drawable, world, alpha, layer, group, clip);
        }
        for (const auto& child : node.AllChildren()) Walk(*child, world, alpha, layer, group, clip);
    }

    int EnterGroup(const DrawGroup& group, int enclosing) {
        order.groups_.push_back({group.DepthWithin(order.groups_[enclosing].depth), sequence++});
        return static_cast<int>(order.groups_.size()) - 1;
    }

    void Add(Drawable& drawable, const Affine& world, float alpha, Layer layer, int group,
             const std::optional<Rect>& clip) {
        if ((filter.layers & MaskOf(layer)) == 0) return;
        const Rect bounds = world * drawable.Bounds();
        if (filter.view && !Touches(bounds, *filter.view)) return;
        if (clip && !Touches(bounds, *clip)) return;
        order.pending_.push_back(
            {0, drawable.RenderQueue(), {&drawable, world, alpha, clip, bounds}, group, drawable.Depth(), sequence++});
    }

    // A bounds of no width (a line along an axis) still counts where it lies.
    static bool Touches(const Rect& bounds, const Rect& area) {
        return bounds.min.x <= area.max.x && area.min.x <= bounds.max.x && bounds.min.y <= area.max.y &&
               area.min.y <= bounds.max.y;
    }
};

void DrawOrder::Collect(const DrawFilter& filter, const Node* root) {
    groups_.assign(1, {0, 0});
    pending_.clear();
    Walker walker{*this, filter, 1};
    const Node& top = root ? *root : Scene::Current().Top();
    const Ref<Node> parent = root ? root->Parent() : nullptr;
    walker.Walk(top, parent ? parent->WorldTransform() : Affine{}, 1, Layer::kDefault, 0, std::nullopt);
    Rank();
}

// Sorting one packed key keeps the cost of a frame with thousands of drawables in hundreds of groups low.
void DrawOrder::Rank() {
    by_rank_.resize(groups_.size());
    std::iota(by_rank_.begin(), by_rank_.end(), 0);
    std::ranges::sort(by_rank_, [this](int a, int b) {
        return groups_[a].depth != groups_[b].depth ? groups_[a].depth < groups_[b].depth
                                                    : groups_[a].sequence < groups_[b].sequence;
    });
    group_rank_.resize(groups_.size());
    for (int rank = 0; rank < static_cast<int>(by_rank_.size()); ++rank) group_rank_[by_rank_[rank]] = rank;

    constexpr std::uint64_t kDepthBias = 1ull << 31;
    for (Pending& pending : pending_) {
        const auto depth = static_cast<std::uint64_t>(static_cast<std::int64_t>(pending.depth) + kDepthBias);
        pending.key = static_cast<std::uint64_t>(group_rank_[pending.group]) << 44 | (depth & 0xffffffffull) << 12;
    }
    std::ranges::sort(pending_, [](const Pending& a, const Pending& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.key != b.key ? a.key < b.key : a.sequence < b.sequence;
    });
    entries_.clear();
    entries_.reserve(pending_.size());
    for (const Pending& pending : pending_) entries_.push_back(pending.entry);
}

}  // namespace foothill::inline engine
