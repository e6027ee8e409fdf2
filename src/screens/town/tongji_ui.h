// The town's statistics: a list of what the town has seen and made, read once when the screen opens.
#pragma once

#include <array>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class TongjiUI final : public UILogic<TongjiUI> {
public:
    // The counters of the captions in order: the first fifteen are 0 to 14, the other four 20 to 23.
    static constexpr int kFirstOfSecondGroup = 20;

    void Awake(UIBindingBase& uibase) override;
    static void Open();

    const std::array<const char*, 15> tipInfo = {
        "过往勇者数量：", "长法杖制作数量：", "大剑制作数量：",   "小盾制作数量：", "匕首制作数量：",
        "斧头制作数量：", "长枪制作数量：",   "短法杖制作数量：", "大盾制作数量：", "弓制作数量：",
        "箭制作数量：",   "重甲制作数量：",   "轻甲制作数量：",   "戒指制作数量：", "项链制作数量：",
    };
    const std::array<const char*, 4> tipInfo2 = {
        "食物制作数量：",
        "旅馆服务人数：",
        "药水制作数量：",
        "医治勇者数量：",
    };

private:
    void AddRow(Node& grid, const Node& item, const char* caption, int counter);
    void Close();
};

}  // namespace foothill
