// The town's loot in the order it was dropped. Beside the list it files every item at rest by the tile it lies on, and
// keeps apart the few that have a model of their own, so that neither a search near a tile nor the frame's step has
// to go through every item: a town left alone gathers tens of thousands of them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "world/objects/loot_item.h"

namespace foothill {

// Tiles by column and row, both ends included.
struct TileArea {
    int firstColumn = 0;
    int lastColumn = -1;
    int firstRow = 0;
    int lastRow = -1;

    // The tiles at most `tiles` columns and rows from `tile`.
    static TileArea Around(Vec2 tile, int tiles) {
        const int column = static_cast<int>(tile.x);
        const int row = static_cast<int>(tile.y);
        return {.firstColumn = column - tiles,
                .lastColumn = column + tiles,
                .firstRow = row - tiles,
                .lastRow = row + tiles};
    }

    bool Holds(Vec2 tile) const {
        return tile.x >= static_cast<float>(firstColumn) && tile.x <= static_cast<float>(lastColumn) &&
               tile.y >= static_cast<float>(firstRow) && tile.y <= static_cast<float>(lastRow);
    }
};

class LootList {
public:
    using Item = std::shared_ptr<LootItem>;
    // Where an item stands in the list: the smaller, the earlier. Four thousand million drops are more than any town
    // makes.
    using Order = std::uint32_t;
    using const_iterator = std::vector<Item>::const_iterator;

    LootList() = default;
    LootList(const LootList&) = delete;
    LootList& operator=(const LootList&) = delete;
    ~LootList();

    // Reading the list by position closes the gaps that items leaving it left.
    const_iterator begin() const { return Closed().begin(); }
    const_iterator end() const { return Closed().end(); }
    const Item& operator[](std::size_t index) const { return Closed()[index]; }
    const Item& front() const { return Closed().front(); }
    const Item& back() const { return Closed().back(); }
    std::size_t size() const { return items_.size() - gaps_; }
    bool empty() const { return size() == 0; }

    // An item joins at the end; one that is in a list already stays where it is.
    void push_back(Item item);
    // False when the item is not in this list.
    bool Remove(const LootItem& item);
    void clear();

    // Steps the items as a walk over the whole list by index would, reading the size anew at every step, but visits
    // only those with a model: the step of any other item does nothing. An item that leaves the list during its own
    // step moves the next one into its place, which the walk then passes over until the next frame, as before.
    void StepModelled();

    // The first item of the list that lies ready at rest on the tile and passes `take`, with its order, if any.
    template <class Take, class Visit>
    void FirstOn(Vec2 tile, const Take& take, const Visit& visit) const;
    // Every item lying ready that passes `take` but is not at rest on its tile's record, with its order.
    template <class Take, class Visit>
    void EachLoose(const Take& take, const Visit& visit) const;
    // Every item lying ready in `area` that passes `take`, in no particular order, with its order: a smaller one is
    // earlier in the list.
    template <class Take, class Visit>
    void EachInArea(const TileArea& area, const Take& take, const Visit& visit) const;
    // The last item of the list that lies ready and passes `take`, or none.
    template <class Take>
    LootItem* LastLying(const Take& take) const;

    // Told by an item of this list: it lies at rest, drawn by its pile; it is moving again; it has a model again.
    void Rests(LootItem& item);
    void Stirs(LootItem& item);
    void Modelled(LootItem& item);

private:
    // The items at rest on one tile, in list order.
    using Bucket = std::vector<LootItem*>;

    // None for a tile too far out to have a key of its own.
    static std::optional<std::int32_t> KeyOf(Vec2 tile);
    static Order OrderOf(const LootItem* item);
    static bool Ready(const LootItem& item) { return item.BDoing(); }
    // Where the item stands in `items_`, or its size when it is not there.
    std::size_t PositionOf(const LootItem& item) const;
    void Unfile(LootItem& item);
    const std::vector<Item>& Closed() const;
    // The order of the item that a walk by index comes to after the one of order `stepped`, when `left` items at or
    // before that one have left the list during its step; past the end, the largest order.
    Order OrderAfter(Order stepped, int left) const;

    // In list order, with an empty place where an item left, until the places are closed: closing them at once
    // would move every item after it, and an item leaves each time a worker picks one up. `orders_` keeps the order
    // of each place, empty or not.
    mutable std::vector<Item> items_;
    mutable std::vector<Order> orders_;
    mutable std::size_t gaps_ = 0;
    Order next_ = 1;
    // While the frame's step is at the item of order `walkedTo_`, how many items at or before it leave the list.
    bool walking_ = false;
    Order walkedTo_ = 0;
    int leftBehind_ = 0;
    // The items at rest, each under its tile in list order.
    std::unordered_map<std::int32_t, Bucket> tiles_;
    // The other items: just dropped and not yet made, gliding, rising, lying with a model of their own, which only
    // loot away from the town does, or lying too far out for a tile's key. Few at any time.
    std::map<Order, LootItem*> loose_;
    // The items with a model of their own, which the frame's step must visit; some of them may have lost it since.
    std::map<Order, LootItem*> modelled_;
};

template <class Take, class Visit>
void LootList::FirstOn(Vec2 tile, const Take& take, const Visit& visit) const {
    const auto key = KeyOf(tile);
    const auto found = key ? tiles_.find(*key) : tiles_.end();
    if (found == tiles_.end()) return;
    for (LootItem* item : found->second) {
        if (!Ready(*item) || !take(*item)) continue;
        visit(*item, item->listOrder_);
        return;
    }
}

template <class Take, class Visit>
void LootList::EachLoose(const Take& take, const Visit& visit) const {
    for (const auto& [order, item] : loose_) {
        if (Ready(*item) && take(*item)) visit(*item, order);
    }
}

template <class Take, class Visit>
void LootList::EachInArea(const TileArea& area, const Take& take, const Visit& visit) const {
    for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
        for (int row = area.firstRow; row <= area.lastRow; ++row) {
            const auto key = KeyOf({static_cast<float>(column), static_cast<float>(row)});
            const auto found = key ? tiles_.find(*key) : tiles_.end();
            if (found == tiles_.end()) continue;
            for (LootItem* item : found->second) {
                if (Ready(*item) && take(*item)) visit(*item, item->listOrder_);
            }
        }
    }
    for (const auto& [order, item] : loose_) {
        if (Ready(*item) && area.Holds(item->GetTile()) && take(*item)) visit(*item, order);
    }
}

template <class Take>
LootItem* LootList::LastLying(const Take& take) const {
    for (auto at = items_.rbegin(); at != items_.rend(); ++at) {
        if (*at && Ready(**at) && take(**at)) return at->get();
    }
    return nullptr;
}

}  // namespace foothill
