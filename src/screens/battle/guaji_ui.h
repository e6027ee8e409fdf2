// The auto-explore choice: go for monsters, for boxes and loot, and a third option; OK starts exploring a second
// later.
#pragma once

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class Timer;

class GuajiUI final : public UILogic<GuajiUI> {
public:
    static constexpr int kOptions = 3;
    static constexpr float kThinkDelay = 1;

    void Open();
    void Awake(UIBindingBase& uibase) override;

    void ItemClick(Node& clicked);
    void OKClick();

    // Whether option i (1 to 3) is part of the tag.
    static bool Chosen(int tag, int option);
};

}  // namespace foothill
