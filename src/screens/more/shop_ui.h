// The item shop: four offers drawn afresh at each opening, the first paid by watching an advertisement and the
// others for diamonds; a bought offer shows that it is had.
#pragma once

#include <array>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class ShopUI final : public UILogic<ShopUI> {
public:
    static constexpr int kOffers = 4;
    static constexpr int kPrice = 30;

    void Awake(UIBindingBase& uibase) override;
    void Open();
    // The reward of the advertisement, always for the first offer.
    void ADBack();

    std::array<int, kOffers> iID{};
    std::array<int, kOffers> iPrice{};

private:
    void AddOffer(int index, int itemId);
    void movieClick();
    void itemClick(Node& go);
    void MarkHad(Node& offer);
    void Close();
};

}  // namespace foothill
