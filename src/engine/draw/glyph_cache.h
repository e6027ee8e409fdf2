// The glyphs that text has drawn so far, rendered once each and kept on shared pages, so that labels batch together.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/base/math.h"

namespace foothill::inline engine {

class Texture;

struct FontFace {
    std::filesystem::path file;
    int index = 0;  // within a collection
};

// The installed face of that family through fontconfig; throws, saying what is missing, when there is none.
FontFace FindFontFace(std::string_view family, bool bold);

// White, with the coverage in alpha, so that the vertex colour tints it.
struct GlyphImage {
    const Texture* page = nullptr;  // none for a glyph with nothing to show, such as a space
    Vec2i texel{0};                 // its top left on the page
    Vec2i size{0};
    // Where the picture's top left lies from the pen, in pixels, y up.
    Vec2i offset{0};
};

class GlyphCache {
public:
    // Pages are square; two glyphs of the largest size fit across one.
    static constexpr int kPageSize = 1024;
    static constexpr int kLargestEm = 320;
    // The size at which advances and line metrics are measured, in pixels.
    static constexpr int kMeasuringEm = 128;

    // Opens the game's typeface on first use; throws when it is not installed.
    static GlyphCache& Instance();
    // Whether Instance has opened the typeface yet.
    static bool IsOpen() { return opened_; }
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // `em` is in whole pixels up to kLargestEm; `outline` grows the glyph by that many pixels on every side.
    const GlyphImage& Find(char32_t character, int em, bool bold, int outline);
    // In ems.
    float Advance(char32_t character, bool bold);
    float Ascent() const { return ascent_; }
    float Descent() const { return descent_; }
    float LineHeight() const { return line_height_; }

    int PageCount() const { return static_cast<int>(pages_.size()); }
    // Text that keeps changing size (a label that grows in a tween) leaves glyphs of every size behind, so past
    // kMostPages the cache starts again. Only between frames, since the lists of a frame point into the pages.
    static constexpr int kMostPages = 8;
    void TrimBetweenFrames();

private:
    struct Faces;
    struct Shelf {
        int page;
        int top;
        int height;
        int used;
    };
    using Key = std::tuple<char32_t, int, bool, int>;

    GlyphCache();
    GlyphImage Render(char32_t character, int em, bool bold, int outline);
    // Finds room for a picture of that size, opening a shelf or a page when needed.
    Vec2i Place(Vec2i size, int& page);

    static inline bool opened_ = false;
    std::unique_ptr<Faces> faces_;
    std::map<Key, GlyphImage> glyphs_;
    std::map<std::pair<char32_t, bool>, float> advances_;
    std::vector<std::shared_ptr<Texture>> pages_;
    std::vector<Shelf> shelves_;
    float ascent_ = 0;
    float descent_ = 0;
    float line_height_ = 0;
};

}  // namespace foothill::inline engine
