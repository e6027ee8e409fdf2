// The contract: every living fighter of both sides gives up 30 % of its maximum HP, never its last point, for 10
// attack. Also the monster tooltip, which only closes.
#pragma once

#include "engine/base/ref.h"
#include "ui/framework/ui_logic_base.h"

namespace foothill {

class Slider;

class QiyueUI final : public UILogic<QiyueUI> {
public:
    static constexpr float kHpCost = 0.3f;
    static constexpr int kAttackGain = 10;

    void Awake(UIBindingBase& uibase) override;
    void Open() {}
    void Close() {}
    void qiYue();
};

class MonsterTipUI final : public UILogic<MonsterTipUI> {
public:
    void Awake(UIBindingBase& uibase) override;
    void Open() {}
    void initSkill(Node& /*parent*/, int /*skillid*/) {}

    Ref<Slider> hpbar;

private:
    void Close();
};

}  // namespace foothill
