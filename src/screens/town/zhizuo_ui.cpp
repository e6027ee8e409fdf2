/*
 * Runs a crafting screen: recipes on the left, the bag's fitting items in a grid, and the chosen
 * recipe's inputs and amount on the right. Open stores the building and the recipe family, and
 * Awake fills both lists from them. Tapping a recipe or changing the amount ends in UpdateRightCl,
 * which redraws the right side from aimID and aimNum. The make button checks the stock, takes the
 * materials, hands the order to the building and closes the screen.
 */
#include "screens/town/zhizuo_ui.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "data/data_manager.h"
#include "data/enums.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "data/player/item_data.h"
#include "data/tables/item_records.h"
#include "screens/town/main_ui.h"
#include "ui/framework/grid_fill.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"
#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"
#include "world/town/town_map.h"

namespace foothill {
namespace {

constexpr char kRecipeGrid[] = "info/left/ScrollView/Grid";
constexpr char kBagGrid[] = "info/grid/parent";
constexpr char kInputs[] = "info/right/Grid";
constexpr float kParkedX = -2000;
constexpr float kFirstParkedX = -1000;
constexpr float kIconMagnification = 4;
constexpr int kWideIconItem = 1002;
constexpr float kWideIconSide = 64;

// Reads the id that a grid cell carries as its name. A name that does not start with a number, or
// one too large for an int, leaves 0.
int NameAsNumber(const Node& node) {
    int id = 0;
    const std::string& name = node.Name();
    std::from_chars(name.data(), name.data() + name.size(), id);
    return id;
}

// The first family makes things from materials and item 210; the second from four food items; any other takes all.
bool ShownInFamily(int family, const ItemData& entry) {
    if (family == 1) return entry.ItemType == EItemType::Material || entry.ID == 210;
    if (family == 2) return entry.ID == 210 || entry.ID == 121 || entry.ID == 284 || entry.ID == 1002;
    return true;
}

// Puts a marker under a node, at its centre.
void MarkUnder(Node& marker, Node& target) {
    marker.SetParent(target);
    marker.SetPosition({0, 0});
}

// Moves a marker out of the cell it sits in and off to the side, so that it no longer depends on
// that cell.
void Park(Node& marker, Node& root, float x) {
    marker.SetParent(root);
    marker.SetPosition({x, 0});
}

}  // namespace

void ZhizuoUI::Open(int uid, int t) {
    // Both are set before the panel is made, because Awake filters the recipes and the bag by
    // type.
    UID = uid;
    type = t;
    PanelManager::Instance().CreatePanel(EUILogicType::ZhizuoUI);
}

void ZhizuoUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Language::ChangLanguage(&*transform);
    OnClick("AB/Button", &ZhizuoUI::Close);
    selectTrans = Child("info/left/select");
    selectTrans->SetActive(false);
    bagTrans = Child("info/select");
    bagTrans->SetPosition({kFirstParkedX, 0});
    OnClick("info/right/add", &ZhizuoUI::AddNum);
    OnClick("info/right/dec", &ZhizuoUI::DecNum);
    OnClick("info/right/btn", &ZhizuoUI::ZhizuoBtnClick);
    // Sorted before InitItem, whose cells follow the order of ItemList.
    GameData::Instance().SortItem();
    // Needed before InitLeft, which selects the first recipe and so writes the amount into this
    // label.
    NumLabel = Find<LabelWidget>("info/right/Input/Label");
    InitItem();
    InitLeft();
    OnClick("info/right/max", &ZhizuoUI::MaxClick);
    OnClick("info/right/min", &ZhizuoUI::MinClick);
    MainUI::Instance().Hide();
}

