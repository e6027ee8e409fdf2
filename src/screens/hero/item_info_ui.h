// The small pop-up on one good of the Weapon table: its picture, name, level, description, materials and price.
#pragma once

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class ItemInfoUI final : public UILogic<ItemInfoUI> {
public:
    static constexpr int kMaterialSlots = 3;

    void Awake(UIBindingBase& uibase) override;
    void Open(int id);

    int ID = 0;

private:
    void ShowEmpty();
    void Close();
};

}  // namespace foothill
