#include "engine/draw/draw_order.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/draw/drawable.h"
#include "engine/scene/scene.h"

namespace foothill::inline engine {

// One walk fills the orders of several filters at once: what a node's place in the tree gives (its transform, alpha,
// layer, groups and clip) is worked out once, and each order takes what its own filter lets through, numbered as a
// walk of its own would number it.
struct DrawOrder::Walker {
    struct Pass {
        DrawOrder* order;
        const DrawFilter* filter;
        int sequence = 1;
    };
    std::vector<Pass> passes;
    LayerMask any_layer = 0;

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

    // Every order meets the same groups in the same order, so a group has one index in all of them.
    int EnterGroup(const DrawGroup& group, int enclosing) {
        for (Pass& pass : passes) {
            std::vector<Group>& groups = pass.order->groups_;
            groups.push_back({group.DepthWithin(groups[enclosing].depth), pass.sequence++});
        }
        return static_cast<int>(passes.front().order->groups_.size()) - 1;
    }

    void Add(Drawable& drawable, const Affine& world, float alpha, Layer layer, int group,
             const std::optional<Rect>& clip) {
        if ((any_layer & MaskOf(layer)) == 0) return;
        const Rect bounds = world * drawable.Bounds();
        for (Pass& pass : passes) {
            const DrawFilter& filter = *pass.filter;
            if ((filter.layers & MaskOf(layer)) == 0) continue;
            if (filter.view && !Touches(bounds, *filter.view)) continue;
            if (clip && !Touches(bounds, *clip)) continue;
            pass.order->pending_.push_back({0,
                                            drawable.RenderQueue(),
                                            {&drawable, world, alpha, clip, bounds},
                                            group,
                                            drawable.Depth(),
                                            pass.sequence++});
        }
    }

    // A bounds of no width (a line along an axis) still counts where it lies.
    static bool Touches(const Rect& bounds, const Rect& area) {
        return bounds.min.x <= area.max.x && area.min.x <= bounds.max.x && bounds.min.y <= area.max.y &&
               area.min.y <= bounds.max.y;
    }
};

void DrawOrder::Collect(const DrawFilter& filter, const Node* root) {
    DrawOrder* order = this;
    CollectEach(std::span(&order, 1), std::span(&filter, 1), root);
}

void DrawOrder::CollectEach(std::span<DrawOrder* const> orders, std::span<const DrawFilter> filters, const Node* root) {
    if (orders.empty() || orders.size() != filters.size()) {
        throw std::invalid_argument("each order needs a filter of its own");
    }
    Walker walker;
    for (std::size_t i = 0; i < orders.size(); ++i) {
        orders[i]->groups_.assign(1, {0, 0});
        orders[i]->pending_.clear();
        walker.passes.push_back({orders[i], &filters[i]});
        walker.any_layer |= filters[i].layers;
    }
    const Node& top = root ? *root : Scene::Current().Top();
    const Ref<Node> parent = root ? root->Parent() : nullptr;
    walker.Walk(top, parent ? parent->WorldTransform() : Affine{}, 1, Layer::kDefault, 0, std::nullopt);
    for (DrawOrder* order : orders) order->Rank();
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
