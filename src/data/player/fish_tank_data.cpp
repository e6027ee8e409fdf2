/*
 * Finds, saves and loads the decorations and fish of an aquarium. Both lists hold shared items of
 * the same type and go through the same helpers, with decorations first in the record. Type and
 * fishNUM are not saved, so after a load they keep the values they had.
 */
#include "data/player/fish_tank_data.h"

#include <algorithm>

namespace foothill {

std::string DecorationSprite(int id) {
    // Id 103 gives "f3" and id 7 gives "p7".
    return id >= kSecondDecorationSet ? "f" + std::to_string(id - kSecondDecorationSet) : "p" + std::to_string(id);
}

namespace {

// Returns the list's own item, not a copy, so a change through the pointer alters the tank. An
// unknown uid gives null, which callers must check.
std::shared_ptr<FishTankItem> Find(const List<std::shared_ptr<FishTankItem>>& items, int uid) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item->UID == uid; });
    return found == items.end() ? nullptr : *found;
}

void SaveItems(BinaryWriter& writer, const List<std::shared_ptr<FishTankItem>>& items) {
    writer.WriteInt(items.Count());
    for (const auto& item : items) {
        for (const int field : {item->UID, item->ID, item->X, item->Y}) writer.WriteInt(field);
    }
}

// Entry by entry: a damaged count runs out of file before it costs memory.
void LoadItems(BinaryReader& reader, List<std::shared_ptr<FishTankItem>>& items) {
    const int count = reader.ReadInt();
    // Loading replaces the old items. A count of 0 or less leaves the list empty.
    items.clear();
    for (int i = 0; i < count; ++i) {
        auto item = std::make_shared<FishTankItem>();
        item->UID = reader.ReadInt();
        item->ID = reader.ReadInt();
        item->X = reader.ReadInt();
        item->Y = reader.ReadInt();
        items.push_back(std::move(item));
    }
}

}  // namespace

std::shared_ptr<FishTankItem> FishTankData::GetZsItem(int uid) const {
    return Find(ZSList, uid);
}

std::shared_ptr<FishTankItem> FishTankData::GetFishItem(int uid) const {
    return Find(fishList, uid);
}

void FishTankData::Save(BinaryWriter& writer) const {
    // Load reads these five fields in the same order, and the lists after them.
    for (const int field : {UID, ID, w1, w2, w3}) writer.WriteInt(field);
    SaveItems(writer, ZSList);
    SaveItems(writer, fishList);
}

void FishTankData::Load(BinaryReader& reader) {
    UID = reader.ReadInt();
    ID = reader.ReadInt();
    w1 = reader.ReadInt();
    w2 = reader.ReadInt();
    w3 = reader.ReadInt();
    LoadItems(reader, ZSList);
    LoadItems(reader, fishList);
}

}  // namespace foothill
