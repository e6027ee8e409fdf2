/*
 * Builds a hero's model in the town, dresses its hands, plays its sprite sheets and runs its state
 * machine. LoadAndInstance asks for the model and Instance builds the nodes when it arrives; until
 * then Update does nothing and Position answers the stored start position. ChangeState sets up a
 * state's sheet, timer or first aim, and StepState then advances that state each update. CIndex
 * ties the look together, as it picks both the sheet frame and the hand offsets. RouteTo fills
 * MoveList, from which NextMove takes one aim at a time.
 */
#include "units/hero.h"

#include <cmath>

#include "core/resource_manager.h"
#include "data/data_manager.h"
#include "data/player/game_data.h"
#include "data/player/hero_data.h"
#include "engine/base/fresh_start.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/scene/node_template.h"
#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"

namespace foothill {
namespace {

constexpr int kEmptyHandAction = 3;
constexpr int kHealthIconBase = 12000;
// Off-hand weapons of these two subtypes keep a positive horizontal scale in PlaceHand; the other
// subtypes get -1.
constexpr int kMirroredOffHandA = 5;
constexpr int kMirroredOffHandB = 9;
constexpr int kBareGripA = 3;
constexpr int kBareGripB = 8;

// An offset list shorter than the sheet leaves the hand where the base puts it.
int Step(const List<int>& offsets, int index) {
    return index >= 0 && index < SizeOf(offsets) ? offsets[static_cast<std::size_t>(index)] : 0;
}

// The times that all heroes share are readings of one engine's clock, which the next engine starts again from nought.
const bool kStartsAfresh = AtEveryFreshStart([] {
    Hero::materialTipTime = Hero::kFirstMaterialTipTime;
    Hero::fubenAddTime = 0;
});

}  // namespace

// Tile rows count downwards while map y falls below 0, so y is negated. Tile (2, 3) has its centre
// two and a half tiles to the right and three and a half tiles down.
Vec3 HeroTileCentre(Vec2 tile) {
    const int x = static_cast<int>(tile.x);
    const int y = static_cast<int>(tile.y);
    return {static_cast<float>(x * kTileSize + kTileSize / 2), static_cast<float>(-(y * kTileSize + kTileSize / 2)), 0};
}

// Binds the hero to its player data, adding an entry when there is none for this uid. Without a
// config row the hand type, sheet prefix and model name keep their defaults. No node is made here.
Hero::Hero(int id, int uid) : ID(id), UID(uid) {
    heroData = GameData::Instance().GetHeroData(uid);
    if (!heroData) {
        heroData = GameData::Instance().AddHero(id, uid);
        Log::Info("Hero init HeroData=null");
    }
    const auto config = DataManager::Instance().GetHeroData(id);
    if (!config) return;
    HandType = config->handtype;
    HeroRes = config->model;
    models = config->modelbase;
}

void Hero::LoadAndInstance() {
    // The hero must already be held by a shared_ptr, or this weak pointer is empty and the
    // callback does nothing. The callback holds no strong reference, so a pending load does not
    // keep the hero alive.
    const std::weak_ptr<Hero> weak = weak_from_this();
    ResourceManager::Instance().CreateResource(models, AssetLoadFinish::Fresh([weak](int, const std::any&) {
                                                   const auto self = weak.lock();
                                                   // By the time the model arrives the hero may be
                                                   // gone, out of town or already built. The RootTrans
                                                   // check keeps two pending loads from building two
                                                   // models.
                                                   if (self && self->InTown() && !self->RootTrans) self->Instance();
                                               }));
}

void Hero::Instance() {
    const auto model = ResourceManager::Instance().GetResource<NodeTemplate>(models);
    Node& root = Node::Create("hero" + std::to_string(UID), FarmLogic::Instance().GetUnitParent());
    root.SetPosition(Vec2(HeroTileCentre(PosTile)));
    root.SetScale(1);
    Node& copy = Require(model, "hero model " + models).Instantiate(root);
    copy.SetName("model");
    copy.SetPosition(Vec2(0));
    copy.SetScale(1);
    startPosition = Vec3(root.Position(), 0);
    RootTrans = root;
    ModelTrans = copy;
    HandLTrans = copy.Find("h_l");
    HandRTrans = copy.Find("h_r");
    modelSprite = copy.TryGet<Sprite>("model");
    // This row and both hand nodes must be in place before ReInitWeaponAni, which needs them to
    // put the hands on their offsets.
    ActionConfig = DataManager::Instance().GetWeaponActionConfig(heroData->AniBaseID);
    modelPanel = copy.TryGet<Panel>();
    // The depth grows by 1 for every 4 units down the map: y = -400 gives 100. Walk sets it again
    // as the hero moves.
    if (modelPanel) modelPanel->SetDepth(static_cast<int>(std::fabs(root.Position().y * 0.25F)));
    ReInitWeaponAni();
    FirstState();
    UpdateHeroState();
}

Vec3 Hero::Position() const {
    if (!RootTrans) return startPosition;
    return Vec3(RootTrans->Position(), 0);
}

void Hero::SetPosition(Vec3 position) {
    if (RootTrans) RootTrans->SetPosition(Vec2(position));
}

// The inverse of HeroTileCentre for x from 0 up and y from 0 down. Integer division cuts towards
// 0, so a point three and a half tiles down gives -3, and abs makes it row 3.
Vec2 Hero::GetTile() const {
    const Vec3 at = Position();
    const int x = static_cast<int>(at.x) / kTileSize;
    const int y = static_cast<int>(at.y) / kTileSize;
    return {static_cast<float>(x), static_cast<float>(std::abs(y))};
}

bool Hero::BCouldReach(int x, int y) const {
    return MapManager::Instance().BAniCouldReach(x, y);
}

bool Hero::Hidden() const {
    return AIState == EAIState_Build_wait || AIState == EAIState_hero_out;
}

void Hero::SetFace(EfaceType face) {
    // The model is mirrored rather than the root, and the hands turn with it because they are
    // nodes inside the model.
    if (ModelTrans) ModelTrans->SetScale(Vec2(face == EfaceType_left ? -1.0F : 1.0F, 1.0F));
}

void Hero::MoveTo(int x, int y) {
    // The aim is set first because this state takes no tile from MoveList. If the hero is already
    // in it, ChangeState returns at once and the walk simply turns to the new aim.
    aimPos = HeroTileCentre({static_cast<float>(x), static_cast<float>(y)});
    ChangeState(EAIState_JinglingRandomMove);
}

void Hero::SetRootShown(bool shown) {
    if (RootTrans) RootTrans->SetActive(shown);
}

// ---- Look ----

void Hero::ReInitWeaponAni() {
    WeaponLID = heroData->EquipIDS[gear_slot::kOffHand];
    WeaponRID = heroData->EquipIDS[gear_slot::kMainHand];
    if (HandLTrans) PlaceHand(*HandLTrans, WeaponLID, true);
    if (HandRTrans) PlaceHand(*HandRTrans, WeaponRID, false);
    CIndex = 0;
    UpdateHandAni();
}

void Hero::PlaceHand(Node& hand, int itemId, bool left) {
    DataManager& data = DataManager::Instance();
    Row<WeaponActionConfig>& action = left ? weaponLActionConfig : weaponRActionConfig;
    const Ref<Sprite> handSprite = hand.TryGet<Sprite>();
    const Ref<Node> held = hand.Find("w");
    const auto weapon = itemId > 0 ? data.GetWeaponConfig(itemId) : Row<WeaponConfig>();
    // An id of 0 or less and an id without a weapon row both count as an empty hand. The action
    // row is still filled, because UpdateHandAni moves neither hand unless both rows exist.
    if (!weapon) {
        action = data.GetWeaponActionConfig(kEmptyHandAction);
        if (handSprite) handSprite->SetSprite("Hands_" + std::to_string(HandType + 1));
        if (held) held->Hide();
        return;
    }
    action = data.GetWeaponActionConfig(weapon->subtype);
    if (held) {
        if (const auto sprite = held->TryGet<Sprite>()) {
            sprite->SetSprite(weapon->res);
            sprite->SetSize(sprite->NominalSize() * 2.0F);
        }
        held->SetPosition(left ? Vec2(weapon->offx, weapon->offy) : Vec2(weapon->offx2, weapon->offy2));
        held->Show();
        if (left) {
            const bool upright = weapon->subtype == kMirroredOffHandA || weapon->subtype == kMirroredOffHandB;
            held->SetScale(Vec2(upright ? 1.0F : -1.0F, held->Scale().y));
        }
    }
    if (!handSprite) return;
    if (weapon->subtype == kBareGripA || weapon->subtype == kBareGripB) {
        handSprite->SetSprite("xxx");
    } else {
        // With HandType 0 an empty hand shows Hands_1, a right hand with a weapon Hands_2 and a
        // left one Hands_3.
        handSprite->SetSprite("Hands_" + std::to_string(HandType + (left ? 3 : 2)));
    }
}

void Hero::UpdateHandAni() {
    // Hands are moved in these two states alone; in the others they keep their last place.
    if (AIState != EAIState_run && AIState != EAIState_idle) return;
    if (!ActionConfig || !weaponLActionConfig || !weaponRActionConfig) return;
    const bool running = AIState == EAIState_run;
    const List<int>& ox = running ? ActionConfig->run_offx : ActionConfig->idle_offx;
    const List<int>& oy = running ? ActionConfig->run_offy : ActionConfig->idle_offy;
    const int dx = Step(ox, CIndex);
    const int dy = Step(oy, CIndex);
    if (HandLTrans) {
        HandLTrans->SetPosition(Vec2(weaponLActionConfig->offx + dx, weaponLActionConfig->offy + dy));
    }
    if (HandRTrans) {
        // The right hand uses the same frame offset with x negated. With offx 10 in both rows and
        // dx 2, the left hand is at 12 and the right at -12.
        HandRTrans->SetPosition(Vec2(-weaponRActionConfig->offx - dx, weaponRActionConfig->offy + dy));
    }
}

void Hero::UpdateHeroState() {
    if (!ModelTrans) return;
    const Ref<Node> icon = ModelTrans->Find("state");
    if (!icon) return;
    if (heroData->HealthState == EHeroState_normal) {
        icon->Hide();
        return;
    }
    icon->Show();
    // The icon comes from the weapon table: a health state numbered 2 reads row 12002. If that row
    // is missing, the icon shows with the sprite it already had.
    const auto cure = DataManager::Instance().GetWeaponConfig(kHealthIconBase + ToInt(heroData->HealthState));
    if (const auto sprite = icon->TryGet<Sprite>(); sprite && cure) sprite->SetSprite(cure->res);
}

void Hero::ShowSheet(const std::string& prefix, int frames) {
    // Prefix and frame count are kept even without a model sprite, so Animate has them once the
    // sprite exists. Frames are named by the prefix plus 0 up to frames - 1.
    modelstr = prefix;
    MaxIndex = frames;
    if (!modelSprite) return;
    modelSprite->SetSprite(prefix + "0");
    modelSprite->SetSize(modelSprite->NominalSize() * 2.0F);
}

// At most one frame advances per update, however long the frame was.
void Hero::Animate() {
    currentTime += Clock::Delta();
    if (currentTime < FixTime) return;
    // The rest is carried over instead of being cleared: with a FixTime of 0.1, a time of 0.13
    // leaves 0.03 for the next frame.
    currentTime -= FixTime;
    CIndex += 1;
    if (CIndex >= MaxIndex) CIndex = 0;
    modelSprite->SetSprite(modelstr + std::to_string(CIndex));
    UpdateHandAni();
}

// ---- States ----

void Hero::ChangeState(EAIState state) {
    // Entering the current state again does nothing, so its timer, frame and aim are not
    // restarted.
    if (state == AIState) return;
    AIState = state;
    CIndex = 0;
    switch (state) {
        case EAIState_idle:
            ShowSheet(HeroRes + "-Idle-Sheet_", hero_tuning::kIdleFrames);
            stateTime = 0.5F;
            break;
        case EAIState_run:
        case EAIState_JinglingRandomMove:
            ShowSheet(HeroRes + "-Run-Sheet_", hero_tuning::kRunFrames);
            break;
        case EAIState_Moveto_Build:
        case EAIState_hero_movetogaoshiban:
        case EAIState_hero_movetooutmap:
        case EAIState_hero_movetorukou:
        case EAIState_Moveto_Build_outwait:
            ShowSheet(HeroRes + "-Run-Sheet_", hero_tuning::kRunFrames);
            // The first aim is taken from MoveList here, so the route has to be filled before the
            // state changes.
            NextMove();
            break;
        case EAIState_Build_wait:
            InHouse();
            break;
        case EAIState_hero_out:
            stateTime = hero_tuning::kOutCheck;
            // The root is hidden, not destroyed, so the hero keeps its position while it is away.
            SetRootShown(false);
            break;
        default:
            break;
    }
    UpdateHandAni();
}

void Hero::NextMove() {
    // With no tile left, aimPos stays as it was.
    if (MoveList.empty()) return;
    aimPos = HeroTileCentre(MoveList.front());
    MoveList.erase(MoveList.begin());
}

void Hero::RouteTo(Vec2 target, bool dropLast) {
    MoveList.clear();
    const auto route = MapManager::Instance().FindPath(GetTile(), target);
    if (!route) {
        // When no path is found the target becomes the only stop, and the hero walks straight to
        // it.
        MoveList.push_back(target);
        return;
    }
    // Dropping the last node ends the walk one tile early: a route of 5 keeps 4. A route of 1
    // leaves MoveList empty.
    const int take = SizeOf(*route) - (dropLast ? 1 : 0);
    for (int i = 0; i < take; ++i) {
        const auto& node = (*route)[static_cast<std::size_t>(i)];
        MoveList.emplace_back(static_cast<float>(node.nodeX), static_cast<float>(node.nodeY));
    }
}

// Answers whether the hero has arrived within `reach` of its aim.
bool Hero::Walk(float reach) {
    const Vec3 at = Position();
    // The step is speed times frame time: a moveSpeed of 100 over 0.02 seconds covers up to 2
    // units.
    const Vec2 next = MoveTowards(Vec2(at), Vec2(aimPos), Clock::Delta() * static_cast<float>(moveSpeed));
    if (ModelTrans) {
        // A purely vertical step matches neither test, so the hero keeps the way it faced.
        if (next.x > at.x) ModelTrans->SetScale(Vec2(1, 1));
        if (next.x < at.x) ModelTrans->SetScale(Vec2(-1, 1));
    }
    SetPosition(Vec3(next, 0));
    if (modelPanel) modelPanel->SetDepth(static_cast<int>(std::fabs(next.y * 0.25F)));
    // The distance is measured from the new place, so arrival is noticed in the same update as the
    // last step.
    return FarmLogic::BDistance(Vec3(next, 0), aimPos, reach);
}

void Hero::Update() {
    if (!modelSprite || released_) return;
    // Animating comes first, so a sheet that StepState starts keeps its frame 0 on show until the
    // next update.
    Animate();
    StepState();
}

void Hero::StepState() {
    switch (AIState) {
        case EAIState_idle:
            stateTime -= Clock::Delta();
            // The timer is not set again here, so a hero that stays idle after this thinks again
            // on every update.
            if (stateTime < 0) Think();
            break;
        case EAIState_JinglingRandomMove:
            if (Walk(hero_tuning::kNearStop)) Think();
            break;
        case EAIState_Moveto_Build:
            if (Walk(hero_tuning::kNearStop)) ArriveAtBuild();
            break;
        case EAIState_Build_wait:
            StepInside();
            break;
        case EAIState_hero_out:
            StepAway();
            break;
        case EAIState_hero_movetogaoshiban:
        case EAIState_hero_movetooutmap:
        case EAIState_hero_movetorukou:
        case EAIState_Moveto_Build_outwait:
            // These walks count as finished at kFarStop, the two above at kNearStop.
            if (Walk(hero_tuning::kFarStop)) ArriveFar();
            break;
        default:
            break;
    }
}

}  // namespace foothill
