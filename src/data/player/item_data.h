// One entry of the bag or of the storage.
#pragma once

#include <string>

#include "data/enums.h"
#include "data/tables/item_records.h"
#include "data/tables/row.h"
#include "engine/base/binary.h"

namespace foothill {

class ItemData {
public:
    // The mask of the count.
    static constexpr int random = 10;

    // An empty entry, for `Load` to fill.
    ItemData() = default;
    // One piece.
    ItemData(int id, int uid);

    // Looks up the item's row.
    void init();
    int GetNum() const;
    void ChangeNum(int change);
    bool IsEquipment() const { return ItemType == EItemType::Equipment; }

    void Save(BinaryWriter& writer) const;
    void Load(BinaryReader& reader);

    int ID = 0;
    int num = 0;  // the count less `random`
    Row<ItemConfig> Config;
    int UID = 0;
    int tag = 1;  // the storage group
    bool bEquip = false;
    std::string FishModel;
    EItemType ItemType{};
    bool bNull = false;  // the item has no row
};

}  // namespace foothill
