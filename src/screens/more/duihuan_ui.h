// The redeem screen: a code typed and confirmed. A code the build does not accept is answered in red; an accepted
// one, like an empty field, is met with silence and the screen stays.
#pragma once

#include <string_view>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class DuihuanUI final : public UILogic<DuihuanUI> {
public:
    static constexpr char kPanelName[] = "DuihuanUI";
    static constexpr float kCloseDelay = 0.2f;

    void Awake(UIBindingBase& uibase) override;
    // The screen has no opener in this edition.
    void Open() {}

    static bool IsAccepted(std::string_view code);

private:
    void Duihuan();
    void close();
};

}  // namespace foothill
