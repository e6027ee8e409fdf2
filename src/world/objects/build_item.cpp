/*
 * Puts one building into the town and keeps it drawn, sorted and animated. The constructor copies
 * the table row; LoadAndInstance writes path and bridge tile info, then requests the model and
 * hands over Instance, which attaches the node, claims the footprint, sorts it, sets the look by
 * type and adds companions. After that, ReInitPos follows a move and Update drives doors,
 * sprinklers and the services to heroes. PosTile is the shared anchor: pixel position, footprint
 * and companion tiles are all derived from it. RootTrans stays empty until the model is there, so
 * the later steps test it first.
 */
#include "world/objects/build_item.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "data/data_manager.h"
#include "data/player/game_data.h"
#include "engine/platform/clock.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"
#include "world/objects/npc.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"

namespace foothill {

namespace {

// Build id, not a type: this door has two leaves, pu and pd, that are sorted separately.
constexpr int kVerticalDoor = 3;
constexpr int kInnBeds = 8;
// Function houses sort one tile further forward.
constexpr float kFunHouseDepthDrop = 64;
// updateIndex runs from 0 to 80 and then starts again at 0.
constexpr int kDoorFrames = 80;
constexpr float kSprayEvery = 2;
constexpr float kSprayFrameSeconds = 0.16F;
// Stands for no spray running; it has to stay above 3, the last spray frame.
constexpr int kSprayIdle = 10;

// Types that SetZ leaves alone: they keep the parent and position given by PlaceUnderParent.
bool KeepsParent(EBuildType type) {
    return type == EBuildType_farm || type == EBuildType_zhalan || type == EBuildType_buyuxianjing ||
           type == EBuildType_qiao || type == EBuildType_path;
}

// These share one unit parent instead of one chosen by position. Boats, chuansongshi and the
// vertical door then get their depth through their own panels in SetZ.
bool UnderUnitRoot(EBuildType type, int id) {
    return type == EBuildType_farm || type == EBuildType_boat || type == EBuildType_buyuxianjing ||
           id == kVerticalDoor || type == EBuildType_path || type == EBuildType_chuansongshi;
}

}  // namespace

int PathTileState(int buildId) {
    switch (buildId) {
        case 270:
            return 2;
        case 271:
            return 3;
        case 272:
            return 4;
        default:
            return 0;
    }
}

BuildItem::BuildItem(int id, int uid) : MapItemBase(id, uid, EMapItem_Build) {
    BSetZ = false;
    buildConfig = DataManager::Instance().GetBuildConfig(id);
    const BuildConfig& row = *buildConfig;
    modelstr = row.model;
    buildType = row.type;
    W = row.w;
    H = row.h;
    OffX = row.offx;
    OffY = row.offy;
    // These types ignore the model named in their row and load the null model.
    if (buildType == EBuildType_fengxiang || buildType == EBuildType_buyuxianjing || buildType == EBuildType_mushroom) {
        modelstr = kNullModel;
    }
    // Stays empty for other types, which OffersItem takes as offering nothing.
    if (buildType == EBuildType_funHouse) createConfig = DataManager::Instance().GetCreateConfig(id);
    // In the inn the index in WaitHeroList is the bed number and null means a free bed, so the
    // list has its full length from the start. A shop's list starts empty and grows as a queue.
    if (id == kInnBuild) WaitHeroList.resize(kInnBeds);
}

// The far edges are excluded: with TileX 5 and W 2, columns 5 and 6 are covered and 7 is not.
bool BuildItem::Covers(int column, int row) const {
    return column >= TileX() && column < TileX() + W && row >= TileY() && row < TileY() + H;
}

Vec2 BuildItem::ModelPosition() const {
    // Rows count downwards while y grows upwards, hence the minus: with OffY 0, row 3 lies at
    // minus three tile heights.
    return {static_cast<float>(TileX() * kTilePixels + OffX), static_cast<float>(OffY - TileY() * kTilePixels)};
}

void BuildItem::LoadAndInstance() {
    const int path = PathTileState(ID);
    // UpdateTileInfo takes the row before the column. The tile info is written before the model is
    // requested, so it doesn't wait for the model.
    if (buildType == EBuildType_path && path > 0) MapManager::Instance().UpdateTileInfo(TileY(), TileX(), path);
    if (buildType == EBuildType_qiao) MapManager::Instance().UpdateTileInfo(TileY(), TileX(), kTileBridge);
    RequestModel(static_cast<void (MapItemBase::*)()>(&BuildItem::Instance));
}

void BuildItem::PlaceUnderParent() {
    FarmLogic& farm = FarmLogic::Instance();
    const Vec2 at = ModelPosition();
    // The vertical door is matched by id here, so it gets the unit parent whatever its type is.
    if (UnderUnitRoot(buildType, ID)) {
        RootTrans->SetParent(farm.GetUnitParent());
    } else if (buildType == EBuildType_zhalan || buildType == EBuildType_qiao) {
        RootTrans->SetParent(farm.GetUnitParent(1));
    } else {
        RootTrans->SetParent(farm.GetUnitParent(Vec3(at, 0)));
        RootTrans->Hide();
        RootTrans->Show();
    }
    RootTrans->SetPosition(at);
}

// BaseInstance has to come first, since the lines after it use RootTrans unchecked. The footprint
// is written before UpdateOther, which picks looks by the neighbours.
void BuildItem::Instance() {
    startPosition = Vec3(ModelPosition(), 0);
    BaseInstance();
    RootTrans->SetScale(1.0F);
    RootTrans->SetName(fmt::format("build_{}_{}", ID, UID));
    PlaceUnderParent();
    UpdateTileState(1);
    SetZ();
    ShowTypeLook();
    UpdateOther();
    AddCompanions();
}

void BuildItem::ShowTypeLook() {
    const BuildConfig& row = *buildConfig;
    switch (buildType) {
        case EBuildType_farm:
            ClearGrass();
            break;
        case EBuildType_shu:
            SetChildSprite("m", row.modelsprite);
            break;
        case EBuildType_baoxiang:
            SetChildSprite("model", ID == 52 ? "box_0" : "box2_0");
            break;
        case EBuildType_flower:
            SetChildSprite("m1", row.modelsprite);
            SetChildSprite("m2", row.modelsprite);
            break;
        case EBuildType_kd:
            // The spot lies one column right of the anchor in the bottom row of the footprint:
            // anchor (4, 7) with H 3 gives (5, 9).
            FarmLogic::Instance().AddExItem(ID, UID, {PosTile.x + 1, PosTile.y + static_cast<float>(H) - 1});
            break;
        case EBuildType_duanzaolu:
        case EBuildType_workstation:
            FarmLogic::Instance().AddExItem(ID, UID, {PosTile.x, PosTile.y + 1});
            zhizuobar = RootTrans->TryGet<ProgressBar>("bar");
            // An order may have been stored before the model was there. It is started again from
            // zero progress, after the bar is fetched so that the bar is reset too.
            if (ZhizuoID > 0) {
                ZhizuoDoing(ZhizuoID, ZhizuoNum);
            } else {
                SetZhizuoState(0);
            }
            break;
        case EBuildType_ludeng:
            SetChildSprite("model", std::to_string(LudengType));
            break;
        case EBuildType_funHouse:
            func_house_gold = RootTrans->Find("tag/gold");
            func_house_gold_label = RootTrans->TryGet<LabelWidget>("tag/gold/Label");
            // Invisible until GoldShow raises the alpha at the first payment.
            if (func_house_gold) func_house_gold->SetAlpha(0);
            break;
        case EBuildType_sashuiqi:
            sashuiqiSp = RootTrans->TryGet<Sprite>("model");
            sashuiqiwaterSp = RootTrans->TryGet<Sprite>("water");
            break;
        default:
            break;
    }
    // The closed look, matching menstate 0. UpdateMen changes sprites only when the state changes,
    // so the starting look is set here.
    if (ID == kVerticalDoor) {
        SetChildSprite("pu/u", "men22");
        SetChildSprite("pd/d", "men21");
    }
}

// A new field is dug over: the grass on its ground goes.
void BuildItem::ClearGrass() const {
    auto& grass = FarmLogic::Instance().GrassList;
    // Runs backwards because erasing shifts the later entries down; the indexes still to be
    // visited stay valid.
    for (int i = SizeOf(grass) - 1; i >= 0; --i) {
        const auto tuft = grass[static_cast<std::size_t>(i)];
        const int column = static_cast<int>(tuft->PosTile.x);
        const int row = static_cast<int>(tuft->PosTile.y);
        // The cleared ground is three by three and starts one column right of the anchor: anchor
        // (10, 5) clears columns 11 to 13 and rows 5 to 7.
        if (column < TileX() + 1 || column > TileX() + 3 || row < TileY() || row > TileY() + 2) continue;
        tuft->ReleaseResource();
        grass.erase(grass.begin() + i);
    }
}

// Figures and spots that come with some buildings, as offsets from the anchor tile.
void BuildItem::AddCompanions() {
    // ReInitPos repeats these offsets when a building moves, so a change to one of them belongs in
    // both places.
    FarmLogic& farm = FarmLogic::Instance();
    const Vec2 at = PosTile;
    switch (ID) {
        case 6:
            farm.AddExItem(6, UID, at + Vec2(1, 2));
            break;
        case 220:
            farm.AddExItem(220, UID, at + Vec2(1, 1));
            break;
        case 260:
            farm.AddExItem(260, UID, at + Vec2(2, 2));
            break;
        case 310:
            farm.AddExItem(310, UID, at + Vec2(0, 1));
            break;
        case 1000:
            farm.AddNpc(203, at + Vec2(2, 1));
            break;
        case 1001:
            farm.AddNpc(204, at + Vec2(-1, 1));
            farm.AddExItem(1001, 1001, at + Vec2(1, 2));
            break;
        case 1002:
            farm.AddNpc(205, at + Vec2(2, 1));
            break;
        default:
            break;
    }
}

void BuildItem::ReInitPos() {
    // Without a model there is nothing to move yet; Instance will place it from PosTile. PosTile
    // must hold the new tile before this call, and the footprint in the town grids is not written
    // here.
    if (!RootTrans) return;
    RootTrans->SetPosition(ModelPosition());
    SetZ();
    FarmLogic& farm = FarmLogic::Instance();
    auto move = [](const std::shared_ptr<MapItemBase>& item, Vec2 tile) {
        if (!item) return;
        item->PosTile = tile;
        item->UpdatePos();
    };
    auto figure = [&](int id, Vec2 offset) {
        // A figure whose own model is not there yet is skipped.
        if (const auto npc = farm.GetNpc(id); npc && npc->RootTrans) npc->ReInitPos(PosTile + offset);
    };
    switch (ID) {
        case 6:
            move(farm.GetExItem(6), PosTile + Vec2(1, 2));
            break;
        case 220:
            move(farm.GetExItem(220), PosTile + Vec2(1, 1));
            break;
        case 260:
            move(farm.GetExItem(260), PosTile + Vec2(2, 2));
            break;
        case 1000:
            figure(203, {2, 1});
            // This spot lies one row below its figure, as do those of 204 and 205.
            move(farm.GetExItem(203), PosTile + Vec2(2, 2));
            break;
        case 1001:
            figure(204, {-1, 1});
            move(farm.GetExItem(204), PosTile + Vec2(-1, 2));
            move(farm.GetExItem(1001), PosTile + Vec2(1, 2));
            break;
        case 1002:
            figure(205, {2, 1});
            move(farm.GetExItem(205), PosTile + Vec2(2, 2));
            break;
        default:
            break;
    }
}

void BuildItem::SetZ() {
    if (!RootTrans || KeepsParent(buildType)) return;
    const float y = RootTrans->Position().y;
    if (ID == kVerticalDoor) {
        if (const auto up = RootTrans->TryGet<Panel>("pu")) up->SetDepth(MapDepth(y));
        // The lower leaf lies 16 above the upper one, so a depth in between is drawn over the
        // upper leaf and under the lower.
        if (const auto down = RootTrans->TryGet<Panel>("pd")) down->SetDepth(MapDepth(y) + 16);
        return;
    }
    if (buildType == EBuildType_boat || buildType == EBuildType_chuansongshi) {
        if (const auto panel = RootTrans->TryGet<Panel>()) panel->SetDepth(MapDepth(y));
        return;
    }
    // Only the sorting uses the lowered value: a function house at y -320 sorts as -384 but is
    // still drawn at -320.
    const float sortY = buildType == EBuildType_funHouse ? y - kFunHouseDepthDrop : y;
    // Read before the parent changes and written back after it, so the building keeps the same
    // position under its new parent.
    const Vec2 local = RootTrans->Position();
    RootTrans->SetParent(FarmLogic::Instance().GetUnitParent(Vec3(local.x, sortY, 0)));
    RootTrans->SetPosition(local);
    RootTrans->Hide();
    RootTrans->Show();
}

void BuildItem::ForceSetZ(int z) {
    if (!modelTrans) return;
    if (const auto panel = modelTrans->TryGet<Panel>()) panel->SetDepth(z);
}

void BuildItem::OnDie() {
    FarmLogic::Instance().RemoveBuild(*this);
    ReleaseResource();
}

void BuildItem::ReleaseResource() {
    MapItemBase::ReleaseResource();
    if (TagTrans) TagTrans->Destroy();
}

// The result is in tiles, not pixels.
Vec2 BuildItem::GetDoorPos() const {
    const BuildConfig& row = *buildConfig;
    return {PosTile.x + static_cast<float>(row.doorx), PosTile.y + static_cast<float>(row.doory)};
}

void BuildItem::AddItem(int id) {
    GameData::Instance().AddItem(id, 1);
}

void BuildItem::ChangeLudengType() {
    if (buildType != EBuildType_ludeng) return;
    // Looks run from 1 to 15: 14 becomes 15, and 15 goes back to 1.
    LudengType = LudengType >= kLampLooks ? 1 : LudengType + 1;
    SetChildSprite("model", std::to_string(LudengType));
}

void BuildItem::SetChildSprite(std::string_view child, std::string name) const {
    // Before the model is there the call does nothing. A lamp look chosen that early is kept in
    // LudengType and applied by ShowTypeLook.
    if (!RootTrans) return;
    if (const auto sprite = RootTrans->TryGet<Sprite>(child)) sprite->SetSprite(std::move(name));
}

void BuildItem::ShowChild(std::string_view child, bool shown) const {
    if (!RootTrans) return;
    if (const auto node = RootTrans->Find(child)) node->SetActive(shown);
}

void BuildItem::Update() {
    // Services wait for the model as well: queues, beds and forges make no progress until
    // RootTrans exists.
    if (!RootTrans) return;
    if (buildType == EBuildType_men) UpdateMen();
    if (buildType == EBuildType_sashuiqi) UpdateSprinkler();
    UpdateServices();
}

void BuildItem::UpdateMen() {
    updateIndex = updateIndex >= kDoorFrames ? 0 : updateIndex + 1;
    // The player is checked on even counts, so about every second call.
    if (updateIndex % 2 != 0) return;
    const Vec3 player = FarmLogic::Instance().PlayerPosition();
    const Vec2 tile = PixelToTile({player.x, player.y});
    const int px = static_cast<int>(tile.x);
    const int py = static_cast<int>(tile.y);
    // Door 2 spans two columns, other doors two rows. At anchor (4, 7), door 2 opens for (4, 7)
    // and (5, 7), the others for (4, 7) and (4, 8).
    const bool inside = ID == 2 ? (py == TileY() && (px == TileX() || px == TileX() + 1))
                                : (px == TileX() && (py == TileY() || py == TileY() + 1));
    if (inside == (menstate == 1)) return;
    menstate = inside ? 1 : 0;
    if (ID == 2) {
        SetChildSprite("l", inside ? "men3" : "men1");
        SetChildSprite("r", inside ? "men3" : "men1");
    } else {
        SetChildSprite("pu/u", inside ? "men23" : "men22");
        SetChildSprite("pd/d", inside ? "men24" : "men21");
    }
}

void BuildItem::UpdateSprinkler() {
    const float dt = Clock::Delta();
    const bool onScreen = FarmLogic::Instance().BInScreen(Position());
    statetime -= dt;
    // statetime starts at 0, so the first update begins a cycle. A sprinkler off screen at that
    // moment goes idle and, even if it comes into view, waits for the next cycle.
    if (statetime <= 0) {
        statetime = kSprayEvery;
        aniCindex = onScreen ? 0 : kSprayIdle;
        aniCTime = 0;
        if (onScreen) ShowSprayFrame(0);
    }
    // Leaving the screen in mid-spray holds the current frame until the sprinkler is visible again
    // or a new cycle begins.
    if (aniCindex > 3 || !onScreen) return;
    aniCTime += dt;
    if (aniCTime < kSprayFrameSeconds) return;
    // Subtracting keeps the remainder: 0.17 seconds leaves 0.01 for the next frame. Frames 1, 2
    // and 3 follow at about 0.16, 0.32 and 0.48 seconds, and index 4 ends the spray.
    aniCTime -= kSprayFrameSeconds;
    ++aniCindex;
    if (aniCindex <= 3) ShowSprayFrame(aniCindex);
}

void BuildItem::ShowSprayFrame(int frame) const {
    if (sashuiqiSp) sashuiqiSp->SetSprite("sprinklers_" + std::to_string(frame));
    if (sashuiqiwaterSp) sashuiqiwaterSp->SetSprite("water_" + std::to_string(frame));
}

}  // namespace foothill
