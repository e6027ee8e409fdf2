// The reveal after a shrine is raised: a pause, then one building kind not yet revealed, now on sale in the shop.
#pragma once

#include <array>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class Timer;

class NewLifeUI final : public UILogic<NewLifeUI> {
public:
    // In the order of their pictures "new_0" to "new_7".
    static constexpr std::array kCandidates{40, 41, 24, 23, 42, 26, 25, 22};
    static constexpr float kRevealDelay = 2.5f;
    static constexpr float kCloseButtonDelay = 0.5f;

    void Awake(UIBindingBase& uibase) override;
    void Open();
    void CreateNew();

private:
    void Reveal(Timer& timer);
    void ShowTip(Timer& timer);
    static int ChooseID();
    void Close();
};

}  // namespace foothill
