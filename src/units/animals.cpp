/*
 * Drives the town's animals: each wanders between tiles, animates, counts down to its produce and
 * gives it up when hit or picked up. Update runs the produce timer, then the picture, then the
 * current state; a finished walk or rest ends in Think, which chooses what comes next. The slime
 * overrides ChangeState, SetFace and Update for its hop and its frame blocks, but shares the
 * timer, the movement and the choice of steps. SetLoop and Collect switch LootState and the
 * walking speed together. Nothing moves or ripens in EAIState_zhuaqi, as Update returns at once.
 */
#include "units/animals.h"

#include <cmath>

#include "core/battle_funcion.h"
#include "core/resource_manager.h"
#include "data/data_manager.h"
#include "data/player/farm_data.h"
#include "engine/base/log.h"
#include "engine/draw/atlas.h"
#include "engine/platform/clock.h"
#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"
#include "ui/framework/panel_manager.h"
#include "units/player.h"
#include "units/unit_base.h"
#include "units/units_map.h"
#include "units/wander_step.h"
#include "world/town/town_port.h"

namespace foothill {
namespace {

constexpr int kWoolFirst = 281;
constexpr int kWoolLast = 283;
constexpr float kCrowdedSlowdown = 1.5F;
constexpr float kFeedSpeedup = 0.8F;
constexpr int kFeedReach = 49;  // squared tiles
constexpr int kCrowdTown = 5;
constexpr int kCrowdNeighbours = 7;
constexpr float kCrowdDistance = 80;
constexpr float kOstrichRest = 6;
constexpr int kOstrichPct = 30;
constexpr int kAimScatter = 15;
constexpr Vec2 kKeepSize{0, 0};
constexpr Vec2 kDelPictureAt{38, 28};
constexpr Vec2 kSlimeDelPictureAt{38, 42};
constexpr char kSlimePicture[] = "shilaimu1_0";

bool IsFeedBuilding(int id) {
    return id == 4 || id == 5;
}

UnitsMap& Town() {
    return UnitsMap::Current();
}

// The HUD's grab button shows what the player holds, at twice its size.
void ShowOnGrabButton(const std::string& sprite) {
    const auto button = Scene::Find(std::string(PanelManager::kUIParentPath) + "/MainUI/Right/btn/zhua/sp");
    const auto picture = button ? button->TryGet<Sprite>() : Ref<Sprite>();
    if (!picture) return;
    picture->SetSprite(sprite);
    picture->SetSize(picture->NominalSize() * 2.0F);
}

}  // namespace

Animals::Animals(int id, int uid)
    : MapItemBase(id, uid, EMapItem_Animals), config(DataManager::Instance().GetCropsConfig(id)) {
    modelstr = config->model;
    idlestr = config->resfix + "_idle_";
    movestr = config->resfix + "_run_";
    // The wool animal has no fixed produce; 0 tells SetLoop to draw one when it is ready.
    LootID = id == kWoolAnimalId ? 0 : At(config->loot_id, 0);
    maxspeed = moveSpeed = config->movespeed;
    lootCD = currentLootCD = static_cast<float>(config->alltime);
    Resfix = config->resfix;
    Hight = config->height;
    BSetZ = false;
}

void Animals::LoadAndInstance() {
    // Instance is virtual, so this pointer also reaches the slime's own version.
    RequestModel(static_cast<void (MapItemBase::*)()>(&Animals::Instance));
}

// The art faces left, so the model is mirrored to face right.
void Animals::Instance() {
    const auto asset = ResourceManager::Instance().GetResource<NodeTemplate>(modelstr);
    Node& root = Node::Create("ani_" + std::to_string(ID), Town().GetUnitParent());
    root.SetPosition(Vec2(TileCentre(PosTile)));
    Node& model = Require(asset, "animal model " + modelstr).Instantiate(root);
    model.Show();
    model.SetPosition(Vec2(0));
    model.SetScale(Vec2(-1, 1));
    RootTrans = root;
    modelTrans = model;
    modelPanel = model.TryGet<Panel>("Panel");
    modelSp = model.TryGet<Sprite>("Panel/model");
    lootTrans = model.Find("Panel/loot");
    SetDepth(static_cast<int>(std::fabs(Position().y * 0.25F)));
    ChangeState(EAIState_idle);
    // Hidden before the loaded produce is applied; the other way round, the loot picture that
    // SetLoop shows would vanish again.
    if (lootTrans) lootTrans->Hide();
    if (bLoop) {
        SetLoop(true);
        bLoop = false;
    }
}

void Animals::SetDelSp() {
    TownPort& port = GetTownPort();
    port.SetDelSprite2(false, "", kKeepSize);
    const std::string sprite = idlestr + "0";
    const AtlasSprite* found = Atlas::FindSprite(sprite);
    port.SetDelSprite(sprite, found ? found->size * 2.0F : kKeepSize, kDelPictureAt);
}

void Animals::SetLoop(bool b) {
    LootState = b ? 1 : 0;
    // Waiting produce halves the speed in whole numbers, so 75 would become 37.
    moveSpeed = b ? maxspeed / 2 : maxspeed;
    if (!b) currentLootCD = lootCD;
    if (lootTrans) lootTrans->SetActive(b);
    if (!b || ID != kWoolAnimalId) return;
    // Drawn only when empty, so a second call keeps the item already on show; Collect empties it
    // again.
    if (LootID == 0) LootID = BattleFuncion::GetRandom(kWoolFirst, kWoolLast);
    const auto item = DataManager::Instance().GetItemConfig(LootID);
    if (lootTrans && item) lootTrans->Get<Sprite>().SetSprite(item->icon);
}

// The idle and walking sheets start on their first picture but keep the frame count going, so a shorter sheet wraps
// at its next step; the ostrich's special idles start over.
void Animals::ChangeState(EAIState state) {
    spMaxIndex = 4;
    currentState = state;
    switch (state) {
        case EAIState_idle:
            ShowSheet(idlestr, false);
            idletime = static_cast<float>(BattleFuncion::GetRandom(1, 2));
            // A request for idle can thus end in EAIState_tuoniaosp1, which callers that test
            // currentState afterwards, as Think does, must allow for. The chance is drawn last,
            // only for an ostrich on screen whose last special idle is over 6 seconds old.
            if (ID == kOstrichId && Clock::Time() - lastSp1Time > kOstrichRest && BInScreen &&
                BattleFuncion::GetRandomPCT() < kOstrichPct) {
                lastSp1Time = Clock::Time();
                currentState = EAIState_tuoniaosp1;
                ShowSheet("Ostrich_idle2_", true);
                idletime = static_cast<float>(BattleFuncion::GetRandom(3, 4));
                spMaxIndex = 5;
            }
            break;
        case EAIState_Move:
            ShowSheet(movestr, false);
            if (ID == kOstrichId) spMaxIndex = 8;
            break;
        case EAIState_zhuaqi:
            if (modelSp) modelSp->SetSprite(idlestr + "0");
            break;
        case EAIState_tuoniaosp2:
            // The count must start over: the first special idle holds at 4, the last of its 5
            // pictures, and StepState would take that as the end of this sheet.
            ShowSheet("Ostrich_idle3_", true);
            spMaxIndex = 5;
            // StepAnimation runs only on screen, and this state ends on its last picture, so with
            // the flag off it would never finish.
            BInScreen = true;
            break;
        default:
            break;
    }
}

void Animals::ShowSheet(const std::string& prefix, bool restart) {
    anispnamestr = prefix;
    if (restart) currnetSpIndex = 0;
    if (modelSp) modelSp->SetSprite(prefix + "0");
}

void Animals::ShowFrame() {
    if (modelSp) modelSp->SetSprite(anispnamestr + std::to_string(currnetSpIndex));
}

void Animals::SetDepth(int depth) {
    if (modelPanel) modelPanel->SetDepth(depth);
}

void Animals::SetFace(EfaceType face) {
    facetype = face;
    if (modelTrans) modelTrans->SetScale(Vec2(face == EfaceType_left ? 1.0F : -1.0F, 1.0F));
}

void Animals::Update() {
    if (!RootTrans || currentState == EAIState_zhuaqi) return;
    StepProduce();
    if (BInScreen) StepAnimation();
    StepState();
}

// The produce timer runs on or off screen.
void Animals::StepProduce() {
    if (LootState == 0) {
        currentLootCD -= Clock::Delta();
        if (currentLootCD < 0) SetLoop(true);
    }
    if (LootState != 0 && BInScreen && lootTrans) lootTrans->SetScale(Town().PulseScale());
}

void Animals::StepAnimation() {
    spTime += Clock::Delta();
    if (spTime < kFrameTime) return;
    // The remainder is kept, so 0.25 seconds carries 0.05 over. A call moves one picture at most,
    // and a longer stall is made up over the next updates.
    spTime -= kFrameTime;
    if (++currnetSpIndex >= spMaxIndex) {
        // The first special idle holds its last picture until idletime runs out; the other sheets
        // wrap.
        currnetSpIndex = currentState == EAIState_tuoniaosp1 ? spMaxIndex - 1 : 0;
    }
    ShowFrame();
}

void Animals::StepState() {
    switch (currentState) {
        case EAIState_idle:
            idletime -= Clock::Delta();
            if (idletime < 0) Think();
            break;
        case EAIState_Move:
            WalkToAim();
            break;
        case EAIState_tuoniaosp1:
            BInScreen = true;
            idletime -= Clock::Delta();
            if (idletime < 0) ChangeState(EAIState_tuoniaosp2);
            break;
        case EAIState_tuoniaosp2:
            BInScreen = true;
            if (currnetSpIndex + 1 == spMaxIndex) Think();
            break;
        default:
            break;
    }
}

bool Animals::StepToAim() {
    const Vec2 next = MoveTowards(Vec2(Position()), Vec2(aimPos), Clock::Delta() * static_cast<float>(moveSpeed));
    SetPosition({next.x, next.y, 0});
    // Depth rises by 1 for every 4 pixels away from y 0: a y of -224 gives 56.
    SetDepth(static_cast<int>(std::fabs(next.y * 0.25F)));
    return glm::distance(next, Vec2(aimPos)) <= kArrival;
}

void Animals::WalkToAim() {
    const float before = Position().x;
    const bool arrived = StepToAim();
    if (Position().x > before) SetFace(EfaceType_right);
    if (Position().x < before) SetFace(EfaceType_left);
    if (arrived) Think();
}

// Off screen an animal only stands and looks again later; one boxed in on a closed tile steps out up or down.
void Animals::Think() {
    BInScreen = Town().BInScreen(Position());
    if (!BInScreen) {
        ChangeState(EAIState_idle);
        return;
    }
    RandomRun();
    // RandomRun has either set off or begun a special idle; only a plain idle goes on to look for
    // a way out.
    if (currentState != EAIState_idle) return;
    const int x = static_cast<int>(PosTile.x);
    const int y = static_cast<int>(PosTile.y);
    if (Town().BAniCouldReach(x, y)) return;
    // Looks up to three tiles down the screen first, as tile y grows downwards, then up, and takes
    // the nearest open one on that side. Only the map is asked, so the player's tile is not ruled
    // out as it is in BCouldReach. With nothing open the animal stays idle.
    for (const auto& [step, mark] : {std::pair{1, "1111"}, std::pair{-1, "2222"}}) {
        for (int reach = 1; reach <= 3; ++reach) {
            if (!Town().BAniCouldReach(x, y + step * reach)) continue;
            Log::Info(mark);
            MoveTo(x, y + step * reach);
            return;
        }
    }
}

void Animals::RandomRun() {
    ReSetTile();
    // GetMapInfo takes the row first, unlike BAniCouldReach. An animal on a 0 tile goes to the
    // home position, and its tile is taken again so that the step is drawn from there.
    if (Town().GetMapInfo(static_cast<int>(PosTile.y), static_cast<int>(PosTile.x)) == 0) {
        SetPosition(Town().GetHomePos());
        ReSetTile();
    }
    const WanderStep step = DrawWanderStep(PosTile, lastdes);
    if (BCouldReach(step.x, step.y)) {
        MoveTo(step.x, step.y);
        lastdes = step.direction;
        return;
    }
    lastdes = 0;
    ChangeState(EAIState_idle);
}

// The invisible avatar's tile is kept clear too.
bool Animals::BCouldReach(int x, int y) {
    if (!Town().BAniCouldReach(x, y)) return false;
    const auto player = Town().GetPlayer();
    return !player || player->GetTile() != Vec2(static_cast<float>(x), static_cast<float>(y));
}

void Animals::MoveTo(int x, int y) {
    const int dx = BattleFuncion::GetRandom(-kAimScatter, kAimScatter);
    const int dy = BattleFuncion::GetRandom(-kAimScatter, kAimScatter);
    // The scatter keeps the aim inside the tile, 17 to 47 pixels into its 64. Tile (2, 3) has its
    // centre at (160, -224), as map y is negative downwards.
    aimPos = {static_cast<float>(x * 64 + 32 + dx), static_cast<float>(-(y * 64 + 32) + dy), 0};
    ChangeState(EAIState_Move);
}

// Counts more than seven neighbours, although it starts to look at a town of six animals.
bool Animals::bYongji() {
    const std::vector<Vec3> animals = Town().AnimalPositions();
    if (static_cast<int>(animals.size()) <= kCrowdTown) return false;
    int near = -1;  // this animal is among them
    const Vec3 at = Position();
    for (const Vec3& other : animals) {
        // The animal's own position takes near from -1 to 0, so the ninth position in range, its
        // eighth neighbour, is the first to give true.
        if (glm::distance(Vec2(other), Vec2(at)) <= kCrowdDistance && ++near > kCrowdNeighbours) return true;
    }
    return false;
}

void Animals::Attacked(Vec3 pos) {
    AttackPos = pos;
    if (LootState != 1) return;
    Collect();
}

void Animals::Collect() {
    moveSpeed = maxspeed;
    LootState = 0;
    BYongji = bYongji();
    currentLootCD = BYongji ? lootCD * kCrowdedSlowdown : lootCD;
    for (const BuildingSpot& building : Town().Buildings()) {
        const Vec2 gap = building.tile - PosTile;
        // A gap of 7 tiles straight gives 49 and counts; 5 by 5 gives 50 and does not.
        if (!IsFeedBuilding(building.id) || gap.x * gap.x + gap.y * gap.y > kFeedReach) continue;
        // With a lootCD of 100, crowding makes 150 and a feed building then 120; any fraction is
        // dropped. The break lets one building count, however many are near.
        currentLootCD = static_cast<float>(static_cast<int>(currentLootCD * kFeedSpeedup));
        break;
    }
    Town().CreateLootItem(LootID, 1, Position(), AttackPos, false);
    if (FarmData::Instance().BDoubleLoot(ID) && BattleFuncion::GetRandomPCT() < 50) {
        Town().CreateLootItem(LootID, 1, Position(), AttackPos, false);
    }
    // Cleared only after the loot is made, which still needs the id; the next SetLoop then draws a
    // new one.
    if (ID == kWoolAnimalId) LootID = 0;
    FarmData::Instance().AddExp(1);
    if (lootTrans) lootTrans->Hide();
}

void Animals::ChangeZhuaqi() {
    ChangeState(EAIState_zhuaqi);
    // Waiting produce is collected at pick-up, with the player's position as the attack position,
    // or the animal's own when there is no player.
    if (LootState == 1) {
        const auto player = Town().GetPlayer();
        Attacked(player ? player->Position() : Position());
    }
}

void Animals::Fangxia() {
    const auto player = Town().GetPlayer();
    if (!player) return;
    Vec2 tile = player->GetTile();
    const float beside = player->faceType == EfaceType_right ? tile.x + 1 : tile.x - 1;
    // The tile on the side the player faces is used if it is open, and otherwise his own. Any
    // facing but right counts as left.
    if (Town().BAniCouldReach(static_cast<int>(beside), static_cast<int>(tile.y))) tile.x = beside;
    SetPosition(TileCentre(tile));
    ChangeState(EAIState_idle);
    // Starts the timer over from the full lootCD, replacing whatever Collect set at pick-up, and
    // restores full speed.
    SetLoop(false);
    SetDepth(MapDepth(Position().y));
}

void Animals::SetZhuaqiSp() {
    ShowOnGrabButton(idlestr + "0");
}

void Animals::ChangePosReset() {
    // Going idle drops the old aim, so a living animal that was moved does not set off towards it.
    if (HP > 0) ChangeState(EAIState_idle);
}

void Animals::OnDie() {
    ReleaseResource();
    Town().RemoveAnimals(*this);
}

Animals_shilaimu::Animals_shilaimu(int id, int uid) : Animals(id, uid) {
    modelstr = "shilaimu_modelpkg";
    Hight = 43;
    // A uid of 99 gives 99 % 5 = 4, so its pictures run from shilaimu4_0 to shilaimu4_11.
    anispnamestr = "shilaimu" + std::to_string(uid % 5) + "_";
}

// The slime's model is its own root, mirrored as the other animals are.
void Animals_shilaimu::Instance() {
    const auto asset = ResourceManager::Instance().GetResource<NodeTemplate>(modelstr);
    Node& model = Require(asset, "slime model").Instantiate(Town().GetUnitParent());
    model.Show();
    model.SetName("ani_" + std::to_string(ID));
    model.SetPosition(Vec2(TileCentre(PosTile)));
    model.SetScale(Vec2(-1, 1));
    RootTrans = modelTrans = model;
    modelPanel = model.TryGet<Panel>("Panel");
    animation = model.TryGet<Sprite>("Panel/model/sp");
    lootTrans = model.Find("Panel/loot");
    if (lootTrans) lootTrans->Hide();
    tpani = model.TryGet<TweenPosition>("Panel/model");
    if (bLoop) {
        SetLoop(true);
        bLoop = false;
    }
    SetFace(EfaceType_down);
    ChangeState(EAIState_idle);
}

void Animals_shilaimu::ChangeState(EAIState state) {
    currentState = state;
    if (state == EAIState_idle || state == EAIState_zhuaqi) {
        idletime = 1;
        if (tpani) {
            tpani->SetEnabled(false);
            // The tween belongs to an inner node, not the root, so zeroing it puts a slime stopped
            // in mid-hop back on its map position.
            tpani->Owner().SetPosition(Vec2(0));
        }
    } else if (state == EAIState_Move && tpani) {
        tpani->ResetToBeginning();
        tpani->PlayForward();
    }
}

// Frames 0 to 3 face down, 4 to 7 sideways (painted facing left), 8 to 11 up.
void Animals_shilaimu::SetFace(EfaceType face) {
    // HopTo asks for a facing on almost every update; without this exit the block would start over
    // each time and not get past its first picture.
    if (face == facetype) return;
    facetype = face;
    const bool side = face == EfaceType_right || face == EfaceType_left;
    const int first = side ? kBlockFrames : face == EfaceType_up ? 2 * kBlockFrames : 0;
    if (modelTrans) modelTrans->SetScale(Vec2(face == EfaceType_right ? -1.0F : 1.0F, 1.0F));
    currnetSpIndex = first;
    // Facing up gives 8 and 12, so StepHop goes back to 12 - 4 = 8 after picture 11.
    spMaxIndex = first + kBlockFrames;
    spTime = 0;
    if (animation) animation->SetSprite(anispnamestr + std::to_string(currnetSpIndex));
}

void Animals_shilaimu::SetDelSp() {
    TownPort& port = GetTownPort();
    port.SetDelSprite2(false, "", kKeepSize);
    port.SetDelSprite(kSlimePicture, kKeepSize, kSlimeDelPictureAt);
}

void Animals_shilaimu::SetZhuaqiSp() {
    ShowOnGrabButton(kSlimePicture);
}

void Animals_shilaimu::StepHop() {
    spTime += Clock::Delta();
    if (spTime < kFrameTime) return;
    spTime -= kFrameTime;
    if (++currnetSpIndex >= spMaxIndex) currnetSpIndex = spMaxIndex - kBlockFrames;
    if (animation) animation->SetSprite(anispnamestr + std::to_string(currnetSpIndex));
}

// Sideways when it moves more than a pixel across, else down or up.
void Animals_shilaimu::HopTo() {
    const Vec3 before = Position();
    const bool arrived = StepToAim();
    const Vec3 after = Position();
    if (after.x - before.x > 1) {
        SetFace(EfaceType_right);
    } else if (before.x - after.x > 1) {
        SetFace(EfaceType_left);
    } else if (after.y < before.y) {
        SetFace(EfaceType_down);
    } else if (after.y > before.y) {
        SetFace(EfaceType_up);
    }
    if (arrived) Think();
}

void Animals_shilaimu::Update() {
    if (!RootTrans || currentState == EAIState_zhuaqi) return;
    // Animals::Update is not used here: its StepAnimation draws on modelSp, which this class
    // leaves unset, while StepHop draws on animation and wraps within the block of the current
    // facing.
    StepProduce();
    if (BInScreen) StepHop();
    if (currentState == EAIState_Move) {
        HopTo();
    } else if (currentState == EAIState_idle) {
        idletime -= Clock::Delta();
        if (idletime < 0) Think();
    }
}

}  // namespace foothill
