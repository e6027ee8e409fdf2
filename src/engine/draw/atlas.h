// Sprites by name, as the packer laid them out on atlas pages.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/platform/device.h"

namespace foothill::inline engine {

class Atlas;
class Texture;

// Lives for the whole run.
struct AtlasSprite {
    std::string name;
    const Atlas* atlas = nullptr;
    const Texture* page = nullptr;
    Rect texels;    // counted from the page's top left
    Vec2 size{0};   // nominal
    Insets trim;    // the nominal margin that `texels` leaves out
    Insets border;  // what sliced drawing does not stretch
    // A sprite that is drawn with others on several pages has a copy on each, the same texels at another place.
    std::vector<const AtlasSprite*> copies;

    // This sprite or its copy on `other`, when it has one there.
    const AtlasSprite& On(const Texture* other) const;
};

// The index and pages come from "atlases/<name>.xml" in the asset folder; each atlas is read once.
class Atlas {
public:
    // None when there is no such atlas; a malformed one is logged and gives none too.
    static const Atlas* Named(std::string_view name);
    // Reads an index and its pages from beside it; throws, naming the file, when they are unreadable.
    static const Atlas& Load(const std::filesystem::path& index_file);
    // Looks in `preferred` first, then in every atlas but those of the wardrobe.
    static const AtlasSprite* FindSprite(std::string_view name, const Atlas* preferred = nullptr);
    // The sprites that FindSprite would give for the names that start with `prefix`.
    static std::vector<const AtlasSprite*> SpritesStartingWith(std::string_view prefix,
                                                               const Atlas* preferred = nullptr);

    const std::string& Name() const { return name_; }
    // In the order of the index.
    std::span<const AtlasSprite> Sprites() const { return sprites_; }
    const AtlasSprite* Find(std::string_view name) const;
    // The wardrobe's atlases hold look variants under shared names, so only an explicit request reaches them.
    bool IsWardrobe() const { return wardrobe_; }

private:
    // Finds the sprites by name and gives the first of each name its copies.
    void IndexSprites();

    std::string name_;
    bool wardrobe_ = false;
    std::vector<AtlasSprite> sprites_;
    std::unordered_map<std::string_view, AtlasSprite*> by_name_;  // the first of each name
    std::vector<std::shared_ptr<Texture>> pages_;
};

}  // namespace foothill::inline engine
