// The town's registry: adding, finding and removing objects, the depth layers, loot hand-over and distances.
#include <algorithm>

#include "core/battle_funcion.h"
#include "core/global_scripts.h"
#include "data/data_manager.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "data/player/task_manager.h"
#include "engine/scene/scene.h"
#include "units/animals.h"
#include "units/jingling.h"
#include "units/wurenji.h"
#include "widgets/panel.h"
#include "world/objects/build_item.h"
#include "world/objects/crops.h"
#include "world/objects/loot_item.h"
#include "world/objects/npc.h"
#include "world/town/farm_file.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"
#include "world/town/town_port.h"

namespace foothill {

namespace {

constexpr int kFieldExp = 20;
constexpr int kSlimeUidBase = 100;
constexpr int kScreenMargin = 200;
constexpr int kMoneyBag = 24;
constexpr int kGoldenAxe = 23;

// Matches by address, not by ID or UID, and does nothing when the item is not in the list. The
// list may hold the last shared_ptr to it, so a caller must not use its reference afterwards
// unless it keeps a pointer of its own.
template <class List>
void RemoveFrom(List& list, const void* item) {
    const auto found = std::find_if(list.begin(), list.end(), [item](const auto& each) { return each.get() == item; });
    if (found != list.end()) list.erase(found);
}

// The order of the list decides between several matches. The result shares ownership with the list
// and is null when nothing passes the test.
template <class List>
auto FirstWith(const List& list, auto test) -> typename List::value_type {
    for (const auto& each : list) {
        if (test(*each)) return each;
    }
    return nullptr;
}

// Both positions are set before LoadAndInstance runs; putting the item into a list is left to the
// caller.
template <class Item>
void Place(const std::shared_ptr<Item>& item, Vec2 tile) {
    item->PosTile = tile;
    item->startPosition = TileCentre(tile);
    item->LoadAndInstance();
}

}  // namespace

// AddBuild, AddCrop and FroceChangeBuildUID draw from the same counter, so their numbers do not
// collide.
int FarmLogic::GetUID() {
    return ++MUID;
}

// The id must have a configuration row, as the result is dereferenced at once. Rows are positive
// tile numbers, so -52 and 52 name the same one.
void FarmLogic::AddBuild(int buildId, int x, int y) {
    y = std::abs(y);
    const Vec2 tile{static_cast<float>(x), static_cast<float>(y)};
    const BuildConfig& row = *DataManager::Instance().GetBuildConfig(buildId);
    // Jinglings and animals live in lists of their own and return early: no BuildItem, task check
    // for buildings or belongings follow.
    if (row.type == EBuildType_jingling) {
        AddJingling(row, tile);
        return;
    }
    if (row.type == EBuildType_dongwu) {
        const auto animal = GetAnimalsObj(row.farmid, kAnimalUid);
        Place(animal, tile);
        AnimalList.push_back(animal);
        return;
    }
    const auto build = std::make_shared<BuildItem>(buildId, ++MUID);
    build->PosTile = tile;
    build->LoadAndInstance();
    // Walks from the front, such as GetBuildItemByID and TapBuilding, meet the newest building
    // first and the paths last. A building standing on a path therefore answers before the path
    // does.
    if (row.type == EBuildType_path) {
        BuildList.push_back(build);
    } else {
        BuildList.insert(BuildList.begin(), build);
    }
    if (row.type == EBuildType_sashuiqi) {
        for (int i = 0; i < SizeOf(CropsList); ++i) CropsList[static_cast<std::size_t>(i)]->CheckSashuiqipos();
    }
    // The building is already in its list here, so counts such as GetBuildTypeNum include it.
    TaskManager::Instance().TaskBuildCheck(row.id);
    AddBelongings(row, build, tile);
    if (buildId == kNoticeBoardBuild) GetTownPort().SetGaoshibanBtn();
}

// An id that is neither the drone's nor the elf's makes nothing and uses up no number, yet the
// task check still runs.
void FarmLogic::AddJingling(const BuildConfig& row, Vec2 tile) {
    std::shared_ptr<Jingling> sprite;
    if (row.id == kDroneId) sprite = std::make_shared<Wurenji>(row.id, ++MUID);
    if (row.id == kElfId) sprite = std::make_shared<Jingling>(row.id, ++MUID);
    if (sprite) {
        Place(sprite, tile);
        JinglingList.push_back(sprite);
    }
    TaskManager::Instance().TaskJinglingCheck();
}

// What a new building brings with it: a field's crops, a hive's bees, a bed's mushrooms, a trap's catch.
void FarmLogic::AddBelongings(const BuildConfig& row, const std::shared_ptr<BuildItem>& build, Vec2 tile) {
    const int x = static_cast<int>(tile.x);
    const int y = static_cast<int>(tile.y);
    // The tag argument carries the type to make, since a lambda's template argument is awkward to
    // name in a call. BuildParent is set before Place, which loads the object.
    const auto grower = [&]<class Grower>(std::in_place_type_t<Grower>) {
        auto made = std::make_shared<Grower>(row.farmid, ++MUID);
        made->BuildParent = build;
        Place(made, tile);
        return made;
    };
    switch (row.type) {
        case EBuildType_farm:
            // Nine crops, row by row from the building's own tile: a field at (10, 20) fills (10,
            // 20) to (12, 22). The experience below is granted once for the field, not for each
            // crop.
            for (int dy = 0; dy < 3; ++dy) {
                for (int dx = 0; dx < 3; ++dx) AddCrop(row.farmid, x + dx, y + dy, build);
            }
            TaskManager::Instance().TaskFarmCheck();
            FarmData::Instance().AddExp(kFieldExp);
            break;
        case EBuildType_shenxiang:
            GetTownPort().OpenNewLife();
            break;
        case EBuildType_fengxiang:
            CropsList.insert(CropsList.begin(), grower(std::in_place_type<BeeBox>));
            break;
        case EBuildType_mushroom: {
            // Written out instead of using the helper, because mType has to be set between
            // construction and Place.
            const auto bed = std::make_shared<Mushroom>(row.farmid, ++MUID);
            bed->BuildParent = build;
            bed->mType = BattleFuncion::GetRandom(1, 2);
            Place(bed, tile);
            CropsList.insert(CropsList.begin(), bed);
            break;
        }
        case EBuildType_buyuxianjing:
            CropsList.push_back(grower(std::in_place_type<Buyuxianjing>));
            break;
        default:
            break;
    }
}

void FarmLogic::AddCrop(int cropId, int x, int y, const std::shared_ptr<BuildItem>& parent) {
    const auto crop = std::make_shared<Crops>(cropId, ++MUID);
    crop->BuildParent = parent;
    Place(crop, {static_cast<float>(x), static_cast<float>(y)});
    CropsList.push_back(crop);
}

// A slime ignores the given uid and takes a random one from a small range above kSlimeUidBase, so
// two slimes may share a number. The caller places the animal and puts it in the list.
std::shared_ptr<Animals> FarmLogic::GetAnimalsObj(int animalId, int uid) {
    if (animalId == kSlimeId) {
        return std::make_shared<Animals_shilaimu>(animalId, kSlimeUidBase + BattleFuncion::GetRandom(0, 5));
    }
    return std::make_shared<Animals>(animalId, uid);
}

// The spot goes one row below the npc under the same ID, so GetNpc and GetExItem find the pair by
// one number. An npc at (10, 20) has its spot at (10, 21).
void FarmLogic::AddNpc(int npcId, Vec2 tile) {
    const auto npc = std::make_shared<Npc>(npcId, 1);
    npc->PosTile = tile;
    npc->LoadAndInstance();
    otherItemList.push_back(npc);
    AddExItem(npcId, 1, tile + Vec2(0, 1));
}

std::shared_ptr<MapItemBase> FarmLogic::AddExItem(int spotId, int uid, Vec2 tile) {
    const auto spot = std::make_shared<NpcEx>(spotId, uid);
    Place(spot, tile);
    ExItemList.push_back(spot);
    return spot;
}

// Makes separate items rather than one that carries the whole count, so each lies and is taken up
// on its own. A count of zero or less makes none.
void FarmLogic::CreateLootItem(int itemId, int count, Vec3 drop, Vec3 attacker, bool /*toHero*/) {
    for (int i = 0; i < count; ++i) {
        const auto loot = std::make_shared<LootItem>(itemId, 1);
        loot->startPosition = drop;
        loot->AttackPos = attacker;
        loot->LoadAndInstance();
        LootItemList.push_back(loot);
    }
}

void FarmLogic::GetLootItem(LootItem& loot) {
    // Keeps the item alive to the end of the method: Remove may drop the last other pointer, and
    // the reference is still used after it. The item must already be owned by a shared_ptr, or
    // shared_from_this throws.
    const auto held = loot.shared_from_this();
    LootItemList.Remove(loot);
    loot.ReleaseResource();
    // These two leave the map like the rest, but are not added to the player's items here.
    if (loot.ID == kMoneyBag || loot.ID == kGoldenAxe) return;
    GameData::Instance().AddItem(loot.ID, loot.Num);
}

// Takes the item off the map as GetLootItem does, but credits nothing to GameData.
void FarmLogic::JinglingCarreyLoot(LootItem& loot) {
    const auto held = loot.shared_from_this();
    LootItemList.Remove(loot);
    loot.ReleaseResource();
}

// Whoever kept the old number must take over the returned one, as GetBuildItem no longer finds the
// old. Zero can mean failure because GetBuildItem refuses it too.
int FarmLogic::FroceChangeBuildUID(int uid) {
    const auto build = GetBuildItem(uid);
    if (!build) return 0;
    build->UID = ++MUID;
    return build->UID;
}

// When one building gives up its tiles, others standing partly on them must write their own state
// again, or shared tiles would stay marked as free.
void FarmLogic::RewriteOverlapping(const BuildItem& freed) {
    // A size of zero counts as one tile, so such a building can still overlap.
    const auto spans = [](const BuildItem& b) { return Vec2(std::max(b.W, 1), std::max(b.H, 1)); };
    const Vec2 fs = spans(freed);
    for (int i = 0; i < SizeOf(BuildList); ++i) {
        const auto other = BuildList[static_cast<std::size_t>(i)];
        if (other.get() == &freed || !other->bSetBuildData) continue;
        const Vec2 os = spans(*other);
        // The far edges are exclusive: a building three wide at column 10 covers 10 to 12, so a
        // neighbour at 13 only touches it, while one at 12 overlaps.
        const bool overlap = freed.PosTile.x < other->PosTile.x + os.x && other->PosTile.x < freed.PosTile.x + fs.x &&
                             freed.PosTile.y < other->PosTile.y + os.y && other->PosTile.y < freed.PosTile.y + fs.y;
        if (overlap) other->UpdateTileState(1);
    }
}

void FarmLogic::RemoveCrops(const MapItemBase& item) {
    RemoveFrom(CropsList, &item);
}
void FarmLogic::RemoveBuild(const MapItemBase& item) {
    RemoveFrom(BuildList, &item);
}
void FarmLogic::RemoveOther(const MapItemBase& item) {
    RemoveFrom(otherItemList, &item);
}
void FarmLogic::RemoveMapItem(const MapItemBase& item) {
    RemoveFrom(MapItemList, &item);
}
void FarmLogic::RemoveExItem(const MapItemBase& item) {
    RemoveFrom(ExItemList, &item);
}
void FarmLogic::RemoveAnimals(const MapItemBase& item) {
    RemoveFrom(AnimalList, &item);
}

// Zero stands for no building and is refused before the search.
std::shared_ptr<BuildItem> FarmLogic::GetBuildItem(int uid) const {
    if (uid == 0) return nullptr;
    return FirstWith(BuildList, [uid](const BuildItem& b) { return b.UID == uid; });
}

std::shared_ptr<BuildItem> FarmLogic::GetBuildItemByID(int buildId) const {
    if (buildId == 0) return nullptr;
    return FirstWith(BuildList, [buildId](const BuildItem& b) { return b.ID == buildId; });
}

int FarmLogic::GetBuildIDNum(int buildId) const {
    return static_cast<int>(
        std::count_if(BuildList.begin(), BuildList.end(), [buildId](const auto& b) { return b->ID == buildId; }));
}

int FarmLogic::GetBuildTypeNum(int type) const {
    return static_cast<int>(std::count_if(BuildList.begin(), BuildList.end(),
                                          [type](const auto& b) { return static_cast<int>(b->buildType) == type; }));
}

int FarmLogic::GetAnimalNum(int animalId) const {
    return static_cast<int>(
        std::count_if(AnimalList.begin(), AnimalList.end(), [animalId](const auto& a) { return a->ID == animalId; }));
}

// Counts elves only; drones share the list but are left out.
int FarmLogic::GetJinglingNum() const {
    return static_cast<int>(
        std::count_if(JinglingList.begin(), JinglingList.end(), [](const auto& j) { return j->ID == kElfId; }));
}

// Picks at random among the spots with at most two jinglings, so a choice brings a spot to three
// at the most. Null means that all are full or none exists.
std::shared_ptr<MapItemBase> FarmLogic::GetKDItem() const {
    std::vector<std::shared_ptr<MapItemBase>> open;
    for (const auto& spot : ExItemList) {
        if ((spot->ID == 211 || spot->ID == 212) && GetJinglingKDNum(*spot) <= 2) open.push_back(spot);
    }
    // Must come before the draw, whose upper bound would be -1 for an empty list.
    if (open.empty()) return nullptr;
    return open[static_cast<std::size_t>(BattleFuncion::GetRandom(0, SizeOf(open) - 1))];
}

// Compares addresses, so two spots with the same ID are counted apart.
int FarmLogic::GetJinglingKDNum(const MapItemBase& spot) const {
    return static_cast<int>(std::count_if(JinglingList.begin(), JinglingList.end(),
                                          [&spot](const auto& j) { return j->kdItemex.get() == &spot; }));
}

std::shared_ptr<MapItemBase> FarmLogic::GetNpc(int id) const {
    return FirstWith(otherItemList, [id](const MapItemBase& m) { return m.ID == id; });
}

std::shared_ptr<MapItemBase> FarmLogic::GetExItem(int id) const {
    return FirstWith(ExItemList, [id](const MapItemBase& m) { return m.ID == id; });
}

std::shared_ptr<MapItemBase> FarmLogic::GetExItemByUID(int uid) const {
    return FirstWith(ExItemList, [uid](const MapItemBase& m) { return m.UID == uid; });
}

// The squared distance, without z: (0, 0) and (3, 4) give 25. Compare it with a squared reach,
// never with plain pixels.
float FarmLogic::GetDistanceD(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Squaring d saves the root. The limit itself counts as within: 25 <= 25 for a distance of 5.
bool FarmLogic::BDistance(Vec3 a, Vec3 b, float d) {
    return GetDistanceD(a, b) <= d * d;
}

// As BDistance, but a point exactly d away is outside.
bool FarmLogic::BDistance2(Vec3 a, Vec3 b, float d) {
    return GetDistanceD(a, b) < d * d;
}

// Measured from the avatar, with the margin added on each side: a screen 1280 wide gives 640 + 200
// = 840 pixels to the left and right.
bool FarmLogic::BInScreen(Vec3 pixel) const {
    const Vec3 at = PlayerPosition();
    const int halfW = GlobalScripts::ScreenWidth() / 2 + kScreenMargin;
    const int halfH = GlobalScripts::ScreenHeight() / 2 + kScreenMargin;
    return std::abs(pixel.x - at.x) < static_cast<float>(halfW) && std::abs(pixel.y - at.y) < static_cast<float>(halfH);
}

// The node is kept in UnitParent, so the scene is searched only while that is empty.
Node& FarmLogic::GetUnitParent() {
    if (!UnitParent) UnitParent = Scene::Find("MapRoot/map/unit");
    if (!UnitParent) {
        // A scene without a map root still gets one, so that objects have somewhere to stand.
        Ref<Node> map = Scene::Find("MapRoot/map");
        if (!map) {
            Ref<Node> root = Scene::Find("MapRoot");
            if (!root) root = Node::Create("MapRoot");
            map = Node::Create("map", root);
        }
        Node& unit = Node::Create("unit", map);
        unit.Add<Panel>().SetDepth(-5);
        UnitParent = unit;
    }
    return *UnitParent;
}

// A layer is found again by its name, such as "p12" for depth 12, so objects of equal depth share
// one panel.
Node& FarmLogic::GetUnitParent(int depth) {
    Node& root = GetUnitParent();
    const std::string name = "p" + std::to_string(depth);
    if (const auto found = root.FindOptional(name)) return *found;
    // The layers stay on the map's own engine layer, which the map camera draws.
    Node& layer = Node::Create(name, root);
    layer.Add<Panel>().SetDepth(depth);
    return layer;
}

Node& FarmLogic::GetUnitParent(Vec3 pixel) {
    return GetUnitParent(MapDepth(pixel.y));
}

// The pixels are tile centres: 70 * 64 + 32 = 4512 and -(52 * 64 + 32) = -3360. If the three
// favoured tiles are blocked, the 7 by 7 square around (70, 52) is searched row by row. The first
// tile is returned even if blocked, which is also the answer while the map has no path finder.
Vec3 FarmLogic::GetHomePos() const {
    const MapManager& map = MapManager::Instance();
    if (map.BCouldReach(70, 52)) return {4512, -3360, 0};
    if (map.BCouldReach(69, 52)) return {4448, -3360, 0};
    if (map.BCouldReach(70, 51)) return {4512, -3296, 0};
    for (int row = 49; row <= 55; ++row) {
        for (int column = 67; column <= 73; ++column) {
            if (map.BCouldReach(column, row)) return TileCentre({static_cast<float>(column), static_cast<float>(row)});
        }
    }
    return {4512, -3360, 0};
}

void FarmLogic::BackHome() {
    SetPlayerPosition(GetHomePos());
}

// Puts the marker on the tile's centre: tile (2, 3) gives (160, -224), and its panel the depth 4 *
// 64 / 4 = 64. Without a marker the call does nothing.
void FarmLogic::SetSelect(Vec2 tile) {
    if (!SelectTrans) return;
    SelectTrans->SetPosition({tile.x * 64 + 32, -32 - std::abs(tile.y) * 64});
    if (const auto panel = SelectTrans->TryGet<Panel>("b")) {
        panel->SetDepth(static_cast<int>((tile.y + 1) * 64 / 4));
    }
}

// The marker stays active and is merely moved far off the map, to x = -63968.
void FarmLogic::HideSelect() {
    SetSelect({-1000, 100});
}

}  // namespace foothill
