// A line of text that the player types into: a tap gives it the keyboard, enter or a tap elsewhere takes it away.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "widgets/label_widget.h"
#include "widgets/touch.h"

namespace foothill {

class InputField : public PointerReceiver {
public:
    static void Describe(Schema& schema);

    const std::string& Value() const { return value_; }
    // Cut to `maxLength` characters; shown at once.
    void SetValue(std::string_view value);
    bool IsFocused() const { return focused_; }
    void Focus();
    void Unfocus();

    void OnPointerClick() override { Focus(); }

    Ref<LabelWidget> label;  // the label that shows the value; the node's own when none is given
    int maxLength = 0;       // in characters; 0 for no limit
    std::string hint;        // shown, greyed, while the value is empty
    std::function<void()> on_change;
    std::function<void()> on_submit;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { Unfocus(); }
    void Type(std::string_view typed);
    void Show();

    std::string value_;
    bool focused_ = false;
    Color text_color_ = colors::kWhite;
};

}  // namespace foothill
