// The ports' operations that lead to the inn, the shop-building and the new-resident screens.
#include "app/town_wiring.h"
#include "screens/hero/new_life_ui.h"
#include "screens/hero/weapon_build_ui.h"
#include "screens/town/lvguan_build_ui.h"

namespace foothill {

// Opens the screen with no arguments, so what it shows is up to NewLifeUI.
void TownWiring::OpenNewLife() {
    NewLifeUI::Instance().Open();
}

void TownWiring::OpenInn(const std::shared_ptr<BuildItem>& inn) {
    LvguanBuildUI::Instance().Open(inn);
}

void TownWiring::OpenShopBuilding(const std::shared_ptr<BuildItem>& shop) {
    WeaponBuildUI::Instance().Open(shop);
}

// The shop's side of a hero update. The inn has its own entry, LvguanUpdateHero(), because both
// screens name their method BuildUpdateHero().
void TownWiring::BuildUpdateHero(const std::shared_ptr<BuildItem>& shop) {
    WeaponBuildUI::Instance().BuildUpdateHero(shop);
}

void TownWiring::CreateOk(const std::shared_ptr<BuildItem>& shop, int itemId, int slot, bool leaving) {
    WeaponBuildUI::Instance().CreateOk(shop, itemId, slot, leaving);
}

// Besides the inn, the bed is passed along, which the shop's update has no counterpart for.
void TownWiring::LvguanUpdateHero(const std::shared_ptr<BuildItem>& inn, int bed) {
    LvguanBuildUI::Instance().BuildUpdateHero(inn, bed);
}

// Differs from the shop's CreateOk() in handing over the hero's record instead of an item id, and
// in having no leaving flag.
void TownWiring::LvguanCreateOk(const std::shared_ptr<BuildItem>& inn, const std::shared_ptr<HeroData>& hero, int bed) {
    LvguanBuildUI::Instance().CreateOk(inn, hero, bed);
}

}  // namespace foothill
