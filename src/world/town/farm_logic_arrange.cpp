// The arrange mode: the map pans under the finger, a tap selects a building or an animal, and a selected building
// follows the drag in whole tiles until the selection changes or the mode ends, when the move is kept or undone.
#include <cmath>
#include <cstdlib>

#include "core/resource_manager.h"
#include "data/data_manager.h"
#include "engine/draw/atlas.h"
#include "engine/scene/node_template.h"
#include "units/animals.h"
#include "units/player.h"
#include "units/town_camera.h"
#include "world/edit/edit_manager.h"
#include "world/edit/placement_rules.h"
#include "world/objects/build_item.h"
#include "world/objects/crops.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"
#include "world/town/town_port.h"

namespace foothill {
namespace {

// Finger travel is multiplied by this before it reaches the map or a building: 10 units of pointer
// movement count as 12.
constexpr float kDragFactor = 1.2F;
constexpr float kStep = kTilePixels;
constexpr int kHintNothing = 1;
constexpr int kHintSelected = 2;
constexpr Vec2 kAnimalFrameAt{-32, 64};
constexpr Vec2 kKeepSize{0, 0};
constexpr int kFieldSide = 3;

// These three kinds have one grower each, which FollowGrowers moves. A field is left out because
// its plants are spread over nine tiles by MoveKindFollowers.
bool HasGrower(EBuildType type) {
    return type == EBuildType_fengxiang || type == EBuildType_buyuxianjing || type == EBuildType_mushroom;
}

struct DelPicture {
    std::string sprite;
    Vec2 size;
};

DelPicture DelPictureOf(const BuildItem& build) {
    const BuildConfig& row = *build.buildConfig;
    switch (build.buildType) {
        case EBuildType_zhalan:
            return {"zhalan1", {25, 38}};
        case EBuildType_house:
            return build.ID == 4 ? DelPicture{"chicken_coop_premade", {50, 75}} : DelPicture{"barn_premade", {70, 78}};
        case EBuildType_shu:
            return {row.modelsprite, {36, 48}};
        case EBuildType_men:
            return build.ID == 2 ? DelPicture{"men1", {56, 36}} : DelPicture{"men2", {36, 66}};
        case EBuildType_baoxiang:
            return {build.ID == 52 ? "box_0" : "box2_0", {48, 48}};
        case EBuildType_fengxiang:
            return {"beebox", {48, 54}};
        case EBuildType_flower:
            return {row.modelsprite, {32, 64}};
        case EBuildType_daocaoren:
            return {"scarecrow", {32, 48}};
        case EBuildType_sashuiqi:
            return {"sprinklers_0", {64, 64}};
        case EBuildType_buyuxianjing:
            return {"buyu", {50, 50}};
        case EBuildType_qiao:
            return {"qiao1", {64, 64}};
        case EBuildType_mushroom:
            return {"mushroom", {32, 44}};
        default:
            return {"x", kKeepSize};
    }
}

// Deletable are pieces of the shop without a limit that the town did not start with.
bool CanDelete(const BuildItem& build) {
    // Both bounds are inclusive: ID 999 with UID 11 passes if its limitnum is 0, while UID 10 is
    // refused whatever the ID.
    constexpr int kLastShopId = 999;
    constexpr int kFirstBoughtUid = 11;
    return build.ID <= kLastShopId && build.UID >= kFirstBoughtUid && build.buildConfig->limitnum == 0;
}

}  // namespace

void FarmLogic::ChangeAddEdit() {
    ChangeState(EFarmState_EditBuildItem);
}

// Gives the tile where the model stands now, which during a drag differs from PosTile; without a
// model the stored tile is all there is. World y falls as rows go down, so the row comes from the
// absolute value: 2.5 tiles below the origin is row 2.
Vec2 FarmLogic::CurrentTile(const BuildItem& build) const {
    if (!build.RootTrans) return {static_cast<float>(build.TileX()), static_cast<float>(build.TileY())};
    const Vec3 at = build.Position();
    const int x = static_cast<int>(at.x - static_cast<float>(build.OffX));
    const int y = static_cast<int>(at.y - static_cast<float>(build.OffY));
    return {static_cast<float>(x / kTilePixels), static_cast<float>(std::abs(y) / kTilePixels)};
}

// TrackTouch gets the two handlers of this mode, so a finger movement ends in BianjiDrag and a tap
// in BianjiTapAt.
void FarmLogic::CheckBianjiTouch() {
    TrackTouch(&FarmLogic::BianjiDrag, &FarmLogic::BianjiTapAt);
}

// A drag moves the selected building against the camera, or the camera alone.
void FarmLogic::BianjiDrag(Vec2 pointer) {
    const Vec2 d = (pointer - lastpos) * kDragFactor;
    if (d.x != 0 || d.y != 0) {
        // BianjiCheckPos subtracts what it is given. With d.x = 12 and nothing selected the camera
        // goes 12 to the left, so the map follows the finger; with a building the sign is turned
        // and the camera goes 12 to the right, along with the building. While an animal is
        // selected the drag moves nothing.
        if (BianjiItem) {
            BianjiItemCheckPos(d.x, d.y);
            BianjiCheckPos(-d.x, -d.y);
        } else if (!BianjiAnimal) {
            BianjiCheckPos(d.x, d.y);
        }
    }
    // Stored even when the drag moved nothing, so the next difference is measured from here and
    // the view does not jump by the ignored distance.
    lastpos = pointer;
}

void FarmLogic::BianjiCheckPos(float x, float y) {
    if (BianjiCameraTrans) BianjiCameraTrans->SetPosition(BianjiCameraTrans->Position() - Vec2(x, y));
}

// The offset is relative to the camera, so the camera position is added to get the world pixel,
// and from that the column and row.
void FarmLogic::BianjiTapAt(Vec2 offset) {
    const Vec2 anchor = BianjiCameraTrans ? BianjiCameraTrans->Position() : Vec2(0);
    const Vec2 pixel = offset + anchor;
    const int column = static_cast<int>(pixel.x) / kTilePixels;
    const int row = std::abs(static_cast<int>(pixel.y) / kTilePixels);
    TownPort& port = GetTownPort();
    for (int i = 0; i < SizeOf(BuildList); ++i) {
        const auto build = BuildList[static_cast<std::size_t>(i)];
        // The selected building may have been dragged away from its PosTile, so it is tested where
        // it is shown. Stored at column 10 and dragged to 12, it answers to a tap on 12.
        const Vec2 tile = build == BianjiItem ? CurrentTile(*build) : build->PosTile;
        const int x = static_cast<int>(tile.x);
        const int y = static_cast<int>(tile.y);
        // A building covers W columns and H rows from its tile: x = 4 with W = 2 takes columns 4
        // and 5. A size of 0 counts as 1, or the building could not be tapped at all.
        if (column < x || column >= x + std::max(build->W, 1) || row < y || row >= y + std::max(build->H, 1)) continue;
        // A tap on the building already selected must not select it again, since SelectBuilding
        // would first put it down and end the move.
        if (build != BianjiItem) SelectBuilding(build);
        BianjiAnimal = nullptr;
        port.UpdateBianjiTip(kHintSelected);
        return;
    }
    port.UpdateBianjiTip(kHintNothing);
    // Only a building's buttons go: a tap on the selected animal keeps its delete button.
    if (BianjiItem) {
        // Has to run while BianjiItem is still set: it returns at once on null, and the building
        // would stay lifted off the grids.
        BianjiItemOk();
        BianjiItem = nullptr;
        DestroySelectionFrame();
        port.SetPLBtn(false);
        port.SetDelBtn(false);
        port.SetChangeBtn(false);
    }
    SelectAnimalAt(column, row);
}

void FarmLogic::SelectBuilding(const std::shared_ptr<BuildItem>& build) {
    // Puts down the previous building, with its run, before BianjiItem is replaced below.
    BianjiItemOk();
    // Drag left over from the last building, less than a step or not yet used, must not push the
    // new one.
    itemoffx = itemoffy = 0;
    BianjiItem = build;
    TownPort& port = GetTownPort();
    port.SetDelBtn(CanDelete(*build));
    CheckPLBtnState();
    if (BianjiCameraTrans) BianjiCameraTrans->SetPosition(Vec2(build->Position()));
    BianjiAnimal = nullptr;
    // Takes the building off the grids so that it does not block itself: one that is two tiles
    // wide and moves by one column overlaps its own old place. PutDown sets the state back to 1.
    build->UpdateTileState(0);
    // Sprinklers are lifted along with a field, and BianjiItemOk puts them back with state 1 when
    // the field is put down.
    if (build->buildType == EBuildType_farm) LiftSprinklers(0);
    ShowDelPicture(*build);
    port.SetChangeBtn(build->buildType == EBuildType_ludeng);
    // Must come before RequestFrame. It raises selectionSerial, and a request made earlier would
    // carry the old number and be dropped on arrival.
    DestroySelectionFrame();
    RequestFrame(EditManager::FrameAsset(build->W, build->H), build,
                 {static_cast<float>(-build->OffX), static_cast<float>(-build->OffY)}, false);
}

// A field shows two pictures, its own and that of its crop; for other buildings, or a field whose
// crop has no row, the second is switched off.
void FarmLogic::ShowDelPicture(const BuildItem& build) {
    TownPort& port = GetTownPort();
    const DelPicture picture = DelPictureOf(build);
    port.SetDelSprite(picture.sprite, picture.size, std::nullopt);
    if (build.buildType != EBuildType_farm) {
        port.SetDelSprite2(false, "", kKeepSize);
        return;
    }
    const auto crop = DataManager::Instance().GetCropsConfig(build.buildConfig->farmid);
    if (!crop) {
        port.SetDelSprite2(false, "", kKeepSize);
        return;
    }
    const std::string sprite = crop->resfix + "_05";
    const AtlasSprite* found = Atlas::FindSprite(sprite);
    const Vec2 nominal = found ? found->size : Vec2(0);
    float scale = 1.2F;
    // The order matters: crops 15 and 16 get scale 1 whatever their bnew, then crop 19 and those
    // with bnew other than 2 get 3, and the rest keep 1.2. The size is cut to whole pixels, so 33
    // at 1.2 becomes 39.
    if (crop->id == 15 || crop->id == 16) {
        scale = 1;
    } else if (crop->id == 19 || crop->bnew != 2) {
        scale = 3;
    }
    const Vec2 size{std::trunc(nominal.x * scale), std::trunc(nominal.y * scale)};
    port.SetDelSprite2(true, sprite, size);
}

// The first animal in the list on the tapped tile wins, and those in the zhuaqi state are passed
// over. With no hit, the animal selection, its frame and the delete button go.
void FarmLogic::SelectAnimalAt(int column, int row) {
    std::shared_ptr<Animals> hit;
    for (const auto& animal : AnimalList) {
        if (animal->currentState == EAIState_zhuaqi) continue;
        const Vec3 at = animal->Position();
        const int x = static_cast<int>(at.x / kTilePixels);
        const int y = static_cast<int>(std::abs(at.y) / kTilePixels);
        if (x == column && y == row) {
            hit = animal;
            break;
        }
    }
    TownPort& port = GetTownPort();
    if (!hit) {
        BianjiAnimal = nullptr;
        DestroySelectionFrame();
        port.SetDelBtn(false);
        return;
    }
    // A second tap on the same animal leaves its frame in place instead of loading it again.
    if (hit == BianjiAnimal) return;
    BianjiAnimal = hit;
    port.SetDelBtn(true);
    DestroySelectionFrame();
    hit->SetDelSp();
    if (BianjiCameraTrans) BianjiCameraTrans->SetPosition(Vec2(hit->Position()));
    RequestFrame(EditManager::FrameAsset(1, 1), hit, kAnimalFrameAt, false);
}

// The frame goes under the owner's model; one that arrives after its selection or run changed builds nothing.
void FarmLogic::RequestFrame(const std::string& asset, const std::shared_ptr<MapItemBase>& owner, Vec2 at, bool run) {
    // The selection and the run have separate serials, so dropping the frames of one does not
    // cancel those still loading for the other.
    const int serial = run ? runSerial : selectionSerial;
    // Held weakly, so a pending load does not keep a removed building or animal alive.
    const std::weak_ptr<MapItemBase> weak = owner;
    ResourceManager::Instance().CreateResource(
        asset, AssetLoadFinish::Fresh([this, asset, weak, at, run, serial](int, const std::any&) {
            const auto item = weak.lock();
            if (!item || item->BRemove || !item->RootTrans) return;
            if (serial != (run ? runSerial : selectionSerial) || FarmState != EFarmState_Bianji) return;
            const auto frame = ResourceManager::Instance().GetResource<NodeTemplate>(asset);
            if (!frame) return;
            Node& made = frame->Instantiate(item->RootTrans);
            made.Show();
            made.SetScale(1);
            made.SetPosition(at);
            EditManager::SetTransColor(made, true);
            if (run) {
                BianjiSeList.emplace_back(made);
            } else {
                BianjiSeTrans = made;
                // The building may have been dragged while the frame was loading, so the colour
                // set above can already be wrong and is worked out again.
                if (BianjiItem) CheckBianjiItemPos();
            }
        }));
}

void FarmLogic::DestroySelectionFrame() {
    // Raised even when there is no frame yet, because one may still be loading and must not appear
    // after this.
    ++selectionSerial;
    if (BianjiSeTrans) BianjiSeTrans->Destroy();
    BianjiSeTrans = nullptr;
}

void FarmLogic::BianjiItemCheckPos(float x, float y) {
    if (!BianjiItem) return;
    itemoffx += x;
    itemoffy += y;
    GetTownPort().SetPLBtn(false);
    if (itemoffx > kStep) {
        itemoffx -= kStep;
        MoveSelection({kStep, 0});
        CheckBianjiItemPos();
    } else if (itemoffx < -kStep) {
        itemoffx += kStep;
        MoveSelection({-kStep, 0});
        CheckBianjiItemPos();
    }
    if (itemoffy > kStep) {
        itemoffy -= kStep;
        MoveSelection({0, kStep});
        CheckBianjiItemPos();
    } else if (itemoffy < -kStep) {
        itemoffy += kStep;
        MoveSelection({0, -kStep});
        CheckBianjiItemPos();
    }
}

// The whole run shifts by the same step, so its members keep their places relative to the selected
// building. The frames hang under the models and need no move of their own.
void FarmLogic::MoveSelection(Vec2 by) {
    BianjiItem->SetPosition(BianjiItem->Position() + Vec3(by, 0));
    for (const auto& member : BianjiList) member->SetPosition(member->Position() + Vec3(by, 0));
}

void FarmLogic::ColourRun(const std::function<bool(const BuildItem&, Vec2)>& free) {
    // Frames arrive one by one after their request, so there may be fewer of them than members;
    // the loop stops at the shorter list.
    for (std::size_t i = 0; i < BianjiList.size() && i < BianjiSeList.size(); ++i) {
        const BuildItem& member = *BianjiList[i];
        if (BianjiSeList[i]) EditManager::SetTransColor(*BianjiSeList[i], free(member, CurrentTile(member)));
    }
}

void FarmLogic::FollowGrowers(const BuildItem& build, Vec2 tile) {
    for (const auto& crop : CropsList) {
        // A grower whose building is gone locks to null and never matches. The return after the
        // first match relies on one grower per building.
        if (crop->BuildParent.lock().get() != &build) continue;
        crop->PosTile = tile;
        crop->UpdatePos();
        return;
    }
}

// Above the top edge a row would be mirrored, so the building would land far from where it is shown: never valid.
bool FarmLogic::CheckBianjiItemPos() {
    if (!BianjiItem) return false;
    // Followers move before the spot is judged, so they stay beside the building even where it
    // cannot be put down.
    UpdateFramItem();
    const BuildItem& build = *BianjiItem;
    const Vec2 tile = CurrentTile(build);
    const int c = static_cast<int>(tile.x);
    const int r = static_cast<int>(tile.y);
    const MapManager& map = MapManager::Instance();
    const bool aboveTop = build.RootTrans && build.Position().y - static_cast<float>(build.OffY) > 0;
    bool valid = false;
    // The stored tile is accepted without asking the grids, so a building that was picked up and
    // not moved can be put down.
    if (c == build.TileX() && r == build.TileY()) {
        valid = true;
        ColourRun([](const BuildItem&, Vec2) { return true; });
    } else if (aboveTop) {
        ColourRun([](const BuildItem&, Vec2) { return false; });
    } else if (build.buildType == EBuildType_qiao) {
        valid = BridgeSpotInGrid(c, r);
    } else if (build.buildType == EBuildType_buyuxianjing) {
        // No spot is valid for this kind by the grids; valid stays false here and SecondChance
        // below decides.
        ColourRun([](const BuildItem&, Vec2) { return false; });
    } else if (build.buildType == EBuildType_path) {
        // GetMapInfo takes the row first, while BCanAdd takes the column first and then height
        // before width. Swapping them would compile and test another tile.
        valid = map.GetMapInfo(r, c) == kTileGround;
        ColourRun([&map](const BuildItem&, Vec2 at) {
            return map.GetMapInfo(static_cast<int>(at.y), static_cast<int>(at.x)) == kTileGround;
        });
    } else {
        valid = map.BCanAdd(c, r, build.H, build.W);
        ColourRun([&map](const BuildItem&, Vec2 at) {
            return map.BCanAdd(static_cast<int>(at.x), static_cast<int>(at.y), 1, 1);
        });
    }
    if (HasGrower(build.buildType)) {
        // Covers the run members; the grower of the selected building itself was already moved by
        // UpdateFramItem.
        for (const auto& member : BianjiList) FollowGrowers(*member, CurrentTile(*member));
    }
    // A refused spot gets another test by kind. Above the top edge it is skipped, because the
    // mirrored row would be tested instead of the one shown.
    if (!valid && !aboveTop) valid = SecondChance(build.buildType, c, r, &build);
    if (BianjiSeTrans) EditManager::SetTransColor(*BianjiSeTrans, valid);
    return valid;
}

// What stands with the building goes where the building now stands; what is missing is skipped.
void FarmLogic::UpdateFramItem() {
    if (!BianjiItem) return;
    const BuildItem& build = *BianjiItem;
    const Vec2 at = CurrentTile(build);
    MoveKindFollowers(build, at);
    MoveOwnFollowers(build.ID, at);
}

// A uid of 0 matches any instance, which suits the buildings that are one of a kind. The first
// match is moved and the search ends.
void FarmLogic::MoveExItem(int id, int uid, Vec2 tile) {
    for (const auto& each : ExItemList) {
        if (each->ID != id || (uid != 0 && each->UID != uid)) continue;
        each->PosTile = tile;
        each->UpdatePos();
        return;
    }
}

void FarmLogic::MoveNpc(int id, Vec2 tile) {
    if (const auto npc = GetNpc(id); npc && npc->RootTrans) npc->ReInitPos(tile);
}

// What every building of its kind has beside it.
void FarmLogic::MoveKindFollowers(const BuildItem& build, Vec2 at) {
    switch (build.buildType) {
        case EBuildType_farm: {
            // The plants fill the field row by row in list order: the fifth has index 4 and goes
            // to column 4 % 3 = 1, row 4 / 3 = 1. Their order in CropsList therefore decides their
            // tiles.
            int index = 0;
            for (const auto& crop : CropsList) {
                if (crop->BuildParent.lock().get() != &build) continue;
                if (index >= kFieldSide * kFieldSide) break;
                crop->PosTile =
                    at + Vec2(static_cast<float>(index % kFieldSide), static_cast<float>(index / kFieldSide));
                crop->UpdatePos();
                ++index;
            }
            if (build.TagTrans) build.TagTrans->SetPosition(Vec2(build.Position()) + Vec2(32, -96));
            break;
        }
        case EBuildType_fengxiang:
        case EBuildType_buyuxianjing:
        case EBuildType_mushroom:
            FollowGrowers(build, at);
            break;
        case EBuildType_kd:
            // Second column, bottom row: with H = 3 the item stands at +1, +2 from the building's
            // tile.
            MoveExItem(build.ID, build.UID, at + Vec2(1, static_cast<float>(build.H - 1)));
            break;
        case EBuildType_duanzaolu:
        case EBuildType_chuansongshi:
        case EBuildType_workstation:
            MoveExItem(build.ID, build.UID, at + Vec2(0, 1));
            break;
        default:
            break;
    }
}

// What the few buildings that are one of a kind keep beside them: their sign, their keeper.
void FarmLogic::MoveOwnFollowers(int buildId, Vec2 at) {
    // Chosen by the building's ID, not its kind, and run after MoveKindFollowers, so a building
    // can have followers from both. In the last three cases the keeper and the sign share a number
    // but are looked up in separate lists, with the sign one row below the keeper.
    switch (buildId) {
        case 6:
            MoveExItem(6, 0, at + Vec2(1, 2));
            break;
        case 220:
            MoveExItem(220, 0, at + Vec2(1, 1));
            break;
        case 260:
            MoveExItem(260, 0, at + Vec2(2, 2));
            break;
        case 1000:
            MoveNpc(203, at + Vec2(2, 1));
            MoveExItem(203, 0, at + Vec2(2, 2));
            break;
        case 1001:
            MoveNpc(204, at + Vec2(-1, 1));
            MoveExItem(204, 0, at + Vec2(-1, 2));
            MoveExItem(1001, 0, at + Vec2(1, 2));
            break;
        case 1002:
            MoveNpc(205, at + Vec2(2, 1));
            MoveExItem(205, 0, at + Vec2(2, 2));
            break;
        default:
            break;
    }
}

// A path member counts as free by the rule that colours its frame, so a run is never laid over other paths.
bool FarmLogic::RunMemberFits(const BuildItem& member) const {
    const Vec2 at = CurrentTile(member);
    const int c = static_cast<int>(at.x);
    const int r = static_cast<int>(at.y);
    // Such a member never fits, so a run that contains one is always undone as a whole.
    if (member.buildType == EBuildType_buyuxianjing) return false;
    if (member.buildType == EBuildType_path) return MapManager::Instance().GetMapInfo(r, c) == kTileGround;
    return MapManager::Instance().BCanAdd(c, r, 1, 1);
}

// Back on the grids: on its new tile when the move is kept, on its stored one when it is undone.
void FarmLogic::PutDown(BuildItem& build, bool commit) {
    // The tile is read from the model, so this has to come before ReInitPos places the model anew.
    if (commit) build.PosTile = CurrentTile(build);
    build.ReInitPos();
    if (commit) build.UpdateOther();
    build.UpdateTileState(1);
    // The checks during the drag carried the grower along, so after an undone move it has to be
    // brought back to the stored tile as well.
    if (HasGrower(build.buildType)) FollowGrowers(build, build.PosTile);
}

void FarmLogic::LiftSprinklers(int state) {
    for (const auto& build : BuildList) {
        if (build->buildType == EBuildType_sashuiqi) build->UpdateTileState(state);
    }
}

// Keeps or undoes the selected building and its run together. BianjiItem stays set; the caller
// clears or replaces it.
void FarmLogic::BianjiItemOk() {
    if (!BianjiItem) return;
    bool commit = true;
    // The decision is complete before anything is put down. Deciding member by member would leave
    // the first ones moved and the later ones back at their old tiles.
    for (const auto& member : BianjiList) commit = commit && RunMemberFits(*member);
    // The call stands left of the && so that it runs even when a run member has already failed,
    // and the followers and colours are brought up to date.
    commit = CheckBianjiItemPos() && commit;
    for (const auto& member : BianjiList) PutDown(*member, commit);
    BianjiList.clear();
    // Run frames still loading compare this number on arrival and are dropped.
    ++runSerial;
    for (const auto& frame : BianjiSeList) {
        if (frame) frame->Destroy();
    }
    BianjiSeList.clear();
    BuildItem& build = *BianjiItem;
    PutDown(build, commit);
    if (build.buildType == EBuildType_farm) LiftSprinklers(1);
    if (commit) RefreshAfterMove(build);
    // After an undone move the building is back at its stored tile, and this brings its followers
    // back too.
    UpdateFramItem();
}

void FarmLogic::RefreshAfterMove(const BuildItem& moved) {
    // Just a mark: BianjiEnd does the check over the crops once, however many fields and
    // sprinklers were moved.
    if (moved.buildType == EBuildType_sashuiqi || moved.buildType == EBuildType_farm) bcheckSashuiqi = true;
    for (int i = 0; i < SizeOf(BuildList); ++i) {
        const auto build = BuildList[static_cast<std::size_t>(i)];
        // A moved path, bridge or fence also concerns others like it, at the place it left and at
        // the new one. Paths are refreshed by the same ID, bridges and fences by kind.
        const bool refresh = (moved.buildType == EBuildType_path && build->ID == moved.ID) ||
                             (moved.buildType == EBuildType_qiao && build->buildType == EBuildType_qiao) ||
                             (moved.buildType == EBuildType_zhalan && build->buildType == EBuildType_zhalan);
        if (refresh) build->UpdateOther();
    }
}

// Puts the run members back on the grids without touching their PosTile. After BianjiItemOk has
// handled a selection the list is already empty and nothing is left to do here.
void FarmLogic::BianjiListClear() {
    for (const auto& member : BianjiList) member->UpdateTileState(1);
    BianjiList.clear();
    ++runSerial;
    for (const auto& frame : BianjiSeList) {
        if (frame) frame->Destroy();
    }
    BianjiSeList.clear();
}

void FarmLogic::BianjiEnd() {
    if (myPlayer) TownCameraFollow(*myPlayer->RootTrans, true);
    ChangeState(EFarmState_normal);
    if (BianjiCameraTrans) BianjiCameraTrans->Destroy();
    // Cleared before the steps below; the camera code of this mode tests this pointer before use.
    BianjiCameraTrans = nullptr;
    // Must come before BianjiItem is cleared, or the last move would be neither kept nor undone.
    BianjiItemOk();
    BianjiListClear();
    GetTownPort().SetPLBtn(false);
    DestroySelectionFrame();
    BianjiItem = nullptr;
    BianjiAnimal = nullptr;
    // Runs after the last building is down, so the crops are checked against final positions.
    if (bcheckSashuiqi) {
        for (int i = 0; i < SizeOf(CropsList); ++i) CropsList[static_cast<std::size_t>(i)]->CheckSashuiqipos();
        bcheckSashuiqi = false;
    }
}

void FarmLogic::BianjiItemChangeShow() {
    if (BianjiItem && BianjiItem->buildType == EBuildType_ludeng) BianjiItem->ChangeLudengType();
}

}  // namespace foothill
