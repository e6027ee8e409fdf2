// The base of the player avatar: a position that answers from its start tile until the model is built, a facing and a
// depth.
#pragma once

#include "data/unit_enums.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "widgets/panel.h"

namespace foothill {

inline constexpr int kTileSize = 64;

class UnitBase {
public:
    virtual ~UnitBase() = default;

    virtual void ChangeState(EAIState state);
    virtual void CheckIdleDoing() {}
    virtual void ChangeFace(EfaceType type);

    // The root's local position, or the centre of `PosTile` while there is no root.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    void BaseInstance();
    void SetDepth(int depth);
    int GetDepth() const;
    void UpdateDepth();
    // Column and row of the unit's position, each division cut toward zero.
    Vec2 GetTile() const;
    void ReleaseResource();

    Vec3 startPosition{0};
    int ID = 0;
    Ref<Node> RootTrans;
    float MovieSpeed = 0;
    Ref<Node> modelTrans;
    EAIState CurrentState = EAIState_null;
    float idleTime = kIdleWait;
    Vec2 PosTile{0};
    Ref<Panel> UnitPanel;
    EfaceType faceType = EfaceType_null;

protected:
    static constexpr float kIdleWait = 0.5F;
    static int DepthOf(Vec3 position);
};

// The centre of a tile, y negative downward.
Vec3 TileCentre(Vec2 tile);

}  // namespace foothill
