/*
 * Runs the counter where a merchant buys the player's goods, one page of stacks at a time. Goods
 * picks the stacks this merchant takes, InitItem turns the current page into cells named by UID,
 * and a tap passes that UID to ShowItemInfo, which sets the selection that selling and locking
 * work on. Goods are sold by holding a button, by the selected stack or by the page. Each way
 * takes the pieces from the player's items before it adds the gold, and the marker must leave the
 * grid before the cells are rebuilt.
 */
#include "screens/town/jiaoyi_ui.h"

#include <algorithm>

#include "core/audio_tools.h"
#include "core/global_function.h"
#include "core/resource_manager.h"
#include "core/timer.h"
#include "data/data_manager.h"
#include "data/enums.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "data/player/item_data.h"
#include "data/tables/item_records.h"
#include "data/tables/place_records.h"
#include "engine/platform/clock.h"
#include "engine/scene/node_template.h"
#include "screens/town/hold_sale.h"
#include "screens/town/main_ui.h"
#include "screens/town/top_menu_ui.h"
#include "ui/framework/coin_burst.h"
#include "ui/framework/grid_fill.h"
#include "ui/framework/message_box_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/ui_timing.h"
#include "widgets/label_widget.h"
#include "widgets/scroll_view.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"

namespace foothill {
namespace {

constexpr char kPane[] = "info/del/info";
constexpr char kGrid[] = "info/grid/parent";
constexpr char kCoinSound[] = "coin_drop1_soundpkg";
constexpr char kLockSound[] = "ui_dianji_soundpkg";
constexpr int kHoldTip = 1073;
constexpr int kSellPage = 1177;
constexpr int kFishmongerLine = 1220;
constexpr int kTraderLine = 1221;
constexpr float kParkedX = -2000;
constexpr float kAwayX = 1000;
constexpr float kIconMagnification = 4;
const Vec2 kDescriptionAt{0, 38};
const Color kOtherTab = Color::Bytes(138, 224, 165);

void PlayCoin() {
    AudioTools::PlaySound(kCoinSound, 1, 1, false);
}

// Locks are kept by item ID, not by UID, so one lock covers every stack of that kind.
bool Locked(int id) {
    const auto& locks = GameData::Instance().LockIDList;
    return std::ranges::find(locks, id) != locks.end();
}

// Four times the picture's own size, when the atlas has it; else the size is left.
void ShowIcon(Sprite& icon, const std::string& name) {
    icon.SetSprite(name);
    if (icon.Found()) icon.SetSize(icon.NominalSize() * kIconMagnification);
}

}  // namespace

// The merchant pays 1.4 times the table price with the fraction cut off: 7 gives 9.8, so 9 gold.
// It therefore matters whether a count is multiplied in before or after this call.
int JiaoyiUI::GetGold(int num) {
    return static_cast<int>(static_cast<float>(num) * 1.4f);
}

void JiaoyiUI::Open(int id) {
    funcType = id;
    PanelManager::Instance().CreatePanel(EUILogicType::JiaoyiUI);
}

void JiaoyiUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Language::ChangLanguage(&*transform);
    OnClick("AB/Button", &JiaoyiUI::Close);
    selectTrans = Child("info/select");
    selectTrans->SetPosition({kParkedX, 0});
    ShowItemInfo(0, nullptr);
    OnPress("info/del/info/sell", &JiaoyiUI::SellClick);
    SetShown("info/flygold", false);
    tag = 1;
    for (int n = 1; n <= kPages; ++n) OnClick("info/tag/Grid/" + std::to_string(n), &JiaoyiUI::TagClick);
    InitItem();
    OnClick("info/tag/Grid/6", &JiaoyiUI::ZhengLiClick);
    ShowMerchant();
    OnClick("info/del/info/sellall", &JiaoyiUI::SellAllClick);
    OnClick("info/sellall", &JiaoyiUI::SellAllTag);
    OnClick("info/del/info/lock", &JiaoyiUI::LockClick);
    SetText("info/del/info/sell/tip", Language::GetLanguage(kHoldTip));
}

