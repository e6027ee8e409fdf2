#include "widgets/text_layout.h"

#include <gtest/gtest.h>

#include "engine/base/text.h"

namespace foothill {
namespace {

// Every character of the wide scripts is one em and every other half an em, so a test can count its lines by hand.
float FixedMeasure(char32_t character, bool /*bold*/) {
    return IsBreakAnywhere(character) ? 1.0f : 0.5f;
}

std::vector<std::string> Lines(std::string_view text, float width_in_ems, int max_lines = 0) {
    const TextStyle style{.font_size = 10, .width = width_in_ems * 10, .max_lines = max_lines};
    const TextLines lines = BreakLines(ParseMarkup(text), style, FixedMeasure);
    std::vector<std::u32string> texts(lines.line_widths.size());
    for (const PlacedChar& placed : lines.characters) {
        texts[static_cast<std::size_t>(placed.line)] += placed.styled.character;
    }
    std::vector<std::string> result;
    for (const std::u32string& line : texts) result.push_back(EncodeUtf8(line));
    return result;
}

using Expected = std::vector<std::string>;

TEST(TextLayout, WideScriptsBreakAnywhereButNotBeforeClosingOrAfterOpeningMarks) {
    struct Case {
        std::string_view text;
        float width;
        Expected lines;
    };
    const Case cases[] = {
        {"英雄们来到小镇", 3, {"英雄们", "来到小", "镇"}},
        // The comma may not begin a line, so the character before it moves down with it.
        {"英雄们，来到", 3, {"英雄", "们，来", "到"}},
        {"小镇。", 2, {"小", "镇。"}},
        // An opening mark stays with what follows.
        {"去远「征」", 3, {"去远", "「征」"}},
        {"ちょっと待って", 3, {"ちょっ", "と待っ", "て"}},
        {"장식을사다", 2, {"장식", "을사", "다"}},
        // Latin inside wide text is one word.
        {"我的HP满了", 2.5, {"我的", "HP满", "了"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text;
    }
}

TEST(TextLayout, LatinBreaksAtSpacesAndLongWordsWhereTheyMust) {
    struct Case {
        std::string_view text;
        float width;
        Expected lines;
    };
    const Case cases[] = {
        {"Long lines wrap at the edge", 6, {"Long lines", "wrap at the", "edge"}},
        // Spaces at a break are dropped, however many.
        {"ab    cd", 1, {"ab", "cd"}},
        {"abcdefgh", 2, {"abcd", "efgh"}},
        {"one\ntwo three", 20, {"one", "two three"}},
        {"", 5, {""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text;
    }
}

TEST(TextLayout, WidthsAndLimits) {
    const TextStyle style{.font_size = 10, .spacing = {2, 4}, .width = 0, .max_lines = 2};
    const TextLines lines = BreakLines(ParseMarkup("ab\n小镇\nc"), style, FixedMeasure);
    // Spacing follows each character but the last of a line.
    ASSERT_EQ(lines.LineCount(), 2);
    EXPECT_FLOAT_EQ(lines.line_widths[0], 5 + 2 + 5);
    EXPECT_FLOAT_EQ(lines.line_widths[1], 10 + 2 + 10);
    EXPECT_FLOAT_EQ(lines.Width(), 22);
    EXPECT_FLOAT_EQ(lines.line_height, 10 * 1.25f + 4);
    EXPECT_FALSE(lines.fits);

    EXPECT_TRUE(BreakLines(ParseMarkup("ab cd"), {.font_size = 10, .width = 30}, FixedMeasure).fits);
    EXPECT_FALSE(BreakLines(ParseMarkup("abcdefgh"), {.font_size = 10, .width = 30}, FixedMeasure).fits);
}

TEST(TextLayout, MarkupColoursAndUnderlines) {
    const std::vector<StyledChar> text = ParseMarkup("a[d2583f]远[00ff00]征[-]b[-]c[u]d[/u]e[ff0000]f");
    std::u32string characters;
    for (const StyledChar& styled : text) characters += styled.character;
    ASSERT_EQ(characters, U"a远征bcdef");

    const Color red = Color::Hex(0xd2583f);
    EXPECT_FALSE(text[0].color);
    EXPECT_EQ(text[1].color, red);
    EXPECT_EQ(text[2].color, Color::Hex(0x00ff00));
    // "[-]" returns to the colour before, and then to none.
    EXPECT_EQ(text[3].color, red);
    EXPECT_FALSE(text[4].color);
    EXPECT_TRUE(text[5].underline);
    EXPECT_FALSE(text[4].underline || text[6].underline);
    // An unclosed colour runs to the end.
    EXPECT_EQ(text[7].color, Color::Hex(0xff0000));
}

TEST(TextLayout, BracketsThatAreNoMarkupStayText) {
    std::u32string characters;
    for (const StyledChar& styled : ParseMarkup("[x] [12345] [-] [ab")) characters += styled.character;
    EXPECT_EQ(characters, U"[x] [12345]  [ab");
}

}  // namespace
}  // namespace foothill
