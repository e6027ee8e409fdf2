// The pop-up of one hero's message: a remark, an offer of goods for gold, or a gift of gold to the town.
#pragma once

#include "data/player/hero_msg.h"
#include "ui/framework/ui_logic_base.h"

namespace foothill {

class HeroMsgUI final : public UILogic<HeroMsgUI> {
public:
    // The goods that a hero offers: the one the bag holds fewest of.
    static constexpr int kFirstOffered = 50;
    static constexpr int kLastOffered = 54;

    void Awake(UIBindingBase& uibase) override;
    // The message is kept by value: the HUD has taken it off its list by the time the pop-up is built.
    void Open(const HeroMsgData& mdata);

    HeroMsgData msgData;
    int itemnum = 0;
    int itemid = 0;
    int gold = 0;

private:
    void ShowGift(int level);
    void ShowOffer(int level);
    void BuyItem();
    void AddGold();
    void Close();
};

}  // namespace foothill
