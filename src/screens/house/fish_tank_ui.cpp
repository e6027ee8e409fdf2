#include "screens/house/fish_tank_ui.h"

#include <algorithm>
#include <cmath>

#include "core/audio_tools.h"
#include "core/battle_funcion.h"
#include "core/resource_manager.h"
#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "data/tables/item_records.h"
#include "data/tables/town_records.h"
#include "engine/base/log.h"
#include "engine/scene/node_template.h"
#include "engine/scene/schema.h"
#include "screens/house/house_main_ui.h"
#include "screens/town/town_link.h"
#include "ui/framework/grid_fill.h"
#include "ui/framework/item_icon.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "ui/framework/ui_tools.h"
#include "widgets/panel.h"
#include "widgets/ui_root.h"
#include "world/fishing/fishing_pieces.h"
#include "world/house/fish_in_tank.h"
#include "world/house/house_logic.h"

namespace foothill {
namespace {

constexpr int kTabs = 6;
constexpr int kSecondSet = 100;
constexpr int kMinFishPrice = 10;
constexpr int kDecorationLowUid = 1;
constexpr int kDecorationHighUid = 1000;
constexpr int kFishLowUid = 2000;
constexpr int kFishHighUid = 3000;
constexpr int kDepthBase = 500;
constexpr int kStyleText = 1112;
constexpr int kNeedsMedium = 1113;
constexpr int kNeedsLarge = 1114;
constexpr int kAddText = 1115;
constexpr int kRemoveText = 1116;
constexpr int kSpaceText = 1117;
constexpr int kNoRoomText = 1118;
constexpr int kTooManyDecorations = 1119;
constexpr int kNoFishText = 1120;
constexpr int kSaveText = 1121;
constexpr int kPutInText = 1184;
constexpr int kTankColours = 10;
constexpr float kPreviewX[] = {-165, -265, -316};
constexpr float kPreviewY = 340;

std::string DecorationSprite(int id) {
    return id >= kSecondSet ? "f" + std::to_string(id - kSecondSet) : "p" + std::to_string(id);
}

int NameNumber(const Node& node) {
    return std::atoi(node.Name().c_str());
}

int Wrap(int value, int low, int high) {
    if (value < low) return high;
    if (value > high) return low;
    return value;
}

}  // namespace

void FishTankUI::Open(int id) {
    FishTankUI& editor = Instance();
    editor.tankid = id;
    editor.tankdata = std::make_shared<FishTankData>();
    editor.tankdata->ID = id;
    editor.tankdata->Type = id - FishTankData::kFirstTankId;
    editor.bBuild = true;
    editor.fishOwed = true;
    PanelManager::Instance().CreatePanelBound("FishTankUI", editor);
}

void FishTankUI::OpenBianji(const std::shared_ptr<FishTankData>& data) {
    if (!data) return;
    FishTankUI& editor = Instance();
    editor.tankdata = data;
    data->Type = data->ID - FishTankData::kFirstTankId;
    editor.tankid = data->ID;
    editor.bBuild = false;
    editor.fishOwed = false;
    editor.ZSList.clear();
    editor.fishList.clear();
    for (const auto& zs : data->ZSList) editor.ZSList.push_back(*zs);
    for (const auto& fish : data->fishList) editor.fishList.push_back({fish->UID, fish->ID, 0, 0});
    PanelManager::Instance().CreatePanelBound("FishTankUI", editor);
}

std::shared_ptr<FishTankData> FishTankUI::TakeTankData() {
    if (bBuild) fishOwed = false;
    return tankdata;
}

void FishTankUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Language::ChangLanguage(&*transform);
    OnClick("AB/Button", &FishTankUI::Close);
    tag = -1;
    for (int i = 1; i <= kTabs; ++i) OnClick("info/tag/Grid/" + std::to_string(i), &FishTankUI::TagClick);
    ShowTab(1);
    for (int row = 0; row < 3; ++row) {
        const std::string path = "info/color/Grid/" + std::to_string(row);
        OnClick(path + "/l", &FishTankUI::ColorLClick);
        OnClick(path + "/r", &FishTankUI::ColorRClick);
    }
    colorLabel1 = TryFind<LabelWidget>("info/color/Grid/0/Label");
    colorLabel2 = TryFind<LabelWidget>("info/color/Grid/1/Label");
    colorLabel3 = TryFind<LabelWidget>("info/color/Grid/2/Label");
    const auto row = DataManager::Instance().GetBuildConfig(tankid);
    if (row) {
        SetText("info/name", row->name);
        ResourceManager::Instance().CreateResource(
            row->model, AssetLoadFinish::Fresh([](int, const std::any&) { FishTankUI::Instance().PreviewArrived(); }));
    }
    const int kind = std::clamp(TankKind(), 0, 2);
    Child("info/tankpos").SetPosition({kPreviewX[kind], kPreviewY});
    StartStyles();
    PreparePalette("info/zs/info", 12, &FishTankUI::Zs1Click);
    PreparePalette("info/zs2/info", 20, &FishTankUI::Zs2Click);
    selectTrans = Child("info/select");
    selectTrans->SetX(-2000);
    OnClick("info/del/info/btn", &FishTankUI::ItemBtnClick);
    for (int i = 1; i <= kBagPage; ++i) OnClick("info/fish/grid/Gridbg/" + std::to_string(i), &FishTankUI::ItemBgClick);
    OnClick("info/btn2", &FishTankUI::BuildClick);
    HideDetail();
    UpdateDes();
}

