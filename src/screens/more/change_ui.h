// The appearance editor: hair style and colour, skin and the colours of shirt, legs and shoes, each stepped or all
// drawn at random over a live preview, and kept for a price, or for nothing in the tutorial's free mode.
#pragma once

#include <array>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class ChangeUI final : public UILogic<ChangeUI> {
public:
    static constexpr int kSlots = 6;
    static constexpr int kPrice = 500;
    static constexpr float kCloseDelay = 0.25f;
    static constexpr float kTutorialDelay = 1;

    void Awake(UIBindingBase& uibase) override;
    void Open(bool free);
    void UpdateLabel(int slot);
    void UpdateHero();
    // The highest value of a slot.
    int Highest(int slot) const;

    bool bfree = false;
    int hairMax = 4;
    std::array<int, kSlots> data{};

private:
    void Left(Node& go);
    void Right(Node& go);
    void Step(Node& go, int step);
    void RanClick();
    void ChangeHair();
    void Close();
};

}  // namespace foothill