void ZhizuoUI::InitItem() {
    Park(*bagTrans, *transform, kParkedX);
    Node& grid = Child(kBagGrid);
    Node& item = Child("info/item");
    for (const auto& entry : GameData::Instance().ItemList) {
        // Entries without a config have no icon to show and are passed over.
        if (!entry->Config || !ShownInFamily(type, *entry)) continue;
        // The id given here is what ItemClick later reads back from the cell's name; the recipe
        // cells work the same way with the recipe id.
        Node& cell = AddGridCell(grid, item, entry->ID);
        cell.SetScale({1, 1});
        auto& icon = cell.Get<Sprite>("icon");
        icon.SetSprite(entry->Config->icon);
        // The nominal size is read after the sprite is set, since it belongs to that sprite: 16 by
        // 16 becomes 64 by 64. Item 1002 takes a fixed side of 64 instead.
        icon.SetSize(entry->ID == kWideIconItem ? Vec2(kWideIconSide) : icon.NominalSize() * kIconMagnification);
        cell.Get<LabelWidget>("Label").SetText(std::to_string(entry->GetNum()));
        mono->AddClick(cell, [this](Node& tapped) { ItemClick(tapped); });
    }
    item.SetActive(false);
    RepositionGrid(grid);
}

void ZhizuoUI::ItemClick(Node& cell) {
    MarkUnder(*bagTrans, cell);
    const auto item = DataManager::Instance().GetItemConfig(NameAsNumber(cell));
    SetText("info/grid/name", item ? item->name : "");
}

void ZhizuoUI::InitLeft() {
    // A family without recipes leaves nothing selected, not the last opening's recipe.
    aimID = 0;
    aimNum = 1;
    Park(*selectTrans, *transform, kParkedX);
    Node& grid = Child(kRecipeGrid);
    Node& row = Child("info/left/item");
    Node* first = nullptr;
    for (const ZhizuoConfig& recipe : DataManager::Instance().GetZhizuoConfigList()) {
        if (recipe.type != type) continue;
        Node& cell = AddGridCell(grid, row, recipe.id);
        cell.SetScale({1, 1});
        const auto product = DataManager::Instance().GetItemConfig(recipe.aimid);
        cell.Get<Sprite>("icon").SetSprite(product ? product->icon : "xxx");
        cell.Get<LabelWidget>("name").SetText(product ? product->name : "");
        mono->AddClick(cell, [this](Node& tapped) { LeftItemClick(tapped); });
        // The first fitting recipe is remembered and selected through the same handler as a tap,
        // so the right side starts out filled.
        if (!first) first = &cell;
    }
    RepositionGrid(grid);
    if (first) LeftItemClick(*first);
    row.SetActive(false);
}

void ZhizuoUI::LeftItemClick(Node& row) {
    // aimID holds the recipe's id; the item it produces is the recipe's own aimid. The two must
    // not be mixed up when looking up configs.
    aimID = NameAsNumber(row);
    const auto recipe = DataManager::Instance().GetZhizuoConfig(aimID);
    if (!recipe) return;
    const auto product = DataManager::Instance().GetItemConfig(recipe->aimid);
    SetText("info/right/name", product ? product->name : "");
    Find<Sprite>("info/right/icon").SetSprite(product ? product->icon : "xxx");
    MarkUnder(*selectTrans, row);
    selectTrans->SetActive(true);
    // A newly chosen recipe starts at one, whatever amount the last one had.
    aimNum = 1;
    UpdateRightCl();
    RepositionGrid(Child(kInputs));
}

