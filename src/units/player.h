// The player avatar: an invisible unit that stands for the player on a map, moved by the map and followed by the
// camera.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "units/unit_base.h"

namespace foothill {

class MapItemBase;

class Player : public UnitBase, public std::enable_shared_from_this<Player> {
public:
    explicit Player(int id);

    // Requests the model; once it has arrived, builds the avatar and then runs `loadback`.
    void LoadAndInstance(const std::function<void()>& loadback = nullptr);
    void Instance();
    void ReSetPosition();
    void PlantSeed(int id, int x, int y);

    // The avatar neither animates nor acts by itself, so these requests change nothing.
    void ChangeState(EAIState /*state*/) override {}
    void ChangeFace(EfaceType /*type*/) override {}
    void Update() {}
    void DoAction(MapItemBase& /*item*/) {}
    void FishingUIOK() {}
    void FishFail() {}
    void InitHeroShow() {}
    void DieEnd() {}
    void HurtEnd() {}
    void FishingDistaceOK() {}
    void setAction(int /*id*/, bool /*bloop*/) {}

    std::string modelstr = "Null_modelpkg";
    int wakuangsound = 0;
    int plantid = 0;
    int plantx = 0;
    int planty = 0;
    int DoingIndex = 0;
    int MaxLoop = 2;
    int AniID = 0;
};

inline constexpr const char* kPlantSeedSound = "z_watu_soundpkg";

}  // namespace foothill
