// The battle screens' motion: item icons that burst out and glide to the HUD's item grid, a fading shake of a UI node,
// and a skill's cooldown counted down on a label.
#pragma once

#include <functional>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace foothill {

class LabelWidget;

class GlodFlyMono;
// What a flying icon calls with itself when it reaches its target.
using GoldFlyBack = std::function<void(GlodFlyMono&)>;

// One flying icon: out to a first stop near its start, a rest there, then a glide to its target.
class GlodFlyMono : public Component {
public:
    static constexpr float kArrived = 5;
    static constexpr float kBurst = 60;
    static constexpr int kFlyingOut = 1;
    static constexpr int kWaiting = 2;
    static constexpr int kFlyingIn = 3;
    static constexpr int kDone = 10;

    int num = 1;
    GoldFlyBack FlyBack;
    Vec2 startpos{0};
    Vec2 End1Pos{0};
    Vec2 End2pos{0};
    int state = kFlyingOut;
    float speed = 10;
    float stateTime = 1;

private:
    void OnStart() override;
    void OnUpdate() override;
    // Moves a share of the remaining way; true once within reach of `to`.
    bool Glide(Vec2 to);
};

// Launches the icons of the three battle items; the templates and the parent come from the layout.
class BattleGoldFlyManager : public Component {
public:
    static void Describe(Schema& schema);
    // The last one made.
    static Ref<BattleGoldFlyManager>& Instance();

    void AddXueping(Vec2 pos, int num);
    void Addmoping(Vec2 pos, int num);
    void Addfuhuoshi(Vec2 pos, int num);
    void AddGold(Vec2 /*pos*/, int /*num*/, int /*shownum*/) {}
    void AddGutou(Vec2 /*pos*/, int /*num*/, int /*shownum*/) {}
    void xuepingback(GlodFlyMono& /*fly*/) {}
    void mopingback(GlodFlyMono& /*fly*/) {}
    void fuhuoshiback(GlodFlyMono& /*fly*/) {}

    Ref<Node> golditem;
    Ref<Node> gutouItem;
    Ref<Node> xuepingitem;
    Ref<Node> mopingitem;
    Ref<Node> fuhuoshiitem;
    Ref<Node> parent;

private:
    void OnCreate() override;
    void Launch(const Ref<Node>& item, Vec2 pos, int num, int slot, void (BattleGoldFlyManager::*back)(GlodFlyMono&));
};

// Shakes its node about its origin with an amplitude that falls to nothing, then switches itself off.
class UIShakeMono : public Component {
public:
    static void Describe(Schema& schema);

    void Shake(float time);

    float ShakeTime = 0;
    int shakex = 3;
    int shakey = 3;
    float maxtime = 1;

private:
    void OnUpdate() override;
};

// Shows the whole seconds left of a cooldown, rounded up from a tenth; nothing once under a tenth.
class SkillCDLabelMono : public Component {
public:
    bool IsInCD() const { return CDTime > 0; }

    Ref<LabelWidget> labelText;
    float CDTime = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
};

void RegisterBattleComponents();

}  // namespace foothill
