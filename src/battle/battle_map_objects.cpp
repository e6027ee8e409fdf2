/*
 * Gives the exploration map's boxes, mines and monsters their display and carries out opening,
 * breaking and animation. Boxes and mines request their model and are placed by PlaceModel through
 * Instance, while a monster takes its position at once and its load callback does nothing. Loot is
 * handed to BattleMapLogic, which also holds the list a broken mine removes itself from. TilePos
 * must be set before loading, since placement is worked out from it.
 */
#include "battle/battle_map_objects.h"

#include <algorithm>
#include <cstdlib>

#include "battle/battle_map_logic.h"
#include "battle/battle_map_manager.h"
#include "core/battle_funcion.h"
#include "core/resource_manager.h"
#include "data/data_manager.h"
#include "data/tables/hero_records.h"
#include "data/tables/item_records.h"
#include "data/tables/town_records.h"
#include "engine/platform/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/node_template.h"
#include "screens/town/new_item_ui.h"
#include "ui/framework/ui_motion_effects.h"
#include "units/player.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"

namespace foothill {

namespace {

constexpr int kCellSize = BattleMapManager::kTileSize;
constexpr int kCellsPerRow = 100;
// One 64-pixel row is worth 16 depth steps, so row 2 has depth 40 and row 3 has 56.
constexpr float kDepthPerPixel = 0.25f;

// Copies the arrived model under the exploration layer at the cell's centre.
Node* PlaceModel(MapItemBase& item, Pos cell, const std::string& name) {
    // A missing model or layer returns null with the item unchanged; callers stop there.
    const auto asset = ResourceManager::Instance().GetResource<NodeTemplate>(item.modelstr);
    const Ref<Node> layer = BattleMapLogic::Instance().GetUnitParent();
    if (!asset || !layer) return nullptr;
    item.startPosition = CellCentre(cell);
    Node& made = asset->Instantiate(layer);
    made.SetPosition({item.startPosition.x, item.startPosition.y});
    made.SetScale(1);
    made.SetName(name);
    if (const Ref<Panel> panel = made.TryGet<Panel>()) panel->SetDepth(CellDepth(item.startPosition));
    item.RootTrans = made;
    item.modelTrans = made;
    return &made;
}

// {0, -1, 12} gives 12. With nothing above zero the first id is used, and an empty list gives 0.
int FirstAboveZero(const std::vector<int>& ids) {
    const auto found = std::ranges::find_if(ids, [](int id) { return id > 0; });
    if (found != ids.end()) return *found;
    return ids.empty() ? 0 : ids.front();
}

}  // namespace

// Column 3, row 2 gives (224, -160), the same centre InitMapTile gives that tile.
Vec3 CellCentre(Pos cell) {
    return {static_cast<float>(cell.x * kCellSize + kCellSize / 2),
            static_cast<float>(-(cell.y * kCellSize + kCellSize / 2)), 0.0f};
}

int CellDepth(Vec3 position) {
    return std::abs(static_cast<int>(position.y * kDepthPerPixel));
}

Box::Box(int id, int uid) : MapItemBase(id, uid, EMapItem_battlebox) {
    modelstr = "battlebox_modelpkg";
}

void Box::LoadAndInstance() {
    // The cast turns a Box method into a pointer to a base class method, which is valid because it
    // is called on this Box.
    RequestModel(static_cast<void (MapItemBase::*)()>(&Box::Instance));
}

void Box::Instance() {
    // Packs column * 100 + row, so column 3, row 2 becomes 302.
    PosIndex = TilePos.x * kCellsPerRow + TilePos.y;
    Node* made = PlaceModel(*this, TilePos, "box_" + std::to_string(UID));
    if (!made) return;
    // The cell is closed to walkers once the model stands there; until then it stays passable.
    BattleMapManager::Instance().UpdateTileState(TilePos, false);
    if (const Ref<Node> item = made->Find("item")) item->Hide();
    // Applies a state that SetOpen may have stored before there was a node to show it.
    SetOpen(BOpen);
}

void Box::SetOpen(bool b) {
    BOpen = b;
    if (!RootTrans) return;
    // An open gold box with MapShowType 2 uses "a2box_gold_open".
    std::string name = "a" + std::to_string(BattleMapManager::Instance().MapShowType);
    name += BBig ? "box_gold" : "box_normal";
    if (BOpen) name += "_open";
    if (const Ref<Sprite> sprite = RootTrans->TryGet<Sprite>("model")) sprite->SetSprite(name);
}

// Each draw is made just before its drop, so the seeded order is draw, drop, draw, drop.
void Box::LootItem() {
    // Without a display nothing is opened or dropped.
    if (!RootTrans) return;
    const Ref<Node> item = RootTrans->Find("item");
    if (item) item->Show();
    const int found = NewItemUI::Instance().BoxOpen(BBig);
    const Row<ItemConfig> row = DataManager::Instance().GetItemConfig(found);
    if (item && row) {
        if (const Ref<Sprite> icon = item->TryGet<Sprite>()) icon->SetSprite(row->icon);
    }
    // An ordinary box ends here; a gold one goes on to scatter 3 + 5 * 2 = 13 items.
    if (!BBig) return;
    BattleMapLogic& map = BattleMapLogic::Instance();
    const Vec3 at = Position();
    // With no player the box's own position serves as the origin of the throw.
    const Vec3 from = map.myPlayer ? map.myPlayer->Position() : at;
    for (int i = 0; i < kEggCount; ++i) map.CreateLootItem(kEggItem, at, from, true);
    for (int i = 0; i < kDrawnPairs; ++i) {
        map.CreateLootItem(kRerollItem, at, from, true);
        const int drawn = BattleFuncion::GetRandom(kFirstDrawnItem, kLastDrawnItem);
        map.CreateLootItem(drawn, at, from, true);
    }
}

MapMine::MapMine(int id, int uid)
    : MapItemBase(id, uid, EMapItem_mapmine), cropConfig(DataManager::Instance().GetCropsConfig(id)) {
    modelstr = "mapmine_modelpkg";
    HP = kHits;
}

void MapMine::LoadAndInstance() {
    RequestModel(static_cast<void (MapItemBase::*)()>(&MapMine::Instance));
}

void MapMine::Instance() {
    PosIndex = TilePos.x * kCellsPerRow + TilePos.y;
    Node* made = PlaceModel(*this, TilePos, "Mine_" + std::to_string(UID));
    // The model is already placed, so a mine without a crop row stands with the template's own
    // sprite.
    if (!made || !cropConfig) return;
    if (const Ref<Sprite> sprite = made->TryGet<Sprite>("model")) sprite->SetSprite(cropConfig->resfix);
}

// The breaking hit releases the display, so the shake is only for a node that still shows.
void MapMine::Attacked(Vec3 /*attacker*/) {
    // OnDie takes this mine out of mapMineList, which may be its last owner; the extra reference
    // keeps it alive until the end of the call. From 2 HP the first hit shakes it and the second
    // breaks it, and later hits no longer reach OnDie.
    const auto held = shared_from_this();
    if (HP > 0) {
        HP -= 1;
        if (HP == 0) OnDie();
    }
    if (!RootTrans) return;
    if (const Ref<Node> model = RootTrans->Find("model"))
        model->GetOrAdd<RandomShake>().SetShake(kShakeAmplitude, kShakeSeconds);
}

void MapMine::OnDie() {
    ReleaseResource();
    BattleMapLogic& map = BattleMapLogic::Instance();
    std::erase_if(map.mapMineList, [this](const std::shared_ptr<MapMine>& mine) { return mine.get() == this; });
    if (!cropConfig || cropConfig->loot_id.empty()) return;
    // Worked out from the cell because the display has just been released.
    const Vec3 at = CellCentre(TilePos);
    map.CreateLootItem(cropConfig->loot_id.front(), at, at, false);
}

Monster::Monster(const std::vector<int>& ids, int uid)
    : MapItemBase(ids.empty() ? 0 : ids.front(), uid, EMapItem_monster), MIDList(ids) {
    // Replaces the id given to the base class, which is the first in the list even when that is
    // not above zero.
    ID = FirstAboveZero(ids);
    heroConfig = DataManager::Instance().GetHeroData(ID);
    if (!heroConfig) return;
    // Here models is the sprite prefix and modelstr the resource to load; BattleUnit uses the two
    // names the other way round.
    models = heroConfig->model;
    modelstr = heroConfig->modelbase;
}

void Monster::LoadAndInstance() {
    startPosition = CellCentre(TilePos);
    PosTile = Vec2(TilePos.x, TilePos.y);
    ResourceManager::Instance().CreateResource(modelstr, AssetLoadFinish::Fresh([](int, const std::any&) {}));
}

// Facing is a mirrored x scale, and any other scale on the model is overwritten.
void Monster::SetFace(EfaceType face) {
    if (!modelTrans) return;
    modelTrans->SetScale(face == EfaceType_left ? Vec2(-1, 1) : Vec2(1, 1));
}

void Monster::Attacked(Vec3 attacker) {
    MapItemBase::Attacked(attacker);
}

void Monster::Update() {
    spCTime += Clock::Delta();
    if (spCTime < spTime) return;
    // Subtracting keeps the surplus time for the next frame. One call advances one picture at
    // most, and after spMaxIndex the index returns to spStartIndex.
    spCTime -= spTime;
    if (++spIndex > spMaxIndex) spIndex = spStartIndex;
    if (ModelSprite) ModelSprite->SetSprite(models + std::to_string(spIndex));
}

}  // namespace foothill
