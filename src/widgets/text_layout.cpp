/*
 * Turns marked-up UTF-8 into styled characters and sets them into lines. ParseMarkup takes the
 * tags out and gives each character the colour and underline in force there. BreakLines then feeds
 * the characters in order to a LineBreaker, which keeps the open line in line_ and moves finished
 * characters to lines_. Widths come from the caller's measure in ems and are scaled by the font
 * size. Take must come last, since it ends the open line and moves the result out.
 */
#include "widgets/text_layout.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/base/text.h"

namespace foothill {
namespace {

// A line is this many ems high, before the label's own line spacing.
constexpr float kLineHeight = 1.25f;

// Closing marks and small kana, which no line begins with, and opening marks, which no line ends with.
constexpr std::u32string_view kNoBreakBefore =
    U"!%),.:;?]}¢°'\"†‡›℃∶"
    U"、。〃〆〕〗〞﹚﹜！＂％＇），．：；？］｝～"
    U"–—•〉》」︰︱︲︳﹐﹑﹒﹓﹔﹕﹖﹘︶︸︺︼︾﹀﹂﹗"
    U"｜､』】〙〟｠｣ゝゞー"
    U"ァィゥェォッャュョヮヵヶぁぃぅぇぉっゃゅょゎゕゖ"
    U"ㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"々〻‐゠〜‼⁇⁈⁉・…‥”’";
// The straight quotes stand in both lists because the same mark opens and closes, so without a
// space no break falls on either side of them.
constexpr std::u32string_view kNoBreakAfter = U"$(£¥'\"〈《「『【〔〖〝﹙﹛＄（［｛￡￥〘｟｢“‘";

bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\t' || character == 0x3000;
}

// No break falls before a space, so a run of spaces stays with the word it follows and the break
// comes after the run. Without a space, one of the two characters must be of a script that breaks
// anywhere: "中a" may part, "ab" may not.
bool BreakAllowed(char32_t before, char32_t character) {
    if (IsSpace(character) || before == U'\n') return false;
    if (IsSpace(before)) return true;
    if (IsNoBreakBefore(character) || IsNoBreakAfter(before)) return false;
    return IsBreakAnywhere(character) || IsBreakAnywhere(before);
}

// Takes exactly six hex digits in either case; anything else gives none, which lets ParseMarkup
// keep the bracket as text.
std::optional<Color> ParseColor(std::u32string_view digits) {
    if (digits.size() != 6) return std::nullopt;
    std::uint32_t rgb = 0;
    for (const char32_t digit : digits) {
        int value = 0;
        if (digit >= U'0' && digit <= U'9') {
            value = static_cast<int>(digit - U'0');
        } else if (digit >= U'a' && digit <= U'f') {
            value = static_cast<int>(digit - U'a') + 10;
        } else if (digit >= U'A' && digit <= U'F') {
            value = static_cast<int>(digit - U'A') + 10;
        } else {
            return std::nullopt;
        }
        rgb = rgb * 16 + static_cast<std::uint32_t>(value);
    }
    return Color::Hex(rgb);
}

// Fills lines one character at a time, breaking at the last place allowed when a character does not fit.
class LineBreaker {
public:
    LineBreaker(const TextStyle& style, const Measure& measure) : style_(style), measure_(measure) {
        lines_.line_height = style.font_size * kLineHeight + style.spacing.y;
    }

    void Add(const StyledChar& styled, char32_t before) {
        if (styled.character == U'\n') return Finish(line_.size());
        // Noted before the character joins line_, so the index is that of the first character of
        // the next line. On an empty line it is 0, which counts as no break.
        if (BreakAllowed(before, styled.character)) last_break_ = line_.size();
        const float advance = measure_(styled.character, style_.bold) * style_.font_size;
        // Loops because the part carried over by a break may still leave too little room. HasInk
        // ends it: a line without ink takes the character however wide it is, so even a tiny width
        // gets one character placed. With a width of 100, x_ at 90 and an advance of 20, 110 is
        // too far and the line breaks.
        while (style_.width > 0 && !IsSpace(styled.character) && HasInk() && x_ + advance > style_.width) {
            if (last_break_ > 0) {
                Finish(last_break_);
            } else {
                lines_.fits = false;
                Finish(line_.size());
            }
        }
        line_.push_back({styled, x_, advance, 0});
        x_ += advance + style_.spacing.x;
    }

    TextLines Take() && {
        // An empty text still gives one line of width 0, and "a\n" gives two lines, the second
        // empty.
        if (!line_.empty() || lines_.line_widths.empty() || ended_with_break_) Finish(line_.size());
        if (style_.max_lines > 0 && lines_.LineCount() > style_.max_lines) {
            lines_.fits = false;
            lines_.line_widths.resize(static_cast<std::size_t>(style_.max_lines));
            // Characters of the dropped lines go too, so that each line index left stays within
            // line_widths.
            std::erase_if(lines_.characters, [&](const PlacedChar& placed) { return placed.line >= style_.max_lines; });
        }
        return std::move(lines_);
    }

