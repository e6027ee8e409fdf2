// The addresses that a build is given: the maker's web page and the shop some of its art came from. Empty unless
// the build sets them, and an empty one opens nothing.
#pragma once

#include <string_view>

namespace foothill {

struct BuildSettings {
    static std::string_view WebPage();
    static std::string_view AssetShop();
};

}  // namespace foothill
