// Buying land blocks with a camera tour, and clearing a block after the map screen sold it.
#include "core/audio_tools.h"
#include "data/player/game_data.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "ui/framework/ui_timing.h"
#include "units/animals.h"
#include "units/player.h"
#include "units/town_camera.h"
#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"
#include "world/town/town_port.h"

namespace foothill {

namespace {

// Runs a land purchase as a sequence: the gold is spent, the camera flies to the block, and on
// arrival the block becomes owned and the view returns to the avatar. lastbuyMapid and bBuyPending
// carry the purchase across the flight. Clearing a block shares the flight and the way back, but
// its arrival step changes no ownership. A block id is its row times 100 plus its column.
constexpr char kBuySound[] = "z_buy_soundpkg";
constexpr float kBuyVolume = 0.5F;
constexpr float kCameraBack = 1.5F;
constexpr float kHudBack = 1.7F;
constexpr int kProtectedFirstRow = 8;
constexpr int kProtectedLastRow = 9;
constexpr int kProtectedFirstColumn = 9;
constexpr int kProtectedLastColumn = 10;

Ref<Node> NewMapMarker() {
    return Scene::Find("MapRoot/map/newmapselect");
}

bool InBlock(int blockId, int column, int row) {
    // Block 809 is row 8, column 9. The upper bounds are exclusive, so a tile on a border belongs
    // to one block only.
    const int r = blockId / 100;
    const int c = blockId % 100;
    return row >= r * kBlockRows && row < (r + 1) * kBlockRows && column >= c * kBlockColumns &&
           column < (c + 1) * kBlockColumns;
}

}  // namespace

// A block whose flight was cut short by another purchase is still made owned: it was paid for.
void FarmLogic::FinishPendingBlock() {
    if (!bBuyPending) return;
    // The flag is cleared so that a second call does nothing; both a new purchase and the arrival
    // of the flight come through here.
    bBuyPending = false;
    MapManager& map = MapManager::Instance();
    if (!map.BHaveTile(lastbuyMapid)) map.BuyMapTile(lastbuyMapid);
}

void FarmLogic::ConfirmBuyMap(int blockId, int price) {
    // A repeated confirmation for an owned block, or for the one now in flight, must not take the
    // gold twice.
    if (MapManager::Instance().BHaveTile(blockId) || (bBuyPending && lastbuyMapid == blockId)) return;
    GameData::Instance().UseGold(price);
    BuyMap(blockId);
}

void FarmLogic::BuyMap(int blockId) {
    // This has to come before lastbuyMapid is overwritten, or the earlier block's id would be
    // lost.
    FinishPendingBlock();
    lastbuyMapid = blockId;
    bBuyPending = true;
    FlyToBlock(blockId, &FarmLogic::CameraMoveEnd);
}

void FarmLogic::FlyToBlock(int blockId, void (FarmLogic::*arrived)()) {
    if (const auto marker = NewMapMarker()) {
        // The camera flies to the marker, so the marker is placed on the block first.
        marker->SetPosition(BlockCentre(blockId / 100, blockId % 100));
        marker->Show();
        TownCameraFlyTo(*marker, [this, arrived] { (this->*arrived)(); });
    }
    GetTownPort().HideHud();
}

void FarmLogic::ComeBackLater() {
    // The HUD returns 0.2 later than the camera turns back, and both delays count from the
    // arrival.
    RunOnceAfter(kCameraBack, [this] {
        if (myPlayer) TownCameraFollow(*myPlayer->RootTrans, false);
        if (const auto marker = NewMapMarker()) marker->Hide();
    });
    RunOnceAfter(kHudBack, [] { GetTownPort().ShowHud(); });
}

void FarmLogic::CameraMoveEnd() {
    FinishPendingBlock();
    AudioTools::PlaySound(kBuySound, kBuyVolume, 1, false);
    ComeBackLater();
}

void FarmLogic::CameraMoveEnd2() {
    ComeBackLater();
}

// Returns 0 when nothing stands in the way, 10 for the protected blocks 809, 810, 909 and 910, 1
// when the avatar is on the block, 3 for a field and 2 for another building. The first building
// found decides between 2 and 3.
int FarmLogic::BCanDelMap(int blockId) const {
    const int r = blockId / 100;
    const int c = blockId % 100;
    if (r >= kProtectedFirstRow && r <= kProtectedLastRow && c >= kProtectedFirstColumn && c <= kProtectedLastColumn) {
        return 10;
    }
    const Vec3 at = PlayerPosition();
    const Vec2 tile = PixelToTile({at.x, at.y});
    if (InBlock(blockId, static_cast<int>(tile.x), static_cast<int>(tile.y))) return 1;
    for (const auto& build : BuildList) {
        // The whole footprint is tested, so a building that reaches into the block with a single
        // tile still counts.
        for (int row = build->TileY(); row < build->TileY() + build->H; ++row) {
            for (int column = build->TileX(); column < build->TileX() + build->W; ++column) {
                if (InBlock(blockId, column, row)) return build->buildType == EBuildType_farm ? 3 : 2;
            }
        }
    }
    return 0;
}

void FarmLogic::DelMap(int blockId) {
    Guarded("DelMap", [this, blockId] {
        const Vec3 home = GetHomePos();
        for (const auto& animal : AnimalList) {
            animal->ReSetTile();
            if (!InBlock(blockId, static_cast<int>(animal->PosTile.x), static_cast<int>(animal->PosTile.y))) continue;
            animal->SetPosition(home);
        }
        // Walking backwards keeps the indexes still to come valid after an erase.
        for (int i = SizeOf(GrassList) - 1; i >= 0; --i) {
            const auto grass = GrassList[static_cast<std::size_t>(i)];
            if (!InBlock(blockId, static_cast<int>(grass->PosTile.x), static_cast<int>(grass->PosTile.y))) continue;
            grass->ReleaseResource();
            GrassList.erase(GrassList.begin() + i);
        }
    });
    FlyToBlock(blockId, &FarmLogic::CameraMoveEnd2);
}

}  // namespace foothill
