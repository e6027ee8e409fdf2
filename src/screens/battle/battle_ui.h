// The battle HUD: pause, automatic play, the skill and capture options, the target markers on the formation slots,
// the action timeline and the map art. Its root is where the battle's units and projectiles are shown.
#pragma once

#include <string>

#include "engine/base/curve.h"
#include "ui/framework/ui_logic_base.h"

namespace foothill {

class BattleUI final : public UILogic<BattleUI> {
public:
    static constexpr int kSlots = 9;
    static constexpr int kCentreSlot = -1;
    static constexpr char kAutoOn[] = "自动 开";
    static constexpr char kAutoOff[] = "自动 关";

    void Open();
    void Awake(UIBindingBase& uibase) override;

    void UpdateAuto(int tag);
    void AutoClick();
    void initSelect();
    Node& addSe(Node& item, Node& parent, int i);
    void HideSkillSE();
    void ShowZhuapuPct(int pct);
    // The dodge's sidestep follows this; a flat curve while the HUD is not loaded.
    Curve GetTweenCurve() const;
    void PauseClick();
    void SkillLongPress(Node& /*clicked*/, bool /*state*/) {}
    void CloseBattle();

    std::string autoTag = "autoTag";

private:
    void Tick();
    void NameMapArt();
};

}  // namespace foothill
