// What goes into the tank and out of it: the fish of the bag, the decorations of the two sets, and the detail of the
// one chosen.
#include <algorithm>

#include "core/battle_funcion.h"
#include "core/resource_manager.h"
#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/fish_tank_data.h"
#include "data/player/game_data.h"
#include "data/tables/item_records.h"
#include "data/tables/town_records.h"
#include "engine/base/log.h"
#include "engine/scene/node_template.h"
#include "screens/house/fish_tank_ui.h"
#include "ui/framework/grid_fill.h"
#include "ui/framework/item_icon.h"
#include "ui/framework/pop_word_ui.h"
#include "ui/framework/ui_tools.h"
#include "widgets/panel.h"

namespace foothill {
namespace {

// Fish that sell for less than this are left out of the bag pages.
constexpr int kMinFishPrice = 10;
// Decorations and fish share one parent in the preview, where nodes are found by UID. The two
// ranges must not overlap, or removing a fish could hit a decoration of the same name.
constexpr int kDecorationLowUid = 1;
constexpr int kDecorationHighUid = 1000;
constexpr int kFishLowUid = 2000;
constexpr int kFishHighUid = 3000;
constexpr int kNeedsMedium = 1113;
constexpr int kNeedsLarge = 1114;
constexpr int kAddText = 1115;
constexpr int kRemoveText = 1116;
constexpr int kSpaceText = 1117;
constexpr int kNoRoomText = 1118;
constexpr int kTooManyDecorations = 1119;
constexpr int kSaveText = 1121;
constexpr int kPutInText = 1184;
// A finger must find a small shell or fish as easily as a button.
constexpr float kLeastTapSide = 64;

}  // namespace

// Called when the model has loaded, which may be after the panel was closed, hence the check of
// transform. Row and model are looked up by the current tankid, and a model that is not available
// ends the call quietly. A new tank needs just the styles; an edited one also gets its stored
// contents.
void FishTankUI::PreviewArrived() {
    if (!transform) return;
    const auto row = DataManager::Instance().GetBuildConfig(tankid);
    if (!row) return;
    const auto model = ResourceManager::Instance().GetResource<NodeTemplate>(row->model);
    if (!model) return;
    Node& tank = model->Instantiate(Child("info/tankpos"));
    tank.SetPosition(Vec2(0));
    tank.SetScale(TankKind() == 2 ? 1.2F : 1.5F);
    if (const auto panel = tank.TryGet<Panel>()) panel->SetDepth(kPreviewDepth);
    TankTrans = tank;
    if (const auto rim = tank.Find("tank")) tankbg = rim->TryGet<Sprite>();
    // Needs TankTrans and tankbg, so it follows their assignment.
    ApplyStyles();
    if (bBuild || !tankdata) return;
    SetText("info/btn2/Label", Language::GetLanguage(kSaveText));
    for (const auto& zs : tankdata->ZSList) {
        AddPreviewItem(*zs, false, {static_cast<float>(zs->X), static_cast<float>(zs->Y)});
    }
    // fishNUM is the space taken, not the number of fish: two fish of sizes 2 and 3 make 5. It is
    // rebuilt from the item rows, and a fish without a row is neither drawn nor counted.
    tankdata->fishNUM = 0;
    for (const auto& fish : tankdata->fishList) {
        const auto fishRow = DataManager::Instance().GetItemConfig(fish->ID);
        if (!fishRow) {
            Log::Error("tank fish without an item row " + std::to_string(fish->ID));
            continue;
        }
        // Fish have no saved place, so they are scattered anew at each opening, unlike the
        // decorations above.
        const int x = BattleFuncion::GetRandom(-60, 60);
        const int y = BattleFuncion::GetRandom(-50, 50);
        AddPreviewItem(*fish, true, {static_cast<float>(x), static_cast<float>(y)});
        tankdata->fishNUM += fishRow->fishsize;
    }
    UpdateDes();
}

// Clones the template node for one piece and returns null when there is no preview to hold it. It
// changes neither the record nor the bag; callers do that themselves.
Node* FishTankUI::AddPreviewItem(const FishTankItem& item, bool fish, Vec2 at) {
    const auto mpos = Mpos();
    if (!mpos) return nullptr;
    Node& made = Child("info/tankpos/item").Clone(mpos);
    made.SetScale(1.0F);
    made.SetPosition(at);
    // The name is the link back to the record: the click handlers, RemoveNode and BuildClick find
    // the piece by its UID.
    made.SetName(std::to_string(item.UID));
    made.Show();
    // Clamp picks the tank's width and height by this kind.
    if (const auto mono = made.TryGet<FishItemMono>()) mono->TankType = TankKind();
    auto& sprite = made.Get<Sprite>();
    int padX = 12;
    if (fish) {
        const auto row = DataManager::Instance().GetItemConfig(item.ID);
        sprite.SetSprite(row ? row->mine_res + "_0" : std::string("x"));
        sprite.SetSize(sprite.NominalSize() * 2.0F);
        Bind(made, &FishTankUI::TankFishItemClick);
    } else {
        sprite.SetSprite(DecorationSprite(item.ID));
        sprite.SnapToNominalSize();
        if (item.ID >= kSecondDecorationSet) padX = 20;
        Bind(made, &FishTankUI::TankItemClick);
    }
    if (const auto touch = made.TryGet<Touch>()) {
        const Vec2 padded = sprite.Size() + Vec2(static_cast<float>(padX), 10);
        // Padding alone may leave a small piece hard to hit. A fish of 30 by 40 is padded to 42 by
        // 50 and raised to 64 by 64; one of 100 by 40 becomes 112 by 64.
        touch->size = {std::max(padded.x, kLeastTapSide), std::max(padded.y, kLeastTapSide)};
    }
    return &made;
}

void FishTankUI::Zs1Click(Node& node) {
    // A value above 0 means a palette piece is chosen. ItemBtnClick tests it first, so it wins
    // over a piece selected earlier in the tank.
    seZsID = NameNumber(node);
    ShowZsInfo(seZsID);
}

void FishTankUI::Zs2Click(Node& node) {
    // Both palettes number their children on their own; the offset keeps the ids of the second set
    // apart and lets AddPreviewItem recognise them.
    seZsID = NameNumber(node) + kSecondDecorationSet;
    ShowZsInfo(seZsID);
}

// Keeps the order of the bag, which InitBag relies on to cut the list into pages. Entries without
// a config row are skipped.
std::vector<std::shared_ptr<ItemData>> FishTankUI::BagFish() const {
    std::vector<std::shared_ptr<ItemData>> fish;
    for (const auto& entry : GameData::Instance().ItemList) {
        if (entry->Config && entry->Config->type == EItemType::Fish && entry->Config->sell_gold >= kMinFishPrice) {
            fish.push_back(entry);
        }
    }
    return fish;
}

void FishTankUI::DressBagCell(Node& cell, const ItemData& entry) {
    ShowItemSlot(cell, entry.ID, std::to_string(entry.GetNum()));
    // ItemClick reads the bag entry's UID back from this name, and UpdateItem finds the cell by
    // it.
    cell.SetName(std::to_string(entry.UID));
    Bind(cell, &FishTankUI::ItemClick);
}

void FishTankUI::InitBag() {
    // ItemClick may have put the mark inside a cell, so it goes back to the panel before the cells
    // are refilled.
    selectTrans->SetParent(transform);
    selectTrans->SetX(-2000);
    Node& grid = Child("info/fish/grid/parent");
    const auto fish = BagFish();
    // Each fish tab shows 24 entries. On tab 5 first is 24, so a bag with 30 fish shows entries 24
    // to 29, which is six cells.
    const int first = (tag - kFirstFishTab) * kBagPage;
    std::vector<std::shared_ptr<ItemData>> page;
    for (int i = first; i < first + kBagPage && i < static_cast<int>(fish.size()); ++i)
        page.push_back(fish[static_cast<std::size_t>(i)]);
    Node& item = Child("info/item");
    FillGrid(grid, item, page,
             [this](Node& cell, const std::shared_ptr<ItemData>& entry) { DressBagCell(cell, *entry); });
    item.Hide();
}

// Brings one cell up to date after the bag changed, without refilling the page. It looks for the
// entry's own cell first, then takes the first hidden cell, then adds one. On a page that already
// has kBagPage cells in use the entry is not shown until InitBag fills the page again.
void FishTankUI::UpdateItem(int id) {
    if (tag < kFirstFishTab || !transform) return;
    const auto entry = GameData::Instance().GetItemDataByID(id);
    if (!entry) return;
    Node& grid = Child("info/fish/grid/parent");
    if (const auto cell = grid.Find(std::to_string(entry->UID))) {
        cell->Show();
        ShowItemSlot(*cell, entry->ID, std::to_string(entry->GetNum()));
        return;
    }
    Ref<Node> reuse;
    for (const auto& cell : grid.Children()) {
        if (!cell->IsActive() && !reuse) reuse = cell;
    }
    if (!reuse) {
        if (grid.ChildCount() >= kBagPage) return;
        reuse = &AddGridCell(grid, Child("info/item"), grid.ChildCount());
    }
    DressBagCell(*reuse, *entry);
    reuse->Show();
    RepositionGrid(grid);
}

// Takes a bag UID, not an item id. While the entry still exists its count is refreshed; once it is
// gone, its cell is hidden and becomes free for UpdateItem to reuse.
void FishTankUI::UpdateBagdel(int uid) {
    if (const auto entry = GameData::Instance().GetItemData(uid)) {
        UpdateItem(entry->ID);
    } else if (const auto cell = transform->Find("info/fish/grid/parent/" + std::to_string(uid))) {
        cell->Hide();
    }
}

void FishTankUI::ItemClick(Node& cell) {
    selectTrans->SetParent(cell);
    selectTrans->SetPosition(Vec2(0));
    ShowItemInfo(NameNumber(cell));
}

void FishTankUI::ItemBgClick(Node& slot) {
    selectTrans->SetParent(slot);
    selectTrans->SetPosition(Vec2(0));
    // A UID of 0 stands for an empty slot: it clears the selection and hides the detail.
    ShowItemInfo(0);
}

void FishTankUI::HideDetail() {
    // This is the template of the bag cells as well, which must not show up as a cell of its own.
    SetShown("info/item", false);
    SetShown("info/del/info", false);
}

void FishTankUI::ShowFishDetail(int id) {
    SetShown("info/del/info", true);
    const auto row = DataManager::Instance().GetItemConfig(id);
    auto& icon = Find<Sprite>("info/del/info/ps/icon");
    icon.SetSprite(row ? row->mine_res + "_0" : std::string("x"));
    icon.SetSize(icon.NominalSize() * 2.0F);
    if (row) UITools::SetItemName(Child("info/del/info/name"), *row);
    SetText("info/del/info/des", Language::GetLanguage(kSpaceText) + ":" + std::to_string(row ? row->fishsize : 0));
}

void FishTankUI::ShowItemInfo(int uid) {
    // The selection fields decide what the button does, so a bag fish has to clear the decoration
    // choices that ItemBtnClick tests before it.
    seItem = nullptr;
    seZsID = 0;
    FishUID = uid;
    if (uid == 0) {
        HideDetail();
        return;
    }
    const auto entry = GameData::Instance().GetItemData(uid);
    if (!entry || !entry->Config) return;
    ShowFishDetail(entry->ID);
    SetText("info/del/info/btn/Label", Language::GetLanguage(kPutInText));
    Find<Sprite>("info/del/info/btn").SetSprite("btn-lemonGreen");
    // Kind 0 takes fish of type 1, and kind 2 takes types up to 3. A type 3 fish in a tank of kind
    // 1 exceeds 2 and gets the kNeedsLarge tip. This is just a hint; AddFish does the refusing.
    const int fits = TankKind() + 1;
    std::string tip;
    if (entry->Config->fishtype > fits)
        tip = Language::GetLanguage(entry->Config->fishtype == 2 ? kNeedsMedium : kNeedsLarge);
    SetText("info/del/info/tip", tip);
}

void FishTankUI::TankFishItemClick(Node& node) {
    // With these three cleared, the button falls through to the branch that takes seFishItem out
    // of the tank.
    seItem = nullptr;
    FishUID = 0;
    seZsID = 0;
    seFishItem = tankdata->GetFishItem(NameNumber(node));
    if (!seFishItem) return;
    ShowFishDetail(seFishItem->ID);
    SetText("info/del/info/tip", "");
    SetText("info/del/info/btn/Label", Language::GetLanguage(kRemoveText));
    Find<Sprite>("info/del/info/btn").SetSprite("btn-darkRed2");
}

void FishTankUI::TankItemClick(Node& node) {
    FishUID = 0;
    // Must be cleared before ShowZsInfo, which reads it to choose between the add and the remove
    // button.
    seZsID = 0;
    seItem = tankdata->GetZsItem(NameNumber(node));
    if (seItem) ShowZsInfo(seItem->ID);
}

void FishTankUI::ShowZsInfo(int id) {
    SetShown("info/del/info", true);
    auto& icon = Find<Sprite>("info/del/info/ps/icon");
    icon.SetSprite(DecorationSprite(id));
    icon.SnapToNominalSize();
    SetText("info/del/info/name", "");
    SetText("info/del/info/tip", "");
    // A decoration takes one space whatever its kind, which agrees with the limit being checked
    // against the length of ZSList.
    SetText("info/del/info/des", Language::GetLanguage(kSpaceText) + ":1");
    const bool adding = seZsID > 0;
    SetText("info/del/info/btn/Label", Language::GetLanguage(adding ? kAddText : kRemoveText));
    Find<Sprite>("info/del/info/btn").SetSprite(adding ? "btn-lemonGreen" : "btn-darkRed2");
}

// The first figure counts decorations, the second adds up fish sizes, so the second can rise by
// more than one for a single fish.
void FishTankUI::UpdateDes() {
    if (!tankdata || !transform) return;
    const int kind = std::clamp(TankKind(), 0, 2);
    SetText("info/des/num1", std::to_string(tankdata->ZSList.Count()) + "/" +
                                 std::to_string(At(FishTankTableData::tankZhuangshiNum, kind)));
    SetText("info/des/num2",
            std::to_string(tankdata->fishNUM) + "/" + std::to_string(At(FishTankTableData::tankFishNum, kind)));
}

// Draws until a number is not used in the list. The range must have more numbers than the list has
// items, or the loop would not end.
int FishTankUI::FreshUid(const List<std::shared_ptr<FishTankItem>>& items, int low, int high) const {
    for (;;) {
        const int uid = BattleFuncion::GetRandom(low, high);
        if (std::ranges::none_of(items, [uid](const auto& item) { return item->UID == uid; })) return uid;
    }
}

void FishTankUI::RemoveNode(int uid) {
    if (const auto mpos = Mpos()) {
        if (const auto node = mpos->Find(std::to_string(uid))) node->Destroy();
    }
}

// One button serves four cases, and the order of the tests matters: a palette piece to add, a
// decoration to remove, a tank fish to remove when no bag fish is chosen, and otherwise a bag fish
// to add.
void FishTankUI::ItemBtnClick() {
    if (seZsID > 0) {
        AddZsItem();
    } else if (seItem) {
        std::erase(tankdata->ZSList, seItem);
        RemoveNode(seItem->UID);
        seItem = nullptr;
        HideDetail();
        UpdateDes();
    } else if (FishUID == 0) {
        if (!seFishItem) return;
        const auto row = DataManager::Instance().GetItemConfig(seFishItem->ID);
        // A fish without an item row takes off 0, just as PreviewArrived counted nothing for it.
        tankdata->fishNUM -= row ? row->fishsize : 0;
        std::erase(tankdata->fishList, seFishItem);
        RemoveNode(seFishItem->UID);
        HideDetail();
        UpdateDes();
        // The bag is credited before UpdateItem, which looks the entry up there. seFishItem still
        // holds the fish after its removal from the list, so it is released last.
        GameData::Instance().AddItem(seFishItem->ID, 1);
        UpdateItem(seFishItem->ID);
        seFishItem = nullptr;
    } else {
        AddFish();
    }
}

void FishTankUI::AddZsItem() {
    const int kind = std::clamp(TankKind(), 0, 2);
    // Checked before anything is created. With a limit of 5, the fifth piece still goes in and the
    // sixth is refused. seZsID stays set afterwards, so pressing the button again adds another of
    // the same piece.
    if (tankdata->ZSList.Count() >= At(FishTankTableData::tankZhuangshiNum, kind)) {
        PopWordUI::Instance().Pop(kTooManyDecorations);
        return;
    }
    auto item = std::make_shared<FishTankItem>();
    item->ID = seZsID;
    item->UID = FreshUid(tankdata->ZSList, kDecorationLowUid, kDecorationHighUid);
    tankdata->ZSList.push_back(item);
    const int x = BattleFuncion::GetRandom(-60, 60);
    const int y = BattleFuncion::GetRandom(-50, 0);
    AddPreviewItem(*item, false, {static_cast<float>(x), static_cast<float>(y)});
    UpdateDes();
}

void FishTankUI::AddFish() {
    const auto entry = GameData::Instance().GetItemData(FishUID);
    if (!entry || !entry->Config) return;
    const ItemConfig& row = *entry->Config;
    const int kind = std::clamp(TankKind(), 0, 2);
    // The limit is on total size and may be reached exactly: with 8 of 10 taken, a fish of size 2
    // fits and one of size 3 is refused. Both checks come before any change, so a refusal leaves
    // tank and bag as they were.
    if (tankdata->fishNUM + row.fishsize > At(FishTankTableData::tankFishNum, kind)) {
        PopWordUI::Instance().Pop(kNoRoomText);
        return;
    }
    if (row.fishtype > kind + 1) {
        PopWordUI::Instance().Pop(row.fishtype == 2 ? kNeedsMedium : kNeedsLarge);
        return;
    }
    auto item = std::make_shared<FishTankItem>();
    item->ID = entry->ID;
    item->UID = FreshUid(tankdata->fishList, kFishLowUid, kFishHighUid);
    tankdata->fishList.push_back(item);
    const int x = BattleFuncion::GetRandom(-60, 60);
    const int y = BattleFuncion::GetRandom(-50, 50);
    AddPreviewItem(*item, true, {static_cast<float>(x), static_cast<float>(y)});
    tankdata->fishNUM += row.fishsize;
    UpdateDes();
    // The fish leaves the bag right away, not on confirming; this is what Close and GiveFishBack
    // make good when the design is dropped.
    GameData::Instance().ChangeItemNum(FishUID, -1);
    // While some are left the detail stays open, so the next press puts in another from the same
    // stack.
    if (entry->GetNum() <= 0) HideDetail();
    // Has to follow the change of the count, as it reads the new number from the bag.
    UpdateBagdel(FishUID);
}

}  // namespace foothill
