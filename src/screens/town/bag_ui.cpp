/*
 * Builds the bag page by page and shows the chosen entry in a detail pane. Awake binds the
 * buttons, then InitItem clones one slot for each entry of the current page of the filtered list.
 * A slot node is named by its entry's UID, which is how a click finds the entry again. The
 * selection is the pair selectUID and selectObj; the button handlers look the entry up anew from
 * selectUID, since it may have been sold or used meanwhile. Changing the page or the filter sets
 * tag and tagType first and then calls InitItem, which reads both.
 */
#include "screens/town/bag_ui.h"

#include <algorithm>
#include <stdexcept>

#include "core/audio_tools.h"
#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "data/tables/battle_records.h"
#include "data/tables/item_records.h"
#include "data/tables/place_records.h"
#include "engine/base/log.h"
#include "screens/hero/equip_info_ui.h"
#include "screens/more/new_pet_ui.h"
#include "screens/more/plant_seed_ui.h"
#include "screens/town/main_ui.h"
#include "ui/framework/grid_fill.h"
#include "ui/framework/label_text.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "ui/framework/ui_tools.h"
#include "widgets/scroll_view.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

constexpr char kClickSound[] = "ui_dianji_soundpkg";
constexpr char kGrid[] = "info/grid/parent";
constexpr char kTemplate[] = "info/item";
constexpr char kPane[] = "info/del/info";
constexpr char kStackLabel[] = "info/del/info/sellall/Label";
constexpr char kStackButton[] = "info/del/info/sellall";
constexpr char kLockButton[] = "info/del/info/lock";
constexpr char kUseButton[] = "info/del/info/eat";
constexpr Color kChosenTab = colors::kWhite;
constexpr Color kOtherTab = Color::Bytes(138, 224, 165);
constexpr Vec2 kDescriptionRest{0, 28};
constexpr int kExplorationMap = 3;

// Texts.
constexpr int kSellAll = 1072;
constexpr int kHoldToSell = 1073;
constexpr int kHatch = 1074;
constexpr int kPlant = 1075;
constexpr int kView = 1272;
constexpr int kDecomposeAll = 1275;
constexpr int kHatchTen = 1278;
constexpr int kTooManyPets = 1287;

// The sprites of the stack button.
constexpr char kGoldButton[] = "btn-golden2";
constexpr char kGreenButton[] = "btn-lemonGreen";

std::string Text(int id) {
    return Language::GetLanguage(id);
}

}  // namespace

void BagUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::BagUI);
}

void BagUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Language::ChangLanguage(&*transform);
    SetText("info/del/info/sell/tip", Text(kHoldToSell));
    OnClick("AB/Button", &BagUI::Close);
    // Found before anything else touches the marker: ParkMarker and the slot clicks all move this
    // node.
    selectTrans = Child("info/select");
    ParkMarker(kParkedX);
    ShowItemInfo(0, nullptr);
    BindDetail();
    BindPages();
    // Comes before InitItem, whose list depends on the tagType chosen here.
    SetUpFilters();
    InitItem();
}

void BagUI::BindDetail() {
    OnClick(kUseButton, &BagUI::EatClick);
    OnPress("info/del/info/sell", &BagUI::SellClick);
    OnClick(kStackButton, &BagUI::SellAllClick);
    SetShown("info/flygold", false);
}

void BagUI::BindPages() {
    tag = 1;
    // The page buttons share one handler, which reads the page from the node's name. Button 6
    // beside them sorts the bag instead.
    for (int page = 1; page <= kPages; ++page) OnClick("info/tag/Grid/" + std::to_string(page), &BagUI::TagClick);
    OnClick("info/tag/Grid/6", &BagUI::ZhengLiClick);
    OnClick("info/sellall", &BagUI::SellAllTag);
    SetShown("info/sellall", FarmData::Instance().Level > kLevelForPageSale);
    OnClick(kLockButton, &BagUI::LockClick);
}