// An edited tank starts from its own styles, so that confirming keeps them; a stored value out of range starts from
// the default instead.
void FishTankUI::StartStyles() {
    CbgColorIndex = kStartColour;
    CwaterColorIndex = kStartWater;
    CBottonColorIndex = kStartBottom;
    if (bBuild || !tankdata) return;
    if (tankdata->w1 >= 0 && tankdata->w1 < kTankColours) CbgColorIndex = tankdata->w1;
    if (tankdata->w2 >= 1 && tankdata->w2 <= FishTankTableData::tankWaterBgMax) CwaterColorIndex = tankdata->w2;
    if (tankdata->w3 >= 1 && tankdata->w3 <= FishTankTableData::tankBottomBgMax) CBottonColorIndex = tankdata->w3;
}

void FishTankUI::TagClick(Node& tab) {
    ShowTab(NameNumber(tab));
}

void FishTankUI::ShowTab(int chosen) {
    if (chosen == tag) return;
    tag = chosen;
    if (const auto tabs = TryFind<Node>("info/tag/Grid")) TintTabs(*tabs, kTabs, chosen);
    HideDetail();
    AudioTools::PlaySound("ui_dianji_soundpkg", 1, 1, false);
    for (const char* group : {"info/color", "info/zs", "info/zs2", "info/fish"}) SetShown(group, false);
    if (chosen == 1) SetShown("info/color", true);
    if (chosen == 2) SetShown("info/zs", true);
    if (chosen == 3) SetShown("info/zs2", true);
    if (chosen >= kFirstFishTab) {
        SetShown("info/fish", true);
        InitBag();
    }
}

void FishTankUI::ColorLClick(Node& arrow) {
    StepStyle(NameNumber(*arrow.Parent()), -1);
}

void FishTankUI::ColorRClick(Node& arrow) {
    StepStyle(NameNumber(*arrow.Parent()), 1);
}

void FishTankUI::StepStyle(int row, int step) {
    if (row == 0) CbgColorIndex = Wrap(CbgColorIndex + step, 0, kTankColours - 1);
    if (row == 1) CwaterColorIndex = Wrap(CwaterColorIndex + step, 1, FishTankTableData::tankWaterBgMax);
    if (row == 2) CBottonColorIndex = Wrap(CBottonColorIndex + step, 1, FishTankTableData::tankBottomBgMax);
    ApplyStyles();
}

void FishTankUI::ApplyStyles() {
    const std::string style = Language::GetLanguage(kStyleText);
    if (colorLabel1) colorLabel1->SetText(style + std::to_string(CbgColorIndex + 1));
    if (colorLabel2) colorLabel2->SetText(style + std::to_string(CwaterColorIndex));
    if (colorLabel3) colorLabel3->SetText(style + std::to_string(CBottonColorIndex));
    if (!TankTrans) return;
    if (tankbg) tankbg->SetColor(At(FishTankTableData::TankColor, CbgColorIndex));
    const std::string water = "background_" + std::to_string(CwaterColorIndex) + "a";
    if (const auto bg = TankTrans->Find("bg")) {
        if (const auto sprite = bg->TryGet<Sprite>()) sprite->SetSprite(water);
        for (const auto& child : bg->Children()) {
            if (const auto sprite = child->TryGet<Sprite>()) sprite->SetSprite(water);
        }
    }
    const std::string bottom = "tiles_" + std::to_string(CBottonColorIndex);
    for (const auto& [name, sprite] :
         {std::pair{"b1", bottom + "c"}, std::pair{"b2", bottom}, std::pair{"b3", bottom + "b"}}) {
        if (const auto node = TankTrans->Find(name)) {
            if (const auto widget = node->TryGet<Sprite>()) widget->SetSprite(sprite);
        }
    }
}

void FishTankUI::Bind(Node& node, void (FishTankUI::*handler)(Node&)) {
    mono->AddClick(node, [this, handler](Node& go) { (this->*handler)(go); });
}

