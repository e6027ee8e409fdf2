/*
 * Draws the town as blocks that can be bought, or sold back in edit mode. Awake fixes one price
 * for the whole visit, then makes a cell for each owned or buyable block and places the player and
 * buildings over them. Cells are named by row * 100 + column, and the click handlers recover the
 * block from that name. Buying takes one click; selling goes through bianjistate, 0 for nothing
 * selected and 1 for a block waiting for its second click.
 */
#include "screens/more/map_ui.h"

#include <cstdlib>
#include <string>

#include "core/global_function.h"
#include "core/resource_manager.h"
#include "data/build_type.h"
#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "engine/scene/node_template.h"
#include "screens/more/map_pan.h"
#include "screens/town/main_ui.h"
#include "screens/town/top_menu_ui.h"
#include "ui/framework/label_text.h"
#include "ui/framework/message_box_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "widgets/label_widget.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"
#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"

namespace foothill {
namespace {

constexpr int kEditLevel = 2;
constexpr int kEditOnText = 1036;
constexpr int kEditOffText = 1085;
constexpr int kChooseText = 1086;
constexpr int kConfirmText = 1087;
constexpr int kSellAskText = 1151;
constexpr int kBoatText = 1150;
constexpr int kTrapText = 1148;
constexpr int kTrapsText = 1149;
constexpr int kSaleCoins = 15;
constexpr int kFirstInner = 1;
constexpr int kLastInner = 18;
// 20 / 64, the ratio of a tile on this picture to a tile in the town.
constexpr float kBuildingScale = 0.3125f;
constexpr int kBuildingDepth = 1050;
constexpr float kPulseTime = 0.6f;
constexpr Vec2 kTagAt{15, -15};
constexpr char kMap[] = "info/ScrollView/map";
constexpr char kTip[] = "info/top/tip";
constexpr char kToggleLabel[] = "info/top/bianji/Label";

// The refusals of a block that cannot be sold, by the town's answer.
int RefusalText(int code) {
    switch (code) {
        case 1:
            return 1143;
        case 2:
            return 1142;
        case 3:
            return 1141;
        case 10:
            return 1140;
        default:
            return 0;
    }
}

bool Inner(int index) {
    return index >= kFirstInner && index <= kLastInner;
}

}  // namespace

void MapUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::MapUI);
}

int MapUI::Price(int owned) {
    // Integer division: 10 blocks give (10 + 1 + 0) * 100 - 200 = 900. The price jumps by an extra
    // 100 at each multiple of 8 and of 15.
    return (owned + owned / 8 + owned / 15) * 100 - 200;
}

int MapUI::Refund(int owned) {
    // Half of what the last block cost, Price(owned - 1) / 2: 10 blocks give (10 + 1 + 0) * 100 -
    // 300 = 800, halved to 400.
    return ((owned + (owned - 1) / 8 + (owned - 1) / 15) * 100 - 300) / 2;
}

Vec2 MapUI::TilePoint(int x, int y) {
    // Six units of gap follow every 7 tiles across and every 6 down: tile 7, 6 lies at 146, -126.
    // Tile rows count downwards, hence the minus sign.
    return {static_cast<float>(20 * x + 6 * (x / 7)), static_cast<float>(-(20 * y + 6 * (y / 6)))};
}

bool MapUI::BDataOpen(const Array2D<int>& open, int r, int c) {
    // Inner comes first and stops the read for an index such as -1, so bCanBuy can ask about r - 2
    // or c - 2 near the edge.
    return Inner(r) && Inner(c) && open(r, c) >= 1;
}

bool MapUI::bCanBuy(const Array2D<int>& open, int r, int c) {
    auto o = [&open](int row, int column) { return BDataOpen(open, row, column); };
    // A side neighbour counts only if it is open and has an open side neighbour itself. With just
    // 5,5 and 5,6 open, 5,7 can be bought through 5,6; with 5,5 alone open, 5,6 cannot.
    if (o(r - 1, c) && (o(r - 2, c) || o(r, c) || o(r - 1, c - 1) || o(r - 1, c + 1))) return true;
    if (o(r + 1, c) && (o(r, c) || o(r + 2, c) || o(r + 1, c - 1) || o(r + 1, c + 1))) return true;
    if (o(r, c - 1) && (o(r - 1, c - 1) || o(r + 1, c - 1) || o(r, c - 2) || o(r, c))) return true;
    return o(r, c + 1) && (o(r - 1, c + 1) || o(r + 1, c + 1) || o(r, c) || o(r, c + 2));
}

void MapUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Language::ChangLanguage(transform.Pointer());
    OnClick("AB/Button", &MapUI::CloseMap);
    bianjistate = 0;
    MainUI::Instance().Hide();
    bBianji = false;
    bBought = false;
    if (FarmData::Instance().Level <= kEditLevel) SetShown("info/top", false);
    MapManager& map = MapManager::Instance();
    // Worked out before the cells, which compare the gold with it and print it.
    usegold = Price(map.GetMapCount());
    OnClick("info/top/bianji", &MapUI::BianjiClick);
    // Holds the templates that AddCell clones; each clone is activated by itself.
    SetShown("info/node", false);
    for (int row = 0; row < kBlocks; ++row) {
        for (int column = 0; column < kBlocks; ++column) {
            const bool owned = map.map_opendata(row, column) >= 1;
            if (owned || (Inner(row) && Inner(column) && bCanBuy(map.map_opendata, row, column)))
                AddCell(row, column, owned);
        }
    }
    PlacePlayer();
    ShowBuildings();
    // A cell's position is its middle, so the picture begins half a cell to the left of and above
    // the first one.
    const float left = -kCellWidth / 2.0f;
    const float top = kCellHeight / 2.0f;
    Child("info/ScrollView")
        .GetOrAdd<MapPan>()
        .Setup(Child(kMap),
               Rect{{left, top - static_cast<float>(kCellHeight * kBlocks)},
                    {left + static_cast<float>(kCellWidth * kBlocks), top}},
               ClipSize());
}

Vec2 MapUI::ClipSize() const {
    const auto clip = Find<Panel>("info/ScrollView").Clip();
    return clip ? clip->max - clip->min : Vec2(0);
}

void MapUI::AddCell(int row, int column, bool owned) {
    const int id = row * 100 + column;
    Node& cell = Child("info/node/m1").Clone(Child(kMap));
    cell.SetName(std::to_string(id));
    cell.SetActive(true);
    cell.SetScale(1);
    cell.SetPosition({static_cast<float>(kCellWidth * column), static_cast<float>(-kCellHeight * row)});
    cell.Get<Sprite>("kuang").SetSize({kCellWidth, kCellHeight});
    if (owned) {
        cell.Child("tile").SetActive(true);
        mono->AddClick(cell.Child("kuang"), [this](Node& go) { BianjiMapClick(go); });
        return;
    }
    cell.Child("tile").SetActive(false);
    cell.Child("kuang").SetActive(false);
    // Both tags lead to BuyMap; a click on the one for too little gold gets its message there.
    const bool affordable = GameData::Instance().GetGold() >= usegold;
    Node& tag = Child(affordable ? "info/node/buy" : "info/node/notbuy").Clone(cell);
    tag.SetActive(true);
    tag.SetScale(1);
    tag.SetPosition(kTagAt);
    SetLabelText(tag.Child("Label"), Function::GetNumShowStr(usegold));
    mono->AddClick(tag.Child("bg"), [this](Node& go) { BuyMap(go); });
}

void MapUI::PlacePlayer() {
    const Vec3 at = FarmLogic::Instance().PlayerPosition();
    const int x = static_cast<int>(at.x) / 64;
    // y may be negative, and abs turns it into a tile row: -200 / 64 is cut to -3 and gives 3.
    const int y = std::abs(static_cast<int>(at.y) / 64);
    Child(std::string(kMap) + "/h1").SetPosition(TilePoint(x, y));
    Child(kMap).SetPosition(
        {static_cast<float>(-kCellWidth * (x / smapw)), static_cast<float>(kCellHeight * (y / smaph))});
}

void MapUI::ShowBuildings() {
    for (const auto& build : FarmLogic::Instance().BuildList) {
        if (build->buildType != EBuildType::EBuildType_house && build->buildType != EBuildType::EBuildType_boat)
            continue;
        const BuildConfig& row = *build->buildConfig;
        const int x = build->TileX();
        const int y = build->TileY();
        const Vec2 at =
            TilePoint(x, y) + Vec2(static_cast<float>(row.offx * 20 / 64), static_cast<float>(row.offy * 20 / 64));
        const std::string model = row.model;
        // The load may finish after the screen has closed, so the callback holds the panel and
        // tests it before using this.
        ResourceManager::Instance().CreateResource(
            model, AssetLoadFinish::Fresh([this, model, at, panel = gameObject](int, const std::any&) {
                const auto loaded = ResourceManager::Instance().GetResource<NodeTemplate>(model);
                if (!panel || !loaded) return;
                Node& shown = loaded->Instantiate(Child(kMap));
                shown.SetScale(kBuildingScale);
                shown.SetPosition(at);
                if (const Ref<Panel> depth = shown.TryGet<Panel>()) depth->SetDepth(kBuildingDepth);
            }));
    }
}