void BagUI::SetUpFilters() {
    tagType = 0;
    // The filter tabs need a battle, a farm level above 2 and at least 100 entries. Otherwise
    // tagType stays 0 and the list is not split by type.
    const bool filters = GameData::bBattle && FarmData::Instance().Level > kLevelForPageSale &&
                         GameData::Instance().ItemList.Count() >= kEntriesForFilters;
    SetShown("info/t", filters);
    if (!filters) return;
    OnClick("info/t/1", &BagUI::Tag1Click);
    OnClick("info/t/2", &BagUI::Tag2Click);
    // On the exploration map the bag opens on the second tab, on other maps on the first.
    tagType = static_cast<int>(GameData::LogicType) == kExplorationMap ? 2 : 1;
    SetFilterTabs(tagType);
}

void BagUI::ParkMarker(float x) {
    // The marker may hang under a slot, so it goes back to the panel itself before it is moved
    // aside.
    selectTrans->SetParent(transform);
    selectTrans->SetPosition({x, 0});
}

std::vector<std::shared_ptr<ItemData>> BagUI::FilteredList() const {
    std::vector<std::shared_ptr<ItemData>> list;
    for (const auto& entry : GameData::Instance().ItemList) {
        // Equipment being worn stays out of the bag, whatever the filter.
        if (entry->bEquip) continue;
        const int type = static_cast<int>(entry->ItemType);
        // Tab 1 keeps the types up to 6 and tab 2 those from 7 on, so each type falls under
        // exactly one of them.
        if (tagType == 1 && type > 6) continue;
        if (tagType == 2 && type < 7) continue;
        list.push_back(entry);
    }
    return list;
}

void BagUI::InitItem() {
    // Must come before ClearGrid: the marker may be a child of a slot that is about to be cleared,
    // and would go with it.
    ParkMarker(kParkedX);
    Node& grid = Child(kGrid);
    ClearGrid(grid);
    Node& item = Child(kTemplate);
    // The template is also the picture of the detail pane, which ShowItemInfo shows for a chosen
    // entry. Here it is shown only while the slots are cloned from it.
    item.Show();
    const bool any = BuildSlots(FilteredList());
    // An empty page has nothing to sell, so the page sale needs at least one slot as well as the
    // level.
    SetShown("info/sellall", any && FarmData::Instance().Level > kLevelForPageSale);
    item.Hide();
    RepositionGrid(grid);
    for (int i = 1; i <= kSlotsPerPage; ++i) OnClick("info/grid/Gridbg/" + std::to_string(i), &BagUI::ItemBgClick);
}

// A picture missing from the atlas is a mistake of the data: it is logged, and the page ends there.
bool BagUI::BuildSlots(const std::vector<std::shared_ptr<ItemData>>& list) {
    Node& grid = Child(kGrid);
    const Node& item = Child(kTemplate);
    // Page 2 covers the indices 20 to 39. With 27 entries it ends at 27, and page 3 would start at
    // 40, past its end, so the loop builds nothing.
    const int first = (tag - 1) * kSlotsPerPage;
    const int end = std::min(tag * kSlotsPerPage, static_cast<int>(list.size()));
    bool any = false;
    try {
        for (int i = first; i < end; ++i) {
            Node& slot = item.Clone(grid);
            slot.SetScale(1);
            FillSlot(slot, *list.at(static_cast<std::size_t>(i)));
            // Set only once FillSlot has returned, so a page whose first picture is missing counts
            // as empty.
            any = true;
        }
    } catch (const std::exception& missing) {
        Log::Error("{}", missing.what());
    }
    return any;
}

