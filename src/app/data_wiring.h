// The player state's port: what a change of gold, a level or a message tells the screens and asks of the town.
#pragma once

#include "data/data_port.h"

namespace foothill {

class DataWiring : public DataPort {
public:
    void ShowAddGoldEffLabel(int num) override;
    void CheckGift() override;
    void UpdateBombBtn() override;
    void UpdateChiBangBtn() override;
    void AddBroadcastMsg(const std::string& info, bool atFront) override;
    void PopLevel(const std::string& info) override;
    // Of the town's HUD; the mine's and the exploration map's are not part of the game so far.
    void UpdateTaskUI() override;
    void AddHeroMsg(const std::shared_ptr<HeroMsgData>& message) override;
    void UpdateExpeditionSlot(int slot) override;

    void FirstInitMap() override;
    int GetMapInfo(int row, int col) override;
    int GetBuildIDNum(int id) override;
    int CropCount() override;
    int JinglingCount() override;
    Pos PlayerTile() override;
    HeroWhereabouts LocateHero(int uid) override;
    std::vector<std::shared_ptr<HeroData>> WaitingHeroes() override;
};

}  // namespace foothill
