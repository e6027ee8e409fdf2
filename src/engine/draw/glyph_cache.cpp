/*
 * Finds the typeface through fontconfig, renders glyphs with SDL_ttf and packs their inked part
 * onto shared texture pages. Find answers from a map; on a miss Render draws the glyph, crops it
 * and asks Place for room on a shelf. Advances and line metrics are measured at one size and kept
 * in ems, so they serve text of any size. The two open fonts are shared, and their size and
 * outline change from use to use, so both are set again before a font is measured or drawn with.
 */
#include "engine/draw/glyph_cache.h"

#include <cstring>
#include <stdexcept>

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/core.h>
#include <fontconfig/fontconfig.h>

#include "engine/draw/font.h"
#include "engine/draw/texture.h"

namespace foothill::inline engine {
namespace {

// FindFontFace compares this whole with the family that fontconfig reports, so it has to be
// spelled exactly as the font spells it.
constexpr std::string_view kFamily = "Noto Sans CJK SC";
constexpr std::string_view kPackage = "fonts-noto-cjk";
// Room left around each glyph, so that a neighbour never bleeds in when a glyph is scaled.
constexpr int kGap = 1;
constexpr int kBytesPerTexel = 4;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePointer = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPointer = std::unique_ptr<FcPattern, PatternDeleter>;

// Copies the text, since the pattern owns the string that fontconfig hands back. A missing
// property gives an empty string.
std::string MatchedString(FcPattern* pattern, const char* property) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, property, 0, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}

// The ink of a picture: the smallest box that holds every texel that is not clear.
SDL_Rect Ink(const SDL_Surface& rgba) {
    // The box starts inside out, so a picture without ink leaves `right` at -1, which is tested at
    // the end.
    int left = rgba.w;
    int right = -1;
    int top = rgba.h;
    int bottom = -1;
    for (int y = 0; y < rgba.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba.pixels) + static_cast<std::ptrdiff_t>(y) * rgba.pitch;
        for (int x = 0; x < rgba.w; ++x) {
            if (row[x * kBytesPerTexel + 3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // Both edges are inclusive: ink in columns 3 to 7 is 7 - 3 + 1 = 5 wide.
    return right < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

FontFace FindFontFace(std::string_view family, bool bold) {
    if (!FcInit()) throw std::runtime_error("fontconfig cannot start");
    const std::string name = fmt::format("{}:weight={}", family, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    const PatternPointer pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    // Both substitutions have to come before the match, which expects a pattern with the
    // configured rules applied and the unset properties filled in.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const PatternPointer match(FcFontMatch(nullptr, pattern.get(), &result));
    // fontconfig always offers something; only the asked family will do.
    if (!match || MatchedString(match.get(), FC_FAMILY) != family) {
        throw std::runtime_error(fmt::format("the font \"{}\" is not installed (it comes with {})", family, kPackage));
    }
    // Stays at 0, the first face in the file, when the match carries no index.
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return {MatchedString(match.get(), FC_FILE), index};
}

// Each weight stays open for the whole run and is set to the size that is wanted at the time.
struct GlyphCache::Faces {
    TTF_Font* regular = nullptr;
    TTF_Font* bold = nullptr;

    // The fonts must be closed before the library shuts down. The comparison keeps one font that
    // serves both weights from being closed twice.
    ~Faces() {
        if (bold && bold != regular) TTF_CloseFont(bold);
        if (regular) TTF_CloseFont(regular);
        TTF_Quit();
    }

    TTF_Font* Set(bool want_bold, int em, int outline) const {
        TTF_Font* font = want_bold ? bold : regular;
        TTF_SetFontSize(font, em);
        TTF_SetFontOutline(font, outline);
        return font;
    }
};

namespace {

TTF_Font* Open(const FontFace& face) {
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), GlyphCache::kMeasuringEm, face.index);
    if (!font) throw std::runtime_error(fmt::format("cannot open the font {}: {}", face.file.string(), TTF_GetError()));
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

}  // namespace

GlyphCache& GlyphCache::Instance() {
    static GlyphCache cache;
    // Reached only when the constructor has succeeded. If it throws, IsOpen stays false and the
    // next call tries to build the cache again.
    opened_ = true;
    return cache;
}

GlyphCache::GlyphCache() : faces_(std::make_unique<Faces>()) {
    const FontFace regular = FindFontFace(kFamily, false);
    const FontFace bold = FindFontFace(kFamily, true);
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        throw std::runtime_error(fmt::format("cannot start the font renderer: {}", TTF_GetError()));
    }
    // Each font is stored as soon as it opens, so if the second fails, the destructor of Faces
    // still closes the first.
    faces_->regular = Open(regular);
    faces_->bold = Open(bold);
    TTF_Font* font = faces_->Set(false, kMeasuringEm, 0);
    ascent_ = static_cast<float>(TTF_FontAscent(font)) / kMeasuringEm;
    // SDL_ttf gives the descent as a negative height; the sign is turned to make it a distance, so
    // -32 pixels become 0.25 em.
    descent_ = static_cast<float>(-TTF_FontDescent(font)) / kMeasuringEm;
    line_height_ = static_cast<float>(TTF_FontLineSkip(font)) / kMeasuringEm;
}

GlyphCache::~GlyphCache() = default;

float GlyphCache::Advance(char32_t character, bool bold) {
    const auto key = std::pair(character, bold);
    if (const auto found = advances_.find(key); found != advances_.end()) return found->second;
    int advance = 0;
    // Control characters never reach the font and are stored with an advance of 0.
    if (character >= U' ') {
        TTF_GlyphMetrics32(faces_->Set(bold, kMeasuringEm, 0), character, nullptr, nullptr, nullptr, nullptr, &advance);
    }
    return advances_[key] = static_cast<float>(advance) / kMeasuringEm;
}

// The reference holds until the cache is trimmed, since a map does not move its entries when
// others are added.
const GlyphImage& GlyphCache::Find(char32_t character, int em, bool bold, int outline) {
    // Clamping comes before the key is built, so requests that end up alike share one picture: an
    // em of 400 becomes 320, and an outline of 200 then becomes 160.
    em = std::clamp(em, 1, kLargestEm);
    outline = std::clamp(outline, 0, em / 2);
    const Key key{character, em, bold, outline};
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    // Glyphs with nothing to show are stored too, which saves rendering them again.
    return glyphs_[key] = Render(character, em, bold, outline);
}

// An outlined picture holds the plain glyph moved by the outline to the right and down, with the outline all round.
GlyphImage GlyphCache::Render(char32_t character, int em, bool bold, int outline) {
    if (character < U' ') return {};
    // The ascent is read without an outline, because the offset below adds the outline itself. The
    // outlined setting must come second, since both calls change the same font.
    const int ascent = TTF_FontAscent(faces_->Set(bold, em, 0));
    TTF_Font* font = faces_->Set(bold, em, outline);
    const SurfacePointer rendered(TTF_RenderGlyph32_Blended(font, character, SDL_Color{255, 255, 255, 255}));
    if (!rendered) return {};
    // This format keeps the bytes in the order red, green, blue, alpha on any machine; Ink reads
    // the alpha as the fourth byte.
    const SurfacePointer rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {};
    const SDL_Rect ink = Ink(*rgba);
    if (ink.w == 0) return {};

    int page = 0;
    // Place may add a page, so the page is looked up only afterwards.
    const Vec2i at = Place({ink.w, ink.h}, page);
    Image& picture = pages_[page]->EditPicture();
    for (int y = 0; y < ink.h; ++y) {
        const auto* source = static_cast<const std::uint8_t*>(rgba->pixels) +
                             static_cast<std::ptrdiff_t>(ink.y + y) * rgba->pitch +
                             static_cast<std::ptrdiff_t>(ink.x) * kBytesPerTexel;
        std::uint8_t* target =
            picture.Bytes() + (static_cast<std::ptrdiff_t>(at.y + y) * kPageSize + at.x) * kBytesPerTexel;
        // Rows go one at a time because the strides differ: the surface has its own pitch, the
        // page is kPageSize texels wide.
        std::memcpy(target, source, static_cast<std::size_t>(ink.w) * kBytesPerTexel);
    }
    // The offset makes up for the cropping. With an ascent of 30, an outline of 2 and ink from
    // column 5 and row 10, the picture starts 5 - 2 = 3 right of the pen and 30 + 2 - 10 = 22
    // above the baseline.
    return {pages_[page].get(), at, {ink.w, ink.h}, {ink.x - outline, ascent + outline - ink.y}};
}

void GlyphCache::TrimBetweenFrames() {
    if (PageCount() <= kMostPages) return;
    // These three go together, since glyphs point at pages and shelves name them by index.
    // Advances stay, as they depend on no page.
    glyphs_.clear();
    shelves_.clear();
    pages_.clear();
}

// Glyphs go on shelves as tall as the first glyph put there, and a shelf takes any glyph that is not much lower.
Vec2i GlyphCache::Place(Vec2i size, int& page) {
    const Vec2i room = size + kGap;
    for (Shelf& shelf : shelves_) {
        // A shelf 40 tall takes rooms from 30 to 40 tall: 30 * 4 reaches 40 * 3, while 29 * 4 =
        // 116 falls short and would waste too much height.
        if (room.y > shelf.height || room.y * 4 < shelf.height * 3 || shelf.used + room.x > kPageSize) continue;
        page = shelf.page;
        const Vec2i at{shelf.used, shelf.top};
        shelf.used += room.x;
        return at;
    }
    int top = 0;
    // New shelves open only on the last page, below its lowest one; earlier pages fill up through
    // the shelves they already have.
    for (const Shelf& shelf : shelves_) {
        if (shelf.page == PageCount() - 1) top = std::max(top, shelf.top + shelf.height);
    }
    if (pages_.empty() || top + room.y > kPageSize) {
        pages_.push_back(std::make_shared<Texture>(Image({kPageSize, kPageSize}, colors::kWhite.WithAlpha(0))));
        pages_.back()->SetSmooth(false);
        top = 0;
    }
    page = PageCount() - 1;
    shelves_.push_back({page, top, room.y, room.x});
    return {0, top};
}

// Building the cache opens the typeface, so a missing font throws here and not at the first text.
void Font::Require() {
    GlyphCache::Instance();
}

float Font::Advance(char32_t character, bool bold) {
    return GlyphCache::Instance().Advance(character, bold);
}

float Font::Ascent() {
    return GlyphCache::Instance().Ascent();
}

float Font::Descent() {
    return GlyphCache::Instance().Descent();
}

float Font::LineHeight() {
    return GlyphCache::Instance().LineHeight();
}

}  // namespace foothill::inline engine
