/*
 * Loads sprite atlases from their XML indexes and finds sprites in them by name. One registry for
 * the whole process owns the atlases: Load puts them there, and Named answers from it before it
 * touches a file, remembering failures as well. A search that the preferred atlas cannot settle
 * has ListAll bring in the whole folder once, then goes through the registry. The sprite pointers
 * handed out point into each atlas's own vector, which must not change once IndexSprites has run.
 */
#include "engine/draw/atlas.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/base/log.h"
#include "engine/draw/texture.h"
#include "engine/engine.h"
#include "engine/scene/schema.h"

namespace foothill::inline engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAtlasFolder = "atlases";
constexpr std::string_view kIndexExtension = ".xml";

struct Registry {
    // The atlases are held by pointer so that their addresses stay put, since sprites point back
    // to their atlas. The transparent comparison lets a string_view be looked up without making a
    // string.
    std::map<std::string, std::unique_ptr<Atlas>, std::less<>> atlases;
    // Names that were looked for and are not there, so that each is only tried once.
    std::map<std::string, bool, std::less<>> missing;
    bool all_listed = false;
};

Registry& Atlases() {
    static Registry registry;
    return registry;
}

fs::path AtlasFolder() {
    return Engine::Current().GetPlatform().AssetFolder() / kAtlasFolder;
}

// Reads exactly N words from an attribute; any other count throws, naming the file and the node,
// which Named turns into a log line and a null result.
template <std::size_t N>
std::array<float, N> Numbers(const pugi::xml_node& node, const char* attribute, const fs::path& file) {
    const std::vector<std::string_view> words = SplitWords(node.attribute(attribute).as_string());
    if (words.size() != N) {
        throw std::runtime_error(fmt::format("{}: \"{}\" of \"{}\" needs {} numbers", file.string(), attribute,
                                             node.attribute("name").as_string(), N));
    }
    std::array<float, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) ParseSetting(words[i], numbers[i]);
    return numbers;
}

Vec2 Size(const std::array<float, 2>& n) {
    return {n[0], n[1]};
}

Insets InsetsOf(const std::array<float, 4>& n) {
    return {n[0], n[1], n[2], n[3]};
}

// Every atlas in the folder, so that a sprite can be found by its name alone.
void ListAll() {
    Registry& registry = Atlases();
    // The flag goes up before the scan, so the folder is gone through once, whatever the outcome.
    if (std::exchange(registry.all_listed, true)) return;
    std::error_code unreadable;
    std::vector<std::string> names;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(AtlasFolder(), unreadable)) {
        if (entry.path().extension() == kIndexExtension) names.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified; sorting makes the order of loading and of logged errors
    // repeatable.
    std::ranges::sort(names);
    // Going through Named skips atlases already loaded and keeps one malformed index from stopping
    // the rest.
    for (const std::string& name : names) Atlas::Named(name);
}

}  // namespace

const Atlas* Atlas::Named(std::string_view name) {
    Registry& registry = Atlases();
    if (const auto found = registry.atlases.find(name); found != registry.atlases.end()) return found->second.get();
    if (registry.missing.contains(name)) return nullptr;
    const fs::path file = AtlasFolder() / fmt::format("{}{}", name, kIndexExtension);
    std::error_code unreadable;
    if (fs::is_regular_file(file, unreadable)) {
        try {
            return &Load(file);
        } catch (const std::exception& failure) {
            Log::Error("cannot load the atlas {}: {}", name, failure.what());
        }
    }
    // Reached both when there is no file and when loading threw, so a malformed index is logged
    // once and not parsed again.
    registry.missing.emplace(name, true);
    return nullptr;
}