void MapUI::BianjiClick() {
    bBianji = !bBianji;
    for (const auto& cell : Child(kMap).LivingChildren()) {
        // atoi gives 0 for a name that is no number, where stoi would throw; the map also holds
        // the player's marker and the buildings.
        const int id = std::atoi(cell->Name().c_str());
        if (cell->Name() == "h1" || MapManager::Instance().BHaveTile(id) || !cell->FindOptional("kuang")) continue;
        // Edit mode hides the blocks for sale and leaves the owned ones to choose from.
        cell->SetActive(!bBianji);
    }
    if (bBianji) {
        SetText(kToggleLabel, Language::GetLanguage(kEditOnText));
        SetText(kTip, Language::GetLanguage(kChooseText));
        bianjistate = 0;
        return;
    }
    SetText(kTip, "");
    SetText(kToggleLabel, Language::GetLanguage(kEditOffText));
}

void MapUI::BuyMap(Node& go) {
    // A second click before the screen has gone could otherwise pay twice.
    if (bBought) return;
    // From the tag's bg up to the tag, then to the cell that bears the id.
    const int id = std::stoi(go.Parent()->Parent()->Name());
    FarmLogic& farm = FarmLogic::Instance();
    if (MapManager::Instance().BHaveTile(id)) return;
    if (farm.BBoatInMap(id)) {
        PopWordUI::Instance().Pop(kBoatText);
        return;
    }
    if (const int traps = farm.BBuyuInMap(id); traps > 0) {
        PopWordUI::Instance().Pop(traps == 1 ? kTrapText : kTrapsText);
        return;
    }
    if (GameData::Instance().GetGold() < usegold) {
        PopWordUI::Instance().Pop(Language::GetLanguage(Language::jinbibuzu), colors::kWhite, 0);
        return;
    }
    bBought = true;
    GameData::Instance().UseGold(usegold);
    CloseUI();
    farm.BuyMap(id);
}

void MapUI::BianjiMapClick(Node& go) {
    if (!bBianji) return;
    const int id = std::stoi(go.Parent()->Name());
    // The second click: the same block asks for confirmation, while another one only drops the
    // selection and has to be clicked again to be selected.
    if (bianjistate == 1) {
        if (id != lastSelectMid) {
            CancelSelect();
            return;
        }
        MessageBoxUI::Instance().OpenMassageConfim(kSellAskText, [this, id](bool yes) {
            if (yes) {
                Sell(id);
            } else {
                CancelSelect();
            }
        });
        return;
    }
    // The town decides whether the block may go; 0 means yes, and a code without a text in
    // RefusalText is passed over in silence.
    const int code = FarmLogic::Instance().BCanDelMap(id);
    if (code == 0) {
        Select(go, id);
        return;
    }
    if (const int text = RefusalText(code)) PopWordUI::Instance().Pop(text);
}

void MapUI::Select(Node& frame, int id) {
    lastSelectMid = id;
    auto& pulse = frame.GetOrAdd<TweenColor>();
    pulse.from = colors::kWhite;
    pulse.to = colors::kGrey;
    pulse.duration = kPulseTime;
    pulse.style = TweenStyle::kPingPong;
    pulse.ResetToBeginning();
    pulse.PlayForward();
    // Kept so that CancelSelect can destroy the tween.
    lastTC = pulse;
    bianjistate = 1;
    SetText(kTip, Language::GetLanguage(kConfirmText));
}

void MapUI::CancelSelect() {
    if (const Ref<Node> frame = Child(kMap).Find(std::to_string(lastSelectMid) + "/kuang")) {
        frame->Get<Sprite>().SetColor(colors::kGrey);
    }
    lastSelectMid = 0;
    SetText(kTip, Language::GetLanguage(kChooseText));
    bianjistate = 0;
    if (lastTC) lastTC->Destroy();
}

void MapUI::Sell(int id) {
    // Counted before DecMapTile lowers the number of blocks, since Refund expects the count with
    // this block in it.
    const int refund = Refund(MapManager::Instance().GetMapCount());
    GameData::Instance().AddGold(refund);
    MapManager::Instance().DecMapTile(id);
    gameObject->SetActive(false);
    CloseUI();
    FarmLogic::Instance().DelMap(id);
    TopMenuUI::Instance().ShowAddGoldEff(kSaleCoins);
}

void MapUI::CloseMap() {
    MainUI::Instance().Show();
    CloseUI();
}

}  // namespace foothill