void JiaoyiUI::ShowMerchant() {
    const bool fishmonger = funcType == kFishmonger;
    const std::string model = fishmonger ? "npc21_modelpkg" : "npc71_modelpkg";
    // The model may arrive after the panel has closed, so the place is held as a Ref and tested in
    // the callback, and the name is captured by value.
    ResourceManager::Instance().CreateResource(
        model, AssetLoadFinish::Fresh([model, place = Ref<Node>(Child("info/heropos"))](int, const std::any&) {
            const auto figure = ResourceManager::Instance().GetResource<NodeTemplate>(model);
            if (!place || !figure) return;
            Node& shown = figure->Instantiate(place);
            shown.SetScale({1, 1});
            shown.SetPosition({0, 0});
        }));
    SetText("info/talk", Language::GetLanguage(fishmonger ? kFishmongerLine : kTraderLine));
}

std::vector<std::shared_ptr<ItemData>> JiaoyiUI::Goods() const {
    // Any funcType other than kFishmonger means the buyer of materials. Entries without a table
    // row are left out, which lets InitItem read Config->icon without a test.
    const EItemType bought = funcType == kFishmonger ? EItemType::Fish : EItemType::Material;
    std::vector<std::shared_ptr<ItemData>> goods;
    for (const auto& entry : GameData::Instance().ItemList) {
        if (entry->Config && entry->Config->type == bought) goods.push_back(entry);
    }
    return goods;
}

std::vector<Ref<Node>> JiaoyiUI::Cells() const {
    std::vector<Ref<Node>> cells;
    for (const Ref<Node>& cell : Child(kGrid).LivingChildren()) cells.push_back(cell);
    return cells;
}

void JiaoyiUI::InitItem() {
    // The marker may be a child of a cell, so it is moved to the panel before ClearGrid, or it
    // would go with that cell.
    selectTrans->SetParent(transform);
    selectTrans->SetPosition({kParkedX, 0});
    Node& grid = Child(kGrid);
    ClearGrid(grid);
    Node& item = Child("info/item");
    const std::vector<std::shared_ptr<ItemData>> goods = Goods();
    // Pages count from 1: page 1 starts at index 0 and page 2 at kPerPage. If the goods end before
    // the page starts, the loop does not run and the grid stays empty.
    const std::size_t first = static_cast<std::size_t>(tag - 1) * kPerPage;
    for (std::size_t i = first; i < std::min(goods.size(), first + kPerPage); ++i) {
        const ItemData& entry = *goods[i];
        Node& cell = item.Clone(grid);
        cell.Show();
        cell.SetScale(1);
        ShowIcon(cell.Get<Sprite>("icon"), entry.Config->icon);
        cell.Get<LabelWidget>("Label").SetText(std::to_string(entry.GetNum()));
        // The name carries the UID to ItemClick and SellAll, which read it back with std::stoi, so
        // it must remain a plain number.
        cell.SetName(std::to_string(entry.UID));
        mono->AddClick(cell, [this](Node& tapped) { ItemClick(tapped); });
    }
    item.SetActive(false);
    RepositionGrid(grid);
    SetShown("info/sellall", !Cells().empty());
    for (int n = 1; n <= kPerPage; ++n) OnClick("info/grid/Gridbg/" + std::to_string(n), &JiaoyiUI::ItemBgClick);
}

void JiaoyiUI::TagClick(Node& tab) {
    const int page = std::stoi(tab.Name());
    if (page == tag) return;
    tag = page;
    for (int n = 1; n <= kPages; ++n) {
        Find<Sprite>("info/tag/Grid/" + std::to_string(n)).SetColor(n == tag ? colors::kWhite : kOtherTab);
    }
    // The old page's cells go, so the selection must go with them or the next sale would take unpaid goods.
    ShowItemInfo(0, nullptr);
    InitItem();
}

void JiaoyiUI::ZhengLiClick() {
    SetShown("info/item", false);
    SetShown(kPane, false);
    // Cells follow the order of ItemList, so the sorting has to come before the rebuild.
    GameData::Instance().SortItem();
    InitItem();
}

void JiaoyiUI::MoveMarker(Node& onto) {
    selectTrans->SetParent(onto);
    selectTrans->SetPosition({0, 0});
}

void JiaoyiUI::ItemClick(Node& cell) {
    MoveMarker(cell);
    ShowItemInfo(std::stoi(cell.Name()), cell);
}

