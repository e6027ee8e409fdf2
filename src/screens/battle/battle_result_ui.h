// The battle's result screen; opening it closes the unit detail and the skill tooltip that may lie over the battle.
#pragma once

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class BattleResultUI final : public UILogic<BattleResultUI> {
public:
    void Open();
    void AdBack() {}

    bool bfirst = false;
};

}  // namespace foothill
