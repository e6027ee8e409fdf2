/*
 * Simulates what moves in a fish tank, and separately a component that drifts between random
 * points. HouseBuildItem creates the fish and pellets, calls Init and then steps them through
 * Update; they hold the tank weakly because the tank's lists own them. A fish's Update swaps its
 * picture, replans when its timer runs out, swims, and then looks for food, which removes a pellet
 * from the tank's own list. The picture number is static and advances in FrameUpdate, so all tank
 * fish beat in step.
 */
#include "world/house/fish_in_tank.h"

#include <cmath>

#include <fmt/format.h>

#include "core/audio_tools.h"
#include "core/battle_funcion.h"
#include "data/data_manager.h"
#include "data/player/fish_tank_data.h"
#include "data/tables/item_records.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "world/house/house_build_item.h"
#include "world/house/house_logic.h"

namespace foothill {

namespace {

constexpr int kStartSpread = 50;
constexpr int kDepthBase = 500;
constexpr float kMouthReach = 8;
constexpr int kBiteBoost = 30;
constexpr float kBitePause = 0.5F;
constexpr int kLevelPct = 49;
constexpr int kRisePct = 74;
constexpr int kStretchPct = 92;
constexpr int kTurnPct = 96;

Vec2 PlaceOf(const Ref<Node>& node) {
    return node ? node->Position() : Vec2(0);
}

}  // namespace

// Meant to run once per game frame, not once per fish: the countdown is shared, and extra calls
// would speed it up. Cindex runs 0, 1, 2, 3 and back to 0.
void FishInTankMono::FrameUpdate() {
    Ctime -= Clock::Delta();
    if (Ctime >= 0) return;
    Ctime = kSwimFrameSeconds;
    Cindex += 1;
    if (Cindex > kSwimFrames - 1) Cindex = 0;
}

FishInTankMono::FishInTankMono(const std::shared_ptr<HouseBuildItem>& tank, std::shared_ptr<FishTankItem> fish)
    : parent(tank), fishItem(std::move(fish)) {}

bool FishInTankMono::Init(Node& item) {
    const auto tank = parent.lock();
    const auto row = DataManager::Instance().GetItemConfig(fishItem->ID);
    // Both checks come before the clone, so a refused fish leaves no node behind in the tank.
    if (!tank || !row) {
        Log::Error(fmt::format("tank fish {} has no item row", fishItem->ID));
        return false;
    }
    const int a = BattleFuncion::GetRandom(-kStartSpread, kStartSpread);
    const int b = BattleFuncion::GetRandom(-kStartSpread, kStartSpread);
    Node& made = item.Clone(tank->Mpos());
    made.SetScale(1.0F);
    made.SetPosition({static_cast<float>(a), static_cast<float>(b)});
    made.SetName(std::to_string(fishItem->UID));
    made.Show();
    FishTrans = made;
    sp = made.TryGet<Sprite>();
    spres = row->mine_res + "_";
    if (sp) {
        sp->SetSprite(row->mine_res + "_0");
        const Vec2 frame = sp->NominalSize();
        w = static_cast<int>(frame.x) * 2;
        h = static_cast<int>(frame.y) * 2;
        sp->SetSize({static_cast<float>(w), static_cast<float>(h)});
        // A lower start gives a greater depth: with h 30, b -20 gives 550 and b 20 gives 510. Swim
        // does not update it as the fish rises or sinks.
        sp->SetDepth(h - b + kDepthBase);
    }
    TankType = tank->TankKind();
    const int W = At(FishTankTableData::tankW, TankType);
    const int H = At(FishTankTableData::tankH, TankType);
    // Limits for the fish's centre, with the origin in the middle of the tank, so that its edges
    // stay inside. A tank 300 wide and a fish 40 wide give x1 -127 and x2 127; the 5 leaves a
    // small gap at the sides.
    x1 = (w - W + 5) / 2;
    x2 = (W - w - 5) / 2;
    y1 = (h - H) / 2;
    y2 = (H - h) / 2;
    ChangeFace(BattleFuncion::GetRandom(0, 1));
    px = static_cast<float>(a);
    py = static_cast<float>(b);
    // A negative timer makes the first Update call Replan at once.
    stateTime = -1;
    if (const auto tween = made.TryGet<TweenWidth>()) {
        tw = tween;
        tween->from = static_cast<float>(w);
        // The stretch goes to one and a half times the width, 40 to 60. It stays disabled until
        // Replan or Eat plays it.
        tween->to = static_cast<float>(static_cast<int>(3 * (static_cast<float>(w) / 2)));
        tween->SetEnabled(false);
    }
    return true;
}

void FishInTankMono::ChangeFace(int type) {
    facetype = type;
    if (FishTrans) FishTrans->SetScale(type != 0 ? Vec2(-1, 1) : Vec2(1, 1));
}

void FishInTankMono::Update() {
    if (!FishTrans) return;
    const float dt = Clock::Delta();
    // ccIndex starts at -1, so the first Update sets a picture; after that the sprite is touched
    // just when the shared frame changes.
    if (ccIndex != Cindex) {
        ccIndex = Cindex;
        if (sp) sp->SetSprite(spres + std::to_string(ccIndex));
    }
    stateTime -= dt;
    if (stateTime < 0) Replan();
    Swim(dt);
    // For a while after a bite the fish swims on but does not look for food.
    if (eattime >= 0) {
        eattime -= dt;
        return;
    }
    if (const auto tank = parent.lock()) Eat(*tank, dt);
}

void FishInTankMono::Replan() {
    // Added, not assigned, so the overshoot carries over: a timer at -0.05 and a roll of 15 give
    // 1.45 seconds.
    stateTime += static_cast<float>(BattleFuncion::GetRandom(10, 20)) * 0.1F;
    speed = BattleFuncion::GetRandom(35, 50);
    const int p = BattleFuncion::GetRandomPCT();
    // One roll decides everything: up to 49 swims level, 50 to 74 rises, and above that sinks. The
    // last two cases nest inside sinking, so a roll of 94 sinks and stretches, and 97 sinks,
    // stretches and turns.
    if (p <= kLevelPct) {
        ySpeed = 0;
    } else if (p <= kRisePct) {
        ySpeed = BattleFuncion::GetRandom(10, 20);
    } else {
        ySpeed = -BattleFuncion::GetRandom(10, 20);
        if (p >= kStretchPct && tw) {
            tw->SetEnabled(true);
            tw->ResetToBeginning();
            tw->Play(true);
        }
        if (p >= kTurnPct) ChangeFace(facetype == 0 ? 1 : 0);
    }
}

void FishInTankMono::Swim(float dt) {
    if (facetype == 1) {
        px -= dt * static_cast<float>(speed);
        // The overshoot in x is not clamped; the new facing carries the fish back on later frames.
        // Height is clamped instead, and ySpeed stays, so a fish at the top or bottom glides along
        // it until the next Replan.
        if (px < static_cast<float>(x1)) ChangeFace(0);
    } else {
        px += dt * static_cast<float>(speed);
        if (px > static_cast<float>(x2)) ChangeFace(1);
    }
    if (ySpeed != 0) py += dt * static_cast<float>(ySpeed);
    if (py > static_cast<float>(y2)) py = static_cast<float>(y2);
    if (py < static_cast<float>(y1)) py = static_cast<float>(y1);
    FishTrans->SetPosition({px, py});
}

void FishInTankMono::Eat(HouseBuildItem& tank, float /*dt*/) {
    if (tank.foodList.empty()) return;
    const Vec2 at = FishTrans->Position();
    // The mouth lies half a width ahead of the centre: at x 100 with w 40, a fish facing left
    // bites at x 80.
    const float reach = static_cast<float>(facetype == 1 ? -(w / 2) : w / 2);
    const Vec3 mouth{at.x + reach, at.y, 0};
    for (std::size_t i = 0; i < tank.foodList.size(); ++i) {
        const auto food = tank.foodList[i];
        const Vec2 pellet = PlaceOf(food->FishTrans);
        if (!HouseLogic::BDistance(mouth, {pellet.x, pellet.y, 0}, kMouthReach)) continue;
        if (tw) {
            tw->SetEnabled(true);
            tw->ResetToBeginning();
            tw->Play(true);
        }
        // The boost lasts half a second, until Replan rolls a new speed. That is shorter than
        // kBiteSeconds, so boosts from successive bites do not pile up.
        stateTime = kBitePause;
        speed += kBiteBoost;
        eattime = kBiteSeconds;
        if (food->FishTrans) food->FishTrans->Destroy();
        tank.foodList.erase(tank.foodList.begin() + static_cast<std::ptrdiff_t>(i));
        if (HouseLogic::Instance().HouseState == EHouseLogicState_hudong) {
            AudioTools::PlaySound("chi_soundpkg", 1, 1, false);
        }
        // One pellet per call; leaving here also means that the index is not used after the erase.
        return;
    }
}

FishFoodMono::FishFoodMono(const std::shared_ptr<HouseBuildItem>& tank, int uid) : parent(tank), UID(uid) {}

void FishFoodMono::Init(Node& item, int x, int y) {
    const auto tank = parent.lock();
    // With the tank gone FishTrans stays empty, and Update then does nothing.
    if (!tank) return;
    Node& made = item.Clone(tank->Mpos());
    made.SetScale(1.0F);
    made.SetPosition({static_cast<float>(x), static_cast<float>(y)});
    made.SetName(std::to_string(UID));
    made.Show();
    FishTrans = made;
    sp = made.TryGet<Sprite>();
    if (sp) {
        sp->SetSprite("yushi");
        sp->SetSize({kW, kH});
        // At the same height a fish has the greater depth, by its own height h.
        sp->SetDepth(kDepthBase - y);
    }
    TankType = tank->TankKind();
    const int W = At(FishTankTableData::tankW, TankType);
    const int H = At(FishTankTableData::tankH, TankType);
    x1 = (kW - W) / 2;
    x2 = (W - kW) / 2;
    y1 = (kH - H) / 2;
    y2 = (H - kH) / 2;
    facetype = BattleFuncion::GetRandom(0, 1);
    if (facetype == 1) made.SetScale(Vec2(-1, 1));
    px = static_cast<float>(x);
    py = static_cast<float>(y);
    bY = BattleFuncion::GetRandom(10, 30);
}

void FishFoodMono::Update() {
    if (!FishTrans) return;
    // bY makes pellets rest at different heights above the bottom: with y1 -95 and bY 20 the
    // pellet stops at about -75.
    if (py - static_cast<float>(bY) <= static_cast<float>(y1)) return;
    py -= Clock::Delta() * static_cast<float>(speed);
    FishTrans->SetPosition({px, py});
}

void YuMono::Describe(Schema& schema) {
    schema.Add("range", &YuMono::range).Add("speed", &YuMono::speed);
}

void YuMono::OnStart() {
    NewAim();
}

void YuMono::NewAim() {
    // Drawn around the origin of the coordinates that Position uses, not around where the fish is
    // now.
    const int x = BattleFuncion::GetRandom(-range, range);
    const int y = BattleFuncion::GetRandom(-range, range);
    aim = {static_cast<float>(x), static_cast<float>(y)};
}

// Turns its up axis toward the aim; a zero heading leaves the turn as it is.
void YuMono::OnUpdate() {
    Node& self = Owner();
    const Vec2 at = self.Position();
    const Vec2 to = aim - at;
    const float distance = std::sqrt(to.x * to.x + to.y * to.y);
    const float step = Clock::Delta() * static_cast<float>(speed);
    const Vec2 next = distance <= step ? aim : at + to * (step / distance);
    self.SetPosition(next);
    const Vec2 heading = aim - next;
    // atan2 takes the negated x first, so a heading straight up gives 0 and one to the right gives
    // -90; the factor turns radians into degrees.
    if (heading.x != 0 || heading.y != 0) self.SetRotation(std::atan2(-heading.x, heading.y) * 57.29578F);
    const Vec2 left = aim - next;
    // Squared, so no root is needed: 25 means within 5 units of the aim.
    if (left.x * left.x + left.y * left.y <= 25) NewAim();
}

}  // namespace foothill
