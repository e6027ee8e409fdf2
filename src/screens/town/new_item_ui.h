// The result of a loot box: a random piece of equipment put in the bag, shown on a card that slides past.
#pragma once

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class NewItemUI final : public UILogic<NewItemUI> {
public:
    static constexpr int kFallbackItem = 1100;
    static constexpr int kBigBoxQuality = 5;

    void Awake(UIBindingBase& uibase) override;
    // Adds the piece to the bag before any screen shows it; `bbig` makes it of the top quality with a skill.
    // Answers the item id.
    int BoxOpen(bool bbig);
    // Closes the card before its slide ends. No button is bound to it: the slide's end closes the screen.
    void close() { CloseUI(); }

    int ID = 0;
    int Num = 0;
    int UID = 0;

private:
    static int RandomEquipment();
    void Refresh();
    void ShowEquipment();
};

}  // namespace foothill
