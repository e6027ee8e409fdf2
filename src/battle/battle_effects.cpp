/*
 * Moves small things on the battle screens, each step driven by the frame time. Launch clones an
 * icon template once per item and gives each clone a GlodFlyMono, which bursts out, rests, glides
 * to its HUD slot, calls FlyBack and destroys its node. The shake and the cooldown label are
 * separate components that count down a time of their own.
 */
#include "battle/battle_effects.h"

#include <algorithm>
#include <string>

#include "battle/battlelogic.h"
#include "core/battle_funcion.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/scene/node.h"
#include "widgets/label_widget.h"

namespace foothill {

namespace {

constexpr char kItemGrid[] = "info2/itemGrid";
constexpr char kHudItems[] = "info2";
constexpr float kCountUp = 0.9f;

// A missing node counts as zero, so the sum in SlotTarget still gives a point when part of the
// path is absent.
Vec2 LocalOf(const Ref<Node>& root, const std::string& path) {
    const Ref<Node> node = root ? root->Find(path) : nullptr;
    return node ? node->Position() : Vec2(0);
}

// Where an icon of grid slot `slot` lands: the sum of the local positions down to that slot.
Vec2 SlotTarget(int slot) {
    // Only offsets are added, so scale or rotation on the way down is not counted. With info2 at
    // (100, 50), the grid at (10, 0) and the slot at (40, 0), the target is (150, 50).
    const Ref<Node>& root = Battlelogic::Instance().transform;
    return LocalOf(root, kHudItems) + LocalOf(root, kItemGrid) +
           LocalOf(root, std::string(kItemGrid) + "/" + std::to_string(slot));
}

}  // namespace

void GlodFlyMono::OnStart() {
    const Vec2 burst = EngineRandom::InsideUnitCircle();
    // The random vector is at most 1 long, so the first stop lies within 60 units of where Launch
    // put the icon.
    End1Pos = Owner().Position() + burst * kBurst;
    state = kFlyingOut;
}

bool GlodFlyMono::Glide(Vec2 to) {
    const Vec2 at = Owner().Position();
    // At speed 10 a frame of 0.02 s covers a fifth of the remaining way. The cap makes a frame
    // longer than 0.1 s land on the target instead of overshooting it.
    const float share = std::min(1.0f, Clock::Delta() * speed);
    const Vec2 next = at + (to - at) * share;
    Owner().SetPosition(next);
    // Each step covers only a share of what is left, so the target is approached and seldom hit;
    // being closer than 5 units counts as arrival.
    return glm::distance(next, to) < kArrived;
}

void GlodFlyMono::OnUpdate() {
    switch (state) {
        case kFlyingOut:
            if (Glide(End1Pos)) state = kWaiting;
            break;
        case kWaiting:
            stateTime -= Clock::Delta();
            if (stateTime < 0) state = kFlyingIn;
            break;
        case kFlyingIn:
            if (!Glide(End2pos)) break;
            // Set before the callback runs, so that a further update cannot report the same
            // arrival twice.
            state = kDone;
            if (FlyBack) {
                // The copy keeps the callable alive even if the callback replaces or clears
                // FlyBack on the icon it is handed.
                const auto back = FlyBack;
                back(*this);
            }
            Owner().Destroy();
            break;
        default:
            break;
    }
}

void BattleGoldFlyManager::Describe(Schema& schema) {
    schema.Add("golditem", &BattleGoldFlyManager::golditem)
        .Add("gutouItem", &BattleGoldFlyManager::gutouItem)
        .Add("xuepingitem", &BattleGoldFlyManager::xuepingitem)
        .Add("mopingitem", &BattleGoldFlyManager::mopingitem)
        .Add("fuhuoshiitem", &BattleGoldFlyManager::fuhuoshiitem)
        .Add("parent", &BattleGoldFlyManager::parent);
}

Ref<BattleGoldFlyManager>& BattleGoldFlyManager::Instance() {
    static Ref<BattleGoldFlyManager> instance;
    return instance;
}

void BattleGoldFlyManager::OnCreate() {
    Instance() = Ref<BattleGoldFlyManager>(*this);
}

void BattleGoldFlyManager::AddXueping(Vec2 pos, int num) {
    Launch(xuepingitem, pos, num, 0, &BattleGoldFlyManager::xuepingback);
}

void BattleGoldFlyManager::Addmoping(Vec2 pos, int num) {
    Launch(mopingitem, pos, num, 1, &BattleGoldFlyManager::mopingback);
}

void BattleGoldFlyManager::Addfuhuoshi(Vec2 pos, int num) {
    Launch(fuhuoshiitem, pos, num, 2, &BattleGoldFlyManager::fuhuoshiback);
}

// `slot` is the name of a child of the item grid. Each clone stands for one item, so `back` runs
// once per icon, and a `num` of zero or less launches nothing.
void BattleGoldFlyManager::Launch(const Ref<Node>& item, Vec2 pos, int num, int slot,
                                  void (BattleGoldFlyManager::*back)(GlodFlyMono&)) {
    // The icons fly to the battle HUD's grid; without the HUD there is nowhere to fly.
    if (!item || !parent || !Battlelogic::Instance().transform) return;
    const Ref<BattleGoldFlyManager> self(*this);
    for (int i = 0; i < num; ++i) {
        Node& icon = item->Clone(parent);
        icon.SetScale(1);
        icon.SetWorldPosition(pos);
        icon.Show();
        GlodFlyMono& fly = icon.Add<GlodFlyMono>();
        // Worked out once at launch: an icon under way does not follow a HUD that moves later.
        fly.End2pos = SlotTarget(slot);
        fly.num = 1;
        fly.FlyBack = [self, back](GlodFlyMono& arrived) {
            if (self) ((*self).*back)(arrived);
        };
    }
}

void UIShakeMono::Describe(Schema& schema) {
    schema.Add("shakex", &UIShakeMono::shakex)
        .Add("shakey", &UIShakeMono::shakey)
        .Add("maxtime", &UIShakeMono::maxtime);
}

void UIShakeMono::Shake(float time) {
    // Both start equal, so the strength starts at 1 and falls with the time left. A new call
    // during a shake restarts it, and a time of zero or less ends at the next update, before the
    // division.
    ShakeTime = maxtime = time;
    SetEnabled(true);
}

void UIShakeMono::OnUpdate() {
    ShakeTime -= Clock::Delta();
    if (ShakeTime <= 0) {
        // The node comes to rest at its parent's origin, so a node placed elsewhere loses its
        // offset.
        Owner().SetPosition(Vec2(0));
        SetEnabled(false);
        return;
    }
    const int a = BattleFuncion::GetRandom(-shakex, shakex);
    const int b = BattleFuncion::GetRandom(-shakey, shakey);
    // With half the time left, a random offset of 2 moves the node by 1.
    Owner().SetPosition(Vec2(ShakeTime * static_cast<float>(a) / maxtime, ShakeTime * static_cast<float>(b) / maxtime));
}

void SkillCDLabelMono::OnStart() {
    labelText = Owner().TryGet<LabelWidget>();
    if (!labelText) Log::Error("SkillCDLabelMono   labelText=null ");
}

void SkillCDLabelMono::OnUpdate() {
    if (!labelText) return;
    if (CDTime > 0) CDTime -= Clock::Delta();
    // 2.15 s left gives 3.05 and shows 3, while 0.05 s gives 0.95 and shows nothing.
    const int n = static_cast<int>(CDTime + kCountUp);
    labelText->SetText(n >= 1 ? std::to_string(n) : "");
}

void RegisterBattleComponents() {
    // GlodFlyMono needs no name here, because Launch adds it by type.
    RegisterComponent<BattleGoldFlyManager>("BattleGoldFlyManager");
    RegisterComponent<UIShakeMono>("UIShakeMono");
    RegisterComponent<SkillCDLabelMono>("SkillCDLabelMono");
}

}  // namespace foothill