const Atlas& Atlas::Load(const fs::path& index_file) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(index_file.c_str());
    if (!parsed) throw std::runtime_error(fmt::format("{}: {}", index_file.string(), parsed.description()));
    const pugi::xml_node root = document.child("atlas");
    if (!root) throw std::runtime_error(fmt::format("{}: no <atlas>", index_file.string()));

    auto atlas = std::make_unique<Atlas>();
    atlas->name_ = index_file.stem().string();
    atlas->wardrobe_ = root.attribute("wardrobe").as_bool();
    for (const pugi::xml_node page : root.children("page")) {
        // The reference outlives growth of pages_, because only the shared pointers move, not the
        // textures they own.
        const Texture& texture = *atlas->pages_.emplace_back(Texture::FromFileLater(
            index_file.parent_path() / page.attribute("file").as_string(), Size(Numbers<2>(page, "size", index_file))));
        for (const pugi::xml_node sprite : page.children("sprite")) {
            const auto rect = Numbers<4>(sprite, "rect", index_file);
            // The index gives a rect as x, y, width and height, while texels holds two corners:
            // "10 20 30 40" becomes (10, 20) to (40, 60).
            atlas->sprites_.push_back({
                .name = sprite.attribute("name").as_string(),
                .atlas = atlas.get(),
                .page = &texture,
                .texels = {{rect[0], rect[1]}, {rect[0] + rect[2], rect[1] + rect[3]}},
                .size = Size(Numbers<2>(sprite, "size", index_file)),
                .trim = InsetsOf(Numbers<4>(sprite, "trim", index_file)),
                .border = InsetsOf(Numbers<4>(sprite, "border", index_file)),
            });
        }
    }
    // This has to wait until every sprite is in: a growing sprites_ would move its elements and
    // leave the pointers and the name views in by_name_ dangling.
    atlas->IndexSprites();
    Registry& registry = Atlases();
    // Registration comes last, so an index that throws part way leaves nothing behind in the
    // registry.
    auto& slot = registry.atlases[atlas->name_];
    slot = std::move(atlas);
    return *slot;
}

void Atlas::IndexSprites() {
    for (AtlasSprite& sprite : sprites_) {
        // emplace leaves an existing entry alone. With three sprites of one name, the first stays
        // in by_name_ and its copies list the second and third, in index order.
        const auto [known, added] = by_name_.emplace(sprite.name, &sprite);
        if (!added) known->second->copies.push_back(&sprite);
    }
}

// Only the first sprite of a name has copies, which is the one Find returns; a later one can give
// only itself.
const AtlasSprite& AtlasSprite::On(const Texture* other) const {
    if (other == page) return *this;
    for (const AtlasSprite* copy : copies) {
        if (copy->page == other) return *copy;
    }
    return *this;
}

const AtlasSprite* Atlas::Find(std::string_view name) const {
    const auto found = by_name_.find(name);
    return found == by_name_.end() ? nullptr : found->second;
}

const AtlasSprite* Atlas::FindSprite(std::string_view name, const Atlas* preferred) {
    if (name.empty()) return nullptr;
    // The preferred atlas is searched even if it belongs to the wardrobe, and a hit here avoids
    // loading the folder.
    if (preferred) {
        if (const AtlasSprite* found = preferred->Find(name)) return found;
    }
    ListAll();
    // The map is ordered by atlas name, so of two atlases that share a sprite name the
    // alphabetically earlier one wins.
    for (const auto& [atlas_name, atlas] : Atlases().atlases) {
        if (atlas->wardrobe_ || atlas.get() == preferred) continue;
        if (const AtlasSprite* found = atlas->Find(name)) return found;
    }
    return nullptr;
}

std::vector<const AtlasSprite*> Atlas::SpritesStartingWith(std::string_view prefix, const Atlas* preferred) {
    ListAll();
    std::vector<const AtlasSprite*> found;
    const auto gather = [&](const Atlas& atlas) {
        for (const AtlasSprite& sprite : atlas.sprites_) {
            if (!sprite.name.starts_with(prefix)) continue;
            // Asking FindSprite again drops whatever a lookup by name would not reach: later
            // copies within an atlas, and sprites hidden by the preferred or an earlier atlas.
            // Each name thus appears at most once.
            const AtlasSprite* chosen = FindSprite(sprite.name, preferred);
            if (chosen == &sprite) found.push_back(chosen);
        }
    };
    if (preferred) gather(*preferred);
    for (const auto& [atlas_name, atlas] : Atlases().atlases) {
        if (!atlas->wardrobe_ && atlas.get() != preferred) gather(*atlas);
    }
    return found;
}

}  // namespace foothill::inline engine
