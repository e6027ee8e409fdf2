// The steps of packing, in the order in which they run. Each adds the names of what it made to the catalogue.
#pragma once

#include "pack/asset_folder.h"
#include "pack/catalogue.h"
#include "pack/files.h"

namespace foothill::pack {

struct Job {
    Path content;
    AssetFolder& assets;
    Catalogue catalogue;
};

void PackAtlases(Job& job);
void PackTextures(Job& job);
void PackTexts(Job& job);
void PackSounds(Job& job);
void PackTemplates(Job& job);
void PackTables(Job& job);

}  // namespace foothill::pack
