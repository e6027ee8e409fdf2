// The town's fishing: fish that swim in the water near the float and fade away, the fishing spot, and the line.
#pragma once

#include "data/tables/place_records.h"
#include "data/tables/row.h"
#include "engine/draw/line.h"
#include "engine/scene/component.h"
#include "world/objects/map_item_base.h"

namespace foothill {

class Fish : public MapItemBase {
public:
    static constexpr float kSwimSeconds = 1;
    static constexpr int kDecisionsBeforeFading = 3;
    static constexpr int kFadePct = 50;
    static constexpr float kHomeRange = 128;

    Fish(int id, int uid);

    void LoadAndInstance() override;
    void Attacked(Vec3 /*attacker*/) override {}
    void OnDie() override;
    void Update() override;
    bool BDoing() override { return false; }
    void SetFace(EfaceType face) override;
    void ChangePosReset() override;

    void ChangeState(EAIState state);
    void Think();
    void RandomRun();
    // Water on the tile and on the one above it.
    static bool BCouldReach(int x, int y);
    void MoveTo(int x, int y);

    Row<NpcConfig> nconfig;
    EAIState currentState = EAIState_null;
    float idletime = 0.5F;
    int moveSpeed = 60;
    int index = 0;
    Vec3 aimPos{0};
    int lastdes = 0;

private:
    void Instance();
    void Fade(float from, float to);
};

class FishingEx : public MapItemBase {
public:
    FishingEx(int id, int uid);
    void LoadAndInstance() override;
    void OnDie() override;

private:
    void Instance();
};

// Draws the line from "startpos" to "endpos", which its owner moves.
class FishingLineMono : public Component {
public:
    Ref<Line> line;
    Ref<Node> startpos;
    Ref<Node> endpos;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace foothill
