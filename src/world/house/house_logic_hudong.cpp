/*
 * Runs the close-up view of a fish tank in the house, from choosing the tank to feeding its fish
 * and leaving again. ChangeHuDong stores the tank in front of the player in HuDongItem, aims the
 * camera at it and enters the hudong state. CheckHudongTouch then turns presses and drags into
 * calls to FeedAt, both working on that stored tank. HudongEnd clears it and brings back the
 * state, followers, camera and HUD.
 */
#include <cstdlib>

#include "data/player/fish_tank_data.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "units/game_camera.h"
#include "units/player.h"
#include "widgets/ui_camera.h"
#include "world/house/house_build_item.h"
#include "world/house/house_logic.h"
#include "world/house/house_port.h"

namespace foothill {

namespace {

// Both limits are squared distances: a drag drops food again after more than 15 units, and a
// release counts as a tap within 20 of the press.
constexpr float kFeedStep = 225;
constexpr float kTapSlop = 400;
constexpr float kTankViewSize = 0.5F;
constexpr int kTankMargin = 10;

bool OverWidget() {
    const auto camera = UICamera::Current();
    return camera && camera->IsOverWidget();
}

float Distance2(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

Vec2 HouseLogic::ScreenPos_to_KivPos(Vec2 screen) {
    return Display::ScreenToCanvas(screen);
}

// The player must stand exactly two rows below the tank's row and within its width. A tank 2 wide
// at column 3, row 0 answers for columns 3 and 4 of row 2.
std::shared_ptr<HouseBuildItem> HouseLogic::TankInFront() const {
    if (!myPlayer) return nullptr;
    const Vec2 tile = myPlayer->GetTile();
    for (const auto& piece : BuildList) {
        if (!piece->IsTank()) continue;
        const float column = piece->PosTile.x;
        const float row = std::abs(piece->PosTile.y);
        if (tile.x >= column && tile.x <= column + static_cast<float>(piece->buildConfig->w - 1) && tile.y == row + 2) {
            return piece;
        }
    }
    return nullptr;
}

void HouseLogic::UpdateYuGangBtn() {
    GetHousePort().SetHudongBtn(TankInFront() != nullptr);
}

// With no tank in front the HUD, which hid itself for the press, comes back at once.
void HouseLogic::ChangeHuDong() {
    HuDongItem = TankInFront();
    if (!HuDongItem) {
        GetHousePort().ShowHud();
        return;
    }
    GetHousePort().OpenHudong();
    const BuildConfig& row = *HuDongItem->buildConfig;
    // The camera follows a separate node, offset by the tank's size: a tank 2 wide and 1 high puts
    // it 32 right of the tank's position and 44 above.
    Node& anchor = Node::Create("tt1", GetUnitParent());
    anchor.SetScale(1.0F);
    const Vec3 at = HuDongItem->Position();
    anchor.SetPosition({at.x + static_cast<float>(row.w * 32 - 32), at.y + static_cast<float>(108 - row.h * 64)});
    if (GameCamera::Instance) {
        GameCamera::Instance->SetTarget(anchor, false);
        GameCamera::Instance->size = kTankViewSize;
    }
    ChangeState(EHouseLogicState_hudong);
    SetFollowersShown(false);
}

void HouseLogic::FeedAt(Vec2 pointer, bool /*tap*/) {
    const float s = GameCamera::Instance ? GameCamera::Instance->size : 1.0F;
    // The view is zoomed, so the pointer is scaled to match: at size 0.5, 100 units from the
    // centre become 50.
    const Vec2 t = pointer * s;
    const int kind = HuDongItem->TankKind();
    if (kind < 0 || kind > 2) return;
    const int W = At(FishTankTableData::tankW, kind);
    const int H = At(FishTankTableData::tankH, kind);
    const bool inside =
        t.x >= static_cast<float>((kTankMargin - W) / 2) && t.x <= static_cast<float>((W - kTankMargin) / 2) &&
        t.y >= static_cast<float>((kTankMargin - H) / 2) && t.y <= static_cast<float>((H - kTankMargin) / 2);
    if (inside) HuDongItem->AddFishFood(static_cast<int>(t.x), static_cast<int>(t.y));
}

void HouseLogic::CheckHudongTouch() {
    if (OverWidget() || !HuDongItem) {
        // Forgetting the press here means that a drag which crosses a widget feeds nothing more
        // until a new press.
        btouchdown = false;
        return;
    }
    const Vec2 v = ScreenPos_to_KivPos(Input::Position());
    if (Input::WentDown()) {
        lastpos = downpos = v;
        btouchdown = true;
    } else if (Input::IsHeld()) {
        if (btouchdown && Distance2(v, lastpos) > kFeedStep) {
            const std::size_t before = HuDongItem->foodList.size();
            FeedAt(v, false);
            // The step is measured from the last food that was really added, so a refused spot
            // does not use it up.
            if (HuDongItem->foodList.size() != before) lastpos = v;
        }
    } else if (Input::WentUp() && btouchdown) {
        if (Distance2(v, downpos) <= kTapSlop) FeedAt(v, true);
    }
}

void HouseLogic::HudongEnd() {
    HuDongItem = nullptr;
    ChangeState(EHouseLogicState_normal);
    SetFollowersShown(true);
    if (GameCamera::Instance) {
        if (myPlayer && myPlayer->RootTrans) GameCamera::Instance->SetTarget(myPlayer->RootTrans, false);
        GameCamera::Instance->ReSetNormalSize();
        GameCamera::Instance->OffX = 0;
        GameCamera::Instance->OffY = 0;
    }
    GetHousePort().ShowHud();
}

}  // namespace foothill
