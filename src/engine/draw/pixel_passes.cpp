#include "engine/draw/pixel_passes.h"

#include <cstring>

#include "engine/draw/sdl_terms.h"

namespace foothill::inline engine {
namespace {

constexpr int kWeightBits = 7;
constexpr int kWhole = 1 << kWeightBits;

// Where the centre of a pixel falls among the pixels that it is stretched from: the one on its left (or above), the
// next one, and the weight of the next one in 1/128. Past the first and last centres the end pixel stands alone.
struct Tap {
    int first;
    int second;
    std::uint16_t weight;
};

std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    const std::int64_t last = std::int64_t{from - 1} << 16;
    for (int i = 0; i < to; ++i) {
        // (i + 1/2) * from / to - 1/2, in 1/65536 of a pixel.
        const std::int64_t at = (std::int64_t{2 * i + 1} * from << 16) / (2 * std::int64_t{to}) - (1 << 15);
        const std::int64_t held = std::clamp<std::int64_t>(at, 0, last);
        const int first = static_cast<int>(held >> 16);
        taps[static_cast<std::size_t>(i)] = {first, std::min(first + 1, from - 1),
                                             static_cast<std::uint16_t>((held & 0xffff) >> (16 - kWeightBits))};
    }
    return taps;
}

std::uint32_t PixelAt(const std::uint8_t* row, int x) {
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + std::ptrdiff_t{4} * x, sizeof pixel);
    return pixel;
}

// The light that an additive blend adds for one pixel, in the same word layout with no alpha: each colour times that
// of the modulation, then times the pixel's alpha times the modulation's.
std::uint32_t LightOf(std::uint32_t pixel, const std::uint8_t (&modulate)[4]) {
    const unsigned alpha = (pixel >> 24) * modulate[3] / 255;
    std::uint32_t light = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const int shift = 16 - 8 * channel;
        unsigned value = (pixel >> shift & 0xff) * modulate[channel] / 255;
        if (alpha < 255) value = value * alpha / 255;
        light |= value << shift;
    }
    return light;
}

// A pixel's four bytes in the 16-bit lanes of a word, so that one multiplication weighs them all.
constexpr std::uint64_t kLaneBytes = 0x00ff00ff00ff00ffu;
constexpr std::uint64_t kLaneHalves = 0x0040004000400040u;

std::uint64_t Spread(std::uint32_t pixel) {
    std::uint64_t lanes = pixel;
    lanes = (lanes | lanes << 16) & 0x0000ffff0000ffffu;
    return (lanes | lanes << 8) & kLaneBytes;
}

std::uint32_t Gathered(std::uint64_t lanes) {
    lanes = (lanes | lanes >> 8) & 0x0000ffff0000ffffu;
    return static_cast<std::uint32_t>(lanes | lanes >> 16);
}

// Each lane over 255, cut down to a whole number; exact up to 255 * 255.
std::uint64_t LanesOver255(std::uint64_t lanes) {
    return (lanes + 0x0001000100010001u + (lanes >> 8 & kLaneBytes)) >> 8 & kLaneBytes;
}

// A picture blended over another with an alpha of `alpha` / 255, as SDL blends an opaque picture.
std::uint64_t Blended(std::uint64_t over, std::uint64_t under, std::uint64_t alpha) {
    return LanesOver255(over * alpha) + LanesOver255(under * (255 - alpha));
}

// One direction of a blur pass: each pixel of `to` is its pixel of `from`, then blended with the pixels `offsets`
// away, the k-th at 1/(k + 1) of the way, where those are in the picture.
void AverageAlong(const std::uint64_t* from, std::uint64_t* to, Vec2i size, bool along_rows,
                  const std::vector<int>& offsets) {
    std::vector<std::uint64_t> alphas;
    for (std::size_t k = 1; k <= offsets.size(); ++k) {
        alphas.push_back(ColorByte(1.0f / static_cast<float>(k + 1)));
    }
    const int step = along_rows ? 1 : size.x;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const int at = along_rows ? x : y;
            const int end = along_rows ? size.x : size.y;
            const std::ptrdiff_t index = static_cast<std::ptrdiff_t>(y) * size.x + x;
            std::uint64_t value = from[index];
            for (std::size_t k = 0; k < offsets.size(); ++k) {
                const int source = at + offsets[k];
                if (source < 0 || source >= end) continue;
                value = Blended(from[index + static_cast<std::ptrdiff_t>(offsets[k]) * step], value, alphas[k]);
            }
            to[index] = value;
        }
    }
}

