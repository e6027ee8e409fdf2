/*
 * Draws a good's picture into a sprite at double its nominal size, with a stand-by picture for a
 * failed lookup, and reads parallel lists that may run short.
 */
#include "screens/hero/hero_icon.h"

#include "data/data_manager.h"
#include "data/enums.h"
#include "data/tables/item_records.h"
#include "engine/base/log.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

constexpr float kIconMagnification = 2;

// Subtype 3 and 8 or above are painted filling their square.
bool RaisedHigh(int subtype) {
    return subtype <= 7 && subtype != 3;
}

}  // namespace

void ShowGoodIcon(Sprite& sprite, int id, std::string_view missingLog, std::string missingSprite) {
    const auto good = DataManager::Instance().GetWeaponConfig(id);
    const std::string res = good ? good->res : std::string();
    sprite.SetSprite(res);
    if (sprite.Found()) {
        sprite.SetSize(sprite.NominalSize() * kIconMagnification);
    } else {
        Log::Error("{} {}", missingLog, res);
        sprite.SetSprite(std::move(missingSprite));
    }
    // The null test must come first, since the lines below read the record; goods other than gear
    // keep their position.
    if (!good || good->type != EGoodType::Gear) return;
    // Subtypes 4 and 5 would pass RaisedHigh too, so they are tested first: 4 is raised by 15, 6
    // by 25.
    if (good->subtype == 4 || good->subtype == 5) {
        sprite.Owner().SetPosition({0, 15});
    } else if (RaisedHigh(good->subtype)) {
        sprite.Owner().SetPosition({0, 25});
    }
}

int Entry(const List<int>& list, std::size_t index) {
    return index < list.size() ? list[index] : 0;
}

}  // namespace foothill
