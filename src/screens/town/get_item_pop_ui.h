// The list of rewards just received, each with its picture, name and count; a tap anywhere shrinks it away.
#pragma once

#include <vector>

#include "data/player/reward_data.h"
#include "ui/framework/ui_logic_base.h"

namespace foothill {

class Timer;

class GetItemPopUI final : public UILogic<GetItemPopUI> {
public:
    static constexpr float kCloseDelay = 0.2f;

    void Awake(UIBindingBase& uibase) override;
    void Open(std::vector<foothill::RewardData> data, bool b);

    std::vector<foothill::RewardData> RewardData;
    bool bshowad = false;

private:
    void FillList();
    void ShowReward(Node& cell, const foothill::RewardData& reward);
    void Close();
    void CloseAfterShrink(Timer& timer);
};

}  // namespace foothill
