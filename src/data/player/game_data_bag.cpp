// The bag, the storage, the rolls of equipment and the list of heroes.
#include <algorithm>

#include "core/battle_funcion.h"
#include "data/data_manager.h"
#include "data/data_port.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "data/player/pet_data.h"
#include "data/player/wrapping.h"
#include "engine/base/log.h"

namespace foothill {
namespace {

constexpr int kBombsPerPack = 5;
constexpr int kStorageGroupSize = 20;
constexpr int kTeamSize = 6;

// Gives the first match in list order, or null. Entries are dereferenced untested, so these lists
// must not hold null pointers.
template <class T>
std::shared_ptr<T> FirstWhere(const List<std::shared_ptr<T>>& list, auto&& test) {
    const auto found = std::ranges::find_if(list, [&](const std::shared_ptr<T>& entry) { return test(*entry); });
    return found == list.end() ? nullptr : *found;
}

// Removes `entry` when its count has fallen below 1.
void DropWhenEmpty(List<std::shared_ptr<ItemData>>& list, const std::shared_ptr<ItemData>& entry) {
    if (entry->GetNum() < 1) std::erase(list, entry);
}

void Take(List<std::shared_ptr<ItemData>>& list, const std::shared_ptr<ItemData>& entry, int num) {
    if (!entry) return;
    // Taking 5 or 9 from an entry of 5 removes it whole; taking 3 leaves 2.
    if (num >= entry->GetNum()) {
        std::erase(list, entry);
    } else {
        entry->ChangeNum(-num);
    }
}

std::shared_ptr<ItemData> NewEntry(int id, int uid, int num) {
    auto entry = std::make_shared<ItemData>(id, uid);
    // A new entry is taken to count 1 already, so for 5 pieces 4 are added.
    if (num > 1) entry->ChangeNum(num - 1);
    return entry;
}

}  // namespace

// An id without a row would be an entry that no screen can show, so it is refused before it takes a uid.
void GameData::AddItem(int id, int num) {
    if (id == item_id::kGold) return AddGold(num);
    if (id == item_id::kBombPack) {
        // The pack never lies in the bag itself: it is opened into bombs before the button is told
        // to update.
        AddItem(item_id::kBomb, kBombsPerPack);
        if (LogicType == EGameLogicType::mine) DataPort::Current().UpdateBombBtn();
        return;
    }
    const Row<ItemConfig> row = DataManager::Instance().GetItemConfig(id);
    if (!row) {
        Log::Error("itemdata config null id={}", id);
        return;
    }
    if (row->type == EItemType::Equipment) {
        // Equipment is never stacked: each piece needs its own uid, under which `GetEquipData`
        // keeps its roll.
        ItemList.push_back(NewEntry(id, itemUIDIndex++, 1));
        return;
    }
    if (const auto held = GetItemDataByID(id)) {
        held->ChangeNum(num);
        return;
    }
    ItemList.push_back(NewEntry(id, itemUIDIndex++, num));
    if (id == item_id::kWings && LogicType == EGameLogicType::battlemap) DataPort::Current().UpdateChiBangBtn();
}

void GameData::AddItem(std::shared_ptr<ItemData> idata) {
    // Takes the entry as it is: it keeps its uid, moves no counter and is not merged with a stack
    // of the same id.
    if (idata) ItemList.push_back(std::move(idata));
}

std::shared_ptr<ItemData> GameData::GetItemData(int uid) const {
    if (uid == 0) return nullptr;
    return FirstWhere(ItemList, [&](const ItemData& entry) { return entry.UID == uid; });
}

std::shared_ptr<ItemData> GameData::GetItemDataByID(int id) const {
    return FirstWhere(ItemList, [&](const ItemData& entry) { return entry.ID == id; });
}

int GameData::GetItemNum(int id) const {
    // Reads the first entry with the id; pieces of equipment with one id lie in separate entries
    // and are not summed.
    const auto entry = GetItemDataByID(id);
    return entry ? entry->GetNum() : 0;
}

void GameData::ChangeItemNum(int uid, int num) {
    const auto entry = FirstWhere(ItemList, [&](const ItemData& held) { return held.UID == uid; });
    if (!entry) return;
    // `num` is a signed change: -3 on an entry of 3 brings it to 0, and the entry is then dropped.
    entry->ChangeNum(num);
    DropWhenEmpty(ItemList, entry);
}

void GameData::ChangeItemNumByID(int id, int num) {
    const auto entry = GetItemDataByID(id);
    if (!entry) return;
    entry->ChangeNum(num);
    DropWhenEmpty(ItemList, entry);
}

void GameData::RemoveItemByID(int id, int num) {
    Take(ItemList, GetItemDataByID(id), num);
}

void GameData::RemoveItemByUID(int uid, int num) {
    Take(ItemList, FirstWhere(ItemList, [&](const ItemData& held) { return held.UID == uid; }), num);
}

// Rolls that are missing are made first, in bag order, so that sorting draws the same numbers whatever the algorithm.
void GameData::SortItem() {
    // The rolls go to `EquipDataList`, so the list being walked does not change.
    for (const auto& entry : ItemList) {
        if (entry->IsEquipment()) GetEquipData(entry->UID);
    }
    std::vector<std::shared_ptr<ItemData>> sorted(ItemList.begin(), ItemList.end());
    std::ranges::stable_sort(sorted, [this](const auto& c1, const auto& c2) { return Cardsort(*c1, *c2); });
    std::ranges::copy(sorted, ItemList.begin());
}

// Lower type comes first, then among equipment the higher quality, then the lower id, then the
// lower uid; a piece of quality 5 precedes one of quality 3 whatever their ids. An entry without a
// row counts as type 0. Not const, because comparing equipment may make a missing roll.
bool GameData::Cardsort(const ItemData& c1, const ItemData& c2) {
    const auto type = [](const ItemData& entry) { return entry.Config ? ToInt(entry.Config->type) : 0; };
    if (type(c1) != type(c2)) return type(c1) < type(c2);
    if (c1.IsEquipment() && c2.IsEquipment()) {
        const int q1 = GetEquipData(c1.UID)->Quality;
        const int q2 = GetEquipData(c2.UID)->Quality;
        if (q1 != q2) return q1 > q2;
    }
    if (c1.ID != c2.ID) return c1.ID < c2.ID;
    return c1.UID < c2.UID;
}

bool GameData::BCanAddCangku(int id, int tag, bool equip) const {
    int inGroup = 0;
    for (const auto& entry : CangkuItemList) {
        if (entry->tag != tag) continue;
        // With 20 entries under the tag, a material already among them still fits because it joins
        // its stack, while a new material or a piece of equipment is refused.
        if (!equip && entry->ID == id) return true;
        ++inGroup;
    }
    return inGroup < kStorageGroupSize;
}

void GameData::AddCangkuItem(int id, int num, int tag, int uid) {
    const Row<ItemConfig> row = DataManager::Instance().GetItemConfig(id);
    if (!row) {
        Log::Error("itemdata config null id={}", id);
        return;
    }
    // The size of the group is not checked here; ask `BCanAddCangku` first. When the amount joins
    // a held stack, the `uid` passed in goes unused.
    if (row->type != EItemType::Equipment) {
        const auto held =
            FirstWhere(CangkuItemList, [&](const ItemData& entry) { return entry.ID == id && entry.tag == tag; });
        if (held) {
            held->ChangeNum(num);
            return;
        }
    }
    // The caller's uid is kept, so a stored piece of equipment still finds the roll made under
    // that uid.
    auto entry = NewEntry(id, uid, row->type == EItemType::Equipment ? 1 : num);
    entry->tag = tag;
    CangkuItemList.push_back(std::move(entry));
}

std::shared_ptr<ItemData> GameData::GetCankuItemData(int id, int tag, int uid) const {
    const Row<ItemConfig> row = DataManager::Instance().GetItemConfig(id);
    if (!row) {
        Log::Error("GetCankuItemData error  id={}", id);
        return nullptr;
    }
    // Only equipment with a uid above 0 is matched by piece; otherwise the first entry of that id
    // and tag will do.
    const bool byUid = row->type == EItemType::Equipment && uid > 0;
    return FirstWhere(CangkuItemList, [&](const ItemData& entry) {
        return entry.ID == id && entry.tag == tag && (!byUid || entry.UID == uid);
    });
}

bool GameData::BCankuHaveItem(int tag) const {
    return std::ranges::any_of(CangkuItemList, [&](const auto& entry) { return entry->tag == tag; });
}

void GameData::ChangeCangkuItemNum(int id, int num, int tag) {
    const auto entry =
        FirstWhere(CangkuItemList, [&](const ItemData& held) { return held.ID == id && held.tag == tag; });
    // By id this reaches the first entry in the group; a particular piece of equipment needs
    // `ChangeCangkuItemNumByUID`.
    if (!entry) return;
    entry->ChangeNum(num);
    DropWhenEmpty(CangkuItemList, entry);
}

void GameData::ChangeCangkuItemNumByUID(int uid, int num, int tag) {
    const auto entry =
        FirstWhere(CangkuItemList, [&](const ItemData& held) { return held.UID == uid && held.tag == tag; });
    if (!entry) return;
    entry->ChangeNum(num);
    DropWhenEmpty(CangkuItemList, entry);
}

std::shared_ptr<EquipData> GameData::GetEquipData(int uid) {
    // A uid without a roll gets one on the spot, so the result is never null and `Cardsort` can
    // use it untested. Even a mere query can therefore add to `EquipDataList`.
    if (auto roll = FirstWhere(EquipDataList, [&](const EquipData& held) { return held.UID == uid; })) return roll;
    auto roll = std::make_shared<EquipData>();
    roll->FirstInit();
    roll->UID = uid;
    EquipDataList.push_back(roll);
    return roll;
}

void GameData::RemoveEquipData(int uid) {
    // The lock is lifted even when no roll was ever made for this uid.
    if (const auto lock = std::ranges::find(LockUIDList, uid); lock != LockUIDList.end()) LockUIDList.erase(lock);
    if (const auto roll = FirstWhere(EquipDataList, [&](const EquipData& held) { return held.UID == uid; })) {
        EquipDataList.erase(std::ranges::find(EquipDataList, roll));
    }
}

void GameData::RemoveEquipData(const std::shared_ptr<EquipData>& e) {
    if (!e) return;
    if (const auto lock = std::ranges::find(LockUIDList, e->UID); lock != LockUIDList.end()) LockUIDList.erase(lock);
    if (const auto roll = std::ranges::find(EquipDataList, e); roll != EquipDataList.end()) EquipDataList.erase(roll);
}

std::shared_ptr<HeroData> GameData::AddHero(int heroid, int uid) {
    const int townLevel = FarmData::Instance().Level;
    // Town level 2 gives the bounds 2 and 10, town level 5 gives 5 and 15; the floor of 10 matters
    // up to level 3, where three times the level is 9.
    const int level = BattleFuncion::GetRandom(townLevel, std::max(3 * townLevel, 10));
    auto hero = std::make_shared<HeroData>(heroid, uid, level);
    HeroDataList.push_back(hero);
    return hero;
}

void GameData::RemoveHero(int uid) {
    const auto found = std::ranges::find_if(HeroDataList, [&](const auto& hero) { return hero->UID == uid; });
    // The expedition's team shares ownership, so a hero removed here lives on in a slot there
    // until the slot is cleared.
    if (found != HeroDataList.end()) HeroDataList.erase(found);
}

std::shared_ptr<HeroData> GameData::GetHeroData(int uid) const {
    return FirstWhere(HeroDataList, [&](const HeroData& hero) { return hero.UID == uid; });
}

int GameData::HighestHeroUID() const {
    int highest = 0;
    for (const auto& hero : HeroDataList) highest = std::max(highest, hero->UID);
    return highest;
}

std::shared_ptr<PetData> GameData::GetPetData(int uid) const {
    return FirstWhere(PetList, [&](const PetData& pet) { return pet.UID == uid; });
}

bool GameData::BInTeam(int uid) const {
    // Only the first six uids count as the battle team; a shorter list is searched to its end.
    const int count = std::min(TeamUIdList.Count(), kTeamSize);
    return std::ranges::find(TeamUIdList.begin(), TeamUIdList.begin() + count, uid) != TeamUIdList.begin() + count;
}

}  // namespace foothill
