// How a building writes its footprint into the town grids, and the looks that follow its neighbours.
#include "engine/base/log.h"
#include "widgets/sprite.h"
#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"

namespace foothill {

namespace {

// Door ID whose gate spans two columns. Other door IDs are handled as gates spanning two rows,
// which is where the offsets of 2 in UpdateFence and UpdateDoor come from.
constexpr int kWideDoor = 2;
constexpr int kMostFenceLinks = 4;
constexpr int kMostDoorLinks = 2;

}  // namespace

// State 1 claims the footprint and 0 frees it. Tile writes take (row, column), while the build and
// animal grids take (x, y) followed by height and width, so the argument order differs from call
// to call.
void BuildItem::UpdateTileState(int state) {
    MapManager& map = MapManager::Instance();
    const int x = TileX();
    const int y = TileY();
    const bool walkable = state != 1;
    // Paths are left out, so laying one does not change the build data of its tile.
    if (buildType != EBuildType_path) map.UpdateBuildData(x, y, state, H, W);
    // This runs in addition to the switch below, so a type with its own case gets both sets of
    // writes.
    if (buildConfig->brun == 1) {
        for (int row = y; row < y + H; ++row) {
            for (int column = x; column < x + W; ++column) map.UpdateTileState(row, column, walkable);
        }
        map.UpdateAniData(x, y, state, H, W);
    }
    switch (buildType) {
        case EBuildType_farm:
            map.UpdateAniData(x, y, state, 3, 3);
            break;
        case EBuildType_men:
            map.UpdateAniData(x, y, state, H, W);
            break;
        case EBuildType_kd:
            // The footprint's last row is left out here: with y = 10 and H = 3, rows 10 and 11 are
            // written and row 12 keeps its walkability. The animal grid still gets the full
            // height.
            for (int row = y; row < y + H - 1; ++row) {
                for (int column = x; column < x + W; ++column) map.UpdateTileState(row, column, walkable);
            }
            map.UpdateAniData(x, y, state, H, W);
            break;
        case EBuildType_duanzaolu:
        case EBuildType_workstation:
            map.UpdateTileState(y, x, walkable);
            map.UpdateAniData(x, y, state, 1, 1);
            break;
        case EBuildType_qiao:
            WriteBridge(state);
            break;
        case EBuildType_path:
            WritePathState(state);
            break;
        default:
            if (KeepsAnimalsOffAnchor(buildType)) map.UpdateAniData(x, y, state, 1, 1);
            break;
    }
    bSetBuildData = state == 1;
    // Runs last, when the grids and bSetBuildData already show this building as gone.
    if (state == 0) FarmLogic::Instance().RewriteOverlapping(*this);
}

// A bridge freed on owned land leaves ground, not water: otherwise it would leave a hole until the next start.
void BuildItem::WriteBridge(int state) {
    MapManager& map = MapManager::Instance();
    const int x = TileX();
    const int y = TileY();
    if (state == 0) {
        const int block = BlockId(y / kBlockRows, x / kBlockColumns);
        const bool owned = map.BHaveTile(block);
        // Blocked first and reopened below only on owned land, so a bridge taken from land not
        // owned leaves a tile that cannot be walked.
        map.UpdateTileState(y, x, false);
        map.UpdateTileInfo(y, x, owned ? kTileGround : kTileOutside);
        if (owned) map.UpdateTileState(y, x, true);
    } else {
        map.UpdateTileInfo(y, x, kTileBridge);
        map.UpdateTileState(y, x, true);
    }
    map.UpdateAniData(x, y, state, 1, 1);
}

// An ID for which PathTileState gives 0 or less leaves the grid untouched. Walkability is not
// changed in either direction.
void BuildItem::WritePathState(int state) {
    MapManager& map = MapManager::Instance();
    if (state == 0) {
        map.UpdateTileInfo(TileY(), TileX(), kTileGround);
    } else if (const int path = PathTileState(ID); path > 0) {
        map.UpdateTileInfo(TileY(), TileX(), path);
    }
}

// For these types the default case of UpdateTileState marks just the anchor tile in the animal
// grid, whatever their H and W.
bool KeepsAnimalsOffAnchor(EBuildType type) {
    return type == EBuildType_shu || type == EBuildType_fengxiang || type == EBuildType_mushroom ||
           type == EBuildType_ludeng || type == EBuildType_zhuangshi;
}

// The guard on RootTrans also covers UpdatePath and UpdateBridge, which use it without a check of
// their own.
void BuildItem::UpdateOther() {
    if (!RootTrans) return;
    switch (buildType) {
        case EBuildType_zhalan:
            UpdateFence();
            break;
        case EBuildType_men:
            UpdateDoor();
            break;
        case EBuildType_path:
            UpdatePath();
            break;
        case EBuildType_qiao:
            UpdateBridge();
            break;
        default:
            break;
    }
}

// Neighbours whose model has not arrived are skipped; they link up when their own model comes.
void BuildItem::UpdateFence() {
    ShowChild("up", false);
    ShowChild("left", false);
    const int x = TileX();
    const int y = TileY();
    int count = 0;
    for (const auto& other : FarmLogic::Instance().BuildList) {
        if (other.get() == this || !other->HasModel()) continue;
        const int ox = other->TileX();
        const int oy = other->TileY();
        if (other->buildType == EBuildType_zhalan) {
            bool linked = false;
            if (ox == x + 1 && oy == y) {
                other->ShowChild("left", true);
                linked = true;
            } else if (ox == x && oy == y - 1) {
                other->ShowChild("up", true);
                linked = true;
            }
            if (linked && ++count >= kMostFenceLinks) return;
            linked = false;
            if (ox == x - 1 && oy == y) {
                ShowChild("left", true);
                linked = true;
            } else if (ox == x && oy == y + 1) {
                ShowChild("up", true);
                linked = true;
            }
            if (linked && ++count >= kMostFenceLinks) return;
        } else if (other->buildType == EBuildType_men) {
            if (other->ID == kWideDoor) {
                // A wide door at x - 2 covers x - 2 and x - 1, so its far end touches this fence.
                // One at x + 1 starts right beside it and draws the link itself.
                if (ox == x - 2 && oy == y) {
                    ShowChild("left", true);
                    if (++count >= kMostFenceLinks) return;
                } else if (ox == x + 1 && oy == y) {
                    other->ShowChild("left", true);
                    ++count;
                }
            } else if (ox == x && oy == y - 2) {
                other->ShowChild("pd/dd", true);
            } else if (ox == x && oy == y + 1) {
                ShowChild("up", true);
            }
        }
    }
}

// Uses the same pairs and the same drawing side as UpdateFence, so the look does not depend on
// whether the door or the fence came last. A door has two ends, hence the stop after two links.
void BuildItem::UpdateDoor() {
    const bool wide = ID == kWideDoor;
    ShowChild(wide ? "left" : "pd/dd", false);
    const int x = TileX();
    const int y = TileY();
    int count = 0;
    for (const auto& other : FarmLogic::Instance().BuildList) {
        if (other->buildType != EBuildType_zhalan || !other->HasModel()) continue;
        const int ox = other->TileX();
        const int oy = other->TileY();
        bool linked = false;
        if (wide) {
            if (ox == x - 1 && oy == y) {
                ShowChild("left", true);
                linked = true;
            } else if (ox == x + 2 && oy == y) {
                other->ShowChild("left", true);
                linked = true;
            }
        } else if (ox == x && oy == y + 2) {
            ShowChild("pd/dd", true);
            linked = true;
        } else if (ox == x && oy == y - 1) {
            other->ShowChild("up", true);
            linked = true;
        }
        if (linked && ++count >= kMostDoorLinks) return;
    }
}

// The two sprite sets number some shapes differently, so pick takes both numbers. With left, right
// and down joined, the count is 3 and the straight horizontal piece is used: "stonepath_9" for
// build 271, "fpath_8" for the rest.
std::string PathSprite(int buildId, bool up, bool down, bool left, bool right) {
    const bool dirt = buildId != 271;
    auto pick = [dirt](int fpath, int stone) {
        return dirt ? "fpath_" + std::to_string(fpath) : "stonepath_" + std::to_string(stone);
    };
    const int joined = up + down + left + right;
    if (joined == 0) return pick(1, 7);
    if (joined >= 3) return left && right && joined == 3 ? pick(8, 9) : pick(1, 1);
    if (joined == 1) {
        if (up) return pick(4, 4);
        if (down) return pick(0, 0);
        if (left) return pick(9, 10);
        return pick(7, 8);
    }
    if (up && down) return pick(1, 1);
    if (left && right) return pick(8, 9);
    if (down && right) return pick(2, 2);
    if (down && left) return pick(3, 3);
    if (up && right) return pick(5, 5);
    // Of the six possible pairs only up with left is still open here.
    return pick(6, 6);
}

void BuildItem::UpdatePath() {
    const MapManager& map = MapManager::Instance();
    const int x = TileX();
    const int y = TileY();
    // A path joins only neighbours of its own kind, so two different pavings side by side both
    // show an edge.
    const int kind = ID == 272 ? 4 : ID == 271 ? 3 : 2;
    const bool up = map.GetMapInfo(y - 1, x) == kind;
    const bool down = map.GetMapInfo(y + 1, x) == kind;
    const bool left = map.GetMapInfo(y, x - 1) == kind;
    const bool right = map.GetMapInfo(y, x + 1) == kind;
    const auto sprite = RootTrans->TryGet<Sprite>();
    if (kind == 4) {
        static constexpr const char* kStones[] = {"tile_28", "tile_47", "tile_48"};
        // The picture depends on UID alone, so it stays the same at each refresh. The second
        // modulo keeps the index in 0 to 2 for a negative UID: -1 gives -1, then 2, then 2, which
        // is "tile_48".
        if (sprite) sprite->SetSprite(kStones[((UID % 3) + 3) % 3]);
        ShowChild("l", !left);
        ShowChild("r", !right);
        ShowChild("u", !up);
        ShowChild("d", !down);
        return;
    }
    if (sprite) sprite->SetSprite(PathSprite(ID, up, down, left, right));
}

// s counts the sides classed as shore and l the sides above 0, so s is never larger than l. The
// tests run from many joined sides to few, and their order matters. With up 1, down 3 and the
// others 0, s is 1 and l is 2, which gives "qiao2".
std::string BridgeSprite(int up, int down, int left, int right) {
    auto shore = [](int state) { return state == 1 || state == 2; };
    const bool su = shore(up);
    const bool sd = shore(down);
    const bool sl = shore(left);
    const bool sr = right == 1;
    const int s = su + sd + sl + sr;
    const bool lu = up > 0;
    const bool ld = down > 0;
    const bool ll = left > 0;
    const bool lr = right > 0;
    const int l = lu + ld + ll + lr;
    if (s == 2 || l >= 3) return "qiao5";
    if (l == 2 && s == 1) {
        if (lu && ld) return "qiao2";
        if (ll && lr) return "qiao12";
        return "qiao5";
    }
    if (l == 2 && s == 0) {
        // Neither up nor down means left and right are the pair. If one of those two is set after
        // this test, the pair is a corner, and otherwise it is up with down.
        if (!lu && !ld) return "qiao11";
        if (ll || lr) return "qiao5";
        return "qiao1";
    }
    const char* const* names = nullptr;
    static constexpr const char* kShore[] = {"qiao3", "qiao8", "qiao13", "qiao15"};
    static constexpr const char* kWater[] = {"qiao4", "qiao7", "qiao14", "qiao16"};
    // At most one side is joined from here on, so s only tells which of the two tables to use.
    names = s == 1 ? kShore : kWater;
    if (lu) return names[0];
    if (ld) return names[1];
    if (ll) return names[2];
    if (lr) return names[3];
    return {};
}

void BuildItem::UpdateBridge() {
    const MapManager& map = MapManager::Instance();
    const int x = TileX();
    const int y = TileY();
    const std::string name = BridgeSprite(map.GetMapInfo(y - 1, x), map.GetMapInfo(y + 1, x), map.GetMapInfo(y, x - 1),
                                          map.GetMapInfo(y, x + 1));
    // No joined side gives an empty name, and the bridge keeps the sprite it has.
    if (name.empty()) return;
    if (const auto sprite = RootTrans->TryGet<Sprite>()) sprite->SetSprite(name);
}

}  // namespace foothill
