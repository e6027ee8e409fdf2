/*
 * Plants seeds from one bag entry on the tiles around the avatar. Awake lays out a grid of cells
 * and collects the indices of the plantable ones in plantposlist; a click on a cell chooses it,
 * and PlantChosen spends a seed, adds the crop and passes to HeroPlantBack, which offers the next
 * tile, plants the rest or closes. Cells are known by index throughout, and CellTile turns an
 * index into a map tile. The farm stays in its seed state until the screen starts to close.
 */
#include "screens/more/plant_seed_ui.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "data/player/item_data.h"
#include "screens/more/screen_moves.h"
#include "screens/town/main_ui.h"
#include "ui/framework/grid_fill.h"
#include "ui/framework/item_icon.h"
#include "ui/framework/panel_manager.h"
#include "units/player.h"
#include "units/unit_base.h"
#include "units/units_map.h"
#include "widgets/sprite.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"

namespace foothill {
namespace {

constexpr int kPlantAllText = 1130;
constexpr int kDefaultCrop = 1;
constexpr float kIconScale = 5;
constexpr char kPlant[] = "info/edit/plant";
constexpr char kCell[] = "info/item";
constexpr char kSelect[] = "info/edit/select";
constexpr char kCount[] = "info/icon/num";

// As a unit reckons the tile under it.
Vec2 AvatarTile() {
    const Vec3 at = FarmLogic::Instance().PlayerPosition();
    return {static_cast<float>(static_cast<int>(at.x) / kTileSize),
            static_cast<float>(std::abs(static_cast<int>(at.y) / kTileSize))};
}

void ShowSeedIcon(Sprite& icon, int id) {
    ShowItemIcon(icon, id);
    icon.SetSize(icon.NominalSize() * kIconScale);
}

}  // namespace

void PlantSeedUI::Open(int uid) {
    SeedUID = uid;
    PanelManager::Instance().CreatePanel(EUILogicType::PlantSeedUI);
}

int PlantSeedUI::CropOfSeed(int seedId) {
    // Animal and hive rows name one produce only, so they cannot be the crop of a seed.
    for (const auto& row : DataManager::Instance().GetCropsConfigList()) {
        // The seed is looked for in the second entry of loot_id, and the first matching row wins.
        // A seed found in no row grows crop 1.
        if (row.loot_id.size() >= 2 && row.loot_id[1] == seedId) return row.id;
    }
    return kDefaultCrop;
}

// Indices run down each column in turn. Index 0 is the tile one column and one row before the
// avatar's, and index kSide + 1 is the avatar's own. The avatar's place is read at each call, so
// an index keeps its tile only while the avatar stays on the same one.
Vec2 PlantSeedUI::CellTile(int index) {
    const Vec2 avatar = AvatarTile();
    const int column = index / kSide;
    const int row = index % kSide;
    return {static_cast<float>(static_cast<int>(avatar.x) - 1 + column),
            static_cast<float>(static_cast<int>(avatar.y) - 1 + row)};
}

bool PlantSeedUI::BPlantable(Vec2 tile) {
    const MapManager& map = MapManager::Instance();
    const int x = static_cast<int>(tile.x);
    const int y = static_cast<int>(tile.y);
    // GetMapInfo takes the row first, unlike the two calls before it.
    return map.BCanAdd(x, y, 1, 1) && map.BCouldReach(x, y) && map.GetMapInfo(y, x) == kTileGround;
}

void PlantSeedUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    // Open may run again on the same object, so the list, and ball further down, start afresh with
    // each panel.
    plantposlist.clear();
    MainUI::Instance().Hide();
    FarmLogic::Instance().ChangeState(EFarmState_seed);
    OnClick("info/edit/ok", &PlantSeedUI::ClickOK);
    OnClick("info/edit/cancel", &PlantSeedUI::ClickCancel);
    Idata = GameData::Instance().GetItemData(SeedUID);
    const int seed = Idata ? Idata->ID : 0;
    ShowSeedIcon(Find<Sprite>("info/icon"), seed);
    ShowSeedIcon(Find<Sprite>("info/edit/select/icon"), seed);
    SetText("info/icon/name", Idata && Idata->Config ? Idata->Config->name : std::string());
    ShowCount();
    for (int column = 0; column < kSide; ++column) {
        for (int row = 0; row < kSide; ++row) AddCell(column, row);
    }
    SetShown(kCell, false);
    // Must follow the loop, since Choose copies the position of a cell that has to exist.
    if (!plantposlist.empty()) Choose(plantposlist.front());
    OnClick("info/edit/btn", &PlantSeedUI::AllClick);
    ball = false;
    SetText("info/edit/btn/Label", Language::GetLanguage(kPlantAllText));
}

