// How a label's text falls into lines: its markup, where lines may break, and the place of every character.
//
// Chinese, Japanese and Korean break between any two characters, except before closing punctuation and after
// opening punctuation; other scripts break at spaces, and a word longer than the line breaks where it must.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace foothill {

// One character of a text with its markup applied.
struct StyledChar {
    char32_t character = 0;
    std::optional<Color> color;  // none keeps the label's colour
    bool underline = false;
};

// "[RRGGBB]" starts a colour and "[-]" returns to the one before (an unclosed colour runs to the end); "[u]" and "[/u]"
// underline. Anything else in brackets is text.
std::vector<StyledChar> ParseMarkup(std::string_view utf8);

// Breaking between two characters of these scripts needs no space.
bool IsBreakAnywhere(char32_t character);
// Lines never begin with these (closing marks, small kana) or end with those (opening marks).
bool IsNoBreakBefore(char32_t character);
bool IsNoBreakAfter(char32_t character);

enum class TextAlign { kLeft, kCentre, kRight };

// The width of a character in ems.
using Measure = std::function<float(char32_t character, bool bold)>;

struct TextStyle {
    float font_size = 28;
    bool bold = true;
    Vec2 spacing{0};    // added after each character, and between lines
    float width = 0;    // lines break to stay within it; 0 for no limit
    int max_lines = 0;  // 0 for no limit
};

struct PlacedChar {
    StyledChar styled;
    float x = 0;  // the left edge, from the line's start
    float advance = 0;
    int line = 0;
};

struct TextLines {
    std::vector<PlacedChar> characters;  // without the spaces at the ends of broken lines, or the line breaks
    std::vector<float> line_widths;
    float line_height = 0;
    // Whether every word fitted the width, and no line was left out for the line limit.
    bool fits = true;

    int LineCount() const { return static_cast<int>(line_widths.size()); }
    float Width() const;
    float Height() const { return line_height * static_cast<float>(LineCount()); }
};

TextLines BreakLines(const std::vector<StyledChar>& text, const TextStyle& style, const Measure& measure);

}  // namespace foothill