void JiaoyiUI::ItemBgClick(Node& background) {
    MoveMarker(background);
    ShowItemInfo(0, nullptr);
}

void JiaoyiUI::ShowItemInfo(int uid, const Ref<Node>& cell) {
    // A uid of 0 means that nothing is selected. The selection is stored before the lookup, so
    // clearing it takes effect even though the method then returns early.
    selectUID = uid;
    selectObj = cell;
    const std::shared_ptr<ItemData> entry = uid == 0 ? nullptr : GameData::Instance().GetItemData(uid);
    const bool shown = uid != 0 && entry && entry->Config;
    SetShown("info/item", shown);
    SetShown(kPane, shown);
    if (!shown) return;
    std::string picture = entry->Config->icon;
    if (entry->ItemType == EItemType::Fish) {
        // A fish's picture is kept in its entry once found, which spares the search next time. The
        // first fishing row whose lootid matches decides, and if its model is empty the item's own
        // icon is used.
        if (entry->FishModel.empty()) {
            for (const FishingConfig& fish : DataManager::Instance().GetFishingConfigList()) {
                if (fish.lootid != entry->ID) continue;
                if (!fish.model.empty()) entry->FishModel = fish.model;
                break;
            }
        }
        if (!entry->FishModel.empty()) picture = entry->FishModel;
    }
    Sprite& icon = Find<Sprite>("info/item/icon");
    icon.SetSprite(picture);
    if (icon.Found()) {
        icon.SetSize(icon.NominalSize() * kIconMagnification);
    } else {
        icon.SetSprite("");
    }
    icon.Owner().SetRotation(0);
    const std::string count = std::to_string(entry->GetNum());
    SetText("info/item/Label", count);
    if (cell) cell->Get<LabelWidget>("Label").SetText(count);
    SetText("info/del/info/name", entry->Config->name);
    SetText("info/del/info/sv/des", entry->Config->desc);
    Node& scroll = Child("info/del/info/sv");
    scroll.SetPosition(kDescriptionAt);
    if (const Ref<ScrollView> view = scroll.TryGet<ScrollView>()) view->ResetPosition();
    SetText("info/del/info/sell/gold", std::to_string(GetGold(entry->Config->sell_gold)));
    Find<Sprite>("info/del/info/lock").SetSprite(Locked(entry->ID) ? "lock" : "unlock");
}

void JiaoyiUI::ClearSelection() {
    ShowItemInfo(0, nullptr);
    SetShown(kPane, false);
}

void JiaoyiUI::LockClick() {
    const std::shared_ptr<ItemData> entry = GameData::Instance().GetItemData(selectUID);
    if (selectUID == 0 || !entry) return;
    auto& locks = GameData::Instance().LockIDList;
    const bool locked = Locked(entry->ID);
    if (locked) {
        std::erase(locks, entry->ID);
    } else {
        locks.push_back(entry->ID);
    }
    Find<Sprite>("info/del/info/lock").SetSprite(locked ? "unlock" : "lock");
    AudioTools::PlaySound(kLockSound, 1, 1, false);
}

void JiaoyiUI::SellClick(Node& /*button*/, bool pressed) {
    if (!pressed) {
        mono->UpdateAction = nullptr;
        return;
    }
    if (selectUID == 0 || !GameData::Instance().GetItemData(selectUID)) return;
    sellindex = 0;
    pressFrame = Clock::FrameCount();
    // Set before the first sale, because sellItem clears it again when that sale empties the
    // stack. In the other order the update would go on running until the button is released.
    mono->UpdateAction = [this] { SellUpdate(); };
    sellItem();
}

void JiaoyiUI::SellUpdate() {
    // The wait after the press's sale begins with the frame after it, so the second sale comes a full wait later.
    if (Clock::FrameCount() == pressFrame) return;
    setTime -= TimeControl::GetDeltaTime();
    if (HoldSale::Due(setTime)) sellItem();
}