void PlantSeedUI::AddCell(int column, int row) {
    const int index = kSide * column + row;
    Node& cell = AddGridCell(Child(kPlant), Child(kCell), index);
    // Screen y grows upwards while rows grow downwards, hence the opposite signs: index 0 lies at
    // (-kCellStep, kCellStep), and the next row one step lower.
    cell.SetPosition(
        {kCellStep * static_cast<float>(column) - kCellStep, kCellStep - kCellStep * static_cast<float>(row)});
    const bool plantable = BPlantable(CellTile(index));
    cell.Child("1").SetActive(plantable);
    cell.Child("2").SetActive(!plantable);
    if (!plantable) return;
    mono->AddClick(cell.Child("1"), [this](Node& go) { ItemClick(go); });
    plantposlist.push_back(index);
}

void PlantSeedUI::ItemClick(Node& go) {
    Choose(std::stoi(go.Parent()->Name()));
}

void PlantSeedUI::Choose(int index) {
    ClickIndex = index;
    Child(kSelect).SetPosition(Child(std::string(kPlant) + "/" + std::to_string(index)).Position());
}

void PlantSeedUI::ClickOK() {
    PlantChosen();
}

void PlantSeedUI::AllClick() {
    // Only a tile that takes the seed turns the request into planting everything.
    if (!BPlantable(CellTile(ClickIndex))) return;
    ball = true;
    PlantChosen();
}

void PlantSeedUI::PlantChosen() {
    const Vec2 tile = CellTile(ClickIndex);
    // Tested again here because the chosen tile or the seed count may have changed since the cell
    // was drawn. Nothing is spent or hidden when either test fails.
    if (!BPlantable(tile) || SeedsLeft() <= 0) return;
    // Taken off the list before HeroPlantBack runs, so neither the next choice nor PlantRest comes
    // back to this tile.
    MarkUsed(ClickIndex);
    Hide();
    GameData::Instance().ChangeItemNum(SeedUID, -1);
    const int crop = CropOfSeed(Idata->ID);
    const int x = static_cast<int>(tile.x);
    const int y = static_cast<int>(tile.y);
    if (const auto avatar = UnitsMap::Current().GetPlayer()) avatar->PlantSeed(crop, x, y);
    // The avatar only turns to the tile, so the crop is put in its place here.
    FarmLogic::Instance().AddCrop(crop, x, y, nullptr);
    HeroPlantBack();
}

void PlantSeedUI::MarkUsed(int index) {
    std::erase(plantposlist, index);
    const Ref<Node> cell = Child(kPlant).Find(std::to_string(index));
    if (!cell) return;
    cell->Child("1").SetActive(false);
    cell->Child("2").SetActive(true);
}

// Looks the entry up afresh each time, and an entry that is gone counts as no seeds.
int PlantSeedUI::SeedsLeft() const {
    const auto entry = GameData::Instance().GetItemData(SeedUID);
    return entry ? entry->GetNum() : 0;
}

void PlantSeedUI::ShowCount() {
    SetText(kCount, std::to_string(SeedsLeft()));
}

void PlantSeedUI::HeroPlantBack() {
    if (ball) {
        PlantRest();
        plantposlist.clear();
        FarmLogic::Instance().ChangeState(EFarmState_normal);
        Close();
        return;
    }
    if (SeedsLeft() > 0) {
        SetShown("info/edit", true);
        ShowCount();
        if (!plantposlist.empty()) Choose(plantposlist.front());
        return;
    }
    FarmLogic::Instance().ChangeState(EFarmState_normal);
    Close();
}

// Each crop takes its instance id from the town's own counter, as every other crop does.
void PlantSeedUI::PlantRest() {
    const int crop = CropOfSeed(Idata->ID);
    // Walks a copy, because MarkUsed erases from plantposlist inside the loop. With 5 seeds and 8
    // free tiles, PlantChosen has used one of each, so this plants 4 of the remaining 7. A tile
    // that no longer passes BPlantable is skipped without spending a seed.
    for (const int index : std::vector<int>(plantposlist)) {
        if (SeedsLeft() <= 0) break;
        const Vec2 tile = CellTile(index);
        if (!BPlantable(tile)) continue;
        FarmLogic::Instance().AddCrop(crop, static_cast<int>(tile.x), static_cast<int>(tile.y), nullptr);
        GameData::Instance().ChangeItemNum(SeedUID, -1);
        MarkUsed(index);
    }
}

void PlantSeedUI::Hide() {
    SetShown("info/edit", false);
}

void PlantSeedUI::ClickCancel() {
    FarmLogic::Instance().ChangeState(EFarmState_normal);
    Close();
}

// Leaves the farm state alone, so HeroPlantBack and ClickCancel set it back to normal before
// calling this.
void PlantSeedUI::Close() {
    SetShown("info/mask", false);
    ShrinkAway(Child("info"));
    MainUI::Instance().Show();
    CloseAfter(*this, kCloseDelay);
}

}  // namespace foothill