// Each byte of `to` gains the bytes of `above` and `below` mixed by weights in 1/128, held at 255. Worked in 16-bit
// lanes, which the compiler turns into vector instructions where `count` is known.
inline void AddMixedBytes(std::uint8_t* __restrict to, const std::uint8_t* __restrict above,
                          const std::uint8_t* __restrict below, int count, std::uint16_t of_above,
                          std::uint16_t of_below) {
    for (int i = 0; i < count; ++i) {
        const auto mixed = static_cast<std::uint16_t>(static_cast<std::uint16_t>(above[i] * of_above) +
                                                      static_cast<std::uint16_t>(below[i] * of_below) + kWhole / 2);
        const auto sum = static_cast<std::uint16_t>(to[i] + (mixed >> kWeightBits));
        to[i] = static_cast<std::uint8_t>(sum | -(sum >> 8));  // 255 once the sum passes it
    }
}

// Over blocks of a fixed size, then what is left; `weight` is that of `below`.
void AddMixedRows(std::uint8_t* to, const std::uint8_t* above, const std::uint8_t* below, int bytes, unsigned weight) {
    const auto of_below = static_cast<std::uint16_t>(weight);
    const auto of_above = static_cast<std::uint16_t>(kWhole - weight);
    constexpr int kBlock = 32;
    int i = 0;
    for (; i + kBlock <= bytes; i += kBlock) AddMixedBytes(to + i, above + i, below + i, kBlock, of_above, of_below);
    AddMixedBytes(to + i, above + i, below + i, bytes - i, of_above, of_below);
}

// Columns [begin, end) of a stretched row; empty when no light is in it.
struct Run {
    int begin = 0;
    int end = 0;
};

}  // namespace

void StretchPixels(const PixelRows& from, const PixelRows& to) {
    const std::vector<Tap> across = Taps(from.size.x, to.size.x);
    const std::vector<Tap> down = Taps(from.size.y, to.size.y);
    for (int y = 0; y < to.size.y; ++y) {
        const Tap& row = down[static_cast<std::size_t>(y)];
        const std::uint8_t* above = from.bytes + static_cast<std::ptrdiff_t>(row.first) * from.pitch;
        const std::uint8_t* below = from.bytes + static_cast<std::ptrdiff_t>(row.second) * from.pitch;
        std::uint8_t* out = to.bytes + static_cast<std::ptrdiff_t>(y) * to.pitch;
        for (int x = 0; x < to.size.x; ++x) {
            const Tap& column = across[static_cast<std::size_t>(x)];
            const int left = 4 * column.first;
            const int right = 4 * column.second;
            for (int channel = 0; channel < 4; ++channel) {
                const int top =
                    above[left + channel] * (kWhole - column.weight) + above[right + channel] * column.weight;
                const int bottom =
                    below[left + channel] * (kWhole - column.weight) + below[right + channel] * column.weight;
                const int mixed = top * (kWhole - row.weight) + bottom * row.weight;
                out[4 * x + channel] =
                    static_cast<std::uint8_t>((mixed + (1 << (2 * kWeightBits - 1))) >> (2 * kWeightBits));
            }
        }
    }
}

void MultiplyPixels(const PixelRows& by, const PixelRows& to) {
    for (int y = 0; y < to.size.y; ++y) {
        const std::uint8_t* factor = by.bytes + static_cast<std::ptrdiff_t>(y) * by.pitch;
        std::uint8_t* out = to.bytes + static_cast<std::ptrdiff_t>(y) * to.pitch;
        for (int i = 0; i < 4 * to.size.x; ++i) out[i] = static_cast<std::uint8_t>(out[i] * factor[i] / 255);
    }
}

