// The house HUD: the joystick, the bag, town data, build shop and settings, arrange mode with delete and tank
// editing, and the tank interaction. Its per-frame action is the house's tick.
#pragma once

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class HouseMainUI final : public UILogic<HouseMainUI> {
public:
    static constexpr float kMusicVolume = 0.6F;
    static constexpr float kArrangeCameraSize = 1;
    static constexpr Vec2 kShowHouseTujianAt{-195, 65};

    void Awake(UIBindingBase& uibase) override;
    void CloseUI() override { UILogicBase::CloseUI(); }

    static void Open();
    void Hide();
    void Show();
    // 0 empties the arrange hint, 1 asks for a piece, 2 says one is held; other values leave it.
    void UpdateBianjiTip(int type);
    void SetHudongBtn(bool b);
    void SetYugangBtn(bool b);
    void SetDelBtn(bool b);
    void SetJoyShow(bool b);
    void UpdateLanguage();
    void Onpause();

private:
    void OpenBag();
    void TujianClick();
    void ShopClick();
    void SetingClick();
    void BianjiClick();
    void BianjiDelClick();
    void ygClick();
    void HudongClick();
    void SetAreasShown(bool shown);
};

// The overlay of a tank interaction: a hint and the button that ends it.
class HudongUI final : public UILogic<HudongUI> {
public:
    void Awake(UIBindingBase& uibase) override;
    static void Open();

private:
    void EndClick();
};

}  // namespace foothill
