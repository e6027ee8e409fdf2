// The full-screen fade that covers a change of map: the screen fades to a picture, which fades away at the end.
#pragma once

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class ChangeDayEffectUI final : public UILogic<ChangeDayEffectUI> {
public:
    static constexpr float kFade = 0.4f;
    static constexpr float kShortFade = 0.25f;

    void Awake(UIBindingBase& uibase) override;

    // A transition of `time` seconds. One asked for while another runs is dropped: the running one keeps its timing.
    void Open(float time);
    // The same with the short fades.
    void BattleOpen(float time);

    float showTime = 1;
    bool bbattle = false;

private:
    void Request(float time, bool short_fades);
};

}  // namespace foothill
