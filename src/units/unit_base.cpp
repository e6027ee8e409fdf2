/*
 * Answers where an avatar stands, which way it faces and at what depth its panel lies, before and
 * after its nodes exist. Until the root is set, the position comes from the start tile; from then
 * on the root alone holds it. Depth is derived from y and kept in the panel that BaseInstance
 * looks up, so the root must be set before that call.
 */
#include "units/unit_base.h"

#include <cmath>

namespace foothill {

Vec3 TileCentre(Vec2 tile) {
    // Tile (2, 3) gives x = 2 * 64 + 32 = 160 and y = -3 * 64 - 32 = -224.
    return {static_cast<float>(static_cast<int>(tile.x) * kTileSize + kTileSize / 2),
            static_cast<float>(-static_cast<int>(tile.y) * kTileSize - kTileSize / 2), 0};
}

void UnitBase::ChangeState(EAIState state) {
    CurrentState = state;
    if (state == EAIState_idle) idleTime = kIdleWait;
}

void UnitBase::ChangeFace(EfaceType type) {
    if (type == faceType) return;
    faceType = type;
    modelTrans->SetScale(Vec2(type == EfaceType_left ? -1.0F : 1.0F, 1.0F));
}

Vec3 UnitBase::Position() const {
    if (!RootTrans) return TileCentre(PosTile);
    return Vec3(RootTrans->Position(), 0);
}

void UnitBase::SetPosition(Vec3 position) {
    if (RootTrans) RootTrans->SetPosition(Vec2(position));
}

int UnitBase::DepthOf(Vec3 position) {
    return static_cast<int>(std::fabs(position.y * 0.25F));
}

void UnitBase::BaseInstance() {
    UnitPanel = RootTrans->Child("model").TryGet<Panel>();
    SetDepth(DepthOf(Position()));
}

void UnitBase::SetDepth(int depth) {
    if (UnitPanel) UnitPanel->SetDepth(depth);
}

int UnitBase::GetDepth() const {
    return UnitPanel ? UnitPanel->Depth() : 100;
}

void UnitBase::UpdateDepth() {
    if (!UnitPanel) return;
    const int depth = DepthOf(Position());
    if (depth != UnitPanel->Depth()) UnitPanel->SetDepth(depth);
}

Vec2 UnitBase::GetTile() const {
    const Vec3 at = Position();
    // For (160, -224) this gives column 2 and row |-3| = 3, the tile that TileCentre started from.
    return {static_cast<float>(static_cast<int>(at.x) / kTileSize),
            static_cast<float>(std::abs(static_cast<int>(at.y) / kTileSize))};
}

void UnitBase::ReleaseResource() {
    if (RootTrans) RootTrans->Destroy();
    RootTrans = nullptr;
}

}  // namespace foothill
