// What stands on the exploration map besides ground and decoration: treasure boxes, ore nodes and monster figures.
#pragma once

#include <string>
#include <vector>

#include "data/player/pos.h"
#include "data/tables/row.h"
#include "data/unit_enums.h"
#include "engine/base/ref.h"
#include "world/objects/map_item_base.h"

namespace foothill {

struct CropsConfig;
struct HeroConfig;
class Sprite;
class Panel;

// The centre of cell (column x, row y) and the panel depth that goes with it.
Vec3 CellCentre(Pos cell);
int CellDepth(Vec3 position);

class Box : public MapItemBase {
public:
    static constexpr int kEggItem = 2001;
    static constexpr int kEggCount = 3;
    static constexpr int kRerollItem = 560;
    static constexpr int kDrawnPairs = 5;
    static constexpr int kFirstDrawnItem = 551;
    static constexpr int kLastDrawnItem = 557;

    Box(int id, int uid);
    void LoadAndInstance() override;
    void Instance();
    void SetOpen(bool b);
    // Shows what the box held and, for a gold box, scatters its loot away from the player.
    void LootItem();

    bool BOpen = false;
    bool BBig = false;
    int PosIndex = 0;
    Pos TilePos;
};

class MapMine : public MapItemBase {
public:
    static constexpr int kHits = 2;
    static constexpr int kShakeAmplitude = 4;
    static constexpr float kShakeSeconds = 0.5f;

    MapMine(int id, int uid);
    void LoadAndInstance() override;
    void Instance();
    void Attacked(Vec3 attacker) override;
    void OnDie() override;

    bool BOpen = false;
    Row<CropsConfig> cropConfig;
    int PosIndex = 0;
    Pos TilePos;
};

class Monster : public MapItemBase {
public:
    Monster(const std::vector<int>& ids, int uid);
    // Stands at its cell's centre from the start, so that auto-explore finds it before any model exists.
    void LoadAndInstance() override;
    void Instance() {}
    void ChangeState(EAIState state) { currentState = state; }
    void SetFace(EfaceType face) override;
    void Attacked(Vec3 attacker) override;
    void OnDie() override {}
    void Update() override;

    Row<HeroConfig> heroConfig;
    std::vector<int> MIDList;
    Pos TilePos;
    int PosIndex = 0;
    Ref<Panel> modelPanel;
    EAIState currentState = EAIState_null;
    Ref<Sprite> ModelSprite;
    int spIndex = 0;
    int spStartIndex = 0;
    float spCTime = 0;
    std::string models;
};

}  // namespace foothill
