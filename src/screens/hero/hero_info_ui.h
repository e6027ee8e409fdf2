// The card of one visiting hero: portrait, purse, race, gear, wishes, bars, health and trait, and the gift of gold.
#pragma once

#include <memory>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class HeroData;
class LabelWidget;
class Sprite;

class HeroInfoUI final : public UILogic<HeroInfoUI> {
public:
    static constexpr int kWishesLookedAt = 10;
    static constexpr int kFirstGift = 200;
    static constexpr int kGiftStep = 100;
    static constexpr int kLeastGift = 100;
    static constexpr int kMostGift = 9900;

    void Awake(UIBindingBase& uibase) override;
    // The record is kept, so that the card stays whole when the hero leaves town meanwhile.
    void Open(std::shared_ptr<HeroData> h);

    static void InitIcon(Sprite& go, int id);

    std::shared_ptr<HeroData> hero;
    Ref<LabelWidget> goldLabel;
    int jzGold = kFirstGift;

private:
    void ShowHeader();
    void ShowGear();
    void ShowWishes();
    void ShowBars();
    void ShowBar(std::string_view path, int current, int maximum);
    void ShowState();
    void ShowGift();
    void ItemClick(Node& go);
    void OpenJz();
    void HideJz();
    void AddJz();
    void decJz();
    void JzOk();
    void Close();
};

}  // namespace foothill
