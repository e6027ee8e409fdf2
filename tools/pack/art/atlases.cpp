/*
 * Packs the atlas folders into page images and an XML index for each. PackAtlas takes a
 * fingerprint of the source files and, unless the assets can be reused, has AtlasBuilder draw the
 * sprites, lay them out and write the result. AddToCatalogue then reads the names back from the
 * index in either case, so it must run after the write. Sprites, drawings and layout items share
 * one numbering, so an index from the layout finds all three.
 */
#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "pack/art/atlas_source.h"
#include "pack/art/canvas.h"
#include "pack/art/page_layout.h"
#include "pack/content_error.h"
#include "pack/parallel.h"
#include "pack/steps.h"
#include "pack/xml_source.h"

namespace foothill::pack {
namespace {

constexpr int kPadding = 2;
const Path kAtlasFolder = "atlases";

struct DrawnSprite {
    Image image;
    Margins trim{};
};

DrawnSprite DrawSprite(const SpriteSource& sprite) {
    // Padding goes on both sides, so the longest side allowed is 4 texels short of a page.
    if (std::max(sprite.texels.x, sprite.texels.y) > kMaxPageSide - 2 * kPadding) {
        throw ContentError(sprite.place, fmt::format("'{}' leaves no room for padding on a page", sprite.name));
    }
    const Image whole = Rasterise(sprite);
    // A sprite with a border is not cropped, so its border still counts from the edges of the full
    // picture.
    const Area kept = sprite.border == Margins{} ? whole.VisibleArea() : Area{.size = whole.Size()};
    // Trim is in the sprite's own units, not in texels. With a width of 50 drawn on 100 texels, a
    // texel is 0.5, so a crop that starts at x 10 and is 70 wide gives 5 before and 10 after.
    const glm::vec2 texel = sprite.size / glm::vec2(sprite.texels);
    const glm::vec2 before = glm::vec2(kept.corner) * texel;
    const glm::vec2 after = glm::vec2(sprite.texels - kept.corner - kept.size) * texel;
    DrawnSprite drawn{whole.Crop(kept), {before.x, before.y, after.x, after.y}};
    drawn.image.BleedColour();
    return drawn;
}

std::string Spaced(const auto& numbers) {
    return fmt::to_string(fmt::join(numbers, " "));
}

Path IndexOf(const AtlasSource& atlas) {
    return kAtlasFolder / (atlas.name + ".xml");
}

// The constructor does the drawing and the layout, and Write composes the pages and saves them.
// The atlas is held by reference and must outlive the builder.
class AtlasBuilder {
public:
    explicit AtlasBuilder(const AtlasSource& atlas)
        : atlas_(atlas), sprites_(atlas.ReadSprites()), drawn_(sprites_.size()) {
        ParallelFor(sprites_.size(), [this](size_t i) { drawn_[i] = DrawSprite(sprites_[i]); });
        LayOut();
    }

    void Write(AssetFolder& assets, Fingerprint sources) const {
        ParallelFor(pages_.size(),
                    [&](size_t i) { assets.Write(kAtlasFolder / PageFile(i), Compose(pages_[i]).ToPng(), sources); });
        assets.Write(IndexOf(atlas_), Index(), sources);
    }

private:
    void LayOut() {
        std::vector<PageItem> items;
        std::map<std::string, int> groups;
        std::map<std::string, int> bundles;
        for (size_t i = 0; i < sprites_.size(); ++i) {
            const SpriteSource& sprite = sprites_[i];
            // Added even for a sprite of no group, so that item i stays sprite i.
            PageItem& item = items.emplace_back(PageItem{.size = drawn_[i].image.Size() + 2 * kPadding});
            if (sprite.page_group.empty()) continue;
            // A new name gets the map's size before the insertion, and a known one keeps its
            // number: groups a, b, a give 0, 1, 0.
            item.group = groups.emplace(sprite.page_group, static_cast<int>(groups.size())).first->second;
            item.bundle = bundles.emplace(sprite.bundle, static_cast<int>(bundles.size())).first->second;
            item.on_every_page = sprite.on_every_page;
        }
        try {
            pages_ = LayOutPages(std::span<const PageItem>(items), kMaxPageSide);
        } catch (const BundleTooLarge& failure) {
            const SpriteSource& sprite = sprites_[failure.item];
            throw ContentError(sprite.place, fmt::format("'{}' and what lies on every page of '{}' do not fit one page",
                                                         sprite.name, sprite.page_group));
        }
    }

    std::string PageFile(size_t number) const { return fmt::format("{}_{}.png", atlas_.name, number); }

