// The achievements screen of the title menu. Achievements are not kept in this edition: the list stays empty, no
// achievement waits, and nothing asks the screen to save the game when it goes.
#pragma once

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class ChengJiuUI final : public UILogic<ChengJiuUI> {
public:
    void Awake(UIBindingBase& uibase) override;
    void Destroy() override;
    void Open();

    bool bRedPoint() const { return false; }
    // A row's parent is named after its achievement.
    void itemClick(Node& row);

    bool bsave = false;

private:
    void Close();
};

}  // namespace foothill
