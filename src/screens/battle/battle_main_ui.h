// The exploration HUD: joystick, auto-explore button, wings button and the go-to-battle effect over the exploration
// map. Each operation checks its panel first, so calls from the town while it is not loaded do nothing.
#pragma once

#include "engine/base/ref.h"
#include "ui/framework/ui_logic_base.h"

namespace foothill {

class TweenRotation;

class BattleMainUI final : public UILogic<BattleMainUI> {
public:
    static constexpr int kWingsItem = 1001;

    void Open();
    void CloseUI() override;

    void Show();
    void Hide();
    void UpdateChiBangBtn();
    void Onpause();
    void SetJoyShow(bool b);
    void ShowGotoBattleEff();
    void BattleBack();
    // The auto button's spin, while the HUD is loaded.
    Ref<TweenRotation> AutoSpin() const;
};

}  // namespace foothill
