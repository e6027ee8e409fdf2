// The larger map view: opening it pulls the town camera back to its widest, closing it restores the chosen size.
// What it would show is not drawn yet, so its build, change and update do nothing more.
#pragma once

#include "engine/scene/node.h"
#include "ui/framework/ui_logic_base.h"

namespace foothill {

class BigMapUI final : public UILogic<BigMapUI> {
public:
    static constexpr char kPanelName[] = "BigMapUI";
    static constexpr float kOverviewSize = 0.8F;

    void Open();
    void UpdateHero() {}
    void ChangeClick(Node& /*button*/) {}
    void Close(Node& button);
};

}  // namespace foothill