void BagUI::FillSlot(Node& slot, ItemData& entry) {
    const ItemConfig& config = *entry.Config;
    Sprite& icon = slot.Get<Sprite>("icon");
    icon.SetSprite(config.icon);
    if (!icon.Found()) {
        // The clone already hangs in the grid, so it is taken out before the throw; otherwise an
        // unfinished slot would stay on the page.
        slot.Destroy();
        throw std::runtime_error("ilist[i].Config.Icon=" + config.icon);
    }
    SizeBagIcon(icon, config, true);
    if (entry.IsEquipment()) {
        const auto roll = GameData::Instance().GetEquipData(entry.UID);
        slot.Get<Sprite>("quality").SetSprite("q" + std::to_string(roll->Quality));
        slot.Child("quality").Show();
        // A piece of level 1 shows no level; the label appears from level 2 on.
        slot.Child("level").SetActive(roll->Level > 1);
        SetLabelText(slot.Child("level"), "lv." + std::to_string(roll->Level));
        // Equipment shows its quality and level in place of a count. The count is still written
        // below, into the hidden label.
        slot.Child("Label").Hide();
    } else {
        slot.Child("quality").Hide();
        slot.Child("level").Hide();
    }
    slot.Child("lock").SetActive(IsLocked(entry));
    SetLabelText(slot.Child("Label"), std::to_string(entry.GetNum()));
    // ItemClick and the page sales turn this name back into a UID with std::stoi, so it must stay
    // a plain number.
    slot.SetName(std::to_string(entry.UID));
    mono->AddClick(slot, [this](Node& go) { ItemClick(go); });
}

bool BagUI::IsLocked(const ItemData& entry) {
    const GameData& game = GameData::Instance();
    // Equipment is locked piece by piece through its UID. Other items are locked by their ID, so
    // one lock covers every entry of that item.
    if (entry.IsEquipment()) return std::ranges::find(game.LockUIDList, entry.UID) != game.LockUIDList.end();
    return std::ranges::find(game.LockIDList, entry.ID) != game.LockIDList.end();
}

void BagUI::ItemClick(Node& go) {
    selectTrans->SetParent(go);
    selectTrans->SetPosition({0, 0});
    ShowItemInfo(std::stoi(go.Name()), go);
}

void BagUI::ItemBgClick(Node& go) {
    // A tap on the background of a cell moves the marker there and empties the detail pane, as no
    // entry belongs to it.
    selectTrans->SetParent(go);
    selectTrans->SetPosition({0, 0});
    ShowItemInfo(0, nullptr);
}

void BagUI::ShowItemInfo(int uid, const Ref<Node>& slot) {
    selectUID = uid;
    selectObj = slot;
    // A uid of 0 means that nothing is chosen. That, or a uid whose entry is gone, hides the
    // picture and the pane, and the rest of the method is skipped.
    const std::shared_ptr<ItemData> entry = uid == 0 ? nullptr : GameData::Instance().GetItemData(uid);
    SetShown(kTemplate, entry != nullptr);
    SetShown(kPane, entry != nullptr);
    if (!entry) return;
    ShowDetailPicture(*entry);
    ShowSlotCount(entry->GetNum());
    UITools::SetItemName(Child("info/del/info/name"), *entry->Config);
    SetText("info/del/info/sv/des", entry->Config->desc);
    // The view first takes its clip back with it, then rests where the pane expects it.
    if (const Ref<ScrollView> scroll = transform->TryGet<ScrollView>("info/del/info/sv")) scroll->ResetPosition();
    Child("info/del/info/sv").SetPosition(kDescriptionRest);
    // Comes last because for equipment it overwrites what was set above: the count is blanked, and
    // the description may become that of the piece's skill.
    ShowDetailActions(*entry);
}

void BagUI::ShowDetailPicture(ItemData& entry) {
    Sprite& icon = Find<Sprite>("info/item/icon");
    std::string picture = entry.Config->icon;
    if (entry.ItemType == EItemType::Fish) {
        // The fishing table is searched only until a model is found; it is then kept in the entry,
        // so later showings skip the search.
        if (entry.FishModel.empty()) {
            for (const FishingConfig& fish : DataManager::Instance().GetFishingConfigList()) {
                // The first row with this loot id decides. If its model is empty the search still
                // ends, and the item's own icon is used.
                if (fish.lootid != entry.ID) continue;
                if (!fish.model.empty()) entry.FishModel = fish.model;
                break;
            }
        }
        if (!entry.FishModel.empty()) picture = entry.FishModel;
    }
    icon.SetSprite(picture);
    if (!icon.Found()) icon.SetSprite("");
    SizeBagIcon(icon, *entry.Config, false);
}

