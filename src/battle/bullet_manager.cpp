/*
 * Fires projectiles from a pool of reusable nodes and applies their damage on arrival.
 * CreateBullet asks GetBulletObj for an idle or newly loaded node, and ParabolaMono::Shoot turns
 * the two units' places into the end points of a ParabolaFlight. The fixed step then moves the
 * node until the flight arrives, which runs the hit callback, or is lost, which does not. Either
 * way the node is hidden, and a hidden node is what the pool takes as free.
 */
#include "battle/bullet_manager.h"

#include <cmath>

#include "battle/b_unitbase.h"
#include "battle/skill_base.h"
#include "core/resource_manager.h"
#include "data/data_manager.h"
#include "data/tables/battle_records.h"
#include "data/tables/hero_records.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/node_template.h"

namespace foothill {

namespace {

const char* const kDefaultHitEffect = "gongjianhit_effectpkg";

}  // namespace

bool ParabolaFlight::Init(Vec2 a, Vec2 b) {
    PointA = a;
    PointB = b;
    position = a;
    Gravity = Vec2(0);
    dTime = 0;
    // The horizontal speed is constant, so the width alone sets the flight time.
    time = std::abs(b.x - a.x) / ShotSpeed;
    // Equal x would divide by zero below; the position stays at the start and the caller ends the
    // shot.
    if (time <= 0) return false;
    // The pull and the upward push cancel out after exactly time seconds, which lands the arc on
    // b. From (0, 0) to (580, 0), time is 1, g is -300 and speed is (580, 150), with the top 37.5
    // up at half time.
    g = -2 * std::max(std::abs(b.y - a.y), kLeastRise) / time;
    speed = Vec2((b.x - a.x) / time, (b.y - a.y) / time - g * time / 2);
    return true;
}

ParabolaFlight::Step ParabolaFlight::Advance(float dt) {
    dTime += dt;
    // Gravity holds the speed gained by falling so far, not an acceleration, and is updated before
    // the position.
    Gravity.y += g * dt;
    position += (speed + Gravity) * dt;
    // The slope lies between -90 and 90 degrees and changes sign for a shot to the left. speed.x
    // is not zero here, because Init refuses such a shot.
    currentAngle = std::atan((speed.y + Gravity.y) / speed.x) * kDegreesPerRadian;
    const Vec2 d = position - PointB;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    if (distance < kArrival) return Step::Arrived;
    // Measured from the target, so a shot that is still more than 1000 away after its first step
    // is lost at once.
    if (distance > kLost) return Step::Lost;
    return Step::Flying;
}

void ParabolaMono::Shoot(const UnitPtr& player, const UnitPtr& target, HitUnitBack back) {
    Back = std::move(back);
    Target = target;
    BulletManager& pool = BulletManager::Instance();
    const Ref<Node> shoot = player->GetPointShoot();
    // PointA and PointB serve as converters: a world position is written and the local position
    // read back below, in the space the projectiles move in. All shots share them, so the results
    // are copied into flight straight away.
    if (pool.PointA && shoot) pool.PointA->SetWorldPosition(shoot->WorldPosition());
    const Ref<Node> head = target->GetPointTou();
    if (pool.PointB) {
        if (head) {
            pool.PointB->SetWorldPosition(head->WorldPosition());
        } else {
            if (!target->BDie()) Log::Warning("point_hit null   model={}", target->heroConfig->modelbase);
            if (target->ModelTrans) pool.PointB->SetWorldPosition(target->ModelTrans->WorldPosition());
        }
    }
    flight.PointA = pool.PointA ? pool.PointA->Position() : Vec2(0);
    // The target's place is read once; the shot does not follow a unit that moves later.
    flight.PointB = pool.PointB ? pool.PointB->Position() : Vec2(0);
    Init();
}

void ParabolaMono::Init() {
    // Must be cleared before End, which returns at once while bend is true.
    bend = false;
    const bool flies = flight.Init(flight.PointA, flight.PointB);
    Owner().SetPosition(flight.position);
    if (!flies) End();
}

void ParabolaMono::OnFixedUpdate() {
    if (bend) return;
    const ParabolaFlight::Step step = flight.Advance(Clock::kFixedStep);
    Owner().SetPosition(flight.position);
    Owner().SetRotation(flight.currentAngle);
    if (step == ParabolaFlight::Step::Arrived) End();
    if (step == ParabolaFlight::Step::Lost) {
        // A lost shot finishes without calling Back, so it deals no damage.
        bend = true;
        Owner().Hide();
    }
}

void ParabolaMono::End() {
    if (bend) return;
    // Set before the callback so that one shot hits once.
    bend = true;
    Owner().Hide();
    // The node is already hidden, so a new shot fired inside the callback may reuse it and
    // overwrite both fields; the copies keep this hit intact.
    const HitUnitBack back = Back;
    const UnitPtr target = Target;
    if (back) back(target);
}

void BulletManager::Init(const Ref<Node>& root) {
    ObjList.clear();
    if (!root) return;
    // The three nodes get the same parent, scale and position, so local positions can be compared
    // between them.
    for (auto [field, name] : {std::pair{&BulletTrans, "BulletTrans"}, {&PointA, "PointA"}, {&PointB, "PointB"}}) {
        Node& node = Node::Create(name, root);
        node.SetScale(1);
        node.SetPosition(Vec2(0));
        *field = node;
    }
}

void BulletManager::Clear() {
    if (BulletTrans) BulletTrans->Destroy();
    // A load that finishes after this finds no parent and drops its shot.
    BulletTrans = nullptr;
    ObjList.clear();
}

void BulletManager::HideAll() {
    for (const Ref<Node>& obj : ObjList) {
        if (obj && obj->IsActive()) obj->Hide();
    }
}

// Reuses a hidden node of the same name or loads a new one, so back may run later than this call,
// and not at all if the asset or BulletTrans is missing.
void BulletManager::GetBulletObj(const std::string& res, const GetObjBack& back) {
    for (const Ref<Node>& obj : ObjList) {
        if (obj && obj->Name() == res && !obj->IsActive()) {
            obj->Show();
            back(*obj);
            return;
        }
    }
    ResourceManager::Instance().CreateResource(res, AssetLoadFinish::Fresh([this, res, back](int, const std::any&) {
                                                   const auto asset =
                                                       ResourceManager::Instance().GetResource<NodeTemplate>(res);
                                                   if (!asset || !BulletTrans) return;
                                                   Node& obj = asset->Instantiate(BulletTrans);
                                                   obj.SetScale(1);
                                                   // The resource name is the key by which the search
                                                   // above finds the node again.
                                                   obj.SetName(res);
                                                   obj.Show();
                                                   ObjList.emplace_back(obj);
                                                   back(obj);
                                               }));
}

// A projectile's hit always applies defence, whatever the skill's kind.
void BulletManager::CreateBullet(const std::string& model, const UnitPtr& player, const UnitPtr& target,
                                 const SkillPtr& skill, int pct) {
    // Captured by value, because the load may finish after the caller has returned.
    GetBulletObj(model, [player, target, skill, pct](Node& obj) {
        // Set on every shot, since a reused node may still be mirrored from a monster's.
        obj.SetScale(player->unitType == EUnitType::Monster ? Vec2(-1, 1) : Vec2(1, 1));
        ParabolaMono& mono = obj.GetOrAdd<ParabolaMono>();
        mono.Shoot(player, target, [skill, pct](const UnitPtr& hit) {
            // Damage is worked out on arrival, so it reflects the state of the units at that
            // moment.
            const DamageResult result = skill->GetDamage(hit, pct, true);
            std::string effect = skill->skillConfig->skill_hit_effect;
            if (effect.empty()) effect = kDefaultHitEffect;
            hit->DecHp(result, true, effect);
        });
    });
}

}  // namespace foothill
