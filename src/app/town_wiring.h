// The town's port: the HUD and the screens, which the town cannot see from its layer.
#pragma once

#include <memory>

#include "world/town/town_port.h"

namespace foothill {

// Every method overrides one of TownPort, so town code can work through the base type without
// including a HUD or screen header. A signature changed here has to change in the port as well, or
// override stops the build.
class TownWiring : public TownPort {
public:
    int ExplorationMapLook() override;

    void OfferBackGold(int gold, int index) override;
    bool NewsScrolling() override;
    void OpenHeroDetail(int uid) override;

    void SetHeroNum(int count) override;
    void SetGaoshibanBtn() override;
    void CloseBuildShop() override;
    void SetBuildShopTab(int tab) override;
    void HideHud() override;
    void OpenHouseHud() override;
    void ShowHud() override;
    void GaoshibanClick() override;
    void SetHudNormal(bool normal) override;

    void OpenEditBar(int buildId) override;
    void UpdateEditGold() override;
    void CloseEditBar() override;
    void CloseFishTank() override;
    void UpdateBianjiTip(int type) override;
    void SetPLBtn(bool shown) override;
    void SetDelBtn(bool shown) override;
    void SetChangeBtn(bool shown) override;
    // An empty optional means that no position was given, which is not the same as a position of
    // zero; an implementation has to test it before reading it.
    void SetDelSprite(const std::string& sprite, Vec2 size, std::optional<Vec2> at) override;
    void SetDelSprite2(bool shown, const std::string& sprite, Vec2 size) override;
    void ShowAddGoldEff(int coins) override;
    void OpenNewLife() override;
    // The building comes as a shared pointer by const reference, so the call itself takes no share
    // in it; code that keeps the building beyond the call needs its own copy.
    void OpenInn(const std::shared_ptr<BuildItem>& inn) override;
    void OpenShopBuilding(const std::shared_ptr<BuildItem>& shop) override;
    void BuildUpdateHero(const std::shared_ptr<BuildItem>& shop) override;
    void CreateOk(const std::shared_ptr<BuildItem>& shop, int itemId, int slot, bool leaving) override;
    void LvguanUpdateHero(const std::shared_ptr<BuildItem>& inn, int bed) override;
    void LvguanCreateOk(const std::shared_ptr<BuildItem>& inn, const std::shared_ptr<HeroData>& hero, int bed) override;
    void ShowHudButton(const std::string& path, bool shown) override;
    void RestoreTownView() override;
    void OpenNpcTalk(int npcId) override;
};

}  // namespace foothill
