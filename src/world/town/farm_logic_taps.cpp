// The pointer on the map in the normal mode: a drag moves the avatar, a tap acts on what lies under it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/battle_funcion.h"
#include "data/player/game_data.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "ui/framework/message_box_ui.h"
#include "ui/framework/pop_word_ui.h"
#include "units/hero.h"
#include "units/jingling.h"
#include "units/town_camera.h"
#include "widgets/tween.h"
#include "widgets/ui_camera.h"
#include "world/objects/build_item.h"
#include "world/objects/crops.h"
#include "world/objects/loot_item.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"
#include "world/town/town_port.h"

namespace foothill {

namespace {

constexpr float kDragFactor = 1.2F;
// The four limits of the avatar's position in pixels. As y falls downwards, the topmost limit is
// the larger number.
constexpr float kLeftmost = 512;
constexpr float kRightmost = 8320;
constexpr float kTopmost = -640;
constexpr float kBottommost = -7104;
// Both this and kLootReach are squared distances, 20 and 50 pixels, to be compared without a root.
constexpr float kTapSlop = 400;
constexpr float kLootReach = 2500;
constexpr int kLootReachTiles = 2;
constexpr float kHurrySeconds = 6;
constexpr float kCropHurry = 5;
constexpr int kMineLootPct = 24;
constexpr Vec3 kMineLootOffset{64, -70, 0};

bool OverWidget() {
    const auto camera = UICamera::Current();
    return camera && camera->IsOverWidget();
}

// What a tap on a mine entrance may shake loose, by the roll.
int MineLoot(int buildId, int roll) {
    // The bands are tested in rising order, so 5 to 14 falls to the second line. The caller passes
    // rolls up to kMineLootPct only, which leaves 15 to 24 for the last.
    if (roll <= 4) return 51;
    if (roll <= 14) return buildId == 212 ? 53 : 52;
    return 54;
}

}  // namespace

// Scaling by the camera's size turns the pointer into map pixels at the present zoom. The result
// is an offset, to which TapAt adds the avatar's position.
Vec2 FarmLogic::ScreenPos_to_KivPos(Vec2 screen) const {
    return Display::ScreenToCanvas(screen) * TownCameraSize();
}

void FarmLogic::CheckNormalTouch() {
    TrackTouch(&FarmLogic::DragAvatar, &FarmLogic::TapAt);
}

// A touch on the map, not on a screen: held, it drags; let go near where it went down, it taps.
void FarmLogic::TrackTouch(void (FarmLogic::*drag)(Vec2), void (FarmLogic::*tap)(Vec2)) {
    // Passing over a widget cancels the touch: coming back onto the map neither drags nor taps
    // until the next press.
    if (OverWidget()) {
        btouchdown = false;
        return;
    }
    const Vec2 pointer = ScreenPos_to_KivPos(Input::Position());
    if (Input::WentDown()) {
        // During a drag lastpos follows the pointer, while downpos keeps the place of the press
        // for the tap test.
        lastpos = downpos = pointer;
        btouchdown = true;
    } else if (Input::IsHeld()) {
        if (btouchdown) (this->*drag)(pointer);
    } else if (Input::WentUp() && btouchdown) {
        const Vec2 moved = pointer - downpos;
        // The limit is inclusive: a shift of (12, 16) gives 144 + 256 = 400 and still taps.
        if (moved.x * moved.x + moved.y * moved.y <= kTapSlop) (this->*tap)(pointer);
    }
}

void FarmLogic::DragAvatar(Vec2 pointer) {
    // Stamped before the test for movement, so a finger held still renews it too.
    touchMoveTime = Clock::Time();
    // The map follows the finger, so the avatar goes the other way: 10 pixels to the right move it
    // 12 to the left.
    const Vec2 delta = (pointer - lastpos) * kDragFactor;
    if (delta.x == 0 && delta.y == 0) return;
    const Vec3 at = PlayerPosition();
    SetPlayerPosition({std::min(std::max(at.x - delta.x, kLeftmost), kRightmost),
                       std::max(std::min(at.y - delta.y, kTopmost), kBottommost), 0});
    // Moves on even when the avatar is stopped at a limit, so that dragging back takes effect at
    // once.
    lastpos = pointer;
}

// Every item lying within reach rises, claimed or not, in the order of the list. Only the tiles at most two from the
// tap's can hold one, as tiles are 64 pixels and the reach is 50.
void FarmLogic::LiftLootAt(Vec2 pixel) {
    // Items are gathered first and raised after the walk, so that SetUP does not run while the
    // list is being traversed. The order number kept with each restores the list's sequence when
    // sorted.
    std::vector<std::pair<std::uint64_t, LootItem*>> lifted;
    const auto reached = [pixel](const LootItem& loot) {
        return GetDistanceD(loot.Position(), Vec3(pixel, 0)) <= kLootReach;
    };
    LootItemList.EachInArea(TileArea::Around(PixelToTile(pixel), kLootReachTiles), reached,
                            [&lifted](LootItem& loot, std::uint64_t order) { lifted.emplace_back(order, &loot); });
    std::ranges::sort(lifted);
    for (const auto& [order, loot] : lifted) loot->SetUP();
}

// Loot rises whatever else is hit. After that a building, a hero or a jingling ends the tap, in
// that order of precedence. Only a tap that meets none of them reaches the crop and the land, and
// it is offered to both.
void FarmLogic::TapAt(Vec2 offset) {
    const Vec3 avatar = PlayerPosition();
    const Vec2 pixel{offset.x + avatar.x, offset.y + avatar.y};
    const int column = static_cast<int>(pixel.x) / kTilePixels;
    // Map y is negative, and the division drops the fraction towards zero: -3360 / 64 gives -52,
    // so row 52.
    const int row = std::abs(static_cast<int>(pixel.y) / kTilePixels);
    LiftLootAt(pixel);
    if (TapBuilding(pixel, column, row)) return;
    if (const auto hero = GetHeroAt(pixel)) {
        GetTownPort().OpenHeroDetail(hero->UID);
        return;
    }
    if (TapJingling(pixel)) return;
    TapCrop(column, row);
    TapLand(static_cast<int>(pixel.x), row);
}

// A function house also answers on the row above its footprint.
bool FarmLogic::TapBuilding(Vec2 /*pixel*/, int column, int row) {
    for (int i = 0; i < SizeOf(BuildList); ++i) {
        const auto build = BuildList[static_cast<std::size_t>(i)];
        const int x = build->TileX();
        const int y = build->TileY();
        const bool inColumns = column >= x && column <= x + build->W - 1;
        // With its tile at row 20 and a height of 3, such a house answers on rows 19 to 22, while
        // other buildings answer on 20 to 22.
        if (build->buildType == EBuildType_funHouse) {
            if (!inColumns || row < y - 1 || row > y - 1 + build->H) continue;
            if (build->ID == kInnBuild) {
                GetTownPort().OpenInn(build);
            } else {
                GetTownPort().OpenShopBuilding(build);
            }
            return true;
        }
        const bool onFootprint = inColumns && row >= y && row <= y + build->H - 1;
        if (!onFootprint) continue;
        if (build->ID == kNoticeBoardBuild) {
            GetTownPort().GaoshibanClick();
            return true;
        }
        // A building that does not show its name lets the tap through to later ones in the list,
        // and in the end to what follows TapBuilding.
        if (build->buildConfig->bshowname != 1) continue;
        if (build->buildType == EBuildType_kd) {
            const int roll = BattleFuncion::GetRandomPCT();
            // The same roll decides whether something drops and which item it is, so MineLoot's
            // bands must stay within kMineLootPct.
            if (roll <= kMineLootPct) {
                const Vec3 drop = build->Position() + kMineLootOffset;
                CreateLootItem(MineLoot(build->ID, roll), 1, drop, drop, false);
            }
        }
        PopWordUI::Instance().PopBattleTip(build->buildConfig->name);
        return true;
    }
    return false;
}

// An elf waiting inside a mine entrance cannot be hurried, so the tap goes on to what lies beneath.
bool FarmLogic::TapJingling(Vec2 pixel) {
    for (const auto& sprite : JinglingList) {
        if (sprite->currentState == EAIState_MoveKd_wait) continue;
        const Vec3 at = sprite->Position();
        // The box is 60 pixels wide and reaches from 10 below the position to 50 above it, edges
        // excluded.
        if (at.x - 30 < pixel.x && pixel.x < at.x + 30 && at.y - 10 < pixel.y && pixel.y < at.y + 50) {
            // Set, not added, so repeated taps renew the hurry without piling it up.
            sprite->FastTime = kHurrySeconds;
            return true;
        }
    }
    return false;
}

void FarmLogic::TapCrop(int column, int row) {
    for (int i = 0; i < SizeOf(CropsList); ++i) {
        // The copied pointer keeps the crop alive should Attacked take it out of the list, and the
        // return below ends the walk before the index is used again.
        const auto crop = CropsList[static_cast<std::size_t>(i)];
        if (static_cast<int>(crop->PosTile.x) != column || static_cast<int>(crop->PosTile.y) != row) continue;
        if (crop->BDoing()) {
            crop->Attacked(crop->Position());
        } else {
            // Each tap takes off another five, so here repeated taps do add up.
            crop->currentTime -= kCropHurry;
        }
        return;
    }
}

void FarmLogic::TapLand(int px, int row) {
    // Pixels 448 to 8511 are columns 7 to 132; taps beyond them or outside rows 6 to 113 offer no
    // land.
    if (px < 448 || px > 8511 || row < 6 || row > 113) return;
    MapManager& map = MapManager::Instance();
    const int blockRow = row / kBlockRows;
    // The row is already in tiles but px is in pixels, hence the extra factor in the divisor.
    const int blockColumn = px / (kBlockColumns * kTilePixels);
    if (!MapManager::bCanBuy(map.map_opendata, blockRow, blockColumn)) return;
    const int price = map.GetUseGold();
    const int blockId = BlockId(blockRow, blockColumn);
    // Exactly the price is enough. With less, the price on the block's marker flashes instead of
    // the question opening, and any missing node merely skips the flash.
    if (GameData::Instance().GetGold() < price) {
        const auto marker = Scene::Find("MapRoot/map/buymapitem/" + std::to_string(blockId));
        const auto gold = marker ? marker->Find("gold") : Ref<Node>();
        if (const auto tween = gold ? gold->TryGet<TweenColor>() : Ref<TweenColor>()) {
            // Rewound first, so that another tap plays the flash from its start.
            tween->ResetToBeginning();
            tween->Play(true);
        }
        return;
    }
    MessageBoxUI::Instance().OpenMassageConfim("花费" + std::to_string(price) + "金币购买新的土地？",
                                               [blockId, price](bool yes) {
                                                   if (yes) FarmLogic::Instance().ConfirmBuyMap(blockId, price);
                                               });
}

}  // namespace foothill
