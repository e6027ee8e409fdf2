// Every building, fence, path tile, bridge tile, lamp and decoration placed in the town.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/build_type.h"
#include "data/tables/row.h"
#include "data/tables/town_records.h"
#include "widgets/label_widget.h"
#include "widgets/progress_bar.h"
#include "widgets/sprite.h"
#include "world/objects/map_item_base.h"

namespace foothill {

class Hero;

inline constexpr char kNullModel[] = "Null_modelpkg";
inline constexpr int kLampLooks = 15;

class BuildItem : public MapItemBase {
public:
    BuildItem(int id, int uid);

    void LoadAndInstance() override;
    void SetZ() override;
    void OnDie() override;
    void ReleaseResource() override;
    void Update() override;
    void ShowDoingEffect() override {}
    void DoingEnd() override {}
    // Re-places the building after a move, with its figures and spots. Hides the base's tile form on purpose.
    using MapItemBase::ReInitPos;
    void ReInitPos();

    // 1 writes the footprint into the town grids, 0 frees it.
    void UpdateTileState(int state);
    Vec2 GetDoorPos() const;
    // Refreshes the look that depends on the neighbours: fences, doors, paths, bridges.
    void UpdateOther();
    void ForceSetZ(int z);
    void ChangeLudengType();
    void AddItem(int id);
    void UpdateBoxNum() {}

    // The anchor tile as whole numbers.
    int TileX() const { return static_cast<int>(PosTile.x); }
    int TileY() const { return static_cast<int>(PosTile.y); }
    bool HasModel() const { return static_cast<bool>(RootTrans); }
    // Whether this building's footprint covers the tile.
    bool Covers(int column, int row) const;

    // Services to heroes: a shop's queue served from the front, or the inn's beds, each a hero or none.
    bool QueueFull() const;
    bool HasWaitingHero(const Hero& hero) const;
    void AddWaitHero(const std::shared_ptr<Hero>& hero);
    bool LvguanAddHero(const std::shared_ptr<Hero>& hero);
    int SleepingHeroNum() const;
    void CreateItem();
    void CreateUpdate();
    void LvguanUpdate();
    void GoldShow(int amount);
    void UpdateHeroUI();
    // Forge and workstation production by recipe.
    void ZhizuoDoing(int id, int num);
    void SetZhizuoState(int state);

    Row<BuildConfig> buildConfig;
    // A function house's product lines; none for other kinds.
    Row<CreateConfig> createConfig;
    std::vector<std::shared_ptr<Hero>> WaitHeroList;
    float ZhizuoTime = 0;
    int zhizuoState = 0;
    float currentZhizuoTime = 0;
    float waitTime = 0;
    int Level = 2;
    int CreateID = 0;
    float CreateMaxTime = 0;
    float CurrentCreateTime = 0;
    int CreateNum = 0;
    int WaitHeroMaxNum = 4;
    int WaitHeroNum = 1;
    EBuildType buildType = EBuildType::EBuildType_house;
    int ZhizuoID = 0;
    int ZhizuoNum = 0;
    int zhizuoAimID = 0;
    Ref<Node> TagTrans;
    // A function house's gold pop-up and its text.
    Ref<Node> func_house_gold;
    Ref<LabelWidget> func_house_gold_label;
    int LudengType = 1;
    float statetime = 0;
    int menstate = 0;
    int updateIndex = 0;
    int aniCindex = 10;
    float aniCTime = 0;
    Ref<Sprite> sashuiqiSp;
    Ref<Sprite> sashuiqiwaterSp;
    Ref<ProgressBar> zhizuobar;

private:
    void Instance();
    void UpdateServices();
    void UpdateFunHouse();
    void UpdateZhizuo();
    void FinishPiece();
    void ReleaseFirstHero();
    std::shared_ptr<BuildItem> Self();
    Vec2 ModelPosition() const;
    void PlaceUnderParent();
    void ShowTypeLook();
    void ClearGrass() const;
    void AddCompanions();
    void WriteBridge(int state);
    void WritePathState(int state);
    void UpdateFence();
    void UpdateDoor();
    void UpdatePath();
    void UpdateBridge();
    void UpdateMen();
    void UpdateSprinkler();
    void ShowSprayFrame(int frame) const;
    void SetChildSprite(std::string_view child, std::string name) const;
    void ShowChild(std::string_view child, bool shown) const;
};

// Whether a shop makes the item on one of its unlocked production lines.
bool OffersItem(const BuildItem& build, int itemId);

// Trees, hives, beds, lamps and decorations keep animals off their anchor tile.
bool KeepsAnimalsOffAnchor(EBuildType type);
// Which path kind a path id lays: 2, 3 or 4 for 270, 271, 272; 0 for any other id.
int PathTileState(int buildId);
// The sprite of a path tile of id 270 or 271 by its joined neighbours.
std::string PathSprite(int buildId, bool up, bool down, bool left, bool right);
// The sprite of a bridge tile by the states of its four neighbours; empty when it keeps its sprite.
std::string BridgeSprite(int up, int down, int left, int right);

}  // namespace foothill
