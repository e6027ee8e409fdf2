/*
 * Runs one placement at a time, from the choice of a piece to its confirmation or cancelling.
 * AddEditStart makes an empty root and asks for two assets, the model and the footprint's frame,
 * which are hung under that root as they arrive. Moves go through CheckPos, which snaps the root
 * to whole tiles and has CheckEdit set bCanAdd and colour the frame. EditOK then adds the piece to
 * the town or the house, and either steps on for another or leaves the mode. A house floor has no
 * root, so dragging does nothing for it.
 */
#include "world/edit/edit_manager.h"

#include <cmath>
#include <cstdlib>

#include "core/resource_manager.h"
#include "data/data_manager.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "engine/base/fresh_start.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/scene/node_template.h"
#include "units/player.h"
#include "units/town_camera.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"
#include "widgets/ui_camera.h"
#include "world/edit/placement_rules.h"
#include "world/house/house_build_item.h"
#include "world/house/house_logic.h"
#include "world/house/house_map_manager.h"
#include "world/house/house_port.h"
#include "world/objects/build_item.h"
#include "world/town/farm_file.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"
#include "world/town/town_port.h"

namespace foothill {
namespace {

// The preview travels further than the finger: a move of 10 canvas units shifts it by 15 map
// pixels.
constexpr float kDragFactor = 1.5F;
// The first snap puts the preview's point in the middle of its tile's width.
constexpr float kFirstSnap = 32;
constexpr float kSeeThroughBg = 0.3F;
constexpr int kElfShopEntry = 500;
constexpr int kDroneShopEntry = 501;
constexpr int kShrineShopEntry = 502;
constexpr int kShrineBuild = 70;
constexpr int kSpritedAnimalsBelow = 40;
constexpr int kOstrich = 34;
constexpr Vec2 kOstrichSize{80, 86};
constexpr float kAnimalPreviewScale = 3;

// House furniture is told by its row's tag; town pieces have tags 1 to 4.
constexpr int kFirstHouseTag = 5;
constexpr int kLastHouseTag = 7;
// A house piece may stand half a tile beyond the room's left and top edges, as its model does.
constexpr float kHouseEdgeSlack = 32;

// Every logic type other than farm counts as the house, so a new type would take the house's
// branches below.
bool InHouse() {
    return GameData::LogicType != EGameLogicType::farm;
}

// Without a live UI camera nothing counts as covered, and the map takes the touch.
bool OverWidget() {
    const auto camera = UICamera::Current();
    return camera && camera->IsOverWidget();
}

// The build id that a shop entry places.
int BuildIdOf(int entry) {
    switch (entry) {
        case kElfShopEntry:
            return kElfId;
        case kDroneShopEntry:
            return kDroneId;
        case kShrineShopEntry:
            return kShrineBuild;
        default:
            return entry;
    }
}

// Kinds that are laid in rows: the mode stays open after each piece.
bool LaidInRows(EBuildType type) {
    switch (type) {
        case EBuildType_zhalan:
        case EBuildType_shu:
        case EBuildType_flower:
        case EBuildType_sashuiqi:
        case EBuildType_qiao:
        case EBuildType_path:
        case EBuildType_ludeng:
        case EBuildType_zhuangshi:
        case EBuildType_ditan:
            return true;
        default:
            return false;
    }
}

void SetChildSprite(Node& model, std::string_view child, const std::string& name) {
    if (const auto sprite = model.TryGet<Sprite>(child)) sprite->SetSprite(name);
}

}  // namespace

// A run may end in the middle of a placement; the next starts with none, its preview gone with the last scene.
EditManager::EditManager() {
    AtEveryFreshStart([this] {
        EID = w = h = lastDibanID = lastx = lasty = offfx = offfy = 0;
        ModelObj = EidtTrans = SeTrans = nullptr;
        config = nullptr;
        bCanAdd = btouchdown = false;
        startx = starty = offx = offy = 0;
        lastpos = Vec2(0);
    });
}

std::string EditManager::FrameAsset(int columns, int rows) {
    return "se" + std::to_string(columns) + "x" + std::to_string(rows) + "_modelpkg";
}

Vec2 EditManager::ScreenPos_to_KivPos(Vec2 screen) {
    return Display::ScreenToCanvas(screen);
}

// The cast and the division both round towards zero, so a point less than a tile left of the edge
// still gives column 0.
int EditManager::PreviewColumn() const {
    return static_cast<int>(PreviewPoint().x) / kTilePixels;
}

// Rows count downwards while y falls, so the sign is dropped: with 64-pixel tiles, y = -150 gives
// row 2.
int EditManager::PreviewRow() const {
    return std::abs(static_cast<int>(PreviewPoint().y)) / kTilePixels;
}

void EditManager::AddEditStart(int addID) {
    DropPreview();
    EID = addID;
    config = DataManager::Instance().GetBuildConfig(EID);
    GetTownPort().OpenEditBar(EID);
    w = config->w;
    h = config->h;
    bCanAdd = false;
    if (InHouse()) {
        HouseLogic::Instance().ChangeAddEdit();
    } else {
        FarmLogic::Instance().ChangeAddEdit();
    }
    // A floor is shown at once on the room itself; there is nothing to drag.
    if (config->type == EBuildType_diban) {
        // Kept before the room changes, because EditCan hands this id back to ChangeHouseDiban.
        lastDibanID = HouseLogic::Instance().DibanID;
        HouseLogic::Instance().ChangeHouseDiban(EID);
        return;
    }
    Node& root = Node::Create("EidtTrans");
    EidtTrans = root;
    btouchdown = false;
    offx = offy = 0;
    // The two loads may finish in either order; each carries this placement's own root to compare
    // with EidtTrans.
    const Ref<Node> made = root;
    ResourceManager& resources = ResourceManager::Instance();
    resources.CreateResource(config->model,
                             AssetLoadFinish::Fresh([made](int, const std::any&) { Instance().ModelArrived(made); }));
    resources.CreateResource(FrameAsset(w, h),
                             AssetLoadFinish::Fresh([made](int, const std::any&) { Instance().FrameArrived(made); }));
}

// An asset that arrives for a preview that has gone, or been replaced, builds nothing.
void EditManager::ModelArrived(const Ref<Node>& root) {
    if (!root || !(root == EidtTrans)) return;
    const auto asset = ResourceManager::Instance().GetResource<NodeTemplate>(config->model);
    if (!asset) return;
    // A ditan gets no panel here, so it is not lifted to kPreviewDepth with the other pieces.
    if (config->type != EBuildType_ditan) root->GetOrAdd<Panel>().SetDepth(kPreviewDepth);
    Node& model = asset->Instantiate(root);
    model.Show();
    model.SetScale(1);
    model.SetPosition({static_cast<float>(config->offx), static_cast<float>(config->offy)});
    ModelObj = model;
    root->SetParent(MapUnitRoot());
    root->SetScale(1);
    const Vec3 at = PlayerPosition();
    root->SetPosition({at.x, at.y});
    startx = at.x;
    starty = at.y;
    // startx then takes the snapped corner while offx keeps its 32, so PreviewPoint stays half a
    // tile inside. From a zero offset and with 64-pixel tiles, a player at (200, -150) gives the
    // point (232, -150), tile (3, -2), corner (192, -128) and at last the point (224, -128).
    CheckPos(kFirstSnap, 0);
    startx = root->Position().x;
    starty = root->Position().y;
    // The footprint spreads right and down from the root, so half its size leads to its middle: 2
    // by 3 tiles give (64, -96).
    SetTownCameraOffset({static_cast<float>(w * 32), static_cast<float>(-h * 32)});
    TownCameraFollow(*root, true);
    lastx = static_cast<int>(startx) / kTilePixels;
    lasty = static_cast<int>(starty) / kTilePixels;
    ShowTypeLook(model);
}

Node& EditManager::MapUnitRoot() const {
    if (InHouse()) return HouseLogic::Instance().GetUnitParent();
    return FarmLogic::Instance().GetUnitParent();
}

Vec3 EditManager::PlayerPosition() const {
    if (!InHouse()) return FarmLogic::Instance().PlayerPosition();
    // A house without a player starts the preview at the origin.
    const auto& player = HouseLogic::Instance().myPlayer;
    return player ? player->Position() : Vec3(0);
}

void EditManager::ShowTypeLook(Node& model) const {
    switch (config->type) {
        case EBuildType_shu:
            SetChildSprite(model, "m", config->modelsprite);
            break;
        case EBuildType_flower:
            SetChildSprite(model, "m1", config->modelsprite);
            SetChildSprite(model, "m2", config->modelsprite);
            break;
        case EBuildType_dongwu: {
            const auto crop = DataManager::Instance().GetCropsConfig(config->farmid);
            const auto sprite = model.TryGet<Sprite>("Panel/model");
            // Only ids below 40 with a crop row and a sprite child get the idle picture; other
            // animals keep the template's, though they are mirrored too.
            if (config->id < kSpritedAnimalsBelow && crop && sprite) {
                sprite->SetSprite(crop->resfix + "_idle_0");
                // The size is taken from the picture, so it is set only when that was found: a
                // nominal 30 by 20 becomes 90 by 60. Id 34 gets a fixed 80 by 86 instead.
                if (sprite->Found()) {
                    sprite->SetSize(sprite->NominalSize() * kAnimalPreviewScale);
                    if (config->id == kOstrich) sprite->SetSize(kOstrichSize);
                }
            }
            // Mirrors the model left to right. ModelArrived sets the scale to 1 earlier; done
            // after this, that would undo the mirroring.
            model.SetScale({-1, 1});
            if (const auto loot = model.Find("Panel/loot")) loot->Hide();
            break;
        }
        case EBuildType_funHouse:
            if (const auto gold = model.Find("tag/gold")) gold->Hide();
            break;
        case EBuildType_yugang:
            if (const auto tank = GetHousePort().EditorTank()) DressTankModel(model, *tank);
            break;
        default:
            break;
    }
}

void EditManager::FrameArrived(const Ref<Node>& root) {
    if (!root || !(root == EidtTrans)) return;
    const auto asset = ResourceManager::Instance().GetResource<NodeTemplate>(FrameAsset(w, h));
    if (!asset) return;
    Node& frame = asset->Instantiate(root);
    frame.Show();
    frame.SetScale(1);
    frame.SetPosition({0, 0});
    SeTrans = frame;
    // A move of zero keeps the tile but makes CheckEdit colour the new frame, which is needed when
    // the model came first and was checked without it.
    CheckPos(0, 0);
}

void EditManager::CheckPos(float x1, float y1) {
    if (!EidtTrans) return;
    // The offsets keep the unsnapped travel, so short drags add up. With 64-pixel tiles, a point
    // at x = 224 is in column 3; two moves of 20 bring it to 264, and only the second changes the
    // column, to 4.
    offx += x1;
    offy += y1;
    const Vec2 p = PreviewPoint();
    const int column = static_cast<int>(p.x) / kTilePixels;
    const int signedRow = static_cast<int>(p.y) / kTilePixels;
    EidtTrans->SetPosition({static_cast<float>(column * kTilePixels), static_cast<float>(signedRow * kTilePixels)});
    if (column != lastx) {
        // The last step is held as old tile minus new, so a move to the right is negative. At most
        // one of offfx and offfy is non-zero; when both axes change in one call, the vertical step
        // is handled last and wins.
        offfx = lastx - column;
        offfy = 0;
        lastx = column;
    }
    if (signedRow != lasty) {
        offfx = 0;
        offfy = lasty - signedRow;
        lasty = signedRow;
    }
    CheckEdit();
}

void EditManager::CheckTouch() {
    if (OverWidget()) {
        // Passing over a widget ends the drag: the finger must press on the map again before the
        // preview follows it.
        btouchdown = false;
        return;
    }
    if (!EidtTrans) return;
    const Vec2 pointer = ScreenPos_to_KivPos(Input::Position());
    if (Input::WentDown()) {
        lastpos = pointer;
        btouchdown = true;
    } else if (Input::IsHeld() && btouchdown) {
        // Measured from the previous frame, since lastpos moves on below; CheckPos adds the pieces
        // up.
        const Vec2 moved = (pointer - lastpos) * kDragFactor;
        if (moved.x != 0 || moved.y != 0) CheckPos(moved.x, moved.y);
        lastpos = pointer;
    }
}

// Above the town's top edge a row would be mirrored, and the piece would land far from its preview: no spot there is
// free.
void EditManager::CheckEdit() {
    const int column = PreviewColumn();
    const int row = PreviewRow();
    if (config->tag >= kFirstHouseTag && config->tag <= kLastHouseTag) {
        bCanAdd = HouseSpotIsFree(column, row);
        if (SeTrans) SetTransColor(*SeTrans, bCanAdd);
        return;
    }
    bCanAdd = PreviewPoint().y <= 0 && SpotIsFree(column, row);
    // A refusal by SpotIsFree is not final, as SecondChance may still allow the spot. A
    // buyuxianjing depends on this wholly, because SpotIsFree returns false for it everywhere.
    if (!bCanAdd && PreviewPoint().y <= 0) bCanAdd = SecondChance(config->type, column, row, nullptr);
    if (SeTrans) SetTransColor(*SeTrans, bCanAdd);
}

bool EditManager::SpotIsFree(int column, int row) const {
    const MapManager& map = MapManager::Instance();
    switch (config->type) {
        case EBuildType_dongwu:
        case EBuildType_jingling:
            return map.BAniCouldReach(column, row);
        case EBuildType_buyuxianjing:
            return false;
        case EBuildType_qiao:
            // This check has an effect: ShowBridgeShore may change the preview's sprite, but only
            // on a spot that BridgeSpotInGrid accepts.
            if (!BridgeSpotInGrid(column, row)) return false;
            ShowBridgeShore(column, row);
            return true;
        case EBuildType_path:
            // GetMapInfo takes the row first, unlike the calls around it that take the column
            // first.
            return map.GetMapInfo(row, column) == kTileGround;
        default:
            return map.BCanAdd(column, row, h, w);
    }
}

bool EditManager::HouseSpotIsFree(int column, int row) const {
    const Vec2 p = PreviewPoint();
    // Rounding towards zero puts a point within the slack in column or row 0, so no negative index
    // arises: x = -20 gives column 0.
    if (p.x < -kHouseEdgeSlack || p.y > kHouseEdgeSlack) return false;
    const HouseMapManager& room = HouseMapManager::Instance();
    if (config->type == EBuildType_ditan) return room.BCanAdd_ditan(column, row, w, h);
    return room.BCanAdd(column, row, w, h);
}

// A bridge over water shows the piece that meets the land beside it.
void EditManager::ShowBridgeShore(int column, int row) const {
    const MapManager& map = MapManager::Instance();
    if (map.GetMapInfo(row, column) > 0 || !ModelObj) return;
    const auto sprite = ModelObj->TryGet<Sprite>();
    if (!sprite) return;
    // Land above or below is tried first and wins over land at the sides; with neither, the sprite
    // stays as it was.
    if (map.GetMapInfo(row - 1, column) > 0 || map.GetMapInfo(row + 1, column) > 0) {
        sprite->SetSprite("qiao1");
    } else if (map.GetMapInfo(row, column - 1) > 0 || map.GetMapInfo(row, column + 1) > 0) {
        sprite->SetSprite("qiao11");
    }
}

void EditManager::SetTransColor(Node& t, bool b) {
    for (const auto& sprite : t.GetAllBelow<Sprite>()) {
        sprite->SetColor(b ? colors::kWhite : colors::kRed);
        // The alpha belongs to the node and not to the colour, so the tint set above is kept.
        if (sprite->Owner().Name() == "bg") sprite->SetAlpha(kSeeThroughBg);
    }
}

// Confirms the placement without testing bCanAdd; callers can read that answer through BCanAdd().
void EditManager::EditOK() {
    if (!config) return;
    // A floor has no preview root, so it is handled before the EidtTrans test that would turn it
    // away.
    if (InHouse() && config->type == EBuildType_diban) {
        HouseLogic::Instance().ChangeHouseDiban(config->id);
        Leave();
        GetTownPort().CloseFishTank();
        return;
    }
    if (!EidtTrans) return;
    const int id = BuildIdOf(EID);
    // Read before StepOn or Leave moves or drops the preview. AddBuild gets the signed row: the
    // point (224, -128) gives column 3 and row -2, where PreviewRow would give 2.
    const Vec2 p = PreviewPoint();
    const int column = static_cast<int>(p.x) / kTilePixels;
    const int signedRow = static_cast<int>(p.y) / kTilePixels;
    FarmLogic& farm = FarmLogic::Instance();
    if (InHouse()) {
        HouseLogic::Instance().AddBuild(id, column, signedRow);
    } else {
        farm.AddBuild(id, column, signedRow);
    }
    if (StaysOpen()) {
        StepOn();
        GetTownPort().UpdateEditGold();
    } else {
        Leave();
    }
    // Leave drops the preview but keeps config, so the type can still be read here.
    const EBuildType type = config->type;
    for (int i = 0; i < SizeOf(farm.BuildList); ++i) {
        const auto build = farm.BuildList[static_cast<std::size_t>(i)];
        // A new bridge updates every bridge in the list, a new path only the pieces with its own
        // build id.
        const bool refresh = (type == EBuildType_qiao && build->buildType == EBuildType_qiao) ||
                             (type == EBuildType_path && build->ID == id);
        if (refresh) build->UpdateOther();
    }
    GetTownPort().CloseFishTank();
}

// The counts are taken with the new piece already in the town.
bool EditManager::StaysOpen() const {
    const FarmLogic& farm = FarmLogic::Instance();
    const int level = FarmData::Instance().Level;
    switch (config->type) {
        case EBuildType_jingling:
            // At level 3 the fifth one keeps the mode open, as 5 < 6, and the sixth ends it.
            return SizeOf(farm.JinglingList) < 2 * level;
        case EBuildType_fengxiang:
        case EBuildType_buyuxianjing:
        case EBuildType_mushroom:
            // Counted by build id, since EID may be a shop entry that BuildIdOf translates.
            return farm.GetBuildIDNum(BuildIdOf(EID)) < 2 * level;
        case EBuildType_dongwu:
            return SizeOf(farm.AnimalList) < 4 * level;
        default:
            return LaidInRows(config->type);
    }
}

// The next piece waits one tile on, in the direction of the last move.
void EditManager::StepOn() {
    // The steps are old minus new, hence the turned signs. A move from column 3 to 4 left offfx at
    // -1, so this adds a tile, reaches column 5 and leaves -1 again for the next piece. With no
    // step recorded, the preview stays put.
    if (offfx < 0) {
        CheckPos(kTilePixels, 0);
    } else if (offfx > 0) {
        CheckPos(-kTilePixels, 0);
    } else if (offfy < 0) {
        CheckPos(0, kTilePixels);
    } else if (offfy > 0) {
        CheckPos(0, -kTilePixels);
    }
}

void EditManager::Leave() {
    DropPreview();
    BackToNormal();
    TownPort& port = GetTownPort();
    port.CloseBuildShop();
    port.CloseEditBar();
    port.ShowHud();
}

void EditManager::EditCan() {
    DropPreview();
    // config is tested because a cancel may come before any piece was chosen.
    if (InHouse() && config && config->type == EBuildType_diban) HouseLogic::Instance().ChangeHouseDiban(lastDibanID);
    BackToNormal();
}

void EditManager::BackToNormal() {
    if (InHouse()) {
        HouseLogic::Instance().ChangeState(EHouseLogicState_normal);
    } else {
        FarmLogic::Instance().ChangeState(EFarmState_normal);
    }
}

// The camera goes back to the avatar and the preview goes; nothing can be confirmed until the next placement.
void EditManager::DropPreview() {
    // Both flags are cleared even when there is no preview, as with a floor; the camera is then
    // left alone.
    bCanAdd = false;
    btouchdown = false;
    if (!EidtTrans) return;
    SetTownCameraOffset({0, 0});
    if (const auto avatar = FarmLogic::Instance().myPlayer) TownCameraFollow(*avatar->RootTrans, true);
    EidtTrans->Destroy();
    // With this empty, loads still on their way fail the comparison in ModelArrived and
    // FrameArrived. The model and the frame hung below the root, so their references are cleared
    // with it.
    EidtTrans = nullptr;
    ModelObj = nullptr;
    SeTrans = nullptr;
}

}  // namespace foothill
