// The lying loot of one depth layer of the map, drawn by a single node. An item at rest needs no nodes of its own: the
// pile draws it from a model of its kind, kept out of sight, with the bob that its own model would show by now.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/draw/drawable.h"

namespace foothill {

class LootItem;

class LootPile : public Drawable {
public:
    // The pile of `layer`, made as its last child when the layer has none.
    static LootPile& Of(Node& layer);
    // The pile of `layer` when it has one. A pile goes once its last item has left it.
    static LootPile* Find(const Node& layer);

    // Drawn after the items already in the pile, as a model made later would be.
    void Add(const std::shared_ptr<LootItem>& item);
    void Remove(const LootItem& item);
    int Count() const { return static_cast<int>(items_.size()); }

    Rect Bounds() const override;
    void Draw(DrawList& list) const override;

private:
    // In the order the items came, each beside its order in the pile, which grows along it.
    std::vector<std::weak_ptr<LootItem>> items_;
    std::vector<std::uint32_t> orders_;
    mutable std::optional<Rect> bounds_;
};

}  // namespace foothill
