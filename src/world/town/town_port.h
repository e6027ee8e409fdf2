// What the town asks of the layers above it (units, camera, screens); each operation does nothing until app/ wires it.
#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace foothill {

class TownPort {
public:
    virtual ~TownPort() = default;

    // The avatar: its position in map pixels, none while there is no avatar.
    virtual std::optional<Vec3> PlayerPosition() { return std::nullopt; }
    virtual void SetPlayerPosition(Vec3 /*pixel*/) {}
    virtual void MakePlayer(Vec2 /*tile*/) {}
    virtual void PlayerIdle(bool /*snapToTile*/) {}
    virtual void StepPlayer() {}
    // Heroes: the set-up from the player state, their steps, the head count and arrivals.
    virtual void InitHero() {}
    virtual void StepHeroes() {}
    virtual int HeroNumInTown() { return 0; }
    virtual int MaxHeroNum() { return 0; }
    virtual void CreateAddHero() {}
    virtual void StepDroneIcon() {}
    // Offline income for the minutes away.
    virtual void CheckBackGold(int /*savedMinutes*/) {}
    // Camera.
    virtual void CameraFollow(Node& /*target*/, bool /*jump*/) {}
    virtual void SetCameraColor(Color /*color*/) {}
    virtual void ResetCameraSize() {}
    virtual void SetCameraSize(float /*size*/) {}
    // Screens and the HUD.
    virtual void SetHeroNum(int /*count*/) {}
    virtual void SetGaoshibanBtn() {}
    virtual void SetHudNormal(bool /*normal*/) {}
    virtual void OpenNewLife() {}
    virtual void SetBuildShopTab(int /*tab*/) {}
    virtual void CloseBuildShop() {}
    // Quests.
    virtual void TaskBuildCheck(int /*buildId*/) {}
    virtual void TaskFarmCheck() {}
    virtual void TaskJinglingCheck() {}
    // The pointer on the map, once a frame in the normal mode.
    virtual void CheckNormalTouch() {}
};

// The port in use; app/ replaces it at start-up.
TownPort& GetTownPort();
void SetTownPort(TownPort* port);

}  // namespace foothill
