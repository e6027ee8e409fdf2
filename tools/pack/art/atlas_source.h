// The folders under art/ that become atlases.
#pragma once

#include "pack/art/sheet.h"

namespace foothill::pack {

struct AtlasSource {
    std::string name;
    Path art;
    Path folder;
    bool wardrobe = false;

    // Every file that has a bearing on the atlas.
    std::vector<Path> Files() const;
    std::vector<SpriteSource> ReadSprites() const;
};

std::vector<AtlasSource> FindAtlases(const Path& content);

}  // namespace foothill::pack