Ref<Node> FishTankUI::Mpos() const {
    return TankTrans ? TankTrans->Find("mpos") : nullptr;
}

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
    ApplyStyles();
    if (bBuild || !tankdata) return;
    SetText("info/btn2/Label", Language::GetLanguage(kSaveText));
    for (const auto& zs : tankdata->ZSList) {
        AddPreviewItem(*zs, false, {static_cast<float>(zs->X), static_cast<float>(zs->Y)});
    }
    tankdata->fishNUM = 0;
    for (const auto& fish : tankdata->fishList) {
        const auto fishRow = DataManager::Instance().GetItemConfig(fish->ID);
        if (!fishRow) {
            Log::Error("tank fish without an item row " + std::to_string(fish->ID));
            continue;
        }
        const int x = BattleFuncion::GetRandom(-60, 60);
        const int y = BattleFuncion::GetRandom(-50, 50);
        AddPreviewItem(*fish, true, {static_cast<float>(x), static_cast<float>(y)});
        tankdata->fishNUM += fishRow->fishsize;
    }
    UpdateDes();
}

Node* FishTankUI::AddPreviewItem(const FishTankItem& item, bool fish, Vec2 at) {
    const auto mpos = Mpos();
    if (!mpos) return nullptr;
    Node& made = Child("info/tankpos/item").Clone(mpos);
    made.SetScale(1.0F);
    made.SetPosition(at);
    made.SetName(std::to_string(item.UID));
    made.Show();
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
        if (item.ID >= kSecondSet) padX = 20;
        Bind(made, &FishTankUI::TankItemClick);
    }
    if (const auto touch = made.TryGet<Touch>()) touch->size = sprite.Size() + Vec2(static_cast<float>(padX), 10);
    return &made;
}

void FishTankUI::PreparePalette(const char* path, int pad, void (FishTankUI::*handler)(Node&)) {
    for (const auto& child : Child(path).Children()) {
        if (const auto sprite = child->TryGet<Sprite>()) {
            if (const auto touch = child->TryGet<Touch>())
                touch->size = sprite->Size() + Vec2(static_cast<float>(pad), 12);
        }
        Bind(*child, handler);
    }
}

void FishTankUI::Zs1Click(Node& node) {
    seZsID = NameNumber(node);
    ShowZsInfo(seZsID);
}

void FishTankUI::Zs2Click(Node& node) {
    seZsID = NameNumber(node) + kSecondSet;
    ShowZsInfo(seZsID);
}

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
    cell.SetName(std::to_string(entry.UID));
    Bind(cell, &FishTankUI::ItemClick);
}

void FishTankUI::InitBag() {
    selectTrans->SetParent(transform);
    selectTrans->SetX(-2000);
    Node& grid = Child("info/fish/grid/parent");
    const auto fish = BagFish();
    const int first = (tag - kFirstFishTab) * kBagPage;
    std::vector<std::shared_ptr<ItemData>> page;
    for (int i = first; i < first + kBagPage && i < static_cast<int>(fish.size()); ++i)
        page.push_back(fish[static_cast<std::size_t>(i)]);
    Node& item = Child("info/item");
    FillGrid(grid, item, page,
             [this](Node& cell, const std::shared_ptr<ItemData>& entry) { DressBagCell(cell, *entry); });
    item.Hide();
}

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
    ShowItemInfo(0);
}

void FishTankUI::HideDetail() {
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
    const int fits = TankKind() + 1;
    std::string tip;
    if (entry->Config->fishtype > fits)
        tip = Language::GetLanguage(entry->Config->fishtype == 2 ? kNeedsMedium : kNeedsLarge);
    SetText("info/del/info/tip", tip);
}

void FishTankUI::TankFishItemClick(Node& node) {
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
    SetText("info/del/info/des", Language::GetLanguage(kSpaceText) + ":1");
    const bool adding = seZsID > 0;
    SetText("info/del/info/btn/Label", Language::GetLanguage(adding ? kAddText : kRemoveText));
    Find<Sprite>("info/del/info/btn").SetSprite(adding ? "btn-lemonGreen" : "btn-darkRed2");
}

void FishTankUI::UpdateDes() {
    if (!tankdata || !transform) return;
    const int kind = std::clamp(TankKind(), 0, 2);
    SetText("info/des/num1", std::to_string(tankdata->ZSList.Count()) + "/" +
                                 std::to_string(At(FishTankTableData::tankZhuangshiNum, kind)));
    SetText("info/des/num2",
            std::to_string(tankdata->fishNUM) + "/" + std::to_string(At(FishTankTableData::tankFishNum, kind)));
}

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
        tankdata->fishNUM -= row ? row->fishsize : 0;
        std::erase(tankdata->fishList, seFishItem);
        RemoveNode(seFishItem->UID);
        HideDetail();
        UpdateDes();
        GameData::Instance().AddItem(seFishItem->ID, 1);
        UpdateItem(seFishItem->ID);
        seFishItem = nullptr;
    } else {
        AddFish();
    }
}

