// Farm animals: they wander the town tile by tile while on screen and produce an item that the drone collects.
#pragma once

#include <string>

#include "data/tables/row.h"
#include "data/tables/town_records.h"
#include "data/unit_enums.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"
#include "world/objects/map_item_base.h"

namespace foothill {

// Animals placed from the shop all share this instance id.
inline constexpr int kAnimalUid = 99;
inline constexpr int kSlimeId = 140;
inline constexpr int kWoolAnimalId = 101;
inline constexpr int kOstrichId = 104;

class Animals : public MapItemBase {
public:
    Animals(int id, int uid);

    void LoadAndInstance() override;
    virtual void Instance();
    // Shows the animal on the delete button while the arrange mode has it selected.
    virtual void SetDelSp();
    virtual void ChangeState(EAIState state);
    void Attacked(Vec3 pos) override;
    void OnDie() override;
    void SetDepth(int depth) override;
    void SetFace(EfaceType face) override;
    void Update() override;
    bool BDoing() override { return LootState != 0; }
    // Picked up by the player and put down beside him.
    void ChangeZhuaqi() override;
    void Fangxia() override;
    void SetZhuaqiSp() override;
    void ChangePosReset() override;

    void SetLoop(bool b);
    void ForceChangeShouHuo() { SetLoop(true); }
    void Think();
    void RandomRun();
    void MoveTo(int x, int y);
    bool BCouldReach(int x, int y);
    bool bYongji();

    Row<CropsConfig> config;
    // Produce waiting when loaded from the town file; applied once the model exists.
    bool bLoop = false;
    Ref<Node> lootTrans;
    std::string idlestr;
    std::string movestr;
    Ref<Panel> modelPanel;
    Ref<Sprite> modelSp;
    EAIState currentState = EAIState_null;
    float lootCD = 0;
    float currentLootCD = 0;
    float idletime = 0.5F;
    int LootState = 0;
    int LootID = 0;
    int maxspeed = 0;
    int moveSpeed = 0;
    float lastSp1Time = 0;
    bool BInScreen = true;
    Vec3 aimPos{0};
    int lastdes = 0;
    bool BYongji = false;

protected:
    static constexpr float kFrameTime = 0.2F;
    static constexpr float kArrival = 5;

    void StepProduce();
    void StepAnimation();
    void StepState();
    // The step toward `aimPos`, and whether it arrived.
    bool StepToAim();
    void WalkToAim();
    void Collect();
    void ShowFrame();
    // Shows the sheet's first picture; `restart` also starts its frame count over.
    void ShowSheet(const std::string& prefix, bool restart);
};

// The slime hops about in one of five colours, with a frame block for each facing.
class Animals_shilaimu : public Animals {
public:
    Animals_shilaimu(int id, int uid);

    void Instance() override;
    void SetDelSp() override;
    void ChangeState(EAIState state) override;
    void SetFace(EfaceType face) override;
    void Update() override;
    void SetZhuaqiSp() override;

    Ref<TweenPosition> tpani;
    Ref<Sprite> animation;

private:
    static constexpr int kBlockFrames = 4;

    void StepHop();
    void HopTo();
};

}  // namespace foothill