void BagUI::ShowSlotCount(int count) {
    SetText("info/item/Label", std::to_string(count));
    // The slot is updated along with the pane, so both show the same number after a sale. There
    // may be no slot, as when the selection was cleared.
    if (selectObj) SetLabelText(selectObj->Child("Label"), std::to_string(count));
}

void BagUI::ShowDetailActions(ItemData& entry) {
    // The pane is reused for each entry, so the look of a plain sale is restored first. Without
    // this, an ordinary item chosen after an egg would keep the green button and the hatching
    // text.
    SetText(kStackLabel, Text(kSellAll));
    Find<Sprite>(kStackButton).SetSprite(kGoldButton);
    const EItemType type = entry.ItemType;
    // Seeds can be used only while the farm is the current map; elsewhere their use button stays
    // hidden.
    const bool seedInTown = type == EItemType::Seed && GameData::LogicType == EGameLogicType::farm;
    SetShown(kUseButton, seedInTown || type == EItemType::Egg || type == EItemType::Equipment);
    if (seedInTown) SetText("info/del/info/eat/Label", Text(kPlant));
    if (type == EItemType::Egg) {
        SetText("info/del/info/eat/Label", Text(kHatch));
        SetText(kStackLabel, Text(kHatchTen));
        Find<Sprite>(kStackButton).SetSprite(kGreenButton);
    }
    if (type == EItemType::Equipment) {
        SetText("info/del/info/eat/Label", Text(kView));
        const auto roll = GameData::Instance().GetEquipData(entry.UID);
        Find<Sprite>("info/item/quality").SetSprite("q" + std::to_string(roll->Quality));
        SetText("info/item/level", "lv." + std::to_string(roll->Level));
        SetShown("info/item/quality", true);
        SetShown("info/item/level", true);
        SetText("info/item/Label", "");
        SetText(kStackLabel, Text(kDecomposeAll));
        // A piece with a skill shows the skill's text; without one, or when its row is missing,
        // the item's own description stays.
        if (roll->SkillID > 0) {
            if (const Row<BuffConfig> buff = DataManager::Instance().GetBuffData(roll->SkillID)) {
                SetText("info/del/info/sv/des", buff->desc);
            }
        }
    } else {
        SetShown("info/item/quality", false);
        SetShown("info/item/level", false);
    }
    Find<Sprite>(kLockButton).SetSprite(IsLocked(entry) ? "lock" : "unlock");
    // The price of a single piece, not of the stack.
    SetText("info/del/info/sell/gold", std::to_string(UnitPrice(entry)));
}

void BagUI::TagClick(Node& go) {
    const int page = std::stoi(go.Name());
    // A tap on the page already open keeps the slots and the selection as they are.
    if (page == tag) return;
    tag = page;
    TintPages();
    InitItem();
    SetShown(kPane, false);
    AudioTools::PlaySound(kClickSound, 1, 1, false);
}

void BagUI::TintPages() {
    for (int page = 1; page <= kPages; ++page) {
        Find<Sprite>("info/tag/Grid/" + std::to_string(page)).SetColor(page == tag ? kChosenTab : kOtherTab);
    }
}

void BagUI::ZhengLiClick() {
    tag = 1;
    TintPages();
    SetShown(kTemplate, false);
    SetShown(kPane, false);
    // The list is sorted before InitItem reads it. Sorting moves entries between pages, which is
    // why the bag goes back to page 1.
    GameData::Instance().SortItem();
    InitItem();
}

void BagUI::SetFilterTabs(int chosen) {
    Find<Sprite>("info/t/1").SetColor(chosen == 1 ? kChosenTab : kOtherTab);
    Find<Sprite>("info/t/2").SetColor(chosen == 2 ? kChosenTab : kOtherTab);
}