void FishTankUI::AddZsItem() {
    const int kind = std::clamp(TankKind(), 0, 2);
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
    GameData::Instance().ChangeItemNum(FishUID, -1);
    if (entry->GetNum() <= 0) HideDetail();
    UpdateBagdel(FishUID);
}

void FishTankUI::BuildClick() {
    if (tankdata->fishList.empty()) {
        PopWordUI::Instance().Pop(kNoFishText);
        return;
    }
    tankdata->w1 = CbgColorIndex;
    tankdata->w2 = CwaterColorIndex;
    tankdata->w3 = CBottonColorIndex;
    for (const auto& zs : tankdata->ZSList) {
        const auto node = Mpos() ? Mpos()->Find(std::to_string(zs->UID)) : nullptr;
        if (!node) {
            Log::Error("xxxx error");
            continue;
        }
        zs->X = static_cast<int>(node->Position().x);
        zs->Y = static_cast<int>(node->Position().y);
    }
    if (bBuild) {
        TownLink::Current().AddEditStart(tankid);
        gameObject->Hide();
        if (const auto shop = FindPanel(EUILogicType::BuildUI)) shop->Hide();
        return;
    }
    HouseLogic::Instance().UpdateYugang(tankdata);
    UILogicBase::CloseUI();
}

void FishTankUI::GiveFishBack() {
    if (!fishOwed || !tankdata) return;
    fishOwed = false;
    for (const auto& fish : tankdata->fishList) GameData::Instance().AddItem(fish->ID, 1);
}

void FishTankUI::Close() {
    if (!transform) return;
    if (bBuild) {
        GiveFishBack();
        HouseMainUI::Instance().Show();
    } else if (tankdata) {
        for (const auto& fish : tankdata->fishList) GameData::Instance().AddItem(fish->ID, 1);
        for (const FishTankItem& fish : fishList) GameData::Instance().ChangeItemNumByID(fish.ID, -1);
        tankdata->ZSList.clear();
        for (const FishTankItem& zs : ZSList) tankdata->ZSList.push_back(std::make_shared<FishTankItem>(zs));
        tankdata->fishList.clear();
        for (const FishTankItem& fish : fishList) {
            tankdata->fishList.push_back(std::make_shared<FishTankItem>(FishTankItem{fish.UID, fish.ID, 0, 0}));
        }
        ZSList.clear();
        fishList.clear();
    }
    UILogicBase::CloseUI();
}

// Whether the editor is closed by its own cancel, the shop, the house or a placement that was given up, a new
// tank's fish come back to the bag once, unless the tank was placed.
void FishTankUI::CloseUI() {
    if (bBuild) GiveFishBack();
    UILogicBase::CloseUI();
}

void FishItemMono::OnStart() {
    SetDepth();
    Clamp();
}

void FishItemMono::SetDepth() {
    if (const auto sprite = Owner().TryGet<Sprite>()) {
        sprite->SetDepth(static_cast<int>(sprite->Height()) - static_cast<int>(Owner().Position().y) + kDepthBase);
    }
}

void FishItemMono::Clamp() {
    const auto sprite = Owner().TryGet<Sprite>();
    if (!sprite) return;
    const int kind = std::clamp(TankType, 0, 2);
    const int W = At(FishTankTableData::tankW, kind);
    const int H = At(FishTankTableData::tankH, kind);
    const int w = static_cast<int>(sprite->Width());
    const int h = static_cast<int>(sprite->Height());
    Vec2 at = Owner().Position();
    at.x = std::min(std::max(at.x, static_cast<float>((w - W) / 2)), static_cast<float>((W - w) / 2));
    at.y = std::min(std::max(at.y, static_cast<float>((h - H) / 2)), static_cast<float>((H - h) / 2));
    Owner().SetPosition(at);
}

void FishItemMono::OnPointerPress(bool pressed, Vec2 /*canvas*/) {
    btouch = pressed;
}

void FishItemMono::OnPointerDragStart(Vec2 /*canvas*/) {
    mDragging = true;
}

void FishItemMono::OnPointerDrag(Vec2 /*canvas*/, Vec2 delta) {
    if (!mDragging || !btouch) return;
    Owner().SetPosition(Owner().Position() + delta * UIRoot::PixelSizeAdjustment());
    Clamp();
    SetDepth();
}

void RegisterHouseScreenComponents() {
    RegisterComponent<FishItemMono>("FishItemMono");
    RegisterComponent<YuMono>("YuMono");
    RegisterComponent<FishingLineMono>("FishingLineMono");
}

}  // namespace foothill
