/*
 * Moves, turns and animates the two kinds of pet. Each update steps the frame clock, then either
 * follows the player's trail while the player walks or stands still and counts down to the next
 * look around. The base class holds that loop and builds the nodes, while each kind decides how a
 * facing or a state becomes a sprite name. Until the model is built, an update does nothing.
 */
#include "units/pet.h"

#include <cmath>

#include "core/battle_funcion.h"
#include "core/global_variable.h"
#include "core/resource_manager.h"
#include "data/data_manager.h"
#include "engine/platform/clock.h"
#include "engine/scene/node_template.h"
#include "units/player.h"
#include "units/units_map.h"

namespace foothill {
namespace {

constexpr char kPetModel[] = "pet_modelpkg";

Vec2 Mirror(bool mirrored) {
    return {mirrored ? -1.0F : 1.0F, 1.0F};
}

}  // namespace

PetBase::PetBase(int id, int uid) : MapItemBase(id, uid, EMapItem_pet), Index(uid) {}

void PetBase::LoadAndInstance() {
    // The cast turns the pointer into the type the base loader takes. The call through it is still
    // virtual, so each kind's own Instance runs.
    RequestModel(static_cast<void (MapItemBase::*)()>(&PetBase::Instance));
}

void PetBase::Build() {
    const auto asset = ResourceManager::Instance().GetResource<NodeTemplate>(modelstr);
    Node& made = Require(asset, "pet model " + modelstr).Instantiate(UnitsMap::Current().GetUnitParent());
    made.Show();
    const Vec3 at = GetPetPos();
    made.SetPosition({at.x, at.y});
    made.SetScale(1.0F);
    made.SetName("pet_" + std::to_string(ID));
    RootTrans = made;
    modelTrans = made;
    modelpanel = made.TryGet<Panel>();
    modelSprite = made.TryGet<Sprite>("model");
}

void PetBase::SetZ() {
    // Depth is a quarter of the distance from y = 0, cut to a whole number: y = -400 gives 100.
    if (modelpanel) modelpanel->SetDepth(static_cast<int>(std::fabs(Position().y) * 0.25F));
}

Vec3 PetBase::GetPetPos() const {
    return UnitsMap::Current().GetPetPos(Index);
}

std::shared_ptr<Player> PetBase::GetPlayer() {
    return UnitsMap::Current().GetPlayer();
}

float PetBase::RollThinkTime() {
    // Tenths of a second: a roll of 25 gives a wait of 2.5 seconds.
    return static_cast<float>(BattleFuncion::GetRandom(10, 30)) * 0.1F;
}

void PetBase::Update() {
    if (!RootTrans) return;
    Animate();
    const auto player = GetPlayer();
    if (GlobalVariable::BPetFollow && player && player->CurrentState == EAIState_walk) {
        Follow(GetPetPos());
        // Leaving here stops the look-around countdown for as long as the pet follows.
        return;
    }
    StandStill();
    if (IdleThinkTime > 0) IdleThinkTime -= Clock::Delta();
    if (IdleThinkTime <= 0) Think();
}

// About a third of looks go right, a third left, and the rest are each kind's own.
void PetBase::Think() {
    IdleThinkTime = RollThinkTime();
    const int roll = BattleFuncion::GetRandomPCT();
    // The bounds are cumulative: up to 32 is right, 33 to 65 is left, and 66 or more goes to
    // LookElsewhere.
    if (roll <= kLookRightPct) {
        ChangeFace(EfaceType_right);
    } else if (roll <= kLookLeftPct) {
        ChangeFace(EfaceType_left);
    } else {
        LookElsewhere();
    }
}

Pet::Pet(int id, int uid) : PetBase(id, uid), config(DataManager::Instance().GetHeroData(id)) {
    modelstr = config->modelbase;
}

void Pet::Instance() {
    Build();
    ChangeFace(EfaceType_right);
    SetZ();
    if (RootTrans) {
        if (const Ref<Node> effect = RootTrans->Find("eff")) effect->Hide();
    }
}

void Pet::ChangeFace(EfaceType facing) {
    if (facing == faceType) return;
    faceType = facing;
    if (modelTrans) modelTrans->SetScale(Mirror(facing == EfaceType_left));
}

void Pet::InitSp() {
    if (modelSprite) modelSprite->SetSprite(config->model + std::to_string(AniMinIndex));
}

void Pet::Animate() {
    CTime += Clock::Delta();
    if (CTime < MaxTime) return;
    CTime -= MaxTime;
    // Both bounds are included. While both are 0, the index goes to 1 and straight back to 0.
    if (++CIndex > AniMaxIndex) CIndex = AniMinIndex;
    if (modelSprite) modelSprite->SetSprite(config->model + std::to_string(CIndex));
}

void Pet::Follow(Vec3 point) {
    const Vec3 at = Position();
    // An equal x passes both tests, so the pet keeps its facing.
    if (point.x > at.x) ChangeFace(EfaceType_right);
    if (point.x < at.x) ChangeFace(EfaceType_left);
    SetPosition(point);
    SetZ();
}

PetOld::PetOld(int id, int uid) : PetBase(id, uid), config(DataManager::Instance().GetPetConfig(id)) {
    modelstr = kPetModel;
}

void PetOld::Instance() {
    Build();
    ChangeFace(EfaceType_down);
    ChangeState(EAIState_idle);
    SetZ();
}

void PetOld::ChangeFace(EfaceType facing) {
    // Follow asks for a facing on each update. Without this return InitSp would restart the strip
    // every time and the walk would stick on its first frame.
    if (facing == faceType) return;
    faceType = facing;
    if (modelTrans) modelTrans->SetScale(Mirror(facing == EfaceType_right));
    InitSp();
}

void PetOld::ChangeState(EAIState state) {
    // StandStill asks for idle on each update, so without this return the strip and the think time
    // would start over each time and the pet would never look around.
    if (state == aiState) return;
    aiState = state;
    if (state == EAIState_Move) InitSp();
    if (state == EAIState_idle) {
        InitSp();
        IdleThinkTime = RollThinkTime();
    }
}

// Idle strips come first, then the move strips, each as down, side, up.
int PetOld::StripStart() const {
    const bool moving = aiState == EAIState_Move;
    const int length = moving ? config->runframe : config->idleframe;
    // With 4 idle and 6 move frames, idle starts at 0, 4 and 8 for down, side and up, and move at
    // 12, 18 and 24.
    const int base = moving ? 3 * config->idleframe : 0;
    if (faceType == EfaceType_down) return base;
    if (faceType == EfaceType_up) return base + 2 * length;
    return base + length;
}

void PetOld::InitSp() {
    MaxTime = 0.15F;
    const int length = aiState == EAIState_Move ? config->runframe : config->idleframe;
    CIndex = StripStart();
    // One past the strip's last frame, which is why Animate compares with >=.
    MaxIndex = CIndex + length;
    CTime = 0;
    if (modelSprite) modelSprite->SetSprite(config->model + std::to_string(CIndex));
}

void PetOld::Animate() {
    CTime += Clock::Delta();
    if (CTime < MaxTime) return;
    CTime -= MaxTime;
    // Going back by one strip length lands on its first frame: a move strip of 6 from 12 reaches
    // 18 and returns to 12.
    if (++CIndex >= MaxIndex) CIndex -= aiState == EAIState_idle ? config->idleframe : config->runframe;
    if (modelSprite) modelSprite->SetSprite(config->model + std::to_string(CIndex));
}

// Mostly sideways moves turn the pet sideways; otherwise it faces down or up.
void PetOld::Follow(Vec3 point) {
    const Vec3 at = Position();
    const float dx = point.x - at.x;
    const float dy = point.y - at.y;
    // The extra 1 favours sideways on near ties: 3 across and 3.5 up still counts as sideways. It
    // also brings a point equal to the pet's place here, where neither test passes and the facing
    // stays.
    if (std::fabs(dx) + 1 > std::fabs(dy)) {
        if (point.x > at.x) ChangeFace(EfaceType_right);
        if (point.x < at.x) ChangeFace(EfaceType_left);
    } else {
        ChangeFace(point.y < at.y ? EfaceType_down : EfaceType_up);
    }
    SetPosition(point);
    SetZ();
    // Comes after the turn, so a pet that was idle ends on the move strip of its new facing.
    ChangeState(EAIState_Move);
}

}  // namespace foothill
