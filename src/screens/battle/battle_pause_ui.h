// The pause screen over a battle: the battle all but stops while it is open; continue restores the speed, end leaves
// the battle for the exploration map behind a fade.
#pragma once

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class BattlePauseUI final : public UILogic<BattlePauseUI> {
public:
    static constexpr float kPausedScale = 0.01f;
    static constexpr float kFadeSeconds = 1.1f;
    static constexpr float kLeaveDelay = 0.4f;

    void Open();
    void Awake(UIBindingBase& uibase) override;

    void Close();
    void End();

private:
    void LeaveBattle();
};

}  // namespace foothill
