#include "engine/draw/pixel_passes.h"

#include <algorithm>
#include <cstring>

#include "engine/draw/sdl_terms.h"

// The steps over every byte of a row are also built for the wider vectors of processors that have them, and the
// program picks the build that fits when it starts.
#if defined(__GNUC__) && defined(__x86_64__)
#define ALSO_FOR_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define ALSO_FOR_WIDE_VECTORS
#endif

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

// Runs `bytes(begin, count)` over blocks of a fixed count, then over what is left. A loop of a count known when it
// is compiled is the one that the compiler turns into vector instructions without a test of its own for the rest.
template <typename Bytes>
inline void InBlocks(int count, Bytes bytes) {
    constexpr int kBlock = 64;
    int begin = 0;
    for (; begin + kBlock <= count; begin += kBlock) bytes(begin, kBlock);
    bytes(begin, count - begin);
}

// A product of two bytes over 255, cut down to a whole number: exact for every such product, and done in 16 bits.
inline std::uint16_t ByteProductOver255(std::uint16_t product) {
    return static_cast<std::uint16_t>(static_cast<std::uint16_t>(product + 1 + (product >> 8)) >> 8);
}

ALSO_FOR_WIDE_VECTORS void MultiplyBytes(std::uint8_t* __restrict to, const std::uint8_t* __restrict by, int count) {
    InBlocks(count, [=](int begin, int size) {
        for (int i = begin; i < begin + size; ++i) {
            to[i] = static_cast<std::uint8_t>(ByteProductOver255(static_cast<std::uint16_t>(to[i] * by[i])));
        }
    });
}

// Each byte of `to` becomes `from`'s over it at an alpha of `alpha` / 255, as SDL blends an opaque picture.
ALSO_FOR_WIDE_VECTORS void BlendBytes(std::uint8_t* __restrict to, const std::uint8_t* __restrict from, int count,
                                      std::uint16_t alpha) {
    const auto left = static_cast<std::uint16_t>(255 - alpha);
    InBlocks(count, [=](int begin, int size) {
        for (int i = begin; i < begin + size; ++i) {
            to[i] = static_cast<std::uint8_t>(ByteProductOver255(static_cast<std::uint16_t>(from[i] * alpha)) +
                                              ByteProductOver255(static_cast<std::uint16_t>(to[i] * left)));
        }
    });
}

// A byte between `left` and `right`, `weight` in 1/128 of the way to `right`: `left` plus 1/128 of the weighed step,
// which rounds as weighing both does and spares a multiplication.
inline std::uint16_t Mixed(std::uint8_t left, std::uint8_t right, std::int16_t weight) {
    const auto step = static_cast<std::int16_t>(right - left);
    const auto weighed = static_cast<std::int16_t>(static_cast<std::int16_t>(step * weight) + kWhole / 2);
    return static_cast<std::uint16_t>(left + static_cast<std::int16_t>(weighed >> kWeightBits));
}

// Each byte of `to` gains the bytes of `above` and `below` mixed by `weight`, held at 255.
ALSO_FOR_WIDE_VECTORS void AddMixedRows(std::uint8_t* __restrict to, const std::uint8_t* __restrict above,
                                        const std::uint8_t* __restrict below, int count, std::uint16_t weight) {
    const auto of_below = static_cast<std::int16_t>(weight);
    InBlocks(count, [=](int begin, int size) {
        for (int i = begin; i < begin + size; ++i) {
            const auto sum = static_cast<std::uint16_t>(to[i] + Mixed(above[i], below[i], of_below));
            to[i] = static_cast<std::uint8_t>(std::min<std::uint16_t>(sum, 255));
        }
    });
}

// Each byte of `to` is that of `left` mixed with that of `right` by a weight of its own.
ALSO_FOR_WIDE_VECTORS void MixBytes(std::uint8_t* __restrict to, const std::uint8_t* __restrict left,
                                    const std::uint8_t* __restrict right, const std::uint16_t* __restrict weights,
                                    int count) {
    InBlocks(count, [=](int begin, int size) {
        for (int i = begin; i < begin + size; ++i) {
            to[i] = static_cast<std::uint8_t>(Mixed(left[i], right[i], static_cast<std::int16_t>(weights[i])));
        }
    });
}

