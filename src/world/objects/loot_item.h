// One item lying on the map: it glides out from where it dropped, lies there, and rises into the bag when tapped.
//
// A town item at rest keeps no model of its own: it is put away (`Stow`) into the loot pile of its layer, which draws
// it, and it gets a model again from the shared one when it must move (`Unstow`), so that loot nobody taps costs
// little more than its fields.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/tables/item_records.h"
#include "data/tables/row.h"
#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace foothill {

class BuildItem;
class Jingling;
class LootList;

enum class LootState {
    kGliding = 0,
    kLying = 1,
    kCarried = 3,
    kToGoldBox = 5,
    kRising = 6,
    kCollected = 10,
    kReleased = 100,
};

class LootItem : public std::enable_shared_from_this<LootItem> {
public:
    static constexpr float kMoveTime = 0.4F;
    static constexpr float kRiseTime = 0.4F;
    static constexpr float kRiseSpeed = 300;

    LootItem(int id, int num);

    void LoadAndInstance();
    Vec3 Position() const;
    bool BDoing() const { return State == ToInt(LootState::kLying); }
    Vec2 GetTile() const;
    void Update();
    // In the mine loot glides to where it lands and lies there, as in the town.
    void MineUpdate();
    void BattleMapUpdate() {}
    void SetUP();
    void ReleaseResource();
    bool CheckGoldBox();
    void ChangeMoveToBox();
    void AddBox();

    // Whether the item lies put away, drawn by its pile with no model of its own. `Position` then answers where it
    // lies.
    bool Stowed() const { return stowed_; }
    void Stow();
    void Unstow();
    // The game time at which the item's model was first made, which its bob runs from.
    float ModelMadeAt() const { return modelMadeAt_; }
    bool ShadowHidden() const { return shadowHidden_; }
    // A copy of the shared model showing the icon of item `id`, under `parent`; none while the asset is not there.
    static Node* MakeModel(int id, const Row<ItemConfig>& row, Node& parent);

    int ID = 0;
    int UID = 0;
    int Num = 0;
    Row<ItemConfig> config;
    static inline const std::string modelstr = "loot_modelpkg";
    std::weak_ptr<foothill::Jingling> Jingling;
    bool BRanPos = false;
    Ref<Node> modelTrans;
    Vec3 startPosition{0};
    Vec2 PosTile{0};
    Vec3 localStartPosition{0};
    Vec3 AttackPos{0};
    float endx = 0;
    float endy = 0;
    int State = 0;
    float moveTime = kMoveTime;
    float currentMoveTime = 0;
    float uptime = 0;
    std::weak_ptr<BuildItem> GoldBox;

private:
    friend class LootList;
    friend class LootPile;
    static constexpr int ToInt(LootState state) { return static_cast<int>(state); }
    void Instance();
    // Makes the model where the item stands; false while the asset is not there.
    bool Build();
    void StowAt(Vec2 lying);
    static void ShowIcon(Node& model, int id, const Row<ItemConfig>& row);
    void DrawLanding();
    void Glide(float dt);
    void Rise(float dt);

    Vec2 lyingAt_{0};
    float modelMadeAt_ = 0;
    bool stowed_ = false;
    bool shadowHidden_ = false;
    // Kept by the list that holds the item, which it tells when it comes to rest, stirs or gets a model.
    LootList* list_ = nullptr;
    std::uint32_t listOrder_ = 0;
    std::int32_t filedAt_ = 0;
    // Where the item stands in the pile that draws it.
    std::uint32_t pileOrder_ = 0;
    bool filed_ = false;
};

}  // namespace foothill