    void NoteBreakAtEnd(bool ended) { ended_with_break_ = ended; }

private:
    bool HasInk() const {
        return std::ranges::any_of(line_, [](const PlacedChar& placed) { return !IsSpace(placed.styled.character); });
    }

    // Ends the line before `keep`; what follows begins the next one, without its leading spaces.
    void Finish(std::size_t keep) {
        std::size_t end = keep;
        while (end > 0 && IsSpace(line_[end - 1].styled.character)) --end;
        const int line = lines_.LineCount();
        for (std::size_t i = 0; i < end; ++i) {
            line_[i].line = line;
            lines_.characters.push_back(line_[i]);
        }
        // The right edge of the last character that is not a space, without the letter spacing
        // after it.
        lines_.line_widths.push_back(end > 0 ? line_[end - 1].x + line_[end - 1].advance : 0);
        std::size_t next = keep;
        while (next < line_.size() && IsSpace(line_[next].styled.character)) ++next;
        std::vector<PlacedChar> rest(line_.begin() + static_cast<std::ptrdiff_t>(next), line_.end());
        // Moves the carried characters back to the line's start: places 60 and 75 become 0 and 15.
        const float shift = rest.empty() ? 0 : rest.front().x;
        for (PlacedChar& placed : rest) placed.x -= shift;
        x_ = rest.empty() ? 0 : rest.back().x + rest.back().advance + style_.spacing.x;
        line_ = std::move(rest);
        // The carried part holds no earlier break place, since the line was cut at its latest one
        // or at its end.
        last_break_ = 0;
    }

    // Both are references, so the style and the measure must outlive the breaker.
    const TextStyle& style_;
    const Measure& measure_;
    TextLines lines_;
    std::vector<PlacedChar> line_;
    float x_ = 0;
    std::size_t last_break_ = 0;
    bool ended_with_break_ = false;
};

}  // namespace

// Unicode ranges, both ends included, for Hangul, kana, CJK ideographs and their radicals,
// punctuation and full-width forms.
bool IsBreakAnywhere(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3000 && c <= 0x303F) ||
           (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0x31F0 && c <= 0x31FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool IsNoBreakBefore(char32_t character) {
    return kNoBreakBefore.find(character) != std::u32string_view::npos;
}

bool IsNoBreakAfter(char32_t character) {
    return kNoBreakAfter.find(character) != std::u32string_view::npos;
}

std::vector<StyledChar> ParseMarkup(std::string_view utf8) {
    const std::u32string text = DecodeUtf8(utf8);
    const std::u32string_view view = text;
    std::vector<StyledChar> styled;
    // Open colours form a stack whose top colours the text: in "[FF0000]a[00FF00]b[-]c", a and c
    // are red and b is green.
    std::vector<Color> colors;
    bool underline = false;
    for (std::size_t i = 0; i < view.size(); ++i) {
        if (view[i] == U'[') {
            const std::size_t close = view.find(U']', i + 1);
            const std::u32string_view tag =
                close == std::u32string_view::npos ? U"" : view.substr(i + 1, close - i - 1);
            bool known = true;
            if (tag == U"-") {
                // With no colour open the tag changes nothing, but is still taken out of the text.
                if (!colors.empty()) colors.pop_back();
            } else if (tag == U"u") {
                underline = true;
            } else if (tag == U"/u") {
                underline = false;
            } else if (const std::optional<Color> color = ParseColor(tag)) {
                colors.push_back(*color);
            } else {
                known = false;
            }
            if (known) {
                // Lands on the closing bracket; the loop's own step then moves past it.
                i = close;
                continue;
            }
        }
        // For an unknown tag only the opening bracket is taken as text here, and reading goes on
        // right behind it. So "[a[u]" gives "[a" and then starts an underline.
        StyledChar character{view[i], std::nullopt, underline};
        if (!colors.empty()) character.color = colors.back();
        styled.push_back(character);
    }
    return styled;
}

float TextLines::Width() const {
    float widest = 0;
    for (const float width : line_widths) widest = std::max(widest, width);
    return widest;
}

TextLines BreakLines(const std::vector<StyledChar>& text, const TextStyle& style, const Measure& measure) {
    LineBreaker breaker(style, measure);
    // Starting as if after a line break keeps BreakAllowed from finding a break before the first
    // character.
    char32_t before = U'\n';
    for (const StyledChar& styled : text) {
        breaker.Add(styled, before);
        before = styled.character;
    }
    breaker.NoteBreakAtEnd(!text.empty() && text.back().character == U'\n');
    return std::move(breaker).Take();
}

}  // namespace foothill
