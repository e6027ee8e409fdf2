// The roster of the heroes in town, a row each with portrait, level, purse and wishes; and the still hero portrait
// that every screen showing a hero draws.
#pragma once

#include <memory>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class HeroData;

class HeroListUI final : public UILogic<HeroListUI> {
public:
    static constexpr int kWishSlots = 5;

    void Awake(UIBindingBase& uibase) override;
    void Open();

    // The first idle frame of the hero with the gear in hand, on any node shaped like the portrait template.
    // Nothing for a missing record.
    static void InitHero(const std::shared_ptr<HeroData>& heroData, Node& go);

private:
    void AddRow(Node& grid, Node& item, const std::shared_ptr<HeroData>& hero);
    static void ShowWishes(Node& row, const HeroData& hero);
    void HeroClick(Node& row);
    void Close();
};

}  // namespace foothill
