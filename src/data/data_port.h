// What the player state tells the screens and asks the town, which both live in higher layers.
// Every operation does nothing, or answers a neutral value, until the application installs its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/player/pos.h"

namespace foothill {

class HeroData;
struct HeroMsgData;

// Where a hero's unit is, as the save file records it.
struct HeroWhereabouts {
    Pos tile;
    bool outOfTown = false;
};

class DataPort {
public:
    virtual ~DataPort() = default;

    static DataPort& Current();
    // The port stays until another is installed; none puts back the one that does nothing.
    static void Install(DataPort* port);

    // The top bar.
    virtual void ShowAddGoldEffLabel(int /*num*/) {}
    virtual void CheckGift() {}
    virtual void AddBroadcastMsg(const std::string& /*info*/, bool /*atFront*/) {}

    // The toasts.
    virtual void PopLevel(const std::string& /*info*/) {}

    // The HUDs of the town, the mine and the exploration map.
    virtual void UpdateTaskUI() {}
    virtual void AddHeroMsg(const std::shared_ptr<HeroMsgData>& /*message*/) {}
    virtual void UpdateBombBtn() {}
    virtual void UpdateChiBangBtn() {}

    // The expedition notice.
    virtual void UpdateExpeditionSlot(int /*slot*/) {}

    // The town's ground: a new grid of blocks, and the state of one tile.
    virtual void FirstInitMap() {}
    virtual int GetMapInfo(int /*row*/, int /*col*/) { return 0; }

    // What is in the town.
    virtual int GetBuildIDNum(int /*id*/) { return 0; }
    virtual int CropCount() { return 0; }
    virtual int JinglingCount() { return 0; }
    virtual Pos PlayerTile() { return {}; }
    // All zero when the hero has no unit.
    virtual HeroWhereabouts LocateHero(int /*uid*/) { return {}; }
    // The heroes who wait inside a building, in town order.
    virtual std::vector<std::shared_ptr<HeroData>> WaitingHeroes() { return {}; }
};

}  // namespace foothill
