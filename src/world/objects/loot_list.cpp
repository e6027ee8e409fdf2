#include "world/objects/loot_list.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace foothill {
namespace {

constexpr LootList::Order kPastTheEnd = std::numeric_limits<LootList::Order>::max();
// A tile's key holds its column and row in sixteen bits each.
constexpr int kKeyReach = 32767;

}  // namespace

LootList::Order LootList::OrderOf(const LootItem* item) {
    return item->listOrder_;
}

LootList::~LootList() {
    clear();
}

std::optional<std::int32_t> LootList::KeyOf(Vec2 tile) {
    const auto column = static_cast<int>(tile.x);
    const auto row = static_cast<int>(tile.y);
    if (std::abs(column) > kKeyReach || std::abs(row) > kKeyReach) return std::nullopt;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(column) << 16 |
                                     (static_cast<std::uint32_t>(row) & 0xffff));
}

// The list is in order of joining, so the orders grow along it.
std::size_t LootList::PositionOf(const LootItem& item) const {
    if (item.list_ != this) return items_.size();
    const auto at = std::ranges::lower_bound(orders_, item.listOrder_);
    const auto position = static_cast<std::size_t>(at - orders_.begin());
    return position < items_.size() && items_[position].get() == &item ? position : items_.size();
}

const std::vector<LootList::Item>& LootList::Closed() const {
    if (gaps_ == 0) return items_;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i]) continue;
        items_[kept] = std::move(items_[i]);
        orders_[kept] = orders_[i];
        ++kept;
    }
    items_.resize(kept);
    orders_.resize(kept);
    gaps_ = 0;
    return items_;
}

void LootList::push_back(Item item) {
    if (!item || item->list_ != nullptr) return;
    LootItem& joined = *item;
    joined.list_ = this;
    joined.listOrder_ = next_++;
    items_.push_back(std::move(item));
    orders_.push_back(joined.listOrder_);
    loose_.emplace(joined.listOrder_, &joined);
    if (joined.Stowed()) Rests(joined);
    if (joined.modelTrans) Modelled(joined);
}

// The place stays empty for now; once half the places are empty they are closed.
bool LootList::Remove(const LootItem& item) {
    const std::size_t at = PositionOf(item);
    if (at == items_.size()) return false;
    LootItem& leaving = *items_[at];
    Unfile(leaving);
    loose_.erase(leaving.listOrder_);
    modelled_.erase(leaving.listOrder_);
    if (walking_ && leaving.listOrder_ <= walkedTo_) ++leftBehind_;
    leaving.list_ = nullptr;
    const Item held = std::move(items_[at]);
    ++gaps_;
    if (gaps_ > items_.size() / 2) Closed();
    return true;
}

void LootList::clear() {
    for (const Item& item : items_) {
        if (!item) continue;
        item->list_ = nullptr;
        item->filed_ = false;
    }
    items_.clear();
    orders_.clear();
    gaps_ = 0;
    tiles_.clear();
    loose_.clear();
    modelled_.clear();
}

// An item too far out for a key stays loose.
void LootList::Rests(LootItem& item) {
    if (item.list_ != this || !item.Stowed()) return;
    Unfile(item);
    const auto key = KeyOf(item.GetTile());
    if (!key) {
        loose_.emplace(item.listOrder_, &item);
        return;
    }
    item.filedAt_ = *key;
    item.filed_ = true;
    Bucket& bucket = tiles_[*key];
    bucket.insert(std::ranges::upper_bound(bucket, item.listOrder_, {}, OrderOf), &item);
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
    const auto at = std::ranges::lower_bound(bucket, item.listOrder_, {}, OrderOf);
    if (at != bucket.end() && *at == &item) bucket.erase(at);
    if (bucket.empty()) tiles_.erase(found);
}

// A walk by index goes on at the next index of the list as it is after the step: each item that left from at or
// before the one stepped moves the rest one place closer, so that as many items after it are passed over.
LootList::Order LootList::OrderAfter(Order stepped, int left) const {
    const auto from = std::ranges::upper_bound(orders_, stepped);
    for (auto at = static_cast<std::size_t>(from - orders_.begin()); at < items_.size(); ++at) {
        if (!items_[at]) continue;
        if (left-- == 0) return orders_[at];
    }
    return kPastTheEnd;
}

// Items between two with a model are passed over, as their step does nothing.
void LootList::StepModelled() {
    walking_ = true;
    for (Order from = 0; from != kPastTheEnd;) {
        const auto next = modelled_.lower_bound(from);
        if (next == modelled_.end()) break;
        walkedTo_ = next->first;
        leftBehind_ = 0;
        const std::size_t position = PositionOf(*next->second);
        if (position == items_.size()) {
            modelled_.erase(next);
            from = walkedTo_ + 1;
            continue;
        }
        const Item item = items_[position];
        if (item->modelTrans) item->Update();
        if (!item->modelTrans) modelled_.erase(walkedTo_);
        from = OrderAfter(walkedTo_, leftBehind_);
    }
    walking_ = false;
}

}  // namespace foothill
