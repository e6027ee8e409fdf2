// The tooltip of one skill: its name, icon, level of the most and description.
#pragma once

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class SkillInfoUI final : public UILogic<SkillInfoUI> {
public:
    static constexpr char kPanelName[] = "SkillInfoUI";

    void Open(int id, int l, int t);
    void Awake(UIBindingBase& uibase) override;
    void Close();

    int sid = 0;
    int lv = 0;
    int openType = 0;
};

}  // namespace foothill