void ZhizuoUI::UpdateRightCl() {
    const auto recipe = DataManager::Instance().GetZhizuoConfig(aimID);
    if (recipe) {
        // Slots beyond the recipe's inputs are hidden like empty ones.
        for (const Ref<Node>& slot : Child(kInputs).LivingChildren()) slot->SetActive(false);
        for (std::size_t i = 0; i < recipe->need_id.size(); ++i) {
            // Slots are found by name, "0" for the first input, so each input keeps its own place
            // and an empty one in the middle leaves its slot hidden. Inputs without a slot are not
            // drawn, yet they still count in MaxClick and when making.
            const Ref<Node> slot = Child(kInputs).Find(std::to_string(i));
            if (!slot) continue;
            const int id = recipe->need_id[i];
            slot->SetActive(id >= 1);
            if (id < 1) continue;
            const auto input = DataManager::Instance().GetItemConfig(id);
            slot->Get<Sprite>("icon").SetSprite(input ? input->icon : "xxx");
            slot->Get<LabelWidget>("name").SetText(input ? input->name : "");
            const int need = aimNum * recipe->need_num[i];
            auto& count = slot->Get<LabelWidget>("Label");
            count.SetText(std::to_string(need));
            // Red marks an input that falls short for the whole order: 2 each for an amount of 3
            // needs 6, so 5 in the bag shows red and 6 shows white.
            count.SetColor(GameData::Instance().GetItemNum(id) < need ? colors::kRed : colors::kWhite);
        }
    }
    NumLabel->SetText(std::to_string(aimNum));
}

bool ZhizuoUI::HasRecipe() const {
    return DataManager::Instance().GetZhizuoConfig(aimID) != nullptr;
}

void ZhizuoUI::AddNum() {
    if (!HasRecipe()) return;
    // The amount stays between 1 and maxnum; at either end a tap just redraws the same number.
    if (aimNum < maxnum) ++aimNum;
    UpdateRightCl();
}

void ZhizuoUI::DecNum() {
    if (!HasRecipe()) return;
    if (aimNum > 1) --aimNum;
    UpdateRightCl();
}

void ZhizuoUI::MinClick() {
    if (!HasRecipe()) return;
    aimNum = 1;
    UpdateRightCl();
}

void ZhizuoUI::MaxClick() {
    const auto recipe = DataManager::Instance().GetZhizuoConfig(aimID);
    if (!recipe) return;
    int most = maxnum;
    for (std::size_t i = 0; i < recipe->need_id.size(); ++i) {
        if (recipe->need_id[i] <= 0) continue;
        const int need = recipe->need_num[i];
        // The scarcest input decides. With 10 of one at 3 each and 5 of another at 2 each the
        // quotients are 3 and 2, so the answer is 2 if maxnum allows it. An input with a need of
        // zero or less gives 0 rather than a division by it.
        most = std::min(most, need > 0 ? GameData::Instance().GetItemNum(recipe->need_id[i]) / need : 0);
    }
    // The amount does not drop below one even when the bag is short; ZhizuoBtnClick then turns the
    // order down.
    aimNum = most < 2 ? 1 : most;
    UpdateRightCl();
}

// The building is looked up before anything is taken, so that a missing one costs nothing.
void ZhizuoUI::ZhizuoBtnClick() {
    const auto recipe = DataManager::Instance().GetZhizuoConfig(aimID);
    if (!recipe) return;
    GameData& game = GameData::Instance();
    // All inputs are checked before the first is removed, so a shortage of the last one does not
    // cost the others.
    for (std::size_t i = 0; i < recipe->need_id.size(); ++i) {
        const int id = recipe->need_id[i];
        if (id > 0 && game.GetItemNum(id) < aimNum * recipe->need_num[i]) {
            PopWordUI::Instance().Pop(kNotEnoughText);
            return;
        }
    }
    const std::shared_ptr<BuildItem> building = FarmLogic::Instance().GetBuildItem(UID);
    if (!building) return;
    for (std::size_t i = 0; i < recipe->need_id.size(); ++i) {
        if (recipe->need_id[i] > 0) game.RemoveItemByID(recipe->need_id[i], aimNum * recipe->need_num[i]);
    }
    // The building gets the recipe's id and the amount, not the product's id.
    building->ZhizuoDoing(aimID, aimNum);
    Close();
}

void ZhizuoUI::Close() {
    CloseUI();
    // Undoes what the opening changed around the screen: the map returns to its normal size and
    // the main screen, hidden in Awake, comes back. The make button leaves through here too.
    TownMap::Current().ReSetNormalSize();
    MainUI::Instance().Show();
}

}  // namespace foothill
