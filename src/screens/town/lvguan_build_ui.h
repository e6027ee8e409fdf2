// The inn: its open beds, the hero asleep in each with the sleep's progress and his purse, and the next bed for gold.
#pragma once

#include <memory>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class BuildItem;
class HeroData;

class LvguanBuildUI final : public UILogic<LvguanBuildUI> {
public:
    static constexpr int kMostBeds = 8;
    static constexpr int kBedPrice = 1000;
    static constexpr int kCoins = 6;
    static constexpr float kCoinSpread = 0.1f;
    static constexpr float kCoinPause = 0.2f;

    void Awake(UIBindingBase& uibase) override;
    void CloseUI() override;
    void Open(std::shared_ptr<BuildItem> b);

    // A hero has just taken bed `i` of inn `b`; nothing unless the panel shows that inn.
    void BuildUpdateHero(const std::shared_ptr<BuildItem>& b, int i);
    // The guest of bed `heroindex` of inn `b` has woken and paid; nothing unless the panel shows that inn.
    void CreateOk(const std::shared_ptr<BuildItem>& b, const std::shared_ptr<HeroData>& hero, int heroindex);

    std::shared_ptr<BuildItem> build;

private:
    bool Shows(const std::shared_ptr<BuildItem>& b) const;
    void updateHero();
    void DrawBed(int i, bool activate);
    void ShowNextPrice();
    void FollowSleep();
    void heroItemClick(Node& go);
    void AddBuildWaitHero();
    void Close();
    Node& Bed(int i) const;
};

}  // namespace foothill
