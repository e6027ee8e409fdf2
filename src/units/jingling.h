// The town's elves: they tend crops, gather loot, carry it to a chest, visit mine entrances and otherwise wander.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/unit_enums.h"
#include "engine/base/math.h"
#include "units/a_star_node.h"
#include "units/a_star_utils.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"
#include "world/objects/map_item_base.h"
#include "world/town/farm_file.h"

namespace foothill {

class BuildItem;
class LootItem;

// How large a carried item's icon is drawn, and how far the next one in a stack sits above it.
struct CarriedIcon {
    Vec2 size{0};
    int step = 0;
};
CarriedIcon CarriedIconSize(int itemId, Vec2 nominal);

class Jingling : public MapItemBase {
public:
    Jingling(int id, int uid);

    void LoadAndInstance() override;
    virtual void Instance();
    virtual void ChangeState(EAIState state);
    void SetDepth(int depth) override;
    void SetFace(EfaceType face) override;
    void Update() override;
    void SetZhuaqiSp() override;
    bool BDoing() override { return LootState != 0; }
    void Fangxia() override;
    void ChangeZhuaqi() override;

    void ClearLootItem();
    void AddLootItem(int id);
    void Think();
    bool ThinkLoot(int len);
    void MoveToBox();
    void MineThink();
    void RandomRun();
    void NextMove();
    void ActionEndBack();
    bool BCouldReach(int x, int y);
    void MoveTo(int x, int y);

    Ref<Panel> modelPanel;
    Ref<Sprite> animationSp;
    EAIState currentState = EAIState_null;
    int lootY = 0;
    float currentLootCD = 0;
    float idletime = 0.5F;
    int LootState = 0;
    int moveSpeed = 100;
    // Seconds of hurrying left after a tap.
    float FastTime = 0;
    int lastFarmID = 0;
    std::shared_ptr<MapItemBase> DoingItem;
    std::shared_ptr<BuildItem> DoingAimBox;
    std::shared_ptr<LootItem> DoingLootItem;
    std::vector<int> DoingLootIDList;  // items being carried to a chest, in pick-up order
    int DoingLootNum = 0;
    int farmdongIndex = 0;
    float limitTime = 0;
    int MineUID = 32;
    std::shared_ptr<MapItemBase> kdItemex;
    int lastdes = 0;
    std::vector<AStarPoint> MoveList;
    Vec3 aimPos{0};

protected:
    static constexpr float kFrameTime = 0.15F;
    static constexpr float kArrival = 5;

    // Builds the model under the unit layer, a little below the tile's centre.
    Node& MakeModel(const std::string& name);
    std::shared_ptr<foothill::Jingling> Self();
    void SetAnimation(const std::string& prefix, int frames);
    void DropCarried();
    void ForgetCarried();
    // The step toward `aimPos`, and whether it arrived.
    bool StepToAim(float speed);
    void GoHomeWhenOutside();

private:
    void StepAnimation();
    void StepState();
    void WalkToAim();
    void Arrive();
    void PickUpOrWork();
    void ChooseWork();
    void Deliver();
    void Unload();
    void WaitInMine();
    void LeaveMine();
    void ReleaseCrop();
    // Crop choice; the chosen crop and its route length, or none.
    std::shared_ptr<MapItemBase> ChooseCrop(int& length);
    void GoToCrop(const std::shared_ptr<MapItemBase>& crop);
    void SetRoute(Vec2 tile);
    // The loot that `ThinkLoot(len)` goes for, and its route.
    struct LootChoice {
        std::shared_ptr<LootItem> loot;
        AStarRoute route;
    };
    LootChoice ChooseLootNear(int len, const RouteSteps& steps) const;
    LootChoice ChooseLootByRoutes(int len) const;
};

}  // namespace foothill
