// The level gift: one tap on the falling gift box pays the waiting gift in gold, and the box closes soon after.
#pragma once

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class Timer;

class OpenGiftUI final : public UILogic<OpenGiftUI> {
public:
    static constexpr float kBoxStartY = 700;
    static constexpr int kBaseGold = 200;
    static constexpr int kGoldPerGift = 100;
    static constexpr int kCoins = 20;
    static constexpr float kCloseDelay = 1.6f;
    static constexpr int kLevelForInterstitial = 3;
    static constexpr float kEffectScale = 300;

    void Awake(UIBindingBase& uibase) override;
    static void Open();

    bool bopen = false;

private:
    void OpenGift();
    void ShowEffect();
    void CloseAfterGift(Timer& timer);
};

}  // namespace foothill