    // Items were sized with padding on both sides, and Paste fills that ring. A picture 10 wide is
    // an item 14 wide; placed at x 0, it is pasted at 2 and covers 0 to 13.
    Image Compose(const PageLayout& page) const {
        Image image(page.size);
        for (const auto& [index, corner] : page.placements)
            image.Paste(drawn_[index].image, corner + kPadding, kPadding);
        return image;
    }

    std::string Index() const {
        pugi::xml_document document;
        pugi::xml_node root = document.append_child("atlas");
        SetAttribute(root, "wardrobe", atlas_.wardrobe ? "1" : "0");
        for (size_t i = 0; i < pages_.size(); ++i) {
            pugi::xml_node page = root.append_child("page");
            SetAttribute(page, "file", PageFile(i));
            SetAttribute(page, "size", Spaced(std::array{pages_[i].size.x, pages_[i].size.y}));
            for (const Placement& placement : pages_[i].placements) Describe(page.append_child("sprite"), placement);
        }
        return ToText(root);
    }

    // The rectangle is in page texels and leaves the padding out, while size and trim are in
    // sprite units.
    void Describe(pugi::xml_node element, const Placement& placement) const {
        const SpriteSource& sprite = sprites_[placement.index];
        const DrawnSprite& drawn = drawn_[placement.index];
        const glm::ivec2 corner = placement.corner + kPadding;
        SetAttribute(element, "name", sprite.name);
        SetAttribute(element, "rect",
                     Spaced(std::array{corner.x, corner.y, drawn.image.Size().x, drawn.image.Size().y}));
        SetAttribute(element, "size", Spaced(std::array{sprite.size.x, sprite.size.y}));
        SetAttribute(element, "trim", Spaced(drawn.trim));
        SetAttribute(element, "border", Spaced(sprite.border));
    }

    const AtlasSource& atlas_;
    std::vector<SpriteSource> sprites_;
    std::vector<DrawnSprite> drawn_;
    std::vector<PageLayout> pages_;
};

// The index has no places, so the sheets are read again for the message.
[[noreturn]] void FailTakenName(const AtlasSource& atlas, const std::string& name, const Catalogue& catalogue) {
    const std::vector<SpriteSource> sprites = atlas.ReadSprites();
    const std::string& place = std::ranges::find(sprites, name, &SpriteSource::name)->place;
    for (const auto& [other, names] : catalogue.atlases) {
        if (names.contains(name))
            throw ContentError(place, fmt::format("'{}' is already a sprite of the atlas '{}'", name, other));
    }
    // Reached when the name is in catalogue.sprites but no catalogued atlas lists it.
    throw ContentError(place, fmt::format("'{}' is the name for no picture", name));
}

// Reads the names from the index, so that an unchanged atlas costs no more than that.
void AddToCatalogue(const AtlasSource& atlas, Job& job) {
    const Path file = job.assets.Root() / IndexOf(atlas);
    const pugi::xml_document index = ParseXml(ReadFile(file), file.string());
    NameSet names;
    for (const pugi::xpath_node& sprite : index.select_nodes("atlas/page/sprite")) {
        const auto [name, added] = names.emplace(sprite.node().attribute("name").value());
        // A sprite on every page of its group is listed once for each of them.
        if (!added) continue;
        // An ordinary atlas may not reuse a name that is in the common set. Names of a wardrobe
        // atlas are neither checked against that set nor added to it, so several wardrobe atlases
        // may share one.
        if (!atlas.wardrobe && !job.catalogue.sprites.insert(*name).second) FailTakenName(atlas, *name, job.catalogue);
    }
    // Stored last, so that FailTakenName cannot find this same atlas and blame it.
    job.catalogue.atlases[atlas.name] = std::move(names);
}

void PackAtlas(const AtlasSource& atlas, Job& job) {
    // Page and index files are named after the atlas, so a second one of that name would write
    // over the first. An ordinary and a wardrobe folder can clash in this way too.
    if (job.catalogue.atlases.contains(atlas.name))
        throw ContentError(atlas.folder.string(), "another atlas has this name");
    const Fingerprint sources = FingerprintOf(atlas.Files());
    if (!job.assets.Reuse(sources)) AtlasBuilder(atlas).Write(job.assets, sources);
    AddToCatalogue(atlas, job);
}

}  // namespace

void PackAtlases(Job& job) {
    ErrorList errors;
    for (const AtlasSource& atlas : FindAtlases(job.content)) errors.Try([&] { PackAtlas(atlas, job); });
    errors.ThrowIfAny();
}

}  // namespace foothill::pack
