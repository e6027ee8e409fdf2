// An information card with one of two texts; a tap on its ground closes it.
#pragma once

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class InfoTipUI final : public UILogic<InfoTipUI> {
public:
    static constexpr char kName[] = "InfoTipUI";
    static constexpr float kCloseTime = 0.11f;

    void Awake(UIBindingBase& uibase) override;
    // Only chooses the text; the card has no id and no registry entry, so nothing opens it by itself.
    void Open(int index) { tipindex = index; }

    int tipindex = 1;

private:
    void Close();
};

}  // namespace foothill
