/*
 * Runs the exploration map: it holds the objects on it, picks where the avatar goes while
 * exploring by itself, and leads into battle or back to town. GuajiThink measures paths to
 * monsters, boxes and loot and leaves the chosen one in MoveList. battleState gates both that and
 * the action on releasing the stick, so changing it comes first when leaving the map. The Add
 * methods fill the lists that the searches read, and Clear releases them and rebuilds the unit
 * layer.
 */
#include "battle/battle_map_logic.h"

#include <algorithm>

#include "battle/battle_map_manager.h"
#include "battle/battle_map_objects.h"
#include "core/asset_manager.h"
#include "core/audio_tools.h"
#include "core/global_variable.h"
#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "data/player/pet_data.h"
#include "engine/base/fresh_start.h"
#include "engine/platform/clock.h"
#include "engine/scene/scene.h"
#include "screens/battle/battle_main_ui.h"
#include "screens/town/main_ui.h"
#include "screens/town/top_menu_ui.h"
#include "ui/framework/change_day_effect_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/ui_timing.h"
#include "units/game_camera.h"
#include "units/pet.h"
#include "units/player.h"
#include "widgets/label_widget.h"
#include "widgets/panel.h"
#include "widgets/tween.h"
#include "world/objects/build_item.h"
#include "world/objects/loot_item.h"
#include "world/objects/map_item_show.h"
#include "world/objects/npc.h"
#include "world/town/farm_logic.h"

