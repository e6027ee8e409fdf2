// Projectiles: a pool of shot objects under the battle view, each flown along an arc to its target, hitting on arrival.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/battle_types.h"
#include "core/singleton.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace foothill {

// The arc of one shot in the pool's space: set up once, stepped on the fixed step.
struct ParabolaFlight {
    static constexpr float kShotSpeed = 580;
    static constexpr float kLeastRise = 150;
    static constexpr float kArrival = 20;
    static constexpr float kLost = 1000;

    enum class Step { Flying, Arrived, Lost };

    // A shot with no horizontal way to go arrives at once.
    bool Init(Vec2 a, Vec2 b);
    Step Advance(float dt);

    float ShotSpeed = kShotSpeed;
    float time = 0;
    float g = -10;
    Vec2 speed{0};
    Vec2 Gravity{0};
    float currentAngle = 0;
    Vec2 PointA{0};
    Vec2 PointB{0};
    Vec2 position{0};
    float dTime = 0;
};

class ParabolaMono : public Component {
public:
    using HitUnitBack = std::function<void(const UnitPtr&)>;

    void Shoot(const UnitPtr& player, const UnitPtr& target, HitUnitBack back);
    void Init();
    void End();
    void OnFixedUpdate() override;

    ParabolaFlight flight;
    HitUnitBack Back;
    UnitPtr Target;
    bool bend = true;
};

class BulletManager : public Singleton<BulletManager> {
public:
    void Init(const Ref<Node>& root);
    void Clear();
    void HideAll();
    using GetObjBack = std::function<void(Node&)>;

    void GetBulletObj(const std::string& res, const GetObjBack& back);
    void CreateBullet(const std::string& model, const UnitPtr& player, const UnitPtr& target, const SkillPtr& skill,
                      int pct);

    Ref<Node> BulletTrans;
    Ref<Node> PointA;
    Ref<Node> PointB;
    std::vector<Ref<Node>> ObjList;
};

}  // namespace foothill
