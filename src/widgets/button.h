// A touch that shrinks while it is pressed and turns grey while it is disabled, with a free number for screens.
#pragma once

#include <utility>
#include <vector>

#include "widgets/touch.h"

namespace foothill {

class Widget;

class Button : public Touch {
public:
    static void Describe(Schema& schema);

    static constexpr float kPressedScale = 0.92f;

    // A disabled button takes the pointer but does nothing with it.
    bool IsDisabled() const { return disabled_; }
    void SetDisabled(bool disabled);
    bool Accepts() const override { return !disabled_; }

    void OnPointerPress(bool pressed, Vec2 canvas) override;

    // The screens' own value, such as the row that a list's button stands for.
    int ButtonDataID = 0;

private:
    void OnDisable() override;
    void Release();

    bool disabled_ = false;
    bool shrunk_ = false;
    Vec2 rest_scale_{1};
    std::vector<std::pair<Ref<Widget>, Color>> greyed_;
};

}  // namespace foothill
