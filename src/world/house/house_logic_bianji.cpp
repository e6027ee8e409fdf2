/*
 * Handles arrange mode, where furniture is picked, dragged tile by tile, put down or sold.
 * CheckBianjiTouch turns the pointer into either a drag, which moves the camera and any held
 * piece, or a tap, which goes through BianjiTap to Select or Deselect. While a piece is held its
 * node moves but its PosTile keeps the last accepted place, until BianjiItemOk either takes over
 * the new tile or goes back to the old one. BianjiItem is the held piece that all these steps
 * share, and BianjiSeTrans is the frame drawn around it.
 */
#include <cmath>
#include <cstdlib>

#include "core/resource_manager.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "engine/platform/input.h"
#include "engine/scene/node_template.h"
#include "ui/framework/message_box_ui.h"
#include "ui/framework/pop_word_ui.h"
#include "units/game_camera.h"
#include "units/player.h"
#include "widgets/sprite.h"
#include "widgets/ui_camera.h"
#include "world/house/house_build_item.h"
#include "world/house/house_logic.h"
#include "world/house/house_map_manager.h"
#include "world/house/house_port.h"

namespace foothill {

namespace {

constexpr float kDragFactor = 1.5F;
// A squared distance: the pointer may end up to 20 units from where it went down and still count
// as a tap.
constexpr float kTapSlop = 400;
constexpr float kRoomEdge = 32;
constexpr int kHintEmpty = 1;
constexpr int kHintHeld = 2;
constexpr int kBoxNotEmptyText = 1134;
constexpr int kDeleteQuestionText = 1135;
constexpr int kAskBeforeDeleteTag = 7;
constexpr int kSmallRefund = 100;
constexpr int kFewCoins = 5;
constexpr int kManyCoins = 15;
constexpr Color kFrameValid{1, 1, 1, 1};
constexpr Color kFrameInvalid{1, 0.25F, 0.25F, 1};

// Without a UI camera nothing counts as covered, so the touch goes to the room.
bool OverWidget() {
    const auto camera = UICamera::Current();
    return camera && camera->IsOverWidget();
}

// White on a free place, red where the piece does not fit.
void SetTransColor(const Ref<Node>& frame, bool valid) {
    // The frame is loaded on demand, so there may be none yet when a place is checked.
    if (!frame) return;
    for (const auto& sprite : frame->GetAllBelow<Sprite>()) sprite->SetColor(valid ? kFrameValid : kFrameInvalid);
}

int ColumnOf(Vec3 p) {
    return static_cast<int>(p.x) / HouseLogic::kTile;
}

int RowOf(Vec3 p) {
    // Drops the sign of y, so a point above the room gives the same row as its mirror below.
    // Callers have to rule such points out themselves.
    return std::abs(static_cast<int>(p.y)) / HouseLogic::kTile;
}

}  // namespace

void HouseLogic::CheckBianjiTouch() {
    if (OverWidget()) {
        // Passing over a widget ends the gesture; the room reacts again only after a new press
        // outside the widgets.
        btouchdown = false;
        return;
    }
    const Vec2 v = ScreenPos_to_KivPos(Input::Position());
    if (Input::WentDown()) {
        lastpos = downpos = v;
        btouchdown = true;
    } else if (Input::IsHeld()) {
        if (!btouchdown) return;
        const Vec2 d = (v - lastpos) * kDragFactor;
        if (d.x == 0 && d.y == 0) return;
        // With a piece held the camera goes the same way as the pointer, to keep up with the
        // piece; with none it goes the opposite way, so the room seems to be pulled along. A move
        // of 10 to the right gives d 15: the camera moves 15 right with a piece, 15 left without.
        if (BianjiItem) {
            BianjiItemCheckPos(d);
            BianjiCheckPos(-d);
        } else {
            BianjiCheckPos(d);
        }
        lastpos = v;
    } else if (Input::WentUp() && btouchdown) {
        // Only the two end points are compared, so a drag that returns to its start is also a tap.
        // The anchor's position is added to turn the pointer's point into one in the room.
        const Vec2 moved = v - downpos;
        if (moved.x * moved.x + moved.y * moved.y <= kTapSlop && BianjiCameraTrans) {
            BianjiTap(v + BianjiCameraTrans->Position());
        }
    }
}

void HouseLogic::BianjiCheckPos(Vec2 d) {
    if (BianjiCameraTrans) BianjiCameraTrans->SetPosition(BianjiCameraTrans->Position() - d);
}

std::shared_ptr<HouseBuildItem> HouseLogic::PieceAt(int column, int row) const {
    for (const auto& piece : BuildList) {
        int left = static_cast<int>(piece->PosTile.x);
        int top = std::abs(static_cast<int>(piece->PosTile.y));
        // The held piece is looked up where it is drawn, since its PosTile lags behind during a
        // drag.
        if (piece == BianjiItem) {
            const Vec3 at = piece->Position();
            left = ColumnOf(at);
            top = RowOf(at);
        }
        // Both ends are included: a piece at column 3 with W 2 covers columns 3 and 4.
        if (column >= left && column <= left + piece->W - 1 && row >= top && row <= top + piece->H - 1) return piece;
    }
    return nullptr;
}

// A tap above the room's top edge hits nothing, rather than the row it mirrors below.
void HouseLogic::BianjiTap(Vec2 point) {
    const std::shared_ptr<HouseBuildItem> hit =
        point.y >= kTile ? nullptr
                         : PieceAt(static_cast<int>(point.x) / kTile, std::abs(static_cast<int>(point.y)) / kTile);
    if (!hit) {
        GetHousePort().UpdateBianjiTip(kHintEmpty);
        if (BianjiItem) Deselect();
        return;
    }
    if (hit != BianjiItem) Select(hit);
    GetHousePort().UpdateBianjiTip(kHintHeld);
}

void HouseLogic::Select(const std::shared_ptr<HouseBuildItem>& piece) {
    // Must come before BianjiItem changes, because it settles whichever piece is held at that
    // moment.
    if (BianjiItem) BianjiItemOk();
    // Drag left over from the last piece must not count toward this one's first tile step.
    itemoffx = 0;
    itemoffy = 0;
    BianjiItem = piece;
    GetHousePort().SetDelBtn(true);
    if (BianjiCameraTrans) BianjiCameraTrans->SetPosition(Vec2(piece->Position()));
    // Pairs with UpdateTileState(1) in BianjiItemOk, so a piece that is kept has to be let go
    // through that method.
    piece->UpdateTileState(0);
    DestroyFrame();
    GetHousePort().SetYugangBtn(piece->IsTank());
    ShowFrame(piece);
}

void HouseLogic::ShowFrame(const std::shared_ptr<HouseBuildItem>& piece) {
    // The name follows the footprint: W 2 and H 1 give "se2x1_modelpkg".
    const std::string frame = "se" + std::to_string(piece->W) + "x" + std::to_string(piece->H) + "_modelpkg";
    const std::weak_ptr<HouseBuildItem> weak = piece;
    ResourceManager::Instance().CreateResource(
        frame, AssetLoadFinish::Fresh([weak, frame](int, const std::any&) {
            HouseLogic& house = HouseLogic::Instance();
            const auto held = weak.lock();
            // By the time the frame is loaded the piece may be sold, let go or replaced by
            // another; the weak pointer and this test drop such late arrivals.
            if (!held || held != house.BianjiItem || !held->RootTrans) return;
            const auto asset = ResourceManager::Instance().GetResource<NodeTemplate>(frame);
            if (!asset) return;
            // Picking A, then B, then A again can leave two loads that both pass the test above,
            // so the earlier frame is removed before a new one is made.
            house.DestroyFrame();
            Node& made = asset->Instantiate(*held->RootTrans);
            made.SetScale(1.0F);
            // The frame hangs below the piece's own node, so the piece's offset is taken back out.
            made.SetPosition({static_cast<float>(-held->OffX), static_cast<float>(-held->OffY)});
            made.Show();
            house.BianjiSeTrans = made;
        }));
}

void HouseLogic::DestroyFrame() {
    if (BianjiSeTrans) BianjiSeTrans->Destroy();
    BianjiSeTrans = nullptr;
}

void HouseLogic::Deselect() {
    BianjiItemOk();
    BianjiItem = nullptr;
    DestroyFrame();
    GetHousePort().SetYugangBtn(false);
    GetHousePort().SetDelBtn(false);
}

void HouseLogic::BianjiItemCheckPos(Vec2 d) {
    if (!BianjiItem) return;
    // Drag is saved up until it exceeds a whole tile, and the rest is kept. With 50 saved, a move
    // of 30 makes 80: the piece steps 64 and 16 remain. One call moves at most one tile on each
    // axis, so a larger rest is used up by later calls.
    itemoffx += d.x;
    itemoffy += d.y;
    const Vec3 at = BianjiItem->Position();
    Vec3 next = at;
    if (itemoffx > kTile) {
        itemoffx -= kTile;
        next.x += kTile;
    } else if (itemoffx < -kTile) {
        itemoffx += kTile;
        next.x -= kTile;
    }
    if (next.x != at.x) {
        BianjiItem->SetPosition(next);
        CheckBianjiItemPos();
    }
    const float beforeY = next.y;
    if (itemoffy > kTile) {
        itemoffy -= kTile;
        next.y += kTile;
    } else if (itemoffy < -kTile) {
        itemoffy += kTile;
        next.y -= kTile;
    }
    if (next.y != beforeY) {
        BianjiItem->SetPosition(next);
        CheckBianjiItemPos();
    }
}

bool HouseLogic::CheckBianjiItemPos() {
    if (!BianjiItem) return false;
    const Vec3 p = BianjiItem->Position();
    const int c = ColumnOf(p);
    const int r = RowOf(p);
    bool valid = false;
    // The half tile of slack allows small offsets, while the test itself keeps out positions that
    // the row and column sums would fold back into the room, such as y 64, which would read as row
    // 1.
    if (p.x >= -kRoomEdge && p.y <= kRoomEdge) {
        const HouseMapManager& map = HouseMapManager::Instance();
        valid = BianjiItem->buildType == EBuildType_ditan ? map.BCanAdd_ditan(c, r, BianjiItem->W, BianjiItem->H)
                                                          : map.BCanAdd(c, r, BianjiItem->W, BianjiItem->H);
    }
    if (BianjiItem->buildType == EBuildType_cunchuxiang) {
        // The action spot carries the same UID as its box and is kept on the tile below the box's
        // top left tile, moving with it during the drag.
        if (const auto spot = GetExItemUID(BianjiItem->UID)) {
            const Vec2 front{static_cast<float>(c), static_cast<float>(r + 1)};
            if (spot->RootTrans) {
                spot->ReInitPos(front);
            } else {
                spot->PosTile = front;
            }
        }
    }
    SetTransColor(BianjiSeTrans, valid);
    return valid;
}

void HouseLogic::BianjiItemOk() {
    if (!BianjiItem) return;
    // A place that does not fit leaves PosTile untouched, so ReInitPos works from the last
    // accepted tile instead of the one under the pointer.
    if (CheckBianjiItemPos()) {
        const Vec3 p = BianjiItem->Position();
        BianjiItem->PosTile = {static_cast<float>(ColumnOf(p)), static_cast<float>(RowOf(p))};
    }
    BianjiItem->ReInitPos();
    BianjiItem->UpdateTileState(1);
}

void HouseLogic::BianjiEnd() {
    // The camera is handed back to the avatar before its anchor is destroyed below.
    if (GameCamera::Instance && myPlayer && myPlayer->RootTrans) {
        GameCamera::Instance->SetTarget(myPlayer->RootTrans, true);
    }
    ChangeState(EHouseLogicState_normal);
    if (BianjiCameraTrans) BianjiCameraTrans->Destroy();
    BianjiCameraTrans = nullptr;
    BianjiItemOk();
    DestroyFrame();
    UpdateYuGangBtn();
}

void HouseLogic::BianjiDelItemClick() {
    if (!BianjiItem) {
        BianjiDelItem();
        return;
    }
    // A box that still has things stored under its UID is refused outright. An empty box, or a
    // piece with tag 7, asks first, and other pieces go at once. With nothing held, BianjiDelItem
    // only resets the buttons, the tip and the frame.
    if (BianjiItem->buildType == EBuildType_cunchuxiang && GameData::Instance().BCankuHaveItem(BianjiItem->UID)) {
        PopWordUI::Instance().Pop(kBoxNotEmptyText);
        return;
    }
    if (BianjiItem->buildType == EBuildType_cunchuxiang || BianjiItem->buildConfig->tag == kAskBeforeDeleteTag) {
        const std::string question = Language::GetLanguage(kDeleteQuestionText) + BianjiItem->buildConfig->name + "?";
        MessageBoxUI::Instance().OpenMassageConfim(question, [](bool yes) {
            if (yes) HouseLogic::Instance().BianjiDelItem();
        });
        return;
    }
    BianjiDelItem();
}

// The refund is worked out from the full price before it is halved, as the coin count is.
void HouseLogic::BianjiDelItem() {
    // The local copy keeps the piece alive after RemoveBuild takes it out of the list.
    if (const auto piece = BianjiItem) {
        piece->ReleaseResource();
        piece->BRemove = true;
        RemoveBuild(*piece);
        int g = piece->buildConfig->gold;
        // Counted after the removal, so only the other pieces of this ID raise the price. With
        // gold 100, addgold 20 and two others left, g is 140: 70 is paid and 15 coins are shown. A
        // lone piece of gold 25 pays 12, as the half is cut, and shows 5 coins. A piece with gold
        // 0 pays nothing, whatever its addgold.
        if (g > 0) g += piece->buildConfig->addgold * GetBuildIDNum(piece->ID);
        if (g > 0) {
            GameData::Instance().AddGold(g / 2);
            GetHousePort().ShowAddGoldEff(g < kSmallRefund ? kFewCoins : kManyCoins);
        }
        if (piece->buildType == EBuildType_cunchuxiang) RemveExItem(GetExItemUID(piece->UID));
        BianjiItem = nullptr;
        UpdateYuGangBtn();
    }
    DestroyFrame();
    GetHousePort().UpdateBianjiTip(kHintEmpty);
    GetHousePort().SetDelBtn(false);
    GetHousePort().SetYugangBtn(false);
}

// A tank whose record was lost with a short file has nothing to edit.
void HouseLogic::YuganeBianjiClick() {
    if (!BianjiItem || !BianjiItem->IsTank() || !BianjiItem->TankData) return;
    GetHousePort().OpenTankEditor(BianjiItem->TankData);
}

}  // namespace foothill
