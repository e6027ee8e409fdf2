// The revive offer after a defeat: pay 500 gold or watch an advertisement to get back on one's feet.
#pragma once

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class DieUI final : public UILogic<DieUI> {
public:
    static constexpr char kPanelName[] = "DieUI";
    static constexpr int kReviveGold = 500;
    static constexpr int kReviveHearts = 6;
    static constexpr int kTooLittleGoldText = 1225;

    void Open();
    void Awake(UIBindingBase& uibase) override;

    void GoldClick();
    void MovieClick();
    void MovieBack();
    void Revive();

    int hairindex = 0;
};

}  // namespace foothill
