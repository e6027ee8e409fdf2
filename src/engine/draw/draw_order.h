// The order in which the scene is drawn, which, walked backwards, is also the order in which it is hit.
//
// Render queues come first, lowest first. Within a queue, groups draw by depth wherever they are in the tree (a lifted
// group sits that far above the group it lies in); within its nearest group each drawable goes by its own depth; ties
// keep the order of the tree. A group's clip applies to everything below it. Drawables outside every group belong to an
// unnamed group of depth 0.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace foothill::inline engine {

class Drawable;

struct DrawEntry {
    Drawable* drawable = nullptr;
    Affine world;              // the node's space to the world
    float alpha = 1;           // the product of the alphas from the root down
    std::optional<Rect> clip;  // in the world; none when no group above clips
    Rect bounds;               // the drawable's bounds in the world
};

struct DrawFilter {
    LayerMask layers = ~0u;
    // Leaves out what lies wholly outside this area of the world.
    std::optional<Rect> view;
};

class DrawOrder {
public:
    // Walks the live part of the tree below `root`, the whole scene when none.
    void Collect(const DrawFilter& filter = {}, const Node* root = nullptr);
    // One walk for several filters, which costs little more than one: `orders[i]` is left as its Collect with
    // `filters[i]` leaves it.
    static void CollectEach(std::span<DrawOrder* const> orders, std::span<const DrawFilter> filters,
                            const Node* root = nullptr);
    // First drawn first; hits go from the back.
    std::span<const DrawEntry> Entries() const { return entries_; }
    // The number of groups met, the unnamed one included.
    int GroupCount() const { return static_cast<int>(groups_.size()); }

private:
    struct Group {
        int depth;
        int sequence;
    };
    struct Pending {
        std::uint64_t key;  // group rank, then depth, then tree order
        int queue;
        DrawEntry entry;
        int group;
        int depth;
        int sequence;
    };
    struct Walker;

    void Rank();

    std::vector<Group> groups_;
    std::vector<Pending> pending_;
    std::vector<int> group_rank_;
    std::vector<int> by_rank_;
    std::vector<DrawEntry> entries_;
};

}  // namespace foothill::inline engine
