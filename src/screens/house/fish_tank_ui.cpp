/*
 * Runs the fish-tank editor around one shared record, tankdata. Open starts an empty record for a
 * new tank, while OpenBianji works on the placed tank's own record and keeps copies of its
 * contents so that Close can undo the edit. Awake wires up the panel and requests the tank model,
 * whose arrival fills the preview. Adding or removing contents changes the record at once, and for
 * fish the bag too, whereas styles and dragged positions reach the record in BuildClick.
 * FishItemMono moves the pieces of the preview and holds them inside the tank.
 */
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
#include "ui/framework/grid_fill.h"
#include "ui/framework/item_icon.h"
#include "ui/framework/panel_lookup.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "ui/framework/ui_tools.h"
#include "widgets/panel.h"
#include "widgets/ui_root.h"
#include "world/fishing/fishing_pieces.h"
#include "world/house/fish_in_tank.h"
#include "world/house/house_logic.h"
#include "world/town/town_map.h"

namespace foothill {
namespace {

constexpr int kTabs = 6;
constexpr int kDepthBase = 500;
constexpr int kStyleText = 1112;
constexpr int kNoFishText = 1120;
// Colour indexes run from 0 to 9 and pick an entry of TankColor, so that table needs at least this
// many entries.
constexpr int kTankColours = 10;
// Indexed by the tank kind, which Awake first limits to 0 to 2.
constexpr float kPreviewX[] = {-165, -265, -316};
constexpr float kPreviewY = 340;

// Steps past one end come back at the other. With limits 0 and 9, -1 gives 9 and 10 gives 0. This
// suits steps of one, since a larger overshoot is not carried over.
int Wrap(int value, int low, int high) {
    if (value < low) return high;
    if (value > high) return low;
    return value;
}

}  // namespace

int FishTankUI::NameNumber(const Node& node) {
    return std::atoi(node.Name().c_str());
}

// The record and the flags are set before the panel is created because Awake reads tankid and
// bBuild. Type is the offset from the first tank id, so the first tank has Type 0. fishOwed starts
// true, as fish put into the tank leave the bag before the tank is placed.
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

// The editor shares the caller's record, so contents change in it directly during editing. The two
// lists here are copies by value, taken at opening, and serve as the state that Close restores.
// Fish are copied without a position because the preview scatters them at random.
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

// Clearing fishOwed hands the fish over to the placed tank; if it stayed set, closing the panel
// would also put them back into the bag.
std::shared_ptr<FishTankData> FishTankUI::TakeTankData() {
    if (bBuild) fishOwed = false;
    return tankdata;
}

void FishTankUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Language::ChangLanguage(&*transform);
    OnClick("AB/Button", &FishTankUI::Close);
    // The editor object outlives its panel, so the last tab may still be stored here. Without the
    // reset, ShowTab(1) would return early when that was tab 1 and leave the groups of the new
    // panel as they are.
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
    // The selection mark waits far to the left until a click on a bag cell or slot moves it there.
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
    // Colours count from 0, but water and bottom styles count from 1, so a stored 0 is valid for
    // w1 and falls back to the default for w2 and w3.
    if (tankdata->w1 >= 0 && tankdata->w1 < kTankColours) CbgColorIndex = tankdata->w1;
    if (tankdata->w2 >= 1 && tankdata->w2 <= FishTankTableData::tankWaterBgMax) CwaterColorIndex = tankdata->w2;
    if (tankdata->w3 >= 1 && tankdata->w3 <= FishTankTableData::tankBottomBgMax) CBottonColorIndex = tankdata->w3;
}

void FishTankUI::TagClick(Node& tab) {
    ShowTab(NameNumber(tab));
}

// Tabs 1 to 3 have a group of their own; tabs from kFirstFishTab on share the fish group and
// differ in the page of the bag that InitBag reads from tag. So tag must be set before InitBag
// runs. Choosing the current tab again does nothing, not even the sound.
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
    // The arrows are named l and r in each row, so the row number has to come from the name of
    // their parent.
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

// Labels are set even without a preview; PreviewArrived calls this again once the model exists,
// which brings it up to the styles chosen meanwhile. The colour label adds 1 because its index
// starts at 0: index 2 is shown as 3, while water 1 is shown as 1.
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
    // The three bottom pieces use variants of one style: for style 3, b1 gets tiles_3c, b2 gets
    // tiles_3 and b3 gets tiles_3b.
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

