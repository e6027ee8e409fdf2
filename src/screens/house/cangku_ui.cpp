/*
 * Shows one page of the bag next to the contents of one chest and moves items between the two.
 * `Open` picks the chest through `CTag`, and `Awake` fills both grids. Clicking a cell reads the
 * item's identity back from the cell's name and stores it as the selection, which `Selected` looks
 * up in `GameData` when a move needs it. A move changes the records first and then repaints the
 * cells concerned, without refilling the grids. While the button is held, `SellUpdate` runs as the
 * update action and repeats `sellItem` until release or until the item runs out.
 */
#include "screens/house/cangku_ui.h"

#include <string>
#include <vector>

#include "core/audio_tools.h"
#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/equip_data.h"
#include "data/player/game_data.h"
#include "data/player/item_data.h"
#include "data/tables/item_records.h"
#include "engine/platform/clock.h"
#include "screens/hero/equip_info_ui.h"
#include "screens/house/house_main_ui.h"
#include "ui/framework/grid_fill.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "ui/framework/ui_tools.h"
#include "units/game_camera.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

constexpr int kFullText = 1137;
constexpr int kPutInText = 1184;
constexpr int kPutAllInText = 1210;
constexpr int kTakeOutText = 1211;
constexpr int kTakeAllOutText = 1212;
constexpr int kViewText = 1272;
constexpr float kSlowRepeat = 0.2F;
constexpr float kFastRepeat = 0.1F;
// Frame times are summed in floats, so a wait that ends on a frame may be left a rounding short of zero.
constexpr float kCountdownSlack = 1e-4F;
constexpr int kOneByOne = 3;
constexpr int kShareOfCount = 15;
constexpr int kEquipPricePerQuality = 25;
constexpr int kChestItemTurned = 7;
// How the equipment detail is opened from here.
constexpr int kEquipFromStorage = 5;

int NameNumber(const Node& node) {
    return std::atoi(node.Name().c_str());
}

// The icon's size by the item, as the bag shows it.
Vec2 IconSize(const ItemData& entry, const Sprite& icon, bool chestLook) {
    // Measured from the picture now on the icon, so `Dress` sets the sprite before calling this. A
    // 20 by 20 picture comes out 80 by 80 in the default case and 40 by 40 for id 114.
    const Vec2 natural = icon.NominalSize();
    if (chestLook && entry.ID == kChestItemTurned) return natural * 3.0F;
    const EItemType kind = entry.Config ? entry.Config->type : EItemType{};
    if (kind == EItemType::LargeIcon) return {90, 90};
    if (kind == EItemType::Equipment) return {100, 100};
    switch (entry.ID) {
        case 114:
        case 115:
        case 116:
        case 117:
        case 119:
            return natural * 2.0F;
        case 125:
        case 1001:
            return natural * 3.0F;
        case 1002:
            return {64, 64};
        default:
            return natural * 4.0F;
    }
}

// Item 114 with unique id 27 is named `114_27`, and `CangkuItemClick` splits it at the underscore.
// Both numbers are needed because `Selected` searches the chest by item id, tag and unique id.
std::string ChestName(const ItemData& entry) {
    return std::to_string(entry.ID) + "_" + std::to_string(entry.UID);
}

}  // namespace

void CangkuUI::Open(int uid) {
    // The argument serves as the chest's tag and has to be in place before the panel is created,
    // since `InitCangkuItem` filters by it.
    Instance().CTag = uid;
    PanelManager::Instance().CreatePanel(EUILogicType::CangkuUI);
}

bool CangkuUI::BCanAddCangku(int id, int tag, bool bequip) {
    return GameData::Instance().BCanAddCangku(id, tag, bequip);
}

void CangkuUI::Bind(Node& node, void (CangkuUI::*handler)(Node&)) {
    mono->AddClick(node, [this, handler](Node& go) { (this->*handler)(go); });
}

void CangkuUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Language::ChangLanguage(&*transform);
    OnClick("AB/Button", &CangkuUI::Close);
    selectTrans = Child("info/select");
    selectTrans->SetX(-2000);
    ShowItemInfo(0, nullptr, bBagItem, 0);
    OnPress("info/del/info/btn", &CangkuUI::SellClick);
    OnClick("info/del/info/btn2", &CangkuUI::SellAllClick);
    tag = 1;
    for (int page = 1; page <= kPages; ++page) OnClick("info/tag/Grid/" + std::to_string(page), &CangkuUI::TagClick);
    InitItem();
    InitCangkuItem();
    OnClick("info/tag/Grid/" + std::to_string(kSortTab), &CangkuUI::ZhengLiClick);
    for (int i = 1; i <= kBagPage; ++i) OnClick("info/grid/Gridbg/" + std::to_string(i), &CangkuUI::ItemBgClick);
    for (int i = 1; i <= kChestCells; ++i)
        OnClick("info/cangku/grid/Gridbg/" + std::to_string(i), &CangkuUI::ItemBgClick);
    HouseMainUI::Instance().Hide();
}

