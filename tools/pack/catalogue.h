// The names of everything packed so far, against which later steps check their references.
#pragma once

#include <map>
#include <set>
#include <string>

namespace foothill::pack {

using NameSet = std::set<std::string, std::less<>>;

struct Catalogue {
    // Sprites that are found by name alone, and the names for "no picture".
    NameSet sprites{"x", "xx", "xxx"};
    // The sprites of every atlas, wardrobes included.
    std::map<std::string, NameSet, std::less<>> atlases;
    // Textures, layouts, models, effects and sounds by their full names, such as "hool_modelpkg".
    NameSet assets;
};

}  // namespace foothill::pack