void JiaoyiUI::sellItem() {
    ++sellindex;
    // Adding, not assigning, keeps the overrun of the last frame: if the countdown ended at -0.02,
    // a spacing of 0.1 leaves 0.08, so the pace does not drift with the frame rate.
    setTime += HoldSale::Spacing(sellindex);
    const std::shared_ptr<ItemData> entry = GameData::Instance().GetItemData(selectUID);
    if (!entry) return;
    // From 100 pieces, three sales of one leave 97, the fourth takes 97 / 15 = 6, and later
    // batches shrink with the stack.
    const int amount = HoldSale::Amount(sellindex, entry->GetNum());
    const int price = GetGold(entry->Config->sell_gold);
    GameData::Instance().ChangeItemNum(entry->UID, -amount);
    // The shared_ptr keeps the entry readable here even if the change has removed it from the
    // player's items.
    if (entry->GetNum() <= 0) {
        if (selectObj) selectObj->Hide();
        ShowItemInfo(0, nullptr);
        mono->UpdateAction = nullptr;
    } else {
        const std::string count = std::to_string(entry->GetNum());
        if (selectObj) selectObj->Get<LabelWidget>("Label").SetText(count);
        SetText("info/item/Label", count);
    }
    HoldSale::FlyCoin(Child("info/flygold"), Child("info/del/info/sell/Sprite"), transform);
    PlayCoin();
    // Amount and price are copied and the gold goes to GameData, so the payment does not need the
    // panel to be open still. The price was rounded for one piece: three pieces at 7 pay 3 * 9 =
    // 27.
    RunOnceAfter(HoldSale::kPayDelay, [amount, price] { GameData::Instance().AddGold(amount * price); });
}

// The stack goes whether its kind is locked or not.
void JiaoyiUI::SellAllClick() {
    const std::shared_ptr<ItemData> entry = GameData::Instance().GetItemData(selectUID);
    if (selectUID == 0 || !entry) return;
    const int count = entry->GetNum();
    GameData::Instance().ChangeItemNum(entry->UID, -count);
    // The cell is hidden first, since ClearSelection drops selectObj.
    if (selectObj) selectObj->Hide();
    ClearSelection();
    // Rounded once for the whole stack: three pieces at 7 give 21 * 1.4 = 29.4, so 29 gold,
    // against 27 when sold by holding.
    GameData::Instance().AddGold(GetGold(count * entry->Config->sell_gold));
    PlayCoin();
    if (TopMenuUI::Instance().transform) {
        BurstCoins(kBurstCoins, Child("info/del/info/sellall"), TopMenuUI::Instance().GoldIcon());
    }
}

void JiaoyiUI::SellAllTag() {
    const std::size_t cells = Cells().size();
    if (cells == 0) return;
    // With a single cell the question is skipped; with more, the sale waits for a yes.
    if (cells == 1) {
        SellAll();
        return;
    }
    MessageBoxUI::Instance().OpenMassageConfim(kSellPage, [this](bool yes) {
        if (yes) SellAll();
    });
}

void JiaoyiUI::SellAll() {
    // The answer to the message box may come after the counter has closed, and then nothing is
    // sold.
    if (!transform) return;
    GameData& game = GameData::Instance();
    int total = 0;
    for (const Ref<Node>& cell : Cells()) {
        // Stacks sold out earlier stay in the grid as hidden cells until the next rebuild, so they
        // are passed over.
        if (!cell->IsActive()) continue;
        const std::shared_ptr<ItemData> entry = game.GetItemData(std::stoi(cell->Name()));
        if (!entry || Locked(entry->ID)) continue;
        const int count = entry->GetNum();
        game.ChangeItemNum(entry->UID, -count);
        cell->Hide();
        total += count * entry->Config->sell_gold;
    }
    SetShown("info/sellall", false);
    // A total of zero, as when every stack on the page is locked, ends here with the selection
    // kept and no sound.
    if (total == 0) return;
    selectTrans->SetParent(transform);
    selectTrans->SetPosition({kAwayX, 0});
    // Prices are summed first and the rate is applied once: 3 pieces at 7 and 2 at 5 make 31,
    // which pays 43.
    game.AddGold(GetGold(total));
    PlayCoin();
    ClearSelection();
    if (TopMenuUI::Instance().transform) BurstCoins(kBurstCoins, *transform, TopMenuUI::Instance().GoldIcon());
}

void JiaoyiUI::Close() {
    CloseUI();
    MainUI::Instance().Show();
}

}  // namespace foothill
