/*
 * Checks whether a name that a setting uses has been packed, with a lookup that depends on the
 * kind of thing it names.
 */
#include "pack/catalogue.h"

#include <algorithm>

namespace foothill::pack {
namespace {

bool HasPrefix(const NameSet& names, std::string_view prefix) {
    // Names with a common prefix stand together in a sorted set, so the first one not below it
    // decides: "hat_" among cap, hat_1 and hat_2 lands on hat_1.
    const auto first = names.lower_bound(prefix);
    return first != names.end() && first->starts_with(prefix);
}

}  // namespace

bool Catalogue::Has(Names kind, std::string_view name) const {
    // A wardrobe's sprites are found only through their atlas, which the widget names beside the sprite.
    const auto inAnyAtlas = [&](auto&& holds) {
        return std::ranges::any_of(atlases, [&](const auto& atlas) { return holds(atlas.second); });
    };
    switch (kind) {
        case Names::kSprite:
            return sprites.contains(name) || inAnyAtlas([&](const NameSet& names) { return names.contains(name); });
        case Names::kSpritePrefix:
            return inAnyAtlas([&](const NameSet& names) { return HasPrefix(names, name); });
        case Names::kAtlas:
            return atlases.contains(name);
        case Names::kAsset:
            // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole
            // name.
            return assets.contains(name.substr(name.rfind('/') + 1));
        case Names::kNothing:
            break;
    }
    return true;
}

}  // namespace foothill::pack
