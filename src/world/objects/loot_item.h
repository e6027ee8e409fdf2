// One item lying on the map: it glides out from where it dropped, lies there, and rises into the bag when tapped.
//
// A town item that lies out of sight keeps no model: it is put away (`Stow`), keeps where it lies, and is built again
// from the shared model when the view comes near (`Unstow`), so that a town left alone does not fill with nodes.
#pragma once

#include <memory>
#include <string>

#include "data/tables/item_records.h"
#include "data/tables/row.h"
#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace foothill {

class BuildItem;
class Jingling;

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

    // Whether the item lies put away, with no model. Its place is then kept, and `Position` answers it.
    bool Stowed() const { return stowed_; }
    void Stow();
    void Unstow();
    // Puts a lying item away beyond `far` and builds it again within `near`, both in the unit layer's space.
    void FollowView(const Rect& near, const Rect& far);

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
    static constexpr int ToInt(LootState state) { return static_cast<int>(state); }
    void Instance();
    // Makes the model from the shared asset where the item stands; false while the asset is not there.
    bool Build();
    void ShowIcon();
    void DrawLanding();
    void Glide(float dt);
    void Rise(float dt);

    Vec2 lyingAt_{0};
    bool stowed_ = false;
    bool shadowHidden_ = false;
};

}  // namespace foothill
