// The rewards of a money bag and of an axe picked up from the ground: a plain one, or a larger one after an
// advertisement. Neither has a screen of its own, so their openings do nothing.
#pragma once

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class Timer;

// What the two pop-ups share: two buttons and a box that shrinks away.
class PickupRewardUI : public UILogicBase {
public:
    static constexpr float kCloseDelay = 0.25f;

    void Awake(UIBindingBase& uibase) override;

protected:
    virtual void Take(bool larger) = 0;

private:
    void TakePlain();
    void WatchAd();
    void ShrinkAway();
    void CloseAfterShrink(Timer& timer);
};

class QianDaiUI final : public PickupRewardUI {
public:
    static constexpr int kGold = 50;
    static constexpr int kGoldAfterAd = 200;

    static QianDaiUI& Instance();
    void Open() {}

private:
    void Take(bool larger) override;
};

class AxeGoldUI final : public PickupRewardUI {
public:
    static constexpr int kStrokes = 10;
    static constexpr int kStrokesAfterAd = 30;

    static AxeGoldUI& Instance();
    void Open() {}

private:
    void Take(bool larger) override;
};

}  // namespace foothill
