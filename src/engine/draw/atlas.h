// Sprites by name, as the packer laid them out on atlas pages.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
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
};

class Atlas {
public:
    static const Atlas* Named(std::string_view name);
    // Looks in `preferred` first, then in every atlas but those of the wardrobe.
    static const AtlasSprite* FindSprite(std::string_view name, const Atlas* preferred = nullptr);
    // The sprites that FindSprite would give for the names that start with `prefix`.
    static std::vector<const AtlasSprite*> SpritesStartingWith(std::string_view prefix,
                                                               const Atlas* preferred = nullptr);

    const std::string& Name() const { return name_; }
    std::span<const AtlasSprite> Sprites() const { return sprites_; }

private:
    std::string name_;
    std::vector<AtlasSprite> sprites_;
};

}  // namespace foothill::inline engine
