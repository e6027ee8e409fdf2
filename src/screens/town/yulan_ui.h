// Free look: the map's HUD goes away and a drag moves the camera about, until the button puts it back on the player.
#pragma once

#include "engine/base/math.h"
#include "ui/framework/ui_logic_base.h"

namespace foothill {

class YulanUI final : public UILogic<YulanUI> {
public:
    static constexpr float kDragFactor = 1.5f;

    void Awake(UIBindingBase& uibase) override;
    static void Open();

    Vec2 lastpos{0};

private:
    static Ref<Node> MapHud();
    void Pan();
    void EndClick();

    // Whether the press now held began off the widgets; only such a press pans.
    bool panning = false;
};

}  // namespace foothill
