/*
 * Chooses the size and turn of an item's picture. The first matching case wins, so the item's type
 * outranks the lists of ids.
 */
#include <algorithm>
#include <array>

#include "data/tables/item_records.h"
#include "screens/town/bag_ui.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

constexpr float kNormalScale = 4;
constexpr int kTurnedIcon = 7;
constexpr float kTurnedScale = 3;
constexpr float kTurn = -30;
constexpr std::array kDoubled = {114, 115, 116, 117, 119};
constexpr std::array kTripled = {125, 1001};
constexpr int kFixedSmall = 1002;
constexpr Vec2 kSmallSize{64, 64};
constexpr Vec2 kLargeIconSize{90, 90};
constexpr Vec2 kEquipmentSize{100, 100};

bool Among(const auto& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

void SizeBagIcon(Sprite& icon, const ItemConfig& item, bool inSlot) {
    const Vec2 atlas = icon.NominalSize();
    // Set back first, as the same sprite may have been turned for an earlier item.
    icon.Owner().SetRotation(0);
    // In the detail picture this item skips the case and is sized by the ones below.
    if (inSlot && item.id == kTurnedIcon) {
        icon.SetSize(atlas * kTurnedScale);
        icon.Owner().SetRotation(kTurn);
    } else if (item.type == EItemType::LargeIcon) {
        icon.SetSize(kLargeIconSize);
    } else if (item.type == EItemType::Equipment) {
        icon.SetSize(kEquipmentSize);
    } else if (Among(kDoubled, item.id)) {
        icon.SetSize(atlas * 2.0f);
    } else if (Among(kTripled, item.id)) {
        icon.SetSize(atlas * 3.0f);
    } else if (item.id == kFixedSmall) {
        icon.SetSize(kSmallSize);
    } else {
        // An atlas picture of 16 by 16 shows here at 64 by 64; id 114 would make it 32 and id 125
        // would make it 48.
        icon.SetSize(atlas * kNormalScale);
    }
}

}  // namespace foothill
