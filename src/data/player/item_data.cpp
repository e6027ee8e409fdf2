/*
 * Stores the count less `random`, so `num` means something only through GetNum, while ChangeNum
 * can add a difference to it directly. The constructor and Load both end in init, which fetches
 * the row, as that is not saved.
 */
#include "data/player/item_data.h"

#include "data/data_manager.h"
#include "data/player/wrapping.h"
#include "engine/base/log.h"

namespace foothill {

// One piece is stored as 1 - 10 = -9, and GetNum returns -9 + 10 = 1.
ItemData::ItemData(int id, int uid) : ID(id), num(1 - random), UID(uid) {
    init();
}

void ItemData::init() {
    Config = DataManager::Instance().GetItemConfig(ID);
    if (!Config) {
        bNull = true;
        Log::Error("itemdata config null id={}", ID);
        return;
    }
    ItemType = Config->type;
}

int ItemData::GetNum() const {
    return WrapAdd(num, random);
}

void ItemData::ChangeNum(int change) {
    num = WrapAdd(num, change);
}

void ItemData::Save(BinaryWriter& writer) const {
    writer.WriteInt(ID);
    writer.WriteInt(num);
    writer.WriteInt(UID);
    writer.WriteInt(tag);
    writer.WriteBool(bEquip);
}

void ItemData::Load(BinaryReader& reader) {
    ID = reader.ReadInt();
    num = reader.ReadInt();
    UID = reader.ReadInt();
    tag = reader.ReadInt();
    bEquip = reader.ReadBool();
    init();
}

}  // namespace foothill