void CangkuUI::Close() {
    // The repeat is stopped first, so a button still held down does not go on moving items once
    // the panel is closed.
    StopHold();
    CloseUI();
    HouseMainUI::Instance().Show();
    if (GameCamera::Instance) GameCamera::Instance->ReSetNormalSize();
}

// Cells are reused for other items, so whatever depends on the kind is set both ways: the rotation
// goes back to 0, and the count gives way to quality and level or the reverse. The detail's
// picture is dressed here too, with the bag look.
void CangkuUI::Dress(Node& cell, const ItemData& entry, bool chestLook) {
    auto& icon = cell.Get<Sprite>("icon");
    icon.SetSprite(entry.Config ? entry.Config->icon : std::string("x"));
    icon.SetSize(IconSize(entry, icon, chestLook));
    icon.Owner().SetRotation(chestLook && entry.ID == kChestItemTurned ? -30.0F : 0.0F);
    const bool equipment = entry.IsEquipment();
    cell.Child("Label").SetActive(!equipment);
    cell.Child("quality").SetActive(equipment);
    cell.Child("level").SetActive(equipment);
    if (equipment) {
        const auto roll = GameData::Instance().GetEquipData(entry.UID);
        cell.Get<Sprite>("quality").SetSprite("q" + std::to_string(roll->Quality));
        cell.Get<LabelWidget>("level").SetText("lv." + std::to_string(roll->Level));
    } else {
        cell.Get<LabelWidget>("Label").SetText(std::to_string(entry.GetNum()));
    }
}

void CangkuUI::InitItem() {
    // The marker may be sitting inside a cell, so it is taken out before the grid is filled anew;
    // left there, it would share the fate of that cell.
    selectTrans->SetParent(transform);
    selectTrans->SetX(-2000);
    std::vector<std::shared_ptr<ItemData>> page;
    int index = 0;
    for (const auto& entry : GameData::Instance().ItemList) {
        if (entry->bEquip) continue;
        // The index skips entries with `bEquip` set, so they leave no gaps on a page: page 2 takes
        // indices 24 to 47.
        if (index >= (tag - 1) * kBagPage && index < tag * kBagPage) page.push_back(entry);
        ++index;
    }
    Node& item = Child("info/item");
    FillGrid(Child("info/grid/parent"), item, page, [this](Node& cell, const std::shared_ptr<ItemData>& entry) {
        Dress(cell, *entry, false);
        cell.SetName(std::to_string(entry->UID));
        Bind(cell, &CangkuUI::ItemClick);
    });
    // `info/item` is both the pattern for the cells and the picture in the detail, so after a
    // refill the picture stays hidden until `ShowItemInfo` shows it again.
    item.Hide();
}

void CangkuUI::InitCangkuItem() {
    std::vector<std::shared_ptr<ItemData>> held;
    for (const auto& entry : GameData::Instance().CangkuItemList) {
        if (entry->tag == CTag && static_cast<int>(held.size()) < kChestCells) held.push_back(entry);
    }
    Node& item = Child("info/item");
    FillGrid(Child("info/cangku/grid/parent"), item, held, [this](Node& cell, const std::shared_ptr<ItemData>& entry) {
        Dress(cell, *entry, true);
        cell.SetName(ChestName(*entry));
        Bind(cell, &CangkuUI::CangkuItemClick);
    });
    item.Hide();
}

// `selectUID` changes meaning with the side: for the bag it is the unique id, for the chest the
// item id, with `selectUUID` holding the unique id. Callers take null as nothing to act on.
std::shared_ptr<ItemData> CangkuUI::Selected() const {
    if (selectUID == 0) return nullptr;
    if (bBagItem) return GameData::Instance().GetItemData(selectUID);
    return GameData::Instance().GetCankuItemData(selectUID, CTag, selectUUID);
}

