/*
 * Runs a town elf frame by frame: its drawing, its walk along a route and the job it has chosen.
 * Update advances the sprite strip, then the current state; when the idle wait runs out, Think
 * picks a target, sets the route or aim and calls ChangeState. Arrival leads to a crop, a loot
 * item, a chest or a mine entrance, and from there back to idle or Think. The idletime counter
 * serves the idle wait, the mine stay and the unloading pace, so its meaning depends on
 * currentState. DoingLootIDList, DoingLootNum and the icons under Panel/Grid describe one load,
 * which ForgetCarried clears together.
 */
#include "units/jingling.h"

#include <cmath>

#include "core/battle_funcion.h"
#include "core/resource_manager.h"
#include "data/data_manager.h"
#include "data/player/farm_data.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"
#include "ui/framework/panel_manager.h"
#include "units/player.h"
#include "units/units_map.h"
#include "world/objects/build_item.h"
#include "world/objects/crops.h"
#include "world/objects/loot_item.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"

namespace foothill {
namespace {

constexpr char kIdle[] = "spr_idle_strip9_";
constexpr char kRun[] = "spr_run_strip8_";
constexpr char kCarry[] = "spr_carryw_strip8_";
constexpr char kDoing[] = "spr_doing_strip8_";
constexpr char kWatering[] = "spr_watering_strip5_";
constexpr char kDig[] = "spr_dig_strip13_";
constexpr int kStripFrames = 8;
constexpr int kWateringFrames = 5;
constexpr int kDigFrames = 12;
constexpr float kIdleWait = 0.5F;
constexpr float kFirstWait = 1;
constexpr float kMineStay = 5;
constexpr float kMineLeaveGap = 1;
constexpr float kUnloadStep = 0.1F;
constexpr int kNormalSpeed = 100;
constexpr int kFastSpeed = 200;
constexpr float kBelowCentre = 8;
constexpr int kIronMine = 211;
constexpr int kMinedItems = 3;
constexpr int kMineExp = 2;
constexpr char kGrabButton[] = "/MainUI/Right/btn/zhua/sp";
constexpr Vec2 kGrabSize{192, 128};
constexpr Vec2 kGrabAt{38, 22};

// What one roll at a mine entrance gives: coal, the entrance's own ore, or stone.
int MinedItem(int entrance, int roll) {
    // The tests run from low to high, so each bound closes its band: at entrance 211 a roll of 14
    // gives 51, 15 to 79 give 52, and 80 gives 54.
    if (entrance == kIronMine) return roll < 15 ? 51 : roll <= 79 ? 52 : 54;
    // The first band is narrower here: a roll of 9 gives 51, but 10 already gives 53.
    return roll < 10 ? 51 : roll <= 79 ? 53 : 54;
}

}  // namespace

CarriedIcon CarriedIconSize(int itemId, Vec2 nominal) {
    switch (itemId) {
        case 116:
        case 117:
        case 119:
        case 125:
            return {nominal * 2.0F, static_cast<int>(2 * nominal.y)};
        case 114:
        case 115: {
            const Vec2 size{std::trunc(nominal.x * 1.5F), std::trunc(nominal.y * 1.5F)};
            return {size, static_cast<int>(1.5F * nominal.y)};
        }
        case 1002:
            // This size ignores the nominal one, and a step of 60 under a height of 64 lets
            // neighbours in the stack overlap by 4.
            return {{64, 64}, 60};
        default:
            return {nominal * 3.0F, static_cast<int>(3 * nominal.y)};
    }
}

Jingling::Jingling(int id, int uid) : MapItemBase(id, uid, EMapItem_jingling) {
    modelstr = "jingling_modelpkg";
    Hight = 50;
}

void Jingling::LoadAndInstance() {
    // The cast turns a pointer to a Jingling method into one on the base class, which is valid
    // because the object it is called on is a Jingling. Instance is virtual, so an override in a
    // derived class is the one that runs.
    RequestModel(static_cast<void (MapItemBase::*)()>(&Jingling::Instance));
}

std::shared_ptr<foothill::Jingling> Jingling::Self() {
    // shared_from_this needs a shared_ptr that already owns the elf, so this cannot be called from
    // the constructor.
    return std::static_pointer_cast<foothill::Jingling>(shared_from_this());
}

Node& Jingling::MakeModel(const std::string& name) {
    const auto asset = ResourceManager::Instance().GetResource<NodeTemplate>(modelstr);
    Node& made = Require(asset, "model " + modelstr).Instantiate(FarmLogic::Instance().GetUnitParent());
    made.Show();
    const Vec3 centre = TileCentre(PosTile);
    made.SetPosition({centre.x, centre.y - kBelowCentre});
    made.SetScale(1.0F);
    made.SetName(name);
    // Both handles name the same node: hiding RootTrans in the mine and mirroring modelTrans in
    // SetFace act on one model.
    RootTrans = made;
    modelTrans = made;
    modelPanel = made.TryGet<Panel>("Panel");
    // The depth is read from the node's position, so this has to follow SetPosition, and
    // modelPanel must be set or SetDepth does nothing.
    SetDepth(MapDepth(made.Position().y));
    return made;
}

// Items restored from the town file are stacked again once the model exists.
void Jingling::Instance() {
    Node& made = MakeModel("jingling_" + std::to_string(ID));
    animationSp = made.TryGet<Sprite>("Panel/model");
    ChangeState(EAIState_idle);
    ClearLootItem();
    // Has to come after ChangeState, which has just set the shorter idle wait of 0.5 seconds.
    idletime = kFirstWait;
    // AddLootItem only draws an icon and leaves the list alone, so looping over the list here is
    // sound; the count is then taken from the list.
    for (const int id : DoingLootIDList) AddLootItem(id);
    DoingLootNum = SizeOf(DoingLootIDList);
}

void Jingling::ClearLootItem() {
    if (!modelTrans) return;
    if (const auto item = modelTrans->Find("Panel/item")) item->Hide();
    if (const auto grid = modelTrans->Find("Panel/Grid")) grid->DestroyChildren();
    // Without this the next load would start at the height where the old stack ended.
    lootY = 0;
}

// Clones the hidden Panel/item node into the grid at height lootY, then raises lootY for the next
// icon. With steps of 45, three items stand at 0, 45 and 90. Callers keep DoingLootIDList and
// DoingLootNum in step themselves.
void Jingling::AddLootItem(int id) {
    const auto item = modelTrans ? modelTrans->Find("Panel/item") : Ref<Node>();
    const auto grid = modelTrans ? modelTrans->Find("Panel/Grid") : Ref<Node>();
    if (!item || !grid) return;
    Node& icon = item->Clone(grid);
    icon.SetPosition({0, static_cast<float>(lootY)});
    icon.SetScale(1.0F);
    icon.Show();
    auto& sprite = icon.Get<Sprite>();
    const auto config = DataManager::Instance().GetItemConfig(id);
    sprite.SetSprite(config ? config->icon : std::string());
    const CarriedIcon shown = CarriedIconSize(id, sprite.NominalSize());
    sprite.SetSize(shown.size);
    lootY += shown.step;
}

// Frames are named by prefix and index, so kRun with 8 frames goes from spr_run_strip8_0 to
// spr_run_strip8_7. The frame count also sets the length of a work cycle: at 0.15 seconds a frame,
// 8 frames take 1.2 seconds and 5 take 0.75.
void Jingling::SetAnimation(const std::string& prefix, int frames) {
    anispnamestr = prefix;
    currnetSpIndex = 0;
    spMaxIndex = frames;
    if (animationSp) animationSp->SetSprite(prefix + "0");
}

// Enters a state and sets up what it needs. For the route states MoveList must be filled
// beforehand, since NextMove takes its first tile here; with an empty list the elf heads for the
// aimPos already set. Entering idle overwrites idletime, so a caller that wants another wait sets
// it afterwards.
void Jingling::ChangeState(EAIState state) {
    spTime = 0;
    currentState = state;
    switch (state) {
        case EAIState_idle:
            SetAnimation(kIdle, kStripFrames);
            idletime = kIdleWait;
            break;
        case EAIState_Move:
        case EAIState_MoveKd:
            SetAnimation(DoingLootNum > 0 ? kCarry : kRun, kStripFrames);
            NextMove();
            break;
        case EAIState_MoveBox:
            SetAnimation(kCarry, kStripFrames);
            NextMove();
            break;
        case EAIState_zhuaqi:
            if (animationSp) animationSp->SetSprite(std::string(kIdle) + "0");
            break;
        case EAIState_JinglingDoing:
            // ChooseWork may call ChangeState again to go idle. The nested call wins, because
            // currentState was stored before the switch.
            ChooseWork();
            break;
        case EAIState_JinglingRandomMove:
            SetAnimation(kRun, kStripFrames);
            break;
        case EAIState_MoveKd_wait:
            idletime = kMineStay;
            if (RootTrans) RootTrans->Hide();
            break;
        default:
            break;
    }
}

void Jingling::ReleaseCrop() {
    // The claim is dropped only if this elf holds it; otherwise a crop that another elf has since
    // claimed would look free. DoingItem must still be set here, so callers clear it afterwards.
    if (DoingItem && DoingItem->Jingling.lock().get() == this) DoingItem->Jingling.reset();
}

// The work animation follows what the crop needs; a crop that needs nothing more is let go.
void Jingling::ChooseWork() {
    if (!DoingItem || DoingItem->BRemove) {
        DoingItem = nullptr;
        ChangeState(EAIState_idle);
        return;
    }
    const float gap = Position().x - DoingItem->Position().x;
    if (gap > 0) SetFace(EfaceType_left);
    if (gap < 0) SetFace(EfaceType_right);
    // Something other than a crop keeps the animation already running, and the end of that strip
    // still calls ActionEndBack.
    if (!std::dynamic_pointer_cast<Crops>(DoingItem)) return;
    const int state = DoingItem->State;
    // The beebox is tested before the crop states, so while it has work to do it gets this
    // animation whatever its State says.
    if (DoingItem->eMapItem == EMapItem_beebox && DoingItem->BDoing()) {
        SetAnimation(kDoing, kStripFrames);
    } else if (state == kCropThirsty) {
        SetAnimation(kWatering, kWateringFrames);
    } else if (state == kCropRipe) {
        if (DoingItem->eMapItem == EMapItem_mushroom) {
            SetAnimation(kDoing, kStripFrames);
        } else {
            SetAnimation(kDig, kDigFrames);
        }
    } else if (state == kCropEmpty) {
        SetAnimation(kDig, kDigFrames);
    } else {
        ReleaseCrop();
        DoingItem = nullptr;
        ChangeState(EAIState_idle);
    }
}

void Jingling::SetDepth(int depth) {
    if (modelPanel) modelPanel->SetDepth(depth);
}

void Jingling::SetFace(EfaceType face) {
    facetype = face;
    if (modelTrans) modelTrans->SetScale(Vec2(face == EfaceType_left ? -1.0F : 1.0F, 1.0F));
}

void Jingling::Update() {
    // A held elf is frozen completely: no timers, frames or steps run until Fangxia puts it back
    // to idle.
    if (!RootTrans || currentState == EAIState_zhuaqi) return;
    if (FastTime > 0) {
        moveSpeed = kFastSpeed;
        FastTime -= Clock::Delta();
    } else {
        moveSpeed = kNormalSpeed;
    }
    StepAnimation();
    StepState();
}

// The frame index advances off screen too, so that work cycles end on time; only the drawing waits.
void Jingling::StepAnimation() {
    spTime += Clock::Delta();
    // Hurrying counts the time twice, so an 8-frame work cycle takes 0.6 seconds instead of 1.2,
    // in line with the doubled walking speed.
    if (FastTime > 0) spTime += Clock::Delta();
    if (spTime < kFrameTime) return;
    // The remainder is kept rather than reset to zero, so the frame rate does not drift with the
    // length of a tick. At most one frame is advanced per call.
    spTime -= kFrameTime;
    if (++currnetSpIndex >= spMaxIndex) {
        currnetSpIndex = 0;
        // This can change the state and with it the strip. The index is already back at 0 and the
        // drawing below uses the new prefix.
        if (currentState == EAIState_JinglingDoing) ActionEndBack();
    }
    if (animationSp && FarmLogic::Instance().BInScreen(Position())) {
        animationSp->SetSprite(anispnamestr + std::to_string(currnetSpIndex));
    }
}

void Jingling::StepState() {
    switch (currentState) {
        case EAIState_idle:
            idletime -= Clock::Delta();
            if (idletime < 0) Think();
            break;
        case EAIState_Move:
        case EAIState_MoveBox:
        case EAIState_MoveKd:
            WalkToAim();
            break;
        case EAIState_JinglingRandomMove:
            if (StepToAim(static_cast<float>(moveSpeed))) ChangeState(EAIState_idle);
            break;
        case EAIState_MoveBox_addItemeff:
            Unload();
            break;
        case EAIState_MoveKd_wait:
            WaitInMine();
            break;
        default:
            break;
    }
}

// Moves straight toward aimPos and cannot overshoot it. A purely vertical step keeps the old
// facing, and the depth is renewed because it depends on y. Arrival means being within 5 units,
// not exactly on the spot.
bool Jingling::StepToAim(float speed) {
    const Vec2 from = Vec2(Position());
    const Vec2 next = MoveTowards(from, Vec2(aimPos), Clock::Delta() * speed);
    SetPosition({next.x, next.y, 0});
    if (next.x > from.x) SetFace(EfaceType_right);
    if (next.x < from.x) SetFace(EfaceType_left);
    SetDepth(MapDepth(next.y));
    return FarmLogic::BDistance({next.x, next.y, 0}, aimPos, kArrival);
}

void Jingling::WalkToAim() {
    if (!StepToAim(static_cast<float>(moveSpeed))) return;
    if (!MoveList.empty()) {
        NextMove();
        return;
    }
    Arrive();
}

void Jingling::Arrive() {
    switch (currentState) {
        case EAIState_MoveBox:
            Deliver();
            break;
        case EAIState_MoveKd:
            ChangeState(EAIState_MoveKd_wait);
            break;
        default:
            PickUpOrWork();
            break;
    }
}

// On the last tile beside a crop the elf stops at the tile's side edge, the side it comes from.
void Jingling::NextMove() {
    if (MoveList.empty()) return;
    const AStarPoint tile = MoveList.front();
    float across = kTileSize / 2.0F;
    // For tile 3 the aim is normally 3.5 tiles across; on the last tile it is 4 when the elf
    // stands to the right of the crop and 3 otherwise. Rows run downward, so row 2 has its centre
    // at -2.5 tiles.
    if (MoveList.size() == 1 && DoingItem) across = Position().x > DoingItem->Position().x ? kTileSize : 0.0F;
    aimPos = {static_cast<float>(tile.nodeX * kTileSize) + across,
              -kTileSize / 2.0F - static_cast<float>(tile.nodeY * kTileSize), 0};
    MoveList.erase(MoveList.begin());
}

void Jingling::PickUpOrWork() {
    if (!DoingLootItem) {
        ChangeState(EAIState_JinglingDoing);
        return;
    }
    const auto loot = DoingLootItem;
    // The loot may have stopped being available during the walk. Then nothing is added, and Think
    // below simply looks for a new target.
    if (loot->BDoing()) {
        AddLootItem(loot->ID);
        DoingLootIDList.push_back(loot->ID);
        DoingLootNum += 1;
        loot->State = static_cast<int>(LootState::kCarried);
        FarmLogic::Instance().JinglingCarreyLoot(*loot);
    }
    DoingLootItem = nullptr;
    Think();
}

void Jingling::ActionEndBack() {
    if (!DoingItem) {
        ChangeState(EAIState_idle);
        return;
    }
    // This copy keeps the item alive through the call to Attacked and the checks after it.
    const auto item = DoingItem;
    if (const auto crop = std::dynamic_pointer_cast<Crops>(item)) {
        const auto farm = crop->BuildParent.lock();
        // Remembered so that ChooseCrop tries the same farm first; 0 means no preference.
        lastFarmID = farm ? farm->UID : 0;
        crop->Attacked(Position());
    } else {
        lastFarmID = 0;
    }
    if (item->BDoing()) {
        // The crop still needs something, so a new cycle starts and ChooseWork picks the animation
        // for its present state.
        ChangeState(EAIState_JinglingDoing);
        return;
    }
    ReleaseCrop();
    DoingItem = nullptr;
    ChangeState(EAIState_idle);
}

void Jingling::ForgetCarried() {
    DoingLootIDList.clear();
    ClearLootItem();
    DoingLootNum = 0;
    DoingLootItem = nullptr;
    DoingAimBox = nullptr;
}

void Jingling::DropCarried() {
    for (const int id : DoingLootIDList) FarmLogic::Instance().CreateLootItem(id, 1, Position(), Vec3(0), false);
    ForgetCarried();
}

// Two or more items are unloaded one by one; a single one goes in at once.
void Jingling::Deliver() {
    if (!DoingAimBox) {
        DropCarried();
        ChangeState(EAIState_idle);
        return;
    }
    if (DoingAimBox->BRemove) {
        // The load is kept: after the idle wait Think sees DoingLootNum above 0 and looks for more
        // loot or another chest.
        DoingAimBox = nullptr;
        ChangeState(EAIState_idle);
        return;
    }
    if (DoingLootNum > 1) {
        // With the timer at 0 the first item goes in on the next tick that has passed time, and
        // the others follow 0.1 seconds apart.
        idletime = 0;
        ChangeState(EAIState_MoveBox_addItemeff);
        return;
    }
    for (const int id : DoingLootIDList) {
        DoingAimBox->AddItem(id);
        DoingAimBox->UpdateBoxNum();
    }
    ForgetCarried();
    ChangeState(EAIState_idle);
}

void Jingling::Unload() {
    idletime -= Clock::Delta();
    if (idletime >= 0) return;
    idletime += kUnloadStep;
    if (!DoingAimBox || DoingAimBox->BRemove) {
        DoingAimBox = nullptr;
        ChangeState(EAIState_idle);
        return;
    }
    if (!DoingLootIDList.empty()) {
        DoingAimBox->AddItem(DoingLootIDList.back());
        DoingAimBox->UpdateBoxNum();
        DoingLootIDList.pop_back();
        const auto grid = modelTrans ? modelTrans->Find("Panel/Grid") : Ref<Node>();
        // After the pop the list size is the index of the icon that belonged to the removed item:
        // of three items the last goes first, and child 2 is destroyed.
        const int index = SizeOf(DoingLootIDList);
        if (grid && index < grid->ChildCount()) grid->ChildAt(index).Destroy();
    }
    if (DoingLootIDList.empty()) {
        ForgetCarried();
        ChangeState(EAIState_idle);
    }
}

// At most one elf leaves an entrance each second; each comes out with three mined items.
void Jingling::WaitInMine() {
    idletime -= Clock::Delta();
    if (idletime >= 0) return;
    const float now = Clock::Time();
    // TempTime belongs to the entrance, so it spaces out the elves that use it. One that comes too
    // early waits another second and tries again; without an entrance there is no such wait.
    if (kdItemex && now - kdItemex->TempTime < kMineLeaveGap) {
        idletime += kMineLeaveGap;
    } else if (kdItemex) {
        kdItemex->TempTime = now;
    }
    if (idletime < 0) LeaveMine();
}

void Jingling::LeaveMine() {
    if (RootTrans) RootTrans->Show();
    const int entrance = kdItemex ? kdItemex->ID : kIronMine;
    for (int i = 0; i < kMinedItems; ++i) {
        const int item = MinedItem(entrance, BattleFuncion::GetRandomPCT());
        AddLootItem(item);
        DoingLootIDList.push_back(item);
    }
    // A count above 0 is what makes the next Think deal with the load instead of looking for a
    // crop.
    DoingLootNum = kMinedItems;
    ChangeState(EAIState_idle);
    idletime = kIdleWait;
    FarmData::Instance().AddExp(kMineExp);
}

bool Jingling::BCouldReach(int x, int y) {
    return MapManager::Instance().BAniCouldReach(x, y);
}

void Jingling::MoveTo(int x, int y) {
    // The walk is a straight line to the tile's centre without a route, and it ends in idle.
    aimPos = TileCentre({static_cast<float>(x), static_cast<float>(y)});
    ChangeState(EAIState_JinglingRandomMove);
}

void Jingling::SetZhuaqiSp() {
    const auto button = Scene::Find(std::string(PanelManager::kUIParentPath) + kGrabButton);
    const auto sprite = button ? button->TryGet<Sprite>() : Ref<Sprite>();
    if (!sprite) return;
    sprite->SetSprite("jingling");
    sprite->SetSize(kGrabSize);
    // The sprite was found through the button, so the button is known to exist here.
    button->SetPosition(kGrabAt);
}

void Jingling::ChangeZhuaqi() {
    ChangeState(EAIState_zhuaqi);
    // What the elf carried is put down as loot at its position, one item per entry, so being
    // picked up loses nothing.
    DropCarried();
    lastFarmID = 0;
    DoingItem = nullptr;
}

// Sets the elf down beside the player on the side the player faces: at tile 7 facing right it
// lands on 8. If that tile is blocked, it takes the player's own tile. Without a player it stays
// held.
void Jingling::Fangxia() {
    const auto player = UnitsMap::Current().GetPlayer();
    if (!player) return;
    Vec2 tile = player->GetTile();
    const float beside = player->faceType == EfaceType_right ? tile.x + 1 : tile.x - 1;
    if (MapManager::Instance().BCouldReach(static_cast<int>(beside), static_cast<int>(tile.y))) tile.x = beside;
    const Vec3 centre = TileCentre(tile);
    SetPosition({centre.x, centre.y - kBelowCentre, 0});
    ChangeState(EAIState_idle);
}

}  // namespace foothill
