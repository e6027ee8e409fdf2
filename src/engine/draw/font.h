// The measures of the game's one typeface, Noto Sans CJK.
#pragma once

namespace foothill::inline engine {

struct GlyphStyle {
    float size = 28;  // the em, in the node's units
    bool bold = true;
    float outline = 0;  // above 0, the glyph grown by this much on every side
};

class Font {
public:
    // How far the baseline lies below the middle of a line, in ems.
    static constexpr float kBaselineDrop = 0.38f;

    // Opens the typeface; throws, naming what to install, when it is missing. The game calls this at start.
    static void Require();

    // How far the pen moves, in ems.
    static float Advance(char32_t character, bool bold);
    // How far the typeface reaches above and below the baseline, and the spacing of baselines it advises, in ems.
    static float Ascent();
    static float Descent();
    static float LineHeight();
};

}  // namespace foothill::inline engine