void CangkuUI::ShowItemInfo(int uid, const Ref<Node>& cell, bool bag, int uuid) {
    selectObj = cell;
    selectUID = uid;
    selectUUID = uuid;
    if (uid == 0) {
        SetShown("info/item", false);
        SetShown("info/del/info", false);
        return;
    }
    // Has to be set before `Selected`, which chooses the list to search by it.
    bBagItem = bag;
    const auto entry = Selected();
    if (!entry) return;
    SetShown("info/item", true);
    SetShown("info/del/info", true);
    SetText("info/del/info/btn/Label", Language::GetLanguage(bag ? kPutInText : kTakeOutText));
    SetText("info/del/info/btn2/Label", Language::GetLanguage(bag ? kPutAllInText : kTakeAllOutText));
    if (entry->IsEquipment()) SetText("info/del/info/btn2/Label", Language::GetLanguage(kViewText));
    Dress(Child("info/item"), *entry, false);
    if (entry->Config) UITools::SetItemName(Child("info/del/info/name"), *entry->Config);
    if (selectObj && !entry->IsEquipment())
        selectObj->Get<LabelWidget>("Label").SetText(std::to_string(entry->GetNum()));
    // Equipment is priced by quality, so quality 4 gives 100; other items take the table's price,
    // or 0 without a config.
    const int price = entry->IsEquipment()
                          ? GameData::Instance().GetEquipData(entry->UID)->Quality * kEquipPricePerQuality
                          : (entry->Config ? entry->Config->sell_gold : 0);
    SetText("info/del/info/gold", std::to_string(price));
}

void CangkuUI::MoveMarker(Node& to) {
    selectTrans->SetParent(to);
    selectTrans->SetPosition(Vec2(0));
}

void CangkuUI::ItemClick(Node& cell) {
    MoveMarker(cell);
    ShowItemInfo(NameNumber(cell), cell, true, 0);
}

void CangkuUI::CangkuItemClick(Node& cell) {
    MoveMarker(cell);
    const std::string& name = cell.Name();
    const auto split = name.find('_');
    const int id = std::atoi(name.substr(0, split).c_str());
    const int uid = split == std::string::npos ? 0 : std::atoi(name.substr(split + 1).c_str());
    ShowItemInfo(id, cell, false, uid);
}

void CangkuUI::ItemBgClick(Node& slot) {
    MoveMarker(slot);
    ShowItemInfo(0, nullptr, bBagItem, 0);
}

void CangkuUI::StopHold() {
    if (mono) mono->UpdateAction = nullptr;
}

void CangkuUI::SellClick(Node& /*button*/, bool pressed) {
    const auto entry = Selected();
    // The release arrives here as well, with `pressed` false, and ends the repeat; so does a press
    // with nothing selected.
    if (!entry || !pressed) {
        StopHold();
        return;
    }
    if (bBagItem && !BCanAddCangku(entry->ID, CTag, entry->IsEquipment())) {
        PopWordUI::Instance().Pop(kFullText);
        return;
    }
    sellindex = 0;
    pressFrame = Clock::FrameCount();
    // The action is installed before the first move because `sellItem` may use up the item at once
    // and take the action away again through `StopHold`. The other way round, the repeat would be
    // left running with nothing to move.
    mono->UpdateAction = [this] { SellUpdate(); };
    sellItem();
}

void CangkuUI::SellUpdate() {
    // The wait after the press's sale begins with the frame after it, so the second sale comes a full wait later.
    if (Clock::FrameCount() == pressFrame) return;
    setTime -= Clock::Delta();
    if (setTime <= kCountdownSlack) sellItem();
}

// The first three moves take one each, then a fifteenth of what is left; the delay shortens after the second.
bool CangkuUI::sellItem() {
    const auto entry = Selected();
    if (!entry) {
        StopHold();
        return false;
    }
    sellindex += 1;
    // Added rather than assigned, so the overshoot of a late frame comes off the next wait: from
    // -0.02 the next fast wait is 0.08, which keeps the rate steady.
    setTime += sellindex <= 2 ? kSlowRepeat : kFastRepeat;
    const int count = entry->GetNum();
    // From the fourth move on, a stack of 150 loses 10 at a time and one of 44 loses 2. Below 15
    // the division would give 0 and the hold would move nothing, hence the 1.
    const int amount = sellindex > kOneByOne && count >= kShareOfCount ? count / kShareOfCount : 1;
    GameData& game = GameData::Instance();
    if (bBagItem) {
        game.ChangeItemNum(entry->UID, -amount);
        if (entry->GetNum() <= 0) {
            // The name is changed so that `AddCell` does not take the emptied cell for the old
            // entry's, and hiding it frees it for reuse. This comes before `ShowItemInfo`, which
            // drops `selectObj`.
            if (selectObj) {
                selectObj->Hide();
                selectObj->SetName("-1");
            }
            ShowItemInfo(0, nullptr, bBagItem, 0);
            StopHold();
        } else {
            ShowItemInfo(selectUID, selectObj, true, 0);
        }
        // The chest's record must be there before `UpdateCangkuItem`, which looks it up and gives
        // up when it finds none.
        game.AddCangkuItem(entry->ID, amount, CTag, entry->UID);
        UpdateCangkuItem(entry->ID, entry->UID);
        return true;
    }
    // Equipment is taken out by unique id, since pieces may share an item id; other items are
    // counted down by item id.
    if (entry->IsEquipment()) {
        game.ChangeCangkuItemNumByUID(entry->UID, -amount, CTag);
    } else {
        game.ChangeCangkuItemNum(entry->ID, -amount, CTag);
    }
    if (entry->GetNum() <= 0) {
        if (selectObj) selectObj->Hide();
        ShowItemInfo(0, nullptr, bBagItem, 0);
        StopHold();
    } else {
        ShowItemInfo(selectUID, selectObj, false, selectUUID);
    }
    if (entry->IsEquipment()) {
        // The piece leaves the chest whole: the same record, with its unique id and tag, counting one again.
        entry->ChangeNum(1 - entry->GetNum());
        game.AddItem(entry);
        UpdateItem(entry);
    } else {
        game.AddItem(entry->ID, amount);
        UpdateItem(game.GetItemDataByID(entry->ID));
    }
    return true;
}