// Worked on the four channels of a pixel at once, in the lanes of a word.
void BoxBlurPixels(const PixelRows& picture, int radius, int passes) {
    if (radius <= 0 || passes <= 0) return;
    const Vec2i size = picture.size;
    std::vector<std::uint64_t> lanes(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    std::vector<std::uint64_t> across(lanes.size());
    for (int y = 0; y < size.y; ++y) {
        const std::uint8_t* row = picture.bytes + static_cast<std::ptrdiff_t>(y) * picture.pitch;
        for (int x = 0; x < size.x; ++x) lanes[static_cast<std::size_t>(y) * size.x + x] = Spread(PixelAt(row, x));
    }
    // A copy moved by -1 takes each pixel from the one after it; the nearer copies come first, each side in turn.
    std::vector<int> offsets;
    for (int step = 1; step <= radius; ++step) offsets.insert(offsets.end(), {step, -step});
    for (int pass = 0; pass < passes; ++pass) {
        AverageAlong(lanes.data(), across.data(), size, true, offsets);
        AverageAlong(across.data(), lanes.data(), size, false, offsets);
    }
    for (int y = 0; y < size.y; ++y) {
        std::uint8_t* row = picture.bytes + static_cast<std::ptrdiff_t>(y) * picture.pitch;
        for (int x = 0; x < size.x; ++x) {
            const std::uint32_t pixel = Gathered(lanes[static_cast<std::size_t>(y) * size.x + x]);
            std::memcpy(row + std::ptrdiff_t{4} * x, &pixel, sizeof pixel);
        }
    }
}

// The light of each row of `from` is stretched across the width of `to` once; each row of `to` then mixes the two
// stretched rows around it and adds them in one pass.
void AddStretchedPixels(const PixelRows& from, const PixelRows& to, Color modulate,
                        std::vector<std::uint32_t>& scratch) {
    const std::uint8_t bytes[4] = {ColorByte(modulate.r), ColorByte(modulate.g), ColorByte(modulate.b),
                                   ColorByte(modulate.a)};
    const int width = to.size.x;
    const std::vector<Tap> across = Taps(from.size.x, width);
    const std::vector<Tap> down = Taps(from.size.y, to.size.y);
    scratch.resize(static_cast<std::size_t>(from.size.y) * static_cast<std::size_t>(width));
    std::vector<Run> runs(static_cast<std::size_t>(from.size.y));
    std::vector<std::uint64_t> spread(static_cast<std::size_t>(from.size.x));

    for (int y = 0; y < from.size.y; ++y) {
        const std::uint8_t* source = from.bytes + static_cast<std::ptrdiff_t>(y) * from.pitch;
        int first = from.size.x;
        int last = -1;
        for (int x = 0; x < from.size.x; ++x) {
            const std::uint32_t light = LightOf(PixelAt(source, x), bytes);
            spread[static_cast<std::size_t>(x)] = Spread(light);
            if (light == 0) continue;
            first = std::min(first, x);
            last = x;
        }
        std::uint32_t* wide = scratch.data() + static_cast<std::size_t>(y) * width;
        if (last < 0) {
            std::fill(wide, wide + width, 0);
            continue;
        }
        // The columns that a lit pixel reaches; none beyond them is lit.
        Run& run = runs[static_cast<std::size_t>(y)];
        run.begin = static_cast<int>(std::ranges::find_if(across, [&](const Tap& tap) { return tap.second >= first; }) -
                                     across.begin());
        run.end = static_cast<int>(std::ranges::find_if(across, [&](const Tap& tap) { return tap.first > last; }) -
                                   across.begin());
        std::fill(wide, wide + run.begin, 0);
        std::fill(wide + run.end, wide + width, 0);
        const Tap* columns = across.data();
        const std::uint64_t* lit = spread.data();
        for (int x = run.begin; x < run.end; ++x) {
            const Tap& column = columns[x];
            const std::uint64_t mixed =
                lit[column.first] * (kWhole - column.weight) + lit[column.second] * column.weight;
            wide[x] = Gathered((mixed + kLaneHalves) >> kWeightBits & kLaneBytes);
        }
    }

    const auto* stretched = reinterpret_cast<const std::uint8_t*>(scratch.data());
    for (int y = 0; y < to.size.y; ++y) {
        const Tap& row = down[static_cast<std::size_t>(y)];
        const Run& above = runs[static_cast<std::size_t>(row.first)];
        const Run& below = runs[static_cast<std::size_t>(row.second)];
        const bool above_lit = above.end > above.begin;
        const bool below_lit = below.end > below.begin && row.weight > 0;
        if (!above_lit && !below_lit) continue;
        const int begin = std::min(above_lit ? above.begin : width, below_lit ? below.begin : width);
        const int end = std::max(above_lit ? above.end : 0, below_lit ? below.end : 0);
        AddMixedRows(to.bytes + static_cast<std::ptrdiff_t>(y) * to.pitch + std::ptrdiff_t{4} * begin,
                     stretched + (static_cast<std::ptrdiff_t>(row.first) * width + begin) * 4,
                     stretched + (static_cast<std::ptrdiff_t>(row.second) * width + begin) * 4, 4 * (end - begin),
                     row.weight);
    }
}

}  // namespace foothill::inline engine
