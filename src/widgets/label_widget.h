// Text on the canvas in the game's one typeface, with colour and underline markup, an outline and a way to fit.
#pragma once

#include <functional>
#include <string>

#include "widgets/text_layout.h"
#include "widgets/widget.h"

namespace foothill {

// What a label does with text that does not fit its box.
enum class Overflow {
    kFree,    // one line for each line of the text, and the box takes the text's size
    kShrink,  // wraps, and makes the font smaller until the text fits the box
    kWrap,    // wraps, and leaves out the lines below the box
    kGrow,    // wraps, and makes the box as high as the text
};

class LabelWidget : public Widget {
public:
    static void Describe(Schema& schema);

    const std::string& Text() const { return text_; }
    // The size of the box, the lines and the font are up to date as soon as this returns. A text that really
    // changed, to something not empty, is then told to `TextUpdateAction`.
    void SetText(std::string text);

    float FontSize() const { return font_size_; }
    void SetFontSize(float size);
    // The font size at which the text is drawn, which shrinking may have made smaller.
    float DrawnFontSize() const { return drawn_font_size_; }
    void SetBold(bool bold);
    void SetAlign(TextAlign align);
    void SetOverflow(Overflow overflow);
    void SetOutline(float width, Color color);
    void SetSpacing(Vec2 spacing);
    void SetMaxLines(int lines);

    // The laid-out text, for measuring it.
    const TextLines& Lines() const { return lines_; }
    // The text's own size, which may differ from the box's.
    Vec2 TextSize() const { return {lines_.Width(), lines_.Height()}; }
    // The pen of each character, on its baseline at its left, in the node's space.
    std::vector<Vec2> Pens() const;

    Rect Bounds() const override;
    void Draw(DrawList& list) const override;

    // How wide each character is; the font's, unless a test sets another.
    static void SetMeasure(Measure measure);

    std::function<void()> TextUpdateAction;

protected:
    void OnCreate() override { Relayout(); }
    void OnResize() override;

private:
    void Relayout();
    TextLines LayOut(const std::vector<StyledChar>& text, float font_size) const;
    TextStyle StyleFor(float font_size) const;
    float LineStart(int line) const;
    float TopOfText() const;

    std::string text_;
    float font_size_ = 28;
    bool bold_ = true;
    TextAlign align_ = TextAlign::kCentre;
    Overflow overflow_ = Overflow::kFree;
    float outline_ = 0;
    Color outline_color_ = colors::kBlack;
    Vec2 spacing_{0};
    int max_lines_ = 0;

    float drawn_font_size_ = 28;
    TextLines lines_;
    bool laying_out_ = false;
};

}  // namespace foothill