void CangkuUI::SellAllClick() {
    const auto entry = Selected();
    if (!entry) return;
    GameData& game = GameData::Instance();
    if (entry->IsEquipment()) {
        // The detail finds a stored piece by its item id and tag; a piece in the bag by its unique id alone.
        EquipInfoUI::Instance().Open(entry->UID, kEquipFromStorage, bBagItem ? 0 : entry->ID, bBagItem ? 0 : CTag);
        return;
    }
    // Read before the change, since the same record is then reduced while the full amount still
    // has to be added on the other side.
    const int count = entry->GetNum();
    if (bBagItem) {
        if (!BCanAddCangku(entry->ID, CTag, false)) {
            PopWordUI::Instance().Pop(kFullText);
            return;
        }
        game.ChangeItemNum(entry->UID, -count);
        if (selectObj) {
            selectObj->Hide();
            selectObj->SetName("-1");
        }
        ShowItemInfo(0, nullptr, bBagItem, 0);
        game.AddCangkuItem(entry->ID, count, CTag, entry->UID);
        UpdateCangkuItem(entry->ID, entry->UID);
        return;
    }
    game.ChangeCangkuItemNum(entry->ID, -count, CTag);
    game.AddItem(entry->ID, count);
    UpdateItem(game.GetItemDataByID(entry->ID));
    if (selectObj) selectObj->Hide();
    ShowItemInfo(0, nullptr, bBagItem, 0);
}

void CangkuUI::ZhengLiClick() {
    SetShown("info/item", false);
    SetShown("info/del/info", false);
    GameData::Instance().SortItem();
    InitItem();
}

// The entry's own cell, else the first hidden one, else a new one while the grid has room; the grid itself when
// there is none. `made` tells a new cell, which still needs its click.
Node& CangkuUI::AddCell(Node& grid, const std::string& name, int cap, bool& made) {
    made = false;
    if (const auto cell = grid.Find(name); cell && !cell->IsDoomed()) return *cell;
    for (const auto& cell : grid.Children()) {
        // A hidden cell got its click when it was made, so it is handed out with `made` still
        // false.
        if (!cell->IsActive()) return *cell;
    }
    if (cap > 0 && grid.ChildCount() >= cap) return grid;
    made = true;
    return AddGridCell(grid, Child("info/item"), grid.ChildCount());
}

void CangkuUI::UpdateCangkuItem(int id, int uid) {
    const auto entry = GameData::Instance().GetCankuItemData(id, CTag, uid);
    if (!entry || !transform) return;
    Node& grid = Child("info/cangku/grid/parent");
    bool added = false;
    Node& cell = AddCell(grid, ChestName(*entry), 0, added);
    Dress(cell, *entry, true);
    // A reused cell still bears its former entry's name, which clicks and later lookups would go
    // by.
    cell.SetName(ChestName(*entry));
    cell.Show();
    if (added) Bind(cell, &CangkuUI::CangkuItemClick);
    RepositionGrid(grid);
}

void CangkuUI::UpdateItem(const std::shared_ptr<ItemData>& idata) {
    if (!idata || !transform) return;
    Node& grid = Child("info/grid/parent");
    bool added = false;
    Node& cell = AddCell(grid, std::to_string(idata->UID), kBagPage, added);
    // The page is full, so the item is in the bag's data without a cell; it appears when
    // `InitItem` fills the page it falls on.
    if (&cell == &grid) return;
    Dress(cell, *idata, false);
    cell.SetName(std::to_string(idata->UID));
    cell.Show();
    if (added) Bind(cell, &CangkuUI::ItemClick);
    RepositionGrid(grid);
}

void CangkuUI::TagClick(Node& tab) {
    const int page = NameNumber(tab);
    if (page == tag) return;
    tag = page;
    if (const auto tabs = TryFind<Node>("info/tag/Grid")) TintTabs(*tabs, kPages, page);
    InitItem();
    SetShown("info/item", false);
    SetShown("info/del/info", false);
    AudioTools::PlaySound("ui_dianji_soundpkg", 1, 1, false);
}

}  // namespace foothill
