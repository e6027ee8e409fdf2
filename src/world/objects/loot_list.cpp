#include "world/objects/loot_list.h"

#include <algorithm>

namespace foothill {

LootList::~LootList() {
    clear();
}

std::int64_t LootList::KeyOf(int column, int row) {
    return (static_cast<std::int64_t>(column) << 32) ^ static_cast<std::uint32_t>(row);
}

bool LootList::Ready(const LootItem& item) {
    return item.BDoing();
}

// The list is in order of joining, so the orders of its items grow along it.
std::size_t LootList::PositionOf(const LootItem& item) const {
    if (item.list_ != this) return items_.size();
    const auto at =
        std::ranges::lower_bound(items_, item.listOrder_, {}, [](const Item& each) { return each->listOrder_; });
    return at != items_.end() && at->get() == &item ? static_cast<std::size_t>(at - items_.begin()) : items_.size();
}

void LootList::push_back(Item item) {
    if (!item || item->list_ != nullptr) return;
    LootItem& joined = *item;
    joined.list_ = this;
    joined.listOrder_ = next_++;
    items_.push_back(std::move(item));
    loose_.emplace(joined.listOrder_, &joined);
    if (joined.Stowed()) Rests(joined);
    if (joined.modelTrans) Modelled(joined);
}

bool LootList::Remove(const LootItem& item) {
    const std::size_t at = PositionOf(item);
    if (at == items_.size()) return false;
    LootItem& leaving = *items_[at];
    Unfile(leaving);
    loose_.erase(leaving.listOrder_);
    modelled_.erase(leaving.listOrder_);
    leaving.list_ = nullptr;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
}

void LootList::clear() {
    for (const Item& item : items_) {
        item->list_ = nullptr;
        item->filed_ = false;
    }
    items_.clear();
    tiles_.clear();
    loose_.clear();
    modelled_.clear();
}

void LootList::Rests(LootItem& item) {
    if (item.list_ != this || !item.Stowed()) return;
    Unfile(item);
    const Vec2 tile = item.GetTile();
    item.filedAt_ = KeyOf(static_cast<int>(tile.x), static_cast<int>(tile.y));
    item.filed_ = true;
    Bucket& bucket = tiles_[item.filedAt_];
    const auto at = std::ranges::upper_bound(bucket, item.listOrder_, {}, &Filed::order);
    bucket.insert(at, {item.listOrder_, &item});
    loose_.erase(item.listOrder_);
}

void LootList::Stirs(LootItem& item) {
    if (item.list_ != this || !item.filed_) return;
    Unfile(item);
    loose_.emplace(item.listOrder_, &item);
}

void LootList::Modelled(LootItem& item) {
    if (item.list_ == this) modelled_.emplace(item.listOrder_, &item);
}

void LootList::Unfile(LootItem& item) {
    if (!item.filed_) return;
    item.filed_ = false;
    const auto found = tiles_.find(item.filedAt_);
    if (found == tiles_.end()) return;
    Bucket& bucket = found->second;
    const auto at = std::ranges::lower_bound(bucket, item.listOrder_, {}, &Filed::order);
    if (at != bucket.end() && at->item == &item) bucket.erase(at);
    if (bucket.empty()) tiles_.erase(found);
}

// The walk keeps the index of the whole list: after an item at index i has had its step, it goes on from index i + 1
// of the list as it is then. Items between two with a model are passed over, as their step does nothing.
void LootList::StepModelled() {
    for (std::size_t index = 0; index < items_.size();) {
        const auto next = modelled_.lower_bound(items_[index]->listOrder_);
        if (next == modelled_.end()) return;
        index = PositionOf(*next->second);
        const Item item = items_[index];
        if (item->modelTrans) item->Update();
        if (!item->modelTrans) modelled_.erase(item->listOrder_);
        ++index;
    }
}

}  // namespace foothill
