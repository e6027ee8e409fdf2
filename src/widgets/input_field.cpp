/*
 * Holds the text in value_ and draws it through a label, with a caret while focused or a dimmed
 * hint while empty and unfocused. OnUpdate feeds typed characters to Type, which edits a copy and
 * hands it to SetValue, where control characters and excess length are removed and on_change is
 * called.
 */
#include "widgets/input_field.h"

#include "engine/base/text.h"
#include "engine/platform/clock.h"
#include "engine/platform/input.h"
#include "engine/scene/schema.h"
#include "widgets/ui_camera.h"

namespace foothill {
namespace {

// The caret shows for half of each second.
constexpr int kCaretFrames = Clock::kMaxFramesPerSecond / 2;
constexpr float kHintDimming = 0.5f;

// Nor does text pasted in break out of one line.
bool IsControl(char32_t character) {
    return character < 0x20 || character == 0x7f;
}

}  // namespace

void InputField::Describe(Schema& schema) {
    schema.Add("label", &InputField::label).Add("maxLength", &InputField::maxLength).Add("hint", &InputField::hint);
}

void InputField::OnStart() {
    if (!label) label = Owner().TryGet<LabelWidget>();
    if (label) {
        text_color_ = label->GetColor();
        // Text laid out in the label becomes the first value, unless it is just the hint.
        if (value_.empty() && label->Text() != hint) value_ = label->Text();
    }
    Show();
}

void InputField::SetValue(std::string_view value) {
    std::u32string characters = DecodeUtf8(value);
    std::erase_if(characters, IsControl);
    // The limit counts decoded characters, not bytes, so a cut never splits a UTF-8 sequence.
    if (maxLength > 0 && characters.size() > static_cast<std::size_t>(maxLength)) {
        characters.resize(static_cast<std::size_t>(maxLength));
    }
    std::string kept = EncodeUtf8(characters);
    // An unchanged value refreshes the label but does not call on_change.
    if (kept == value_) return Show();
    value_ = std::move(kept);
    Show();
    const std::function<void()> changed = on_change;
    if (changed) changed();
}

void InputField::Focus() {
    if (focused_) return;
    focused_ = true;
    Input::AcceptText(true);
    Show();
}

void InputField::Unfocus() {
    if (!focused_) return;
    focused_ = false;
    Input::AcceptText(false);
    Show();
}

void InputField::OnUpdate() {
    if (!focused_) return;
    const Ref<UICamera> camera = UICamera::Current();
    // A press that lands anywhere but on this field ends the editing, and text typed in the same
    // frame is not taken.
    if (Input::WentDown() && camera && (!camera->Pressed() || &camera->Pressed()->Owner() != &Owner())) {
        return Unfocus();
    }
    if (!Input::Typed().empty()) Type(Input::Typed());
    // The caret can flip only on multiples of kCaretFrames, so other frames need no redraw.
    if (Clock::FrameCount() % kCaretFrames == 0) Show();
}

void InputField::Type(std::string_view typed) {
    std::u32string characters = DecodeUtf8(value_);
    bool submitted = false;
    for (const char32_t character : DecodeUtf8(typed)) {
        // Characters apply in order: "ab", a backspace and "c" leave "ac". Whatever follows a line
        // break is dropped.
        if (character == U'\b') {
            if (!characters.empty()) characters.pop_back();
        } else if (character == U'\n') {
            submitted = true;
            break;
        } else if (maxLength <= 0 || characters.size() < static_cast<std::size_t>(maxLength)) {
            characters += character;
        }
    }
    SetValue(EncodeUtf8(characters));
    if (!submitted) return;
    // The value is stored and the focus given up before on_submit, so the handler reads the final
    // text and may focus the field again.
    Unfocus();
    const std::function<void()> submit = on_submit;
    if (submit) submit();
}

void InputField::Show() {
    if (!label) return;
    const bool caret = focused_ && (Clock::FrameCount() / kCaretFrames) % 2 == 0;
    if (value_.empty() && !focused_) {
        // Dims the colour remembered at the start, not the label's present one, so repeated calls
        // do not fade the hint further.
        label->SetColor(text_color_ * Color{1, 1, 1, kHintDimming});
        return label->SetText(hint);
    }
    label->SetColor(text_color_);
    // The caret is added to the label only and never becomes part of the value.
    label->SetText(value_ + (caret ? "|" : ""));
}

}  // namespace foothill
