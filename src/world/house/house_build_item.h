// One piece of a house's furniture: a chair, a bed, a carpet, a storage box, a wall clock or a fish tank.
#pragma once

#include <memory>
#include <vector>

#include "data/build_type.h"
#include "data/tables/row.h"
#include "data/tables/town_records.h"
#include "widgets/panel.h"
#include "world/objects/map_item_base.h"

namespace foothill {

class FishFoodMono;
class FishInTankMono;
class FishTankData;

class HouseBuildItem : public MapItemBase {
public:
    static constexpr int kTile = 64;

    HouseBuildItem(int id, int uid);
    ~HouseBuildItem() override;

    void LoadAndInstance() override;
    void SetZ() override;
    void OnDie() override;
    void ReleaseResource() override;
    void Update() override;
    void ShowDoingEffect() override {}
    void DoingEnd() override {}

    // Writes the footprint into the house's grids: 1 takes its tiles, 0 frees them.
    void UpdateTileState(int state);
    // Moves the model to `PosTile`.
    using MapItemBase::ReInitPos;
    void ReInitPos();
    void ForceSetZ(int z);
    // Drops a pellet at a point of the tank, origin at its centre.
    void AddFishFood(int x, int y);
    void InitTankItem();
    void InitShizhong();

    // The model's place for a tile.
    Vec2 PixelOf(Vec2 tile) const;
    bool IsTank() const { return buildType == EBuildType_yugang; }
    // The tank's kind, 0 to 2.
    int TankKind() const { return ID - 2201; }
    // The tank's content layer, none before the model is there.
    Ref<Node> Mpos() const;

    Row<BuildConfig> buildConfig;
    std::shared_ptr<FishTankData> TankData;
    EBuildType buildType = EBuildType_jiaju;
    std::vector<std::shared_ptr<FishInTankMono>> fishList;
    std::vector<std::shared_ptr<FishFoodMono>> foodList;
    Ref<Panel> modelPanel;
    int fuid = 0;
    Ref<Node> ShiZhongTemp;
    float statetime = 0;
    int shizhongindex = 0;

private:
    void Instance();
    void DressTank();
    void AddDecoration(Node& mpos, Node& item, int uid, int id, int x, int y);
    void StepClock();
    void StepTank();
};

// Shows a tank's design on its model: the glass colour, the water behind and the bottom. Answers false for a glass
// colour that the table does not have, which is then left as it is.
bool DressTankModel(Node& model, const FishTankData& data);

}  // namespace foothill
