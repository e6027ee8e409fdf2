// The names of everything packed so far, against which later steps check their references.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/schema.h"

namespace foothill::pack {

using NameSet = std::set<std::string, std::less<>>;

struct Catalogue {
    // Sprites that are found by name alone, and the names for "no picture".
    NameSet sprites{"x", "xx", "xxx"};
    // The sprites of every atlas, wardrobes included.
    std::map<std::string, NameSet, std::less<>> atlases;
    // Textures, layouts, models, effects, sounds and texts by their full names, such as "hool_modelpkg".
    NameSet assets;

    // Whether a setting that names this kind of thing names something that exists. An asset may be given by its
    // path, as the game loads it.
    bool Has(Names kind, std::string_view name) const;
};

}  // namespace foothill::pack
