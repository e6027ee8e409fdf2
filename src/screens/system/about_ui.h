// The about screen: one long text on the game, and five taps on it switch free rewards on until the game ends.
#pragma once

#include <string>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class AboutUI final : public UILogic<AboutUI> {
public:
    static constexpr int kTapsToFree = 5;

    void Awake(UIBindingBase& uibase) override;
    void Open();

    // The built-in text of a language, or empty where the layout's own stays (simplified Chinese).
    static std::string TextFor(int language);

    int clickNum = 0;

private:
    void Click();
    void Close();
};

}  // namespace foothill
