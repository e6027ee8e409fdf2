// The placement bar: while a bought piece is placed on the map, it shows the price and confirms or cancels.
#pragma once

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class EditUI final : public UILogic<EditUI> {
public:
    void Awake(UIBindingBase& uibase) override;

    static void Open(int id);
    void UpdateGold();

    int ID = 0;
    int usegold = 0;

private:
    void OkClick();
    void CanClick();
};

}  // namespace foothill
