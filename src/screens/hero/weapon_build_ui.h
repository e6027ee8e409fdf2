// A shop building: what it can make and the next line for gold, the heroes queueing and another slot for gold, the
// piece in production with its materials and progress, a tap to hurry it, and the sale of each finished piece.
#pragma once

#include <memory>
#include <vector>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class BuildItem;
class HeroData;
class ProgressBar;
class Sprite;
struct BuildGuest;

class WeaponBuildUI final : public UILogic<WeaponBuildUI> {
public:
    static constexpr int kHeroSlots = 6;
    static constexpr int kTappableSlots = 4;
    static constexpr int kMaterialSlots = 3;
    static constexpr int kSlotPrice = 1000;
    static constexpr int kLinePrice = 3000;
    static constexpr int kLevelsPerLine = 10;
    static constexpr float kHurryStep = 0.1f;
    static constexpr int kSaleCoins = 5;
    static constexpr float kCoinSpread = 0.1f;
    static constexpr float kCoinPause = 0.2f;

    void Awake(UIBindingBase& uibase) override;
    void CloseUI() override;
    void Open(std::shared_ptr<BuildItem> b);

    // The building's queue changed; nothing unless the panel shows `b`.
    void BuildUpdateHero(const std::shared_ptr<BuildItem>& b);
    // One piece of good `wcId` was sold to the hero of slot `heroindex`; `bleave` when it completed his order.
    void CreateOk(const std::shared_ptr<BuildItem>& b, int wcId, int heroindex, bool bleave);

    void updateHero();
    // Puts the hero's animated portrait, with the gear in his hands, on a copy of the portrait template.
    static void InitHero(Node& go, const HeroData* hero);
    void InitCreateList();

    std::shared_ptr<BuildItem> build;
    Ref<ProgressBar> slider;
    int lastCreateID = 0;
    Ref<Sprite> flyIcon;

private:
    bool Shows(const std::shared_ptr<BuildItem>& b) const;
    std::vector<BuildGuest> Queue() const;
    Node& Slot(int n) const;
    void DrawPortrait(Node& slot, const BuildGuest& guest);
    void AddLine(Node& grid, Node& item, int i);
    void DrawProduction();
    void ShowProduct();
    void PlaceIcon();
    void ShowCaption();
    void FlyToHero(Node& slot);

    int LineGood(Node& button, bool left) const;
    void LeftClick(Node& go);
    void RightClick(Node& go);
    void CreateUnLockClick(Node& go);
    void AddBuildWaitHero();
    void AddCreateTime();
    void MetialClick(Node& go);
    void heroItemClick(Node& go);
    void ProductClick();
    void Close();
};

}  // namespace foothill
