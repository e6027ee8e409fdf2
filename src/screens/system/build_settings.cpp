/*
 * Hands out two build macros as text; a value defined by the build takes the place of the fallback
 * here.
 */
#include "screens/system/build_settings.h"

#ifndef FOOTHILL_WEB_PAGE
#define FOOTHILL_WEB_PAGE ""
#endif
#ifndef FOOTHILL_ASSET_SHOP
#define FOOTHILL_ASSET_SHOP ""
#endif

namespace foothill {

std::string_view BuildSettings::WebPage() {
    return FOOTHILL_WEB_PAGE;
}

std::string_view BuildSettings::AssetShop() {
    return FOOTHILL_ASSET_SHOP;
}

}  // namespace foothill
