// The offer of a bonus for a while, speed, gold or attack, after a rewarded advertisement.
#pragma once

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class GetAdBuffUI final : public UILogic<GetAdBuffUI> {
public:
    static constexpr int kSpeed = 1;
    static constexpr int kGold = 2;
    static constexpr int kAttack = 3;
    static constexpr float kSpeedSeconds = 601;
    static constexpr float kBonusSeconds = 301;

    void Awake(UIBindingBase& uibase) override;
    void Open(int type) { OpenType = type; }
    // Extends the bonus of the offer's kind, saves the player state and closes.
    void ADRewardBack();

    int OpenType = kSpeed;

private:
    void WatchAd() {}
    void Close();
};

}  // namespace foothill
