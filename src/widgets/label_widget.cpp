/*
 * Breaks a label's text into lines, fits them to its box and draws them glyph by glyph. The
 * setters that affect the layout store their value and call Relayout, which parses the markup,
 * breaks the lines and settles the font size, leaving the result in `lines_` and
 * `drawn_font_size_`. Pens, Bounds and Draw read that result and work out positions afresh on each
 * call, so alignment and outline can change without a new layout. One measure of characters is
 * shared by all labels.
 */
#include "widgets/label_widget.h"

#include <cmath>

#include "engine/draw/draw_list.h"
#include "engine/scene/schema.h"

namespace foothill {
namespace {

// Shrinking goes down a pixel at a time, and stops here.
constexpr float kSmallestFont = 4;
// An underline lies this far below the baseline and is this thick, in ems.
constexpr float kUnderlineDrop = 0.12f;
constexpr float kUnderlineThickness = 0.07f;

// Built on first use. LayOut reads it on each call, so a new measure reaches an existing label at
// its next layout and not before.
Measure& CurrentMeasure() {
    static Measure measure = [](char32_t character, bool bold) { return Font::Advance(character, bold); };
    return measure;
}

}  // namespace

void LabelWidget::Describe(Schema& schema) {
    Widget::Describe(schema);
    // The schema gets pointers to the fields, so values set this way pass by the setters and their
    // Relayout; OnCreate does the first layout. The names in each choice are tied to the enum by
    // position alone, so they must keep its order.
    schema.Add("text", &LabelWidget::text_)
        .Add("font", &LabelWidget::font_size_)
        .Add("bold", &LabelWidget::bold_)
        .Choice("align", &LabelWidget::align_, {"left", "centre", "right"})
        .Choice("overflow", &LabelWidget::overflow_, {"free", "shrink", "wrap", "grow"})
        .Add("outline", &LabelWidget::outline_)
        .Add("outlineColor", &LabelWidget::outline_color_)
        .Add("spacing", &LabelWidget::spacing_)
        .Add("maxLines", &LabelWidget::max_lines_);
}

void LabelWidget::SetMeasure(Measure measure) {
    // An empty measure puts the font's own back.
    CurrentMeasure() =
        measure ? std::move(measure) : [](char32_t character, bool bold) { return Font::Advance(character, bold); };
}

void LabelWidget::SetText(std::string text) {
    // The same text again costs no layout and tells no one.
    if (text == text_) return;
    text_ = std::move(text);
    Relayout();
    if (text_.empty()) return;
    // A copy is called, so a handler that replaces or clears `TextUpdateAction` does not destroy
    // the function it is running in.
    const std::function<void()> changed = TextUpdateAction;
    if (changed) changed();
}

void LabelWidget::SetFontSize(float size) {
    font_size_ = size;
    Relayout();
}

void LabelWidget::SetBold(bool bold) {
    bold_ = bold;
    Relayout();
}

void LabelWidget::SetAlign(TextAlign align) {
    // No layout is needed, since LineStart reads the alignment each time positions are asked for.
    align_ = align;
}

void LabelWidget::SetOverflow(Overflow overflow) {
    overflow_ = overflow;
    Relayout();
}

void LabelWidget::SetOutline(float width, Color color) {
    outline_ = width;
    outline_color_ = color;
}

void LabelWidget::SetSpacing(Vec2 spacing) {
    spacing_ = spacing;
    Relayout();
}

void LabelWidget::SetMaxLines(int lines) {
    max_lines_ = lines;
    Relayout();
}

void LabelWidget::OnResize() {
    // Relayout sets the box's size itself for free and growing labels, and that must not start
    // another layout inside the first.
    if (!laying_out_) Relayout();
}

// Spacing shrinks along with the font: with a font of 28 and a spacing of 4, a drawn size of 14
// gets a spacing of 2. A font size of zero or less leaves the spacing as it is and avoids dividing
// by zero. A free label gets no width, so its lines are not wrapped to the box.
TextStyle LabelWidget::StyleFor(float font_size) const {
    const float scale = font_size_ > 0 ? font_size / font_size_ : 1;
    TextStyle style{.font_size = font_size, .bold = bold_, .spacing = spacing_ * scale, .max_lines = max_lines_};
    if (overflow_ != Overflow::kFree) style.width = size_.x;
    return style;
}

TextLines LabelWidget::LayOut(const std::vector<StyledChar>& text, float font_size) const {
    return BreakLines(text, StyleFor(font_size), CurrentMeasure());
}

// Starts from the full font size each time, so that text shrunk earlier grows back once the box or
// the text allows it. The markup is parsed once and the result reused for each size that shrinking
// tries.
void LabelWidget::Relayout() {
    laying_out_ = true;
    drawn_font_size_ = font_size_;
    const std::vector<StyledChar> text = ParseMarkup(text_);
    lines_ = LayOut(text, font_size_);
    switch (overflow_) {
        case Overflow::kFree:
            SetSize(TextSize());
            break;
        case Overflow::kShrink: {
            // A box with no height is judged by `fits` alone, as there is no height to compare
            // with.
            const auto fits = [&] { return lines_.fits && (size_.y <= 0 || lines_.Height() <= size_.y); };
            // The last step may be shorter than a pixel: 5.5 goes to 4.5 and then to 4. Text that
            // is still too big at the smallest size stays too big, and a font set at or below that
            // size is not shrunk.
            while (!fits() && drawn_font_size_ > kSmallestFont) {
                drawn_font_size_ = std::max(kSmallestFont, drawn_font_size_ - 1);
                lines_ = LayOut(text, drawn_font_size_);
            }
            break;
        }
        case Overflow::kWrap: {
            // A box of no height keeps every line.
            const int room = size_.y > 0 && lines_.line_height > 0 ? static_cast<int>(size_.y / lines_.line_height)
                                                                   : lines_.LineCount();
            if (room < lines_.LineCount()) {
                // A box 100 high with lines of 30 has room for 3. A box lower than one line still
                // shows the first. Widths and characters are cut together, because LineStart looks
                // up a width by each character's line, counted from zero.
                const int kept = std::max(room, 1);
                lines_.line_widths.resize(static_cast<std::size_t>(kept));
                std::erase_if(lines_.characters, [&](const PlacedChar& placed) { return placed.line >= kept; });
                lines_.fits = false;
            }
            break;
        }
        case Overflow::kGrow:
            // The width stays as it was, so the lines just broken still hold.
            SetHeight(lines_.Height());
            break;
    }
    laying_out_ = false;
}

float LabelWidget::LineStart(int line) const {
    const Rect area = Area();
    const float width = lines_.line_widths[static_cast<std::size_t>(line)];
    switch (align_) {
        case TextAlign::kLeft:
            return area.min.x;
        case TextAlign::kRight:
            return area.max.x - width;
        case TextAlign::kCentre:
            break;
    }
    return area.Centre().x - width / 2;
}

// Text hangs from the top of a box pivoted at its top, stands on the bottom of one pivoted at its bottom, and is
// centred in any other.
float LabelWidget::TopOfText() const {
    const Rect area = Area();
    const float height = lines_.Height();
    const float pivot = PivotPoint(pivot_).y;
    if (pivot == 1) return area.max.y;
    if (pivot == 0) return area.min.y + height;
    return area.Centre().y + height / 2;
}

// Gives one pen for each placed character in the same order, which Draw relies on to pair them by
// index.
std::vector<Vec2> LabelWidget::Pens() const {
    std::vector<Vec2> pens;
    pens.reserve(lines_.characters.size());
    const float top = TopOfText();
    for (const PlacedChar& placed : lines_.characters) {
        const float middle = top - lines_.line_height * (static_cast<float>(placed.line) + 0.5f);
        pens.emplace_back(LineStart(placed.line) + placed.x, middle - Font::kBaselineDrop * drawn_font_size_);
    }
    return pens;
}

Rect LabelWidget::Bounds() const {
    const float top = TopOfText();
    // Starts as an upright line of no width at the box's centre, which each text line then widens,
    // so a label without lines still gives a valid area.
    Rect text{{Area().Centre().x, top - lines_.Height()}, {Area().Centre().x, top}};
    for (int line = 0; line < lines_.LineCount(); ++line) {
        const float start = LineStart(line);
        text.min.x = std::min(text.min.x, start);
        text.max.x = std::max(text.max.x, start + lines_.line_widths[static_cast<std::size_t>(line)]);
    }
    // A drawn size of 28 with an outline of 2 gives a margin of 9 around the text. The box is
    // joined in as well, since text may be smaller than its box or stick out of it.
    const float margin = outline_ + drawn_font_size_ * 0.25f;
    return Area().Union({text.min - Vec2(margin), text.max + Vec2(margin)});
}

void LabelWidget::Draw(DrawList& list) const {
    const std::vector<Vec2> pens = Pens();
    const GlyphStyle style{.size = drawn_font_size_, .bold = bold_, .outline = 0};
    // The outlines go down in a pass of their own, so that one character's outline never covers
    // its neighbour's face.
    if (outline_ > 0) {
        const GlyphStyle outlined{.size = drawn_font_size_, .bold = bold_, .outline = outline_};
        // The outline takes on the label's alpha too, so both fade together.
        const Color tint = outline_color_ * Color{1, 1, 1, color_.a};
        for (std::size_t i = 0; i < pens.size(); ++i) {
            list.AddGlyph(lines_.characters[i].styled.character, pens[i], outlined, tint);
        }
    }
    for (std::size_t i = 0; i < pens.size(); ++i) {
        const StyledChar& styled = lines_.characters[i].styled;
        // A colour from the markup replaces the label's, but the alpha still comes from the label.
        const Color tint = styled.color ? styled.color->WithAlpha(color_.a) : color_;
        list.AddGlyph(styled.character, pens[i], style, tint);
        if (!styled.underline) continue;
        const float below = pens[i].y - kUnderlineDrop * drawn_font_size_;
        // The spacing is included so that the underline runs on to the next character without a
        // gap. It has to be the spacing scaled to the drawn size, as used in the layout.
        const float advance = lines_.characters[i].advance + StyleFor(drawn_font_size_).spacing.x;
        const Rect line{{pens[i].x, below - kUnderlineThickness * drawn_font_size_}, {pens[i].x + advance, below}};
        list.AddQuad(nullptr, line, {}, tint);
    }
}

}  // namespace foothill
