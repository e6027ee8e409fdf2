// The developer panel: a small button that unfolds a panel with one item button, which does nothing, and a close
// button. Nothing in the game opens it.
#pragma once

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class GMUI final : public UILogic<GMUI> {
public:
    void Awake(UIBindingBase& uibase) override;
    // On the tips layer: no fade, not counted among the loading panels.
    void Open();

private:
    void OpenGM();
    void CloseGM();
    void ItemClick() {}
};

}  // namespace foothill