void BagUI::Tag1Click() {
    tagType = 1;
    // The filtered list may be shorter than the page reached before, so each tab starts again from
    // page 1.
    tag = 1;
    TintPages();
    SetFilterTabs(1);
    SetShown(kPane, false);
    InitItem();
}

void BagUI::Tag2Click() {
    tagType = 2;
    tag = 1;
    TintPages();
    SetFilterTabs(2);
    SetShown(kPane, false);
    InitItem();
}

void BagUI::LockClick() {
    const std::shared_ptr<ItemData> entry = selectUID == 0 ? nullptr : GameData::Instance().GetItemData(selectUID);
    if (!entry) return;
    GameData& game = GameData::Instance();
    // The list and its key must be chosen alike, by UID for equipment and by ID for the rest, to
    // match what IsLocked looks up.
    auto& locks = entry->IsEquipment() ? game.LockUIDList : game.LockIDList;
    const int key = entry->IsEquipment() ? entry->UID : entry->ID;
    // A key found is removed and a missing one added, so this toggle never adds a key twice.
    if (const auto found = std::ranges::find(locks, key); found != locks.end()) {
        locks.erase(found);
    } else {
        locks.push_back(key);
    }
    const bool locked = IsLocked(*entry);
    Find<Sprite>(kLockButton).SetSprite(locked ? "lock" : "unlock");
    AudioTools::PlaySound(kClickSound, 1, 1, false);
    if (selectObj) selectObj->Child("lock").SetActive(locked);
}

void BagUI::EatClick() {
    const std::shared_ptr<ItemData> entry = selectUID == 0 ? nullptr : GameData::Instance().GetItemData(selectUID);
    if (!entry) return;
    if (entry->IsEquipment()) {
        EquipInfoUI::Instance().Open(entry->UID, EquipInfoUI::kFromBag, 0, 0);
    } else if (entry->ItemType == EItemType::Egg) {
        // The same limit as for the stack button: with 200 pets the egg page still opens, with 201
        // the message comes instead.
        if (GameData::Instance().PetList.Count() <= kMostPets) {
            NewPetUI::Instance().Open(entry, false);
        } else {
            PopWordUI::Instance().Pop(kTooManyPets);
        }
    } else if (entry->ItemType == EItemType::Seed) {
        // The bag closes before the planting page opens. The local pointer keeps the entry alive,
        // so its UID can still be read afterwards.
        CloseUI();
        PlantSeedUI::Instance().Open(entry->UID);
    }
}

void BagUI::EggBack() {
    const std::shared_ptr<ItemData> entry = selectUID == 0 ? nullptr : GameData::Instance().GetItemData(selectUID);
    // Some eggs may be left after hatching. Then only the counts are refreshed; otherwise the slot
    // is hidden and the selection cleared.
    if (entry && entry->GetNum() > 0) {
        ShowSlotCount(entry->GetNum());
    } else {
        HideSelectedSlot();
        ShowItemInfo(0, nullptr);
    }
}

// The equipment detail may have been opened over something other than the bag.
void BagUI::EquipFenjieBack() {
    if (!transform) return;
    HideSelectedSlot();
    ShowItemInfo(0, nullptr);
}

void BagUI::EquipUpUpdate(int level) {
    if (!transform) return;
    SetText("info/item/level", "lv." + std::to_string(level));
    // Only the text changes here. The slot's level label was shown or hidden when the slot was
    // filled.
    if (selectObj) SetLabelText(selectObj->Child("level"), "lv." + std::to_string(level));
}

void BagUI::HideSelectedSlot() {
    // The slot is hidden rather than destroyed, and ShownSlots passes over it. The next InitItem
    // builds the grid anew.
    if (selectObj) selectObj->Hide();
}

void BagUI::Close() {
    CloseUI();
    // Only this way out brings the town's MainUI back; planting a seed closes the bag through
    // CloseUI alone.
    MainUI::Instance().Show();
}

}  // namespace foothill