// The parent of the fish and decorations in the preview. It is null while there is no model, so
// callers have to check it.
Ref<Node> FishTankUI::Mpos() const {
    return TankTrans ? TankTrans->Find("mpos") : nullptr;
}

// Widens the touch area beyond the picture by pad across and 12 in height, then binds the handler.
// The handlers read the decoration's number from the child's name, so these names must stay
// numeric.
void FishTankUI::PreparePalette(const char* path, int pad, void (FishTankUI::*handler)(Node&)) {
    for (const auto& child : Child(path).Children()) {
        if (const auto sprite = child->TryGet<Sprite>()) {
            if (const auto touch = child->TryGet<Touch>())
                touch->size = sprite->Size() + Vec2(static_cast<float>(pad), 12);
        }
        Bind(*child, handler);
    }
}

// Confirms the design, which needs at least one fish. Styles are written to the record here and
// nowhere else in the editor, so a cancelled edit has no styles to restore.
void FishTankUI::BuildClick() {
    if (tankdata->fishList.empty()) {
        PopWordUI::Instance().Pop(kNoFishText);
        return;
    }
    tankdata->w1 = CbgColorIndex;
    tankdata->w2 = CwaterColorIndex;
    tankdata->w3 = CBottonColorIndex;
    // Dragging moves just the node, so the final place of a decoration is read back from the node
    // named after its UID. A decoration without a node keeps its stored position. The casts drop
    // the fraction: 12.7 becomes 12 and -12.7 becomes -12.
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
        TownMap::Current().AddEditStart(tankid);
        // The panel is hidden rather than closed, because CloseUI would return the fish to the bag
        // while the tank is still being placed.
        gameObject->Hide();
        if (const auto shop = FindPanel(EUILogicType::BuildUI)) shop->Hide();
        return;
    }
    HouseLogic::Instance().UpdateYugang(tankdata);
    // Goes to the base close directly, since Close would put the old contents back over the
    // confirmed ones.
    UILogicBase::CloseUI();
}

void FishTankUI::GiveFishBack() {
    if (!fishOwed || !tankdata) return;
    // Cleared before the fish are added, so a second close finds nothing owed and the bag is not
    // credited twice.
    fishOwed = false;
    for (const auto& fish : tankdata->fishList) GameData::Instance().AddItem(fish->ID, 1);
}

void FishTankUI::Close() {
    if (!transform) return;
    if (bBuild) {
        GiveFishBack();
        HouseMainUI::Instance().Show();
    } else if (tankdata) {
        // Undoes an edit by balancing the bag. Say the tank opened with A and B, then B was taken
        // out and C put in: the bag already has B +1 and C -1. Adding the present A and C and
        // removing the original A and B brings the net change to zero. Adding comes first, so a
        // fish that stayed in the tank is in the bag before it is taken out again.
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

// A smaller y gives a greater depth, which draws the piece in front. With a height of 40, y = -50
// gives 590 and y = 30 gives 510.
void FishItemMono::SetDepth() {
    if (const auto sprite = Owner().TryGet<Sprite>()) {
        sprite->SetDepth(static_cast<int>(sprite->Height()) - static_cast<int>(Owner().Position().y) + kDepthBase);
    }
}

// Limits the centre so that the whole picture stays in the tank, measured from the parent's
// origin. A tank 400 wide and a picture 60 wide allow x from -170 to 170.
void FishItemMono::Clamp() {
    const auto sprite = Owner().TryGet<Sprite>();
    if (!sprite) return;
    const int kind = std::clamp(TankType, 0, 2);
    const int W = At(FishTankTableData::tankW, kind);
    const int H = At(FishTankTableData::tankH, kind);
    const int w = static_cast<int>(sprite->Width());
    const int h = static_cast<int>(sprite->Height());
    Vec2 at = Owner().Position();
    // The max inside the min also settles a picture larger than the tank. With w = 420 and W = 400
    // the limits cross at 10 and -10, and the result is -10; std::clamp has no defined result for
    // crossed limits.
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
    // A move needs both a started drag and a finger still down; the release clears btouch and so
    // ends it.
    if (!mDragging || !btouch) return;
    Owner().SetPosition(Owner().Position() + delta * UIRoot::PixelSizeAdjustment());
    // Clamping comes before the depth, which is worked out from the final y.
    Clamp();
    SetDepth();
}

void RegisterHouseScreenComponents() {
    RegisterComponent<FishItemMono>("FishItemMono");
    RegisterComponent<YuMono>("YuMono");
    RegisterComponent<FishingLineMono>("FishingLineMono");
}

}  // namespace foothill