// One direction of a blur pass: each pixel of `to` is its pixel of `from`, then blended with the pixels `offsets`
// away, the k-th at 1/(k + 1) of the way, where those are in the picture. Each copy is laid over a whole row at once.
void AverageAlong(const PixelRows& from, const PixelRows& to, bool along_rows, const std::vector<int>& offsets) {
    std::vector<std::uint16_t> alphas;
    for (std::size_t k = 1; k <= offsets.size(); ++k) {
        alphas.push_back(ColorByte(1.0f / static_cast<float>(k + 1)));
    }
    const int width = from.size.x;
    const int height = from.size.y;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* source = from.bytes + static_cast<std::ptrdiff_t>(y) * from.pitch;
        std::uint8_t* out = to.bytes + static_cast<std::ptrdiff_t>(y) * to.pitch;
        std::memcpy(out, source, static_cast<std::size_t>(width) * 4);
        for (std::size_t k = 0; k < offsets.size(); ++k) {
            const int offset = offsets[k];
            if (along_rows) {
                const int begin = std::max(0, -offset);
                const int end = std::min(width, width - offset);
                if (begin >= end) continue;
                BlendBytes(out + std::ptrdiff_t{4} * begin, source + std::ptrdiff_t{4} * (begin + offset),
                           4 * (end - begin), alphas[k]);
            } else {
                const int row = y + offset;
                if (row < 0 || row >= height) continue;
                BlendBytes(out, from.bytes + static_cast<std::ptrdiff_t>(row) * from.pitch, 4 * width, alphas[k]);
            }
        }
    }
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
        MultiplyBytes(to.bytes + static_cast<std::ptrdiff_t>(y) * to.pitch,
                      by.bytes + static_cast<std::ptrdiff_t>(y) * by.pitch, 4 * to.size.x);
    }
}

void BoxBlurPixels(const PixelRows& picture, int radius, int passes) {
    if (radius <= 0 || passes <= 0) return;
    PixelPicture across(picture.size);
    // A copy moved by -1 takes each pixel from the one after it; the nearer copies come first, each side in turn.
    std::vector<int> offsets;
    for (int step = 1; step <= radius; ++step) offsets.insert(offsets.end(), {step, -step});
    for (int pass = 0; pass < passes; ++pass) {
        AverageAlong(picture, across.Rows(), true, offsets);
        AverageAlong(across.Rows(), picture, false, offsets);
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
    std::vector<std::uint32_t> lit(static_cast<std::size_t>(from.size.x));
    // Each column of a stretched row takes the two lit pixels around it, gathered into rows of their own, and the
    // weight of the second for each of its bytes; the mixing is then one pass over whole rows.
    std::vector<std::uint32_t> lefts(static_cast<std::size_t>(width));
    std::vector<std::uint32_t> rights(static_cast<std::size_t>(width));
    std::vector<std::uint16_t> weights(static_cast<std::size_t>(width) * 4);
    for (int x = 0; x < width; ++x) {
        std::fill_n(weights.begin() + std::ptrdiff_t{4} * x, 4, across[static_cast<std::size_t>(x)].weight);
    }

    for (int y = 0; y < from.size.y; ++y) {
        const std::uint8_t* source = from.bytes + static_cast<std::ptrdiff_t>(y) * from.pitch;
        int first = from.size.x;
        int last = -1;
        for (int x = 0; x < from.size.x; ++x) {
            const std::uint32_t light = LightOf(PixelAt(source, x), bytes);
            lit[static_cast<std::size_t>(x)] = light;
            if (light == 0) continue;
            first = std::min(first, x);
            last = x;
        }
        std::uint32_t* wide = scratch.data() + static_cast<std::size_t>(y) * width;
        if (last < 0) {
            std::fill(wide, wide + width, 0);
            continue;
        }
        // The columns that a lit pixel reaches; none beyond them is lit. The taps go rightwards.
        Run& run = runs[static_cast<std::size_t>(y)];
        run.begin = static_cast<int>(
            std::ranges::partition_point(across, [&](const Tap& tap) { return tap.second < first; }) - across.begin());
        run.end = static_cast<int>(
            std::ranges::partition_point(across, [&](const Tap& tap) { return tap.first <= last; }) - across.begin());
        std::fill(wide, wide + run.begin, 0);
        std::fill(wide + run.end, wide + width, 0);
        const Tap* columns = across.data();
        const std::uint32_t* lights = lit.data();
        for (int x = run.begin; x < run.end; ++x) {
            lefts.data()[x] = lights[columns[x].first];
            rights.data()[x] = lights[columns[x].second];
        }
        const std::ptrdiff_t at = std::ptrdiff_t{4} * run.begin;
        MixBytes(reinterpret_cast<std::uint8_t*>(wide) + at, reinterpret_cast<const std::uint8_t*>(lefts.data()) + at,
                 reinterpret_cast<const std::uint8_t*>(rights.data()) + at, weights.data() + at,
                 4 * (run.end - run.begin));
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
