// The town's port: the avatar, the camera and the HUD, which the town cannot see from its layer.
#pragma once

#include <memory>

#include "world/town/town_port.h"

namespace foothill {

class Player;

class TownWiring : public TownPort {
public:
    // The town's avatar, none before the town made one.
    static std::shared_ptr<Player> Avatar();

    std::optional<Vec3> PlayerPosition() override;
    void SetPlayerPosition(Vec3 pixel) override;
    // Once its model has arrived the camera jumps to it.
    void MakePlayer(Vec2 tile) override;
    void PlayerIdle(bool snapToTile) override;
    void StepPlayer() override;
    bool PlayerIsIdle() override;
    EfaceType PlayerFacing() override;
    void PlayerDoAction(MapItemBase& item) override;
    int ExplorationMapLook() override;
    void PlayerStartFishing(EfaceType facing) override;

    void OfferBackGold(int gold, int index) override;
    bool NewsScrolling() override;
    bool TapHero(Vec2 pixel) override;

    void CameraFollow(Node& target, bool jump) override;
    void SetCameraColor(Color color) override;
    void ResetCameraSize() override;
    void SetCameraSize(float size) override;
    float CameraSize() override;
    void CameraFlyTo(Node& target, std::function<void()> arrived) override;
    void CameraFollowPlayer() override;
    void CameraJumpToPlayer() override;
    void SetCameraOffset(Vec2 offset) override;

    void SetHeroNum(int count) override;
    void SetGaoshibanBtn() override;
    void CloseBuildShop() override;
    void SetBuildShopTab(int tab) override;
    void HideHud() override;
    // In house_link_wiring.cpp.
    void OpenHouseHud() override;
    bool PlayerIsFishing() override;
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
    void SetDelSprite(const std::string& sprite, Vec2 size, std::optional<Vec2> at) override;
    void SetDelSprite2(bool shown, const std::string& sprite, Vec2 size) override;
    void ShowAddGoldEff(int coins) override;
    void OpenNewLife() override;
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
