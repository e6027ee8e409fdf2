/*
 * Builds the wild map's objects when their models arrive and carries them through hits, death and
 * release. LoadAndInstance leads to Instance, which calls BaseInstance first because that provides
 * the RootTrans used after it. Hits go through MapItemBase, and the OnDie overrides of trees,
 * rocks and bushes free the tile, drop loot at the object's position and then release it, at once
 * or after a timer. A felled tree also leaves a stump that removes itself. WaterEdgeMono stands
 * apart as a scene component with its own timer.
 */
#include "world/objects/gatherables.h"

#include "core/battle_funcion.h"
#include "core/resource_manager.h"
#include "data/data_manager.h"
#include "data/player/game_data.h"
#include "engine/platform/clock.h"
#include "engine/scene/node_template.h"
#include "ui/framework/ui_motion_effects.h"
#include "ui/framework/ui_timing.h"
#include "widgets/frame_animation_widget.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"
#include "world/world_components.h"

namespace foothill {

namespace {

constexpr int kWood = 1;
constexpr int kStoneItem = 4;
constexpr int kFlint = 6;
constexpr int kCrystal = 11;
constexpr int kBerry = 5;
constexpr int kGoldenAxe = 23;
constexpr int kMoneyBag = 24;
// More than the 3 HP a tree starts with, so one golden stroke is enough to fell it.
constexpr int kAxeStroke = 10;
// With this many strokes or more in stock, trees no longer drop a golden axe.
constexpr int kMostAxeStrokes = 20;
// The gap between the two distances keeps a tuft from flickering: at 40 px a still tuft stays
// still and a swaying one goes on swaying.
constexpr float kSwayNear = 30;
constexpr float kSwayFar = 45;

void ShowChild(const MapItemBase& item, std::string_view child, bool shown) {
    if (!item.RootTrans) return;
    if (const auto node = item.RootTrans->Find(child)) node->SetActive(shown);
}

// Frees the tile it stood on, so that walkers may pass again.
void FreeTile(const MapItemBase& item) {
    MapManager::Instance().UpdateTileState(static_cast<int>(item.PosTile.y), static_cast<int>(item.PosTile.x), true);
}

void Drop(const MapItemBase& item, int itemId, int count) {
    FarmLogic::Instance().CreateLootItem(itemId, count, item.Position(), item.AttackPos, false);
}

// The objects stay until the timer runs out, which holds the last reference to them.
void ReleaseAfter(const std::shared_ptr<MapItemBase>& item, float seconds) {
    RunOnceAfter(seconds, [item] { item->ReleaseResource(); });
}

// RequestModel takes a MapItemBase method pointer, so the derived one is cast. That holds only
// while `item` really is a Kind, which deducing both parameters from the same type ensures.
template <class Kind>
void Request(Kind& item, void (Kind::*arrived)()) {
    item.RequestModel(static_cast<void (MapItemBase::*)()>(arrived));
}

}  // namespace

void Tree::LoadAndInstance() {
    Request(*this, &Tree::Instance);
}

void Tree::Instance() {
    BaseInstance();
    HP = 3;
    RootTrans->SetName("tree_" + std::to_string(ID));
    ShowChild(*this, "effect", false);
    BoneEffect();
}

// A golden stroke is used up before normal damage is considered, and it goes straight to DecHp.
// The attacker's position is therefore stored first, as Drop needs it on both routes.
void Tree::Attacked(Vec3 attacker) {
    AttackPos = attacker;
    GameData& game = GameData::Instance();
    if (game.Axe_gold_num > 0) {
        game.Axe_gold_num -= 1;
        DecHp(kAxeStroke);
    } else {
        MapItemBase::Attacked(attacker);
    }
    if (!RootTrans) return;
    if (const auto top = RootTrans->Find("model/top")) {
        if (const auto tween = top->TryGet<TweenRotation>()) {
            // Rewinding before playing lets each quick hit restart the swing instead of leaving it
            // where it was.
            tween->ResetToBeginning();
            tween->Play(true);
        }
    }
    if (const auto effect = RootTrans->Find("effect")) {
        effect->Show();
        if (const auto frames = effect->TryGet<FrameAnimationWidget>()) {
            frames->ResetToBeginning();
            frames->Play();
        }
    }
}

// Only the "model" child is hidden. The root stays for one more second, so the hit effect that
// Attacked starts afterwards can still be seen.
void Tree::OnDie() {
    const auto self = shared_from_this();
    MapItemBase::OnDie();
    FreeTile(*this);
    ShowChild(*this, "model", false);
    const auto stump = std::make_shared<Wooden>(1, 10);
    stump->PosTile = PosTile;
    stump->LoadAndInstance();
    Drop(*this, kWood, 3);
    // The stock is checked first, so no random number is drawn once it is full.
    if (GameData::Instance().Axe_gold_num < kMostAxeStrokes && BattleFuncion::GetRandomPCT() <= 3) {
        Drop(*this, kGoldenAxe, 1);
    }
    ReleaseAfter(self, 1);
}

void Wooden::LoadAndInstance() {
    // The pending model request is the stump's only owner until it is built.
    const auto self = std::static_pointer_cast<Wooden>(shared_from_this());
    ResourceManager::Instance().CreateResource(modelstr, AssetLoadFinish::Fresh([self](int, const std::any&) {
                                                   // The captured pointer is strong, so the stump
                                                   // certainly exists here; only its removal in the
                                                   // meantime has to be checked.
                                                   if (!self->BRemove) self->Instance();
                                               }));
}

void Wooden::Instance() {
    BaseInstance();
    RootTrans->SetName("wooden_" + std::to_string(ID));
    // From here on the timer owns the stump and removes it after five seconds.
    ReleaseAfter(shared_from_this(), 5);
}

// An id outside 1 to 3 becomes 1 before it is stored, so model and loot agree: id 7 gets
// "stone_modelpkg" and drops two stones.
Stone::Stone(int id, int uid) : MapItemBase(id < 1 || id > 3 ? 1 : id, uid, EMapItem_stone) {
    modelstr = ID == 3 ? "stone_jingshi_modelpkg" : ID == 2 ? "stone2_modelpkg" : "stone_modelpkg";
}

void Stone::LoadAndInstance() {
    Request(*this, &Stone::Instance);
}

void Stone::Instance() {
    BaseInstance();
    HP = 3;
    RootTrans->SetName("stone_" + std::to_string(ID));
    BoneEffect();
}

void Stone::Attacked(Vec3 attacker) {
    AttackPos = attacker;
    MapItemBase::Attacked(attacker);
    // A fatal hit runs OnDie, which releases the rock at once, so the model may be gone by now.
    if (!RootTrans) return;
    if (const auto model = RootTrans->Find("model")) model->GetOrAdd<RandomShake>().SetShake(3, 0.5F);
}

void Stone::OnDie() {
    const auto self = shared_from_this();
    MapItemBase::OnDie();
    FreeTile(*this);
    switch (ID) {
        case 2:
            Drop(*this, kStoneItem, 1);
            Drop(*this, kFlint, 1);
            break;
        case 3:
            Drop(*this, kCrystal, 1);
            break;
        default:
            Drop(*this, kStoneItem, 2);
            break;
    }
    // Released last, because Drop still reads the rock's position.
    ReleaseResource();
}

void Jiangguo::LoadAndInstance() {
    Request(*this, &Jiangguo::Instance);
}

void Jiangguo::Instance() {
    BaseInstance();
    State = 0;
    HP = 2;
    RootTrans->SetName("jiangguo_" + std::to_string(UID));
    ShowState();
    BoneEffect();
}

// State is part of the sprite name: 0 gives "jiangguo0" for the unripe bush and 1 gives
// "jiangguo1" for the ripe one.
void Jiangguo::ShowState() const {
    if (!RootTrans) return;
    if (const auto sprite = RootTrans->TryGet<Sprite>("model")) sprite->SetSprite("jiangguo" + std::to_string(State));
}

// Time counts only while the bush is unripe. Once ripe it stays so until it is picked, and HP is
// filled up again at that moment.
void Jiangguo::Update() {
    if (State != 0) return;
    currentTime += Clock::Delta();
    if (currentTime < static_cast<float>(statetime)) return;
    currentTime -= static_cast<float>(statetime);
    State = 1;
    HP = 2;
    ShowState();
}

void Jiangguo::OnDie() {
    const auto self = shared_from_this();
    MapItemBase::OnDie();
    if (RootTrans) {
        if (const auto sprite = RootTrans->TryGet<Sprite>("model")) sprite->SetSprite("jiangguo0");
        // The fade takes 1 second and the release below waits 1.5, so the bush is invisible before
        // its objects go.
        if (const auto model = RootTrans->Find("model")) BeginTween<TweenAlpha>(*model, 1, 0.0F);
    }
    FreeTile(*this);
    Drop(*this, kBerry, 5);
    if (BattleFuncion::GetRandomPCT() <= 2) Drop(*this, kMoneyBag, 1);
    ReleaseAfter(self, 1.5F);
}

void Mubei::LoadAndInstance() {
    Request(*this, &Mubei::Instance);
}

void Mubei::Instance() {
    BaseInstance();
    RootTrans->SetName("mubei_" + std::to_string(ID));
    // Weak, so a gravestone that is gone before its base arrives is not kept alive; the base is
    // then not built. Placed under the stone's own node at its origin, the base moves with it.
    const std::weak_ptr<MapItemBase> self = weak_from_this();
    ResourceManager::Instance().CreateResource(
        "mubeib_modelpkg", AssetLoadFinish::Fresh([self](int, const std::any&) {
            const auto item = self.lock();
            if (!item || !item->RootTrans) return;
            const auto base = ResourceManager::Instance().GetResource<NodeTemplate>("mubeib_modelpkg");
            if (!base) return;
            Node& made = base->Instantiate(*item->RootTrans);
            made.SetPosition(Vec2(0));
            made.SetScale(1.0F);
        }));
}

void Mubei::OnDie() {
    MapItemBase::OnDie();
    ReleaseResource();
}

Zhuangshi::Zhuangshi(int id, int uid)
    : MapItemBase(id, uid, EMapItem_zhuangshi), npcConfig(DataManager::Instance().GetNpcConfig(id)) {
    if (npcConfig) modelstr = npcConfig->model;
}

void Zhuangshi::LoadAndInstance() {
    Request(*this, &Zhuangshi::Instance);
}

void Zhuangshi::Instance() {
    BaseInstance();
    RootTrans->SetName("zhuangshi_" + std::to_string(ID));
}

// The type decides how the decoration is layered. Type 4 sorts by tile row, so row 3 gives (3 + 1)
// * 16 - 8 = 56; type 3 sorts by its exact position; the rest lie flat at depth 2. Without a
// config the type is 0, which is flat.
void Zhuangshi::SetZ() {
    if (!modelTrans) return;
    const auto panel = modelTrans->TryGet<Panel>();
    const int type = npcConfig ? npcConfig->type : 0;
    if (type == 4) {
        if (panel) panel->SetDepth(static_cast<int>(PosTile.y + 1) * 16 - 8);
    } else if (type == 3) {
        if (panel) panel->SetDepth(MapDepth(Position().y));
    } else {
        if (panel) panel->SetDepth(2);
        // Does not depend on the panel: type 6 blocks its tile even when the model has none.
        if (type == 6)
            MapManager::Instance().UpdateTileState(static_cast<int>(PosTile.y), static_cast<int>(PosTile.x), false);
    }
}

void Zhuangshi::OnDie() {
    FarmLogic::Instance().RemoveOther(*this);
    ReleaseResource();
}

void Grass::LoadAndInstance() {
    Request(*this, &Grass::Instance);
}

void Grass::Instance() {
    BaseInstance();
    RootTrans->SetName("grass_" + std::to_string(ID));
    m_state = 0;
}

void Grass::EffectCheck(Vec3 position) {
    if (!RootTrans) return;
    const auto frames = RootTrans->TryGet<FrameAnimationWidget>();
    if (m_state == 0 && FarmLogic::BDistance(Position(), position, kSwayNear)) {
        m_state = 1;
        if (frames) {
            frames->loop = true;
            frames->ResetToBeginning();
            frames->Play();
        }
    } else if (m_state == 1 && !FarmLogic::BDistance(Position(), position, kSwayFar)) {
        m_state = 0;
        // Only looping is switched off, so the running sway plays to its end instead of freezing
        // halfway.
        if (frames) frames->loop = false;
    }
}

// Only the settings are listed; ctime is running state, which OnCreate fills from ct.
void WaterEdgeMono::Describe(Schema& schema) {
    schema.Add("s1", &WaterEdgeMono::s1).Add("s2", &WaterEdgeMono::s2).Add("ct", &WaterEdgeMono::ct);
}

void WaterEdgeMono::OnCreate() {
    sp = Owner().TryGet<Sprite>();
    ctime = ct;
}

void WaterEdgeMono::OnUpdate() {
    ctime -= Clock::Delta();
    if (ctime > 0) return;
    // Adding instead of resetting carries the overshoot along: with ct 0.5 and ctime at -0.02, the
    // next swap comes after 0.48 seconds, so the rhythm does not drift.
    ctime += ct;
    if (!sp) return;
    // A sprite that shows neither picture goes to s1 first.
    sp->SetSprite(sp->SpriteName() == s1 ? s2 : s1);
}

void RegisterWorldComponents() {
    RegisterComponent<WaterEdgeMono>("WaterEdgeMono");
}

}  // namespace foothill
