// The welcome-back pop-up: the gold that the town earned while the player was away, paid with a coin burst.
#pragma once

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class Timer;

class FarmBackUI final : public UILogic<FarmBackUI> {
public:
    static constexpr int kCheckedAmount = 1000;
    static constexpr float kCheckSpacing = 0.5f;
    static constexpr int kMostChecks = 8;
    static constexpr int kMostCoins = 25;
    static constexpr float kRewardDelay = 0.1f;
    static constexpr Vec2 kLoneButtonAt{0, -50};

    void Awake(UIBindingBase& uibase) override;

    static void Open(int d, int i);
    void Close() { CloseUI(); }

    int gold = 0;
    int Index = 0;
    int adCheckTimes = 0;

private:
    void ADCheck();
    void RecheckLater(Timer& timer);
    void Create();
    void ShowGold();
    void OkClick();
    void ADClick();
    void Doubled();
};

// The diamond edition's welcome-back pop-up: from 1,000 gold it also offers doubling after an advertisement, or
// tripling for diamonds. This edition never shows it.
class FarmBackUI2 final : public UILogic<FarmBackUI2> {
public:
    static constexpr int kDiamondPrice = 5;

    void Awake(UIBindingBase& uibase) override;

    static void Open(int d, int i);
    void Close() { CloseUI(); }

    int gold = 0;
    int Index = 0;

private:
    void ShowGold();
    void OkClick();
    void ADClick();
    void DiamondClick();
    // Either offer takes both away, leaving the payout alone.
    void Multiplied(int times);
};

}  // namespace foothill