namespace foothill {

namespace {

constexpr char kUnitLayer[] = "MapRoot/map/unit";
constexpr char kMapLayer[] = "MapRoot/map";
constexpr int kUnitLayerDepth = -5;
constexpr int kUnloadPasses = 4;
constexpr int kLabelPlain = 6;
constexpr int kLabelTwoDots = 18;
constexpr float kBattleSoundVolume = 0.4f;
constexpr float kLootSoundVolume = 0.5f;
constexpr int kPetGap = 7;
constexpr int kFastPetGap = 6;
constexpr float kPetLift = 10;

Ref<Node> FindInScene(const char* path) {
    return Scene::Find(path);
}

template <class List>
void ReleaseAll(List& list) {
    // ReleaseResource must leave this list alone, since the loop is still walking it.
    for (const auto& item : list) item->ReleaseResource();
    list.clear();
}

// Action spots and ore are acted on by the town's avatar, whichever map is shown.
void TownAvatarDoAction(MapItemBase& item) {
    if (const auto avatar = FarmLogic::Instance().myPlayer) avatar->DoAction(item);
}

}  // namespace

// Whether exploring goes on by itself is chosen in a run, and a run may end on the exploration map with its objects,
// the avatar and its path; the next starts with none of them and the player choosing.
BattleMapLogic::BattleMapLogic() {
    // The hook captures this object, so the object has to live as long as the hook can run.
    AtEveryFreshStart([this] {
        GuajiTag = 0;
        battleState = EBattleMapState::EBattleMapState_null;
        UnitParent = nullptr;
        guajiLabel = nullptr;
        mapItemList.clear();
        ExItemList.clear();
        BoxList.clear();
        PetList.clear();
        MonsterList.clear();
        BuildList.clear();
        mapMineList.clear();
        LootItemList.clear();
        MoveList.clear();
        heroPostList.clear();
        BattleMonster = nullptr;
        myPlayer = nullptr;
    });
}

Ref<Node> BattleMapLogic::GetUnitParent() {
    // Looked up once and kept until Clear replaces the layer. A failed search leaves the handle
    // empty, so the next call tries again.
    if (!UnitParent) UnitParent = FindInScene(kUnitLayer);
    return UnitParent;
}

void BattleMapLogic::SetGuajiTag(int t) {
    GuajiTag = t;
    const Ref<TweenRotation> spin = BattleMainUI::Instance().AutoSpin();
    if (t <= 0) {
        if (guajiLabel) guajiLabel->Owner().Hide();
        if (spin) spin->SetEnabled(false);
        // Without this the path chosen by the last GuajiThink would stay in MoveList after
        // automatic exploring is switched off.
        MoveList.clear();
        return;
    }
    if (guajiLabel) guajiLabel->Owner().Show();
    // Restarts the label's dots from the plain text.
    index = 0;
    if (spin) {
        spin->ResetToBeginning();
        spin->PlayForward();
    }
}

void BattleMapLogic::UpdateGuajiLabel() {
    if (!guajiLabel) return;
    // Steps 0 to 5 of the cycle show the plain text, 6 to 17 two dots, and 18 onwards three.
    const int k = index % kLabelCycle;
    std::string text = Language::GetLanguage(kAutoExploreText);
    if (k >= kLabelTwoDots) {
        text += "...";
    } else if (k >= kLabelPlain) {
        text += "..";
    }
    guajiLabel->SetText(text);
}

int BattleMapLogic::PathLength(Vec2 from, Vec2 to) const {
    const auto path = BattleMapManager::Instance().FindPath(from, to);
    // Unreachable is given as a length, so that Better can reject it with a plain comparison.
    if (!path) return kNoPath;
    return static_cast<int>(path->size());
}

// A box blocks its own cell, so the cell is opened for the search only, whatever the search finds.
int BattleMapLogic::BoxPathLength(Vec2 from, const Box& box) const {
    BattleMapManager& ground = BattleMapManager::Instance();
    ground.UpdateTileState(box.TilePos, true);
    const int length = PathLength(from, Vec2(box.TilePos.x, box.TilePos.y));
    ground.UpdateTileState(box.TilePos, false);
    return length;
}

// The first candidate with a path is taken; a later one only when strictly shorter, and a short one ends the scan.
bool BattleMapLogic::Better(Choice& best, int length, Vec2 tile) {
    if (length >= kNoPath) return false;
    if (!best.found) {
        // Returns false even when this first path is short, so a first candidate never ends the
        // scan. The box stays null here and is filled in by NearestBox.
        best = {tile, length, true, nullptr};
        return false;
    }
    if (length >= best.length) return false;
    best.tile = tile;
    best.length = length;
    return length < kShortEnough;
}

BattleMapLogic::Choice BattleMapLogic::NearestMonster(Vec2 from) const {
    Choice best;
    for (const auto& monster : MonsterList) {
        const Vec2 tile = monster->GetTile();
        if (Better(best, PathLength(from, tile), tile)) break;
    }
    return best;
}

BattleMapLogic::Choice BattleMapLogic::NearestBox(Vec2 from) const {
    Choice best;
    for (const auto& box : BoxList) {
        if (box->BOpen) continue;
        const bool first = !best.found;
        const int before = best.length;
        const bool stop = Better(best, BoxPathLength(from, *box), Vec2(box->TilePos.x, box->TilePos.y));
        // Better returns only whether to stop, so acceptance is read from its effect: the first
        // find sets `found`, a later one lowers the length. From 12, a box at 9 is stored and one
        // at 15 is not.
        if (first ? best.found : best.length < before) best.box = box;
        // Checked after the box is stored, because the box that ends the scan is itself the best
        // one.
        if (stop) break;
    }
    return best;
}

BattleMapLogic::Choice BattleMapLogic::NearestLoot(Vec2 from) const {
    Choice best;
    for (const auto& loot : LootItemList) {
        if (loot->State != 1) continue;
        const Vec2 tile = loot->GetTile();
        if (Better(best, PathLength(from, tile), tile)) break;
    }
    return best;
}

void BattleMapLogic::TakePath(Vec2 from, Vec2 to) {
    // Cleared before the search, so a failed search leaves the list empty, which GuajiThink reads
    // as having nowhere to go.
    MoveList.clear();
    const auto path = BattleMapManager::Instance().FindPath(from, to);
    if (!path) return;
    for (const AStarPoint& point : *path) MoveList.emplace_back(point.nodeX, point.nodeY);
}

// Ties go to loot before boxes, and to either before monsters.
void BattleMapLogic::GuajiThink() {
    if (battleState != EBattleMapState::EBattleMapState_normal || GuajiTag == 0 || !myPlayer) return;
    const Vec2 from = myPlayer->GetTile();
    // The tag is read by digits: an odd number looks for monsters, and a tens digit of 1 for boxes
    // and loot. So 1 means monsters only, 10 boxes and loot, and 11 all three.
    const bool monsters = GuajiTag % 2 == 1;
    const bool boxes = GuajiTag / 10 % 10 == 1;
    const Choice monster = monsters ? NearestMonster(from) : Choice{};
    const Choice box = boxes ? NearestBox(from) : Choice{};
    const Choice loot = boxes ? NearestLoot(from) : Choice{};
    MoveList.clear();
    bool chosen = true;
    // Lengths of choices that were not found are compared too, so their default must exceed that
    // of a real path. With monster 5, box 5 and loot 7, the monster fails 5 < 5 and the box wins
    // with 5 < 7.
    if (monster.found && monster.length < loot.length && monster.length < box.length) {
        TakePath(from, monster.tile);
    } else if (box.found && box.length < loot.length) {
        BattleMapManager& ground = BattleMapManager::Instance();
        // The path ends on the box's own cell, so the cell must be open for this second search as
        // it was for the measuring, and is blocked again straight after.
        ground.UpdateTileState(box.box->TilePos, true);
        TakePath(from, box.tile);
        ground.UpdateTileState(box.box->TilePos, false);
    } else if (loot.found) {
        TakePath(from, loot.tile);
    } else {
        chosen = false;
    }
    // With no target, or a path without steps, the avatar heads for the first next-map spot that
    // yields a path.
    if (!chosen || MoveList.empty()) {
        for (const auto& spot : ExItemList) {
            if (spot->ID != kNextMapSpot) continue;
            TakePath(from, spot->GetTile());
            if (!MoveList.empty()) break;
        }
    }
    // With nowhere to go, the avatar's state is left as it is.
    if (MoveList.empty()) return;
    if (myPlayer->CurrentState != EAIState_walk) myPlayer->ChangeState(EAIState_walk);
}

void BattleMapLogic::ChangeState(EBattleMapState state) {
    battleState = state;
    // Other states are only stored; going into battle alone has the steps below.
    if (state != EBattleMapState::EBattleMapState_gotoBattle) return;
    if (myPlayer && myPlayer->CurrentState != EAIState_idle) myPlayer->ChangeState(EAIState_idle);
    BattleMainUI& hud = BattleMainUI::Instance();
    hud.Hide();
    hud.ShowGotoBattleEff();
    stateTime = 0;
    if (GameCamera::Instance) GameCamera::Instance->ShowRadialBlur();
    AudioTools::PlaySound("kx_start_battle_soundpkg", kBattleSoundVolume, 1, false);
    // A path left here would still be waiting in MoveList once the map is back to normal.
    MoveList.clear();
}

void BattleMapLogic::BackFarm() {
    ChangeDayEffectUI::Instance().Open(kHomeFade);
    // Set at once, so GuajiThink and JoyEnd do nothing during the delay, while the objects stay in
    // place until ReturnHome clears them.
    battleState = EBattleMapState::EBattleMapState_null;
    PanelManager::Instance().ClosePanel(EUILogicType::TopMenuUI);
    RunOnceAfter(kHomeDelay, [this] { ReturnHome(); });
}

void BattleMapLogic::ReturnHome() {
    Clear();
    // Set before the town screens open, so that they open with the farm already the current logic
    // type.
    GameData::LogicType = EGameLogicType::farm;
    PanelManager::Instance().ClosePanel(EUILogicType::BattleMainUI);
    MainUI::Open();
    TopMenuUI::Open();
}

void BattleMapLogic::Clear() {
    UnitParent = nullptr;
    ReleaseAll(LootItemList);
    ReleaseAll(mapItemList);
    ReleaseAll(BuildList);
    ReleaseAll(ExItemList);
    ReleaseAll(mapMineList);
    // Only the avatar's resources go; myPlayer itself stays set.
    if (myPlayer) myPlayer->ReleaseResource();
    BattleMonster = nullptr;
    ReleaseAll(MonsterList);
    ReleaseAll(BoxList);
    ReleaseAll(PetList);
    // Comes after the releases above, when the objects have already been told to give up what they
    // hold.
    for (int i = 0; i < kUnloadPasses; ++i) AssetManager::Instance().UpdateNullRefAsset();
    // Destroying the layer also removes whatever nodes are still under it.
    if (const Ref<Node> layer = FindInScene(kUnitLayer)) layer->Destroy();
    if (const Ref<Node> map = FindInScene(kMapLayer)) {
        // The name and parent must match kUnitLayer, or GetUnitParent will not find the new layer.
        Node& layer = Node::Create("unit", map);
        layer.SetScale(1);
        layer.Add<Panel>().SetDepth(kUnitLayerDepth);
    }
    // Emptied a second time, because a GetUnitParent call during the releases would have cached
    // the layer just destroyed.
    UnitParent = nullptr;
}

void BattleMapLogic::AddMapItem(int id, Pos pos) {
    const auto item = std::make_shared<MapItemShow>(id, ++uid);
    // The axes are swapped: a Pos with x 3 and y 7 becomes tile (7, 3). Boxes, ore and monsters
    // keep their Pos unchanged.
    item->PosTile = Vec2(pos.y, pos.x);
    item->LoadAndInstance();
    mapItemList.push_back(item);
}

// The parameter `uid` hides the member counter of the same name, so the caller's id is used and
// the counter does not advance. AddMapMine does the same.
void BattleMapLogic::AddExItem(int id, int uid, Pos pos) {
    const auto spot = std::make_shared<NpcEx>(id, uid);
    spot->PosTile = Vec2(pos.y, pos.x);
    spot->LoadAndInstance();
    ExItemList.push_back(spot);
}

void BattleMapLogic::AddMapMine(int id, int uid, Pos pos) {
    const auto mine = std::make_shared<MapMine>(id, uid);
    mine->TilePos = pos;
    mine->LoadAndInstance();
    mapMineList.push_back(mine);
}

void BattleMapLogic::AddBox(int id, Pos pos, bool bBig) {
    const auto box = std::make_shared<Box>(id, ++uid);
    // Size and tile are set before LoadAndInstance, so that they are in place when the box is
    // loaded.
    box->BBig = bBig;
    box->TilePos = pos;
    box->LoadAndInstance();
    BoxList.push_back(box);
}

// An encounter without monsters is no encounter.
void BattleMapLogic::AddMonster(const std::vector<int>& ids, Pos pos) {
    if (ids.empty()) return;
    const auto monster = std::make_shared<Monster>(ids, ++uid);
    monster->TilePos = pos;
    monster->LoadAndInstance();
    MonsterList.push_back(monster);
}

// The building's row is looked up as the town does, though nothing here reads it.
void BattleMapLogic::AddBuild(int id, int x, int y) {
    DataManager::Instance().GetBuildConfig(id);
    const auto build = std::make_shared<BuildItem>(id, ++uid);
    // Not swapped as in AddMapItem, and a negative row is folded to positive as in GetTile: (4,
    // -6) becomes tile (4, 6).
    build->PosTile = Vec2(x, std::abs(y));
    build->LoadAndInstance();
    BuildList.push_back(build);
}

void BattleMapLogic::JoyEnd() {
    // A dead avatar must not be put back to idle by letting go of the stick.
    if (!myPlayer || myPlayer->CurrentState == EAIState_die) return;
    if (battleState != EBattleMapState::EBattleMapState_normal) return;
    if (myPlayer->CurrentState != EAIState_idle) myPlayer->ChangeState(EAIState_idle);
    CheckDoing(true);
}

// An action spot on the player's own tile goes first; then ore within reach.
void BattleMapLogic::CheckDoing(bool b) {
    // At most one action starts per call, since each match returns. With `b` false the action
    // spots are skipped and only ore is tried.
    if (!myPlayer) return;
    if (myPlayer->CurrentState != EAIState_idle) myPlayer->ChangeState(EAIState_idle);
    const Vec2 at = myPlayer->GetTile();
    if (b) {
        for (const auto& spot : ExItemList) {
            if (spot->GetTile() != at || !spot->BDoing()) continue;
            TownAvatarDoAction(*spot);
            return;
        }
    }
    for (const auto& mine : mapMineList) {
        // Distance is taken between positions, not tiles, so the player can work ore without
        // standing on its cell.
        if (!FarmLogic::BDistance(mine->Position(), myPlayer->Position(), kMineReach) || !mine->BDoing()) continue;
        TownAvatarDoAction(*mine);
        return;
    }
}

void BattleMapLogic::CreateLootItem(int id, Vec3 position, Vec3 attackpos, bool b) {
    const auto loot = std::make_shared<LootItem>(id, 1);
    loot->startPosition = position;
    loot->AttackPos = attackpos;
    loot->BRanPos = b;
    loot->LoadAndInstance();
    // Being listed does not yet make it a goal: NearestLoot passes it over unless its State is 1.
    LootItemList.push_back(loot);
}

void BattleMapLogic::GetLootItem(LootItem& loot) {
    // The list may hold the last other reference, so this one keeps the loot alive past the erase,
    // while its ID and Num are still read below.
    const auto held = loot.shared_from_this();
    std::erase(LootItemList, held);
    loot.ReleaseResource();
    GameData::Instance().AddItem(loot.ID, loot.Num);
    const float now = Clock::Time();
    // Only the sound is skipped for pickups in quick succession; the item has already been added.
    // The time is stored only when a sound plays, so steady collecting is still heard once per
    // gap.
    if (now - lastLootSoundTime < kSoundGap) return;
    AudioTools::PlaySound("z_shouji_soundpkg", kLootSoundVolume, 1, false);
    lastLootSoundTime = now;
}

// Removes the loot from the map as GetLootItem does, but adds no item to the player's data here
// and plays no sound.
void BattleMapLogic::JinglingCarreyLoot(LootItem& loot) {
    const auto held = loot.shared_from_this();
    std::erase(LootItemList, held);
    loot.ReleaseResource();
}

void BattleMapLogic::InitPet() {
    PetList.clear();
    UpdatePet();
    heroPostList.clear();
    const Vec3 at = myPlayer ? myPlayer->Position() : Vec3(0);
    // Lays out a starting trail so that GetPetPos has points to read before any are recorded. The
    // first point is the avatar's own position and the rest are spread along y, within kTrailStep
    // of it.
    for (int i = 0; i < footNum; ++i)
        heroPostList.push_back(at + Vec3(0, static_cast<float>(i * kTrailStep / footNum), 0));
}

void BattleMapLogic::AddPet(int ID) {
    // Pets are numbered from 1 in the order they are added. As skipped team entries never get
    // here, a team of 5, 0, 8 whose pets both exist gives numbers 1 and 2 with no gap.
    const auto pet = std::make_shared<Pet>(ID, static_cast<int>(PetList.size()) + 1);
    pet->LoadAndInstance();
    PetList.push_back(pet);
}

// A team entry whose pet is gone is passed over.
void BattleMapLogic::UpdatePet() {
    // The whole list is rebuilt, so pets that left the team disappear and the numbering starts
    // again.
    ReleaseAll(PetList);
    const GameData& data = GameData::Instance();
    for (int member : data.TeamUIdList) {
        if (member <= 0) continue;
        // The team list holds the ids of owned pets, while AddPet wants the ID stored in the pet's
        // data.
        if (const std::shared_ptr<PetData> pet = data.GetPetData(member)) AddPet(pet->ID);
    }
}

Vec3 BattleMapLogic::GetPetPos(int which) const {
    // Followers are spaced 7 trail points apart, or 6 when the player moves faster than kFastMove:
    // `which` 3 reads point 21 or 18. Only the upper end is checked below, so `which` must not be
    // negative.
    const int j = which * (GlobalVariable::PlayerMoveSpeed > kFastMove ? kFastPetGap : kPetGap);
    if (j < static_cast<int>(heroPostList.size())) return heroPostList[j];
    // When the trail is too short for this pet, it is placed at the avatar, shifted by 10 along y.
    const Vec3 at = myPlayer ? myPlayer->Position() : Vec3(0);
    return at + Vec3(0, kPetLift, 0);
}

Vec2 BattleMapLogic::GetTile(Vec3 position) {
    // Both divisions cut toward zero and the row drops its sign, so a y of minus two and a half
    // tiles gives row 2, the same as plus two and a half.
    const int column = static_cast<int>(position.x) / BattleMapManager::kTileSize;
    const int row = static_cast<int>(position.y) / BattleMapManager::kTileSize;
    return {column, std::abs(row)};
}

}  // namespace foothill
