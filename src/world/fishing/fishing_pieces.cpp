/*
 * Runs the fish that wander over water tiles, the fishing spot and a two-point line. A fish is a
 * small state machine driven by Update: idle counts down a timer, Move walks toward aimPos, and
 * both end in Think, which either starts the fade-out or lets RandomRun choose a neighbouring
 * tile. Models are requested first and set up in Instance; until that has set RootTrans, a fish's
 * Update does nothing. A dying fish or spot releases its resources before it leaves FarmLogic's
 * lists.
 */
#include "world/fishing/fishing_pieces.h"

#include <cmath>
#include <cstdlib>

#include "core/battle_funcion.h"
#include "core/resource_manager.h"
#include "data/data_manager.h"
#include "engine/platform/clock.h"
#include "engine/scene/node_template.h"
#include "units/player.h"
#include "widgets/tween.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"

namespace foothill {

namespace {

constexpr int kTile = 64;
constexpr float kArrived = 5;
constexpr int kWater = 0;

}  // namespace

Fish::Fish(int id, int uid) : MapItemBase(id, uid, EMapItem_fish) {
    BSetZ = false;
    nconfig = DataManager::Instance().GetNpcConfig(id);
    if (nconfig) modelstr = nconfig->model;
}

void Fish::LoadAndInstance() {
    // RequestModel takes a pointer to a base-class member, hence the cast; it holds because the
    // object it is called on is a Fish.
    RequestModel(static_cast<void (MapItemBase::*)()>(&Fish::Instance));
}

void Fish::Instance() {
    const auto asset = ResourceManager::Instance().GetResource<NodeTemplate>(modelstr);
    if (!asset) return;
    const int column = static_cast<int>(PosTile.x);
    const int row = static_cast<int>(PosTile.y);
    // The centre of the tile, with rows growing downward: column 3, row 2 gives (224, -160).
    // RandomRun later steers back to this point.
    startPosition = {static_cast<float>(column * kTile + kTile / 2), static_cast<float>(-row * kTile - kTile / 2), 0};
    Node& root = Node::Create("yu_" + std::to_string(ID), FarmLogic::Instance().GetUnitParent());
    root.SetPosition({startPosition.x, startPosition.y});
    root.SetScale(1.0F);
    Node& copy = asset->Instantiate(root);
    copy.SetPosition(Vec2(0));
    copy.SetScale(1.0F);
    copy.Show();
    RootTrans = root;
    modelTrans = copy;
    ChangeState(EAIState_idle);
    // The fade-in lasts kSwimSeconds, as long as the idle timer just set, so the fish is fully
    // visible at about its first decision.
    Fade(0, 1);
}

void Fish::Fade(float from, float to) {
    if (!modelTrans) return;
    auto& tween = modelTrans->GetOrAdd<TweenAlpha>();
    tween.from = from;
    tween.to = to;
    tween.duration = kSwimSeconds;
    tween.style = TweenStyle::kOnce;
    tween.ResetToBeginning();
    tween.Play(true);
}

void Fish::ChangeState(EAIState state) {
    currentState = state;
    if (state == EAIState_die) {
        idletime = kSwimSeconds;
        Fade(1, 0);
    } else if (state == EAIState_idle) {
        idletime = kSwimSeconds;
    }
}

void Fish::Update() {
    if (!RootTrans) return;
    const float dt = Clock::Delta();
    if (currentState == EAIState_Move) {
        const Vec3 at = Position();
        const Vec3 to = aimPos - at;
        const float distance = std::sqrt(to.x * to.x + to.y * to.y);
        const float step = dt * static_cast<float>(moveSpeed);
        // Landing on aimPos when the step would reach it prevents an overshoot and also keeps a
        // zero distance out of the division.
        SetPosition(distance <= step ? aimPos : at + to * (step / distance));
        // Arrival counts from 5 units away. The next aim is again a tile centre, so the small
        // shortfall does not add up.
        if (FarmLogic::BDistance(Position(), aimPos, kArrived)) Think();
    } else if (currentState == EAIState_die) {
        idletime -= dt;
        if (idletime < 0) OnDie();
    } else if (currentState == EAIState_idle) {
        idletime -= dt;
        if (idletime < 0) Think();
    }
}

// While the avatar fishes the fish stays; otherwise, from its fourth decision on, it may swim off.
void Fish::Think() {
    const auto avatar = FarmLogic::Instance().myPlayer;
    if (!avatar || avatar->CurrentState != EAIState_Fishing) {
        // The count stands still while the avatar fishes and is not reset, so a fish already past
        // the limit may fade at its first decision afterwards.
        index += 1;
        if (index > kDecisionsBeforeFading && BattleFuncion::GetRandomPCT() < kFadePct) {
            ChangeState(EAIState_die);
            // Without this return RandomRun could put the fish back into Move and undo the dying
            // state.
            return;
        }
    }
    RandomRun();
}

void Fish::RandomRun() {
    ReSetTile();
    const Vec3 at = Position();
    int d = 0;
    // Within 128 units, two tiles, of its start the fish picks any direction. Farther out it heads
    // home along the axis with the larger gap: started at x 224 and now at x 416 on the same row,
    // it gets direction 2, one column left.
    if (FarmLogic::BDistance(at, startPosition, kHomeRange)) {
        d = BattleFuncion::GetRandom(1, 4);
    } else if (std::abs(startPosition.x - at.x) > std::abs(startPosition.y - at.y)) {
        d = startPosition.x > at.x ? 1 : 2;
    } else {
        d = startPosition.y > at.y ? 3 : 4;
    }
    int x = static_cast<int>(PosTile.x);
    int y = static_cast<int>(PosTile.y);
    if (d == 1) x += 1;
    if (d == 2) x -= 1;
    if (d == 3) y -= 1;
    if (d == 4) y += 1;
    if (!BCouldReach(x, y)) {
        // A blocked tile is not replaced by another direction at once; the fish idles for a second
        // and decides again.
        lastdes = 0;
        ChangeState(EAIState_idle);
        return;
    }
    MoveTo(x, y);
    lastdes = d;
    if (!modelTrans) return;
    modelTrans->SetRotation(d == 3 ? 90.0F : d == 4 ? -90.0F : 0.0F);
    modelTrans->SetScale(d == 2 ? Vec2(-1, 1) : Vec2(1, 1));
}

bool Fish::BCouldReach(int x, int y) {
    const MapManager& map = MapManager::Instance();
    return map.GetMapInfo(y, x) == kWater && map.GetMapInfo(y - 1, x) == kWater;
}

void Fish::MoveTo(int x, int y) {
    aimPos = {static_cast<float>(x * kTile + kTile / 2), static_cast<float>(-y * kTile - kTile / 2), 0};
    currentState = EAIState_Move;
}

void Fish::SetFace(EfaceType face) {
    facetype = face;
    if (modelTrans) modelTrans->SetScale(face == EfaceType_left ? Vec2(-1, 1) : Vec2(1, 1));
}

void Fish::ChangePosReset() {
    // Going idle drops a walk toward an aimPos chosen from the old place.
    ChangeState(EAIState_idle);
}

void Fish::OnDie() {
    ReleaseResource();
    FarmLogic::Instance().RemoveOther(*this);
}

FishingEx::FishingEx(int id, int uid) : MapItemBase(id, uid, EMapItem_fishing) {
    BSetZ = false;
    modelstr = "fishing_modelpkg";
}

void FishingEx::LoadAndInstance() {
    RequestModel(static_cast<void (MapItemBase::*)()>(&FishingEx::Instance));
}

void FishingEx::Instance() {
    HP = 3;
    // BaseInstance has to come before the naming, which needs RootTrans.
    BaseInstance();
    RootTrans->SetName("fish_" + std::to_string(ID));
}

void FishingEx::OnDie() {
    MapItemBase::OnDie();
    ReleaseResource();
    FarmLogic::Instance().RemoveExItem(*this);
}

void FishingLineMono::OnCreate() {
    line = Owner().TryGet<Line>();
    startpos = Owner().Find("startpos");
    endpos = Owner().Find("endpos");
    if (startpos) startpos->SetPosition(Vec2(0));
    if (endpos) endpos->SetPosition(Vec2(0));
}

void FishingLineMono::OnUpdate() {
    if (!line || !startpos || !endpos) return;
    line->SetPoints({startpos->Position(), endpos->Position()});
}

}  // namespace foothill
