/*
 * Turns an item id into a picture through the item table, and fills a slot by its child names.
 */
#include "ui/framework/item_icon.h"

#include <utility>

#include "data/data_manager.h"
#include "data/tables/item_records.h"
#include "ui/framework/label_text.h"
#include "widgets/sprite.h"

namespace foothill {

namespace {

constexpr char kIcon[] = "icon";
constexpr char kCount[] = "Label";
constexpr char kNoPicture[] = "xx";

}  // namespace

void ShowItemIcon(Sprite& icon, int item_id) {
    // An id without a row gives an empty Row, which must be tested before its icon is read.
    const Row<ItemConfig> item = DataManager::Instance().GetItemConfig(item_id);
    icon.SetSprite(item ? item->icon : kNoPicture);
}

void ShowItemSlot(Node& slot, int item_id, std::string count) {
    ShowItemIcon(slot.Get<Sprite>(kIcon), item_id);
    if (const Ref<Node> label = slot.Find(kCount)) SetLabelText(*label, std::move(count));
}

}  // namespace foothill
