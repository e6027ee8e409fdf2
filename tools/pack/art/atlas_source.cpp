/*
 * Finds the folders that become atlases and reads their sprites. FindAtlases makes an AtlasSource
 * for each folder that has sheets. Its Files lists the inputs for the fingerprint, and its
 * ReadSprites reads the sheets in parallel against shared definitions, then refuses a name used
 * twice in the atlas.
 */
#include "pack/art/atlas_source.h"

#include <algorithm>

#include "pack/art/svg_definitions.h"
#include "pack/content_error.h"
#include "pack/parallel.h"

namespace foothill::pack {
namespace {

constexpr std::string_view kWardrobe = "wardrobe";

std::vector<Path> SheetsIn(const Path& folder) {
    std::vector<Path> files = FindFiles(folder, ".svg");
    std::erase_if(files, [](const Path& file) { return file.filename().string().starts_with('_'); });
    return files;
}

void RejectRepeatedNames(const std::vector<SpriteSource>& sprites) {
    // The map holds views into the strings of `sprites`, so that vector must stay unchanged
    // meanwhile. The error is placed at the second use and names the first.
    std::map<std::string_view, std::string_view> places;
    for (const SpriteSource& sprite : sprites) {
        const auto [known, added] = places.emplace(sprite.name, sprite.place);
        if (!added)
            throw ContentError(sprite.place, fmt::format("'{}' is already a sprite at {}", sprite.name, known->second));
    }
}

}  // namespace

std::vector<Path> AtlasSource::Files() const {
    std::vector<Path> files = DefinitionFiles(art);
    if (wardrobe) std::ranges::move(DefinitionFiles(art / kWardrobe), std::back_inserter(files));
    // This takes in the underscore files that SheetsIn drops, so they count towards the
    // fingerprint too.
    for (const char* extension : {".svg", ".csv"})
        std::ranges::move(FindFiles(folder, extension), std::back_inserter(files));
    return files;
}

std::vector<SpriteSource> AtlasSource::ReadSprites() const {
    SvgDefinitions common;
    common.AddFiles(DefinitionFiles(art));
    if (wardrobe) common.AddFiles(DefinitionFiles(art / kWardrobe));
    // Takes the address of `common`, which is therefore declared first and outlives it.
    SvgDefinitions own(&common);
    own.AddFiles(DefinitionFiles(folder));

    const std::vector<Path> files = SheetsIn(folder);
    std::vector<std::vector<SpriteSource>> sheets(files.size());
    ParallelFor(files.size(), [&](size_t i) { sheets[i] = ReadSheet(files[i], own); });

    // Joined in file order, whichever sheet was finished first.
    std::vector<SpriteSource> sprites;
    for (auto& sheet : sheets) std::ranges::move(sheet, std::back_inserter(sprites));
    RejectRepeatedNames(sprites);
    return sprites;
}

std::vector<AtlasSource> FindAtlases(const Path& content) {
    const Path art = content / "art";
    std::vector<AtlasSource> atlases;
    // Ordinary folders come before wardrobe ones, and PackAtlases catalogues them in this order.
    for (const bool wardrobe : {false, true}) {
        for (const Path& folder : ListFolder(wardrobe ? art / kWardrobe : art)) {
            if (folder == art / kWardrobe || SheetsIn(folder).empty()) continue;
            atlases.push_back({folder.filename().string(), art, folder, wardrobe});
        }
    }
    return atlases;
}

}  // namespace foothill::pack
