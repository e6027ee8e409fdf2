/*
 * Runs an elf that digs rock, gathers loot and carries it to the player. Think chooses the next
 * job and sets DigPos, DoingLootItem and MoveList; ChangeState starts the matching strip and, for
 * walks along a path, the first step. Update moves the elf from aim to aim, and at the end of the
 * path EndWalk or EndWalkToPlayer digs, picks up or puts down. Digging is timed by the animation:
 * each finished mining strip calls ActionEndBack, which deals the damage and either repeats or
 * thinks again.
 */
#include "world/mine/jingling_mine.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/battle_funcion.h"
#include "core/resource_manager.h"
#include "data/data_manager.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/scene/node_template.h"
#include "widgets/panel.h"
#include "world/mine/mine_logic.h"
#include "world/mine/mine_map_manager.h"
#include "world/objects/loot_item.h"

namespace foothill {

namespace {

constexpr float kArrived = 25;
constexpr float kNearPlayer = 80;
// In squared cells, so the elf goes after the player only when more than six cells away.
constexpr int kFarFromPlayer = 36;
constexpr int kLongestPath = 1000;
constexpr int kQuickPath = 4;
constexpr int kNearLootRange = 5;
constexpr float kIconSpacing = 14;
constexpr float kIconSize = 36;
constexpr float kIdleSeconds = 0.5F;

// The rings of cells an elf looks at for rock, nearest first: (distance, offset).
constexpr std::pair<int, int> kDigRings[] = {{2, 0}, {2, 1},  {2, -1}, {2, 2},  {2, -2}, {3, 0},  {3, 1}, {3, -1},
                                             {3, 2}, {3, -2}, {4, 1},  {4, -1}, {4, 2},  {4, -2}, {4, 3}, {4, -3},
                                             {5, 1}, {5, -1}, {5, 2},  {5, -2}, {6, 1},  {6, -1}};

Vec2 CellOf(const AStarPoint& point) {
    return {static_cast<float>(point.nodeX), static_cast<float>(point.nodeY)};
}

std::vector<Vec2> Cells(const AStarRoute& route) {
    std::vector<Vec2> cells;
    cells.reserve(route.size());
    for (const auto& point : route) cells.push_back(CellOf(point));
    return cells;
}

}  // namespace

JinglingMine::JinglingMine(int id, int uid) : Jingling(id, uid) {
    modelstr = "jingling_modelpkg";
}

void JinglingMine::LoadAndInstance() {
    RequestModel(static_cast<void (MapItemBase::*)()>(&JinglingMine::Instance));
}

// Worked out from the live position, whereas PosTile holds the cell as it was when last stored, as
// Think and ActionEndBack do.
Vec2 JinglingMine::Cell() const {
    return MineLogic::GetTile(Position());
}

void JinglingMine::Instance() {
    const auto model = ResourceManager::Instance().GetResource<NodeTemplate>(modelstr);
    Node& made = Require(model, "model " + modelstr).Instantiate(MineLogic::Instance().GetUnitParent());
    const auto column = static_cast<int>(PosTile.x);
    const auto row = static_cast<int>(PosTile.y);
    made.SetPosition({static_cast<float>(column * kMineCell + 32), static_cast<float>(-row * kMineCell - 40)});
    made.SetScale(1.0F);
    made.SetName("jinglingmine_" + std::to_string(ID));
    made.Show();
    RootTrans = made;
    modelTrans = made;
    modelPanel = made.TryGet<Panel>("Panel");
    modelSprite = made.TryGet<Sprite>("Panel/model");
    if (modelPanel) modelPanel->SetDepth(MapDepth(Position().y));
    ChangeState(EAIState_idle);
    // This must follow ChangeState, which sets the idle wait to 0.5 s; the first wait is drawn
    // from 1 s to about 2.5 s instead.
    idletime = static_cast<float>(BattleFuncion::GetRandom(10, 25)) * 0.1F;
    ClearIcons();
    // Loot may be in the list before the model exists, and StackIcon does nothing without a node,
    // so the icons and the count are rebuilt here.
    for (const int id : DoingLootIDList) StackIcon(id);
    if (!DoingLootIDList.empty()) DoingLootNum = SizeOf(DoingLootIDList);
}

// Frames are named by the strip and a number from 0, so a strip of 9 frames ends with the suffix
// 8.
void JinglingMine::ShowStrip(const char* strip, int frames) {
    stripName = strip;
    frameCount = frames;
    if (modelSprite) modelSprite->SetSprite(stripName + "0");
}

void JinglingMine::ChangeState(EAIState state) {
    currentState = state;
    frameTime = 0;
    frameIndex = 0;
    switch (state) {
        case EAIState_idle:
            ShowStrip("spr_idle_strip9_", 9);
            idletime = kIdleSeconds;
            break;
        case EAIState_Move:
            if (DoingLootNum > 0) {
                ShowStrip("spr_carryw_strip8_", 8);
            } else {
                ShowStrip("spr_run_strip8_", 8);
            }
            // The caller must have filled MoveList before entering either path-walking state,
            // because the first cell is taken from it here.
            NextMove();
            break;
        case EAIState_MoveToPlayer:
            ShowStrip("spr_carryw_strip8_", 8);
            NextMove();
            break;
        case EAIState_JinglingDoing: {
            if (DigPos == 0) {
                ChangeState(EAIState_idle);
                // Returning keeps the mining strip from replacing the idle one that the nested
                // call has just set.
                return;
            }
            // The elf is turned towards the rock's column before it digs; a scale of -1 faces it
            // left.
            const float target = static_cast<float>((DigPos / 100) * kMineCell + 32);
            if (modelSprite && Position().x > target) modelSprite->Owner().SetScale(Vec2(-1, 1));
            if (modelSprite && Position().x < target) modelSprite->Owner().SetScale(Vec2(1, 1));
            ShowStrip("spr_mining_strip10_", 10);
            break;
        }
        case EAIState_JinglingRandomMove:
            ShowStrip("spr_run_strip8_", 8);
            break;
        default:
            break;
    }
}

void JinglingMine::Animate(float seconds) {
    frameTime += seconds;
    if (frameTime < kFrameSeconds) return;
    frameTime = 0;
    ++frameIndex;
    if (frameIndex >= frameCount) {
        frameIndex = 0;
        // This may change the state, which also resets the strip name and frame index, so the
        // sprite set below already belongs to the new state.
        if (currentState == EAIState_JinglingDoing) ActionEndBack();
    }
    if (modelSprite) modelSprite->SetSprite(stripName + std::to_string(frameIndex));
}

void JinglingMine::Update() {
    if (!RootTrans || BRemove) return;
    const float seconds = Clock::Delta();
    Animate(seconds);
    switch (currentState) {
        case EAIState_idle:
            idletime -= seconds;
            if (idletime < 0) Think();
            break;
        case EAIState_Move:
        case EAIState_MoveToPlayer:
            if (!MoveTowardsAim(seconds)) break;
            // Cells are walked one at a time, and only an emptied list counts as arrival.
            if (!MoveList.empty()) {
                NextMove();
            } else if (currentState == EAIState_MoveToPlayer) {
                EndWalkToPlayer();
            } else {
                EndWalk();
            }
            break;
        case EAIState_JinglingRandomMove:
            if (MoveTowardsAim(seconds)) ChangeState(EAIState_idle);
            break;
        default:
            break;
    }
}

// Answers whether the elf has come within 5 px of its aim.
bool JinglingMine::MoveTowardsAim(float seconds) {
    const Vec3 at = Position();
    const Vec2 delta{aimPos.x - at.x, aimPos.y - at.y};
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    const float step = moveSpeed * seconds;
    // When the remaining way is no longer than one step, the elf lands on the aim itself, so it
    // cannot overshoot and a zero length is never divided by.
    Vec2 next = length <= step || length == 0 ? Vec2(aimPos) : Vec2(at) + delta / length * step;
    if (modelSprite && next.x > at.x) modelSprite->Owner().SetScale(Vec2(1, 1));
    if (modelSprite && next.x < at.x) modelSprite->Owner().SetScale(Vec2(-1, 1));
    RootTrans->SetPosition(next);
    if (modelPanel) modelPanel->SetDepth(MapDepth(next.y));
    const Vec2 left{aimPos.x - next.x, aimPos.y - next.y};
    return left.x * left.x + left.y * left.y <= kArrived;
}

void JinglingMine::EndWalkToPlayer() {
    const Vec3 player = MineLogic::Instance().PlayerPosition();
    // The player may have moved on since the path was made, so a loaded elf checks the distance
    // again and follows along a new path. The state stays the same, so only the next aim has to be
    // set. If no path is found, the loot is put down where the elf stands.
    if (DoingLootNum > 0 && !MineMapManager::BDistance(Vec2(Position()), Vec2(player), kNearPlayer)) {
        const Vec2 target = MineLogic::GetTile(player);
        if (const auto path = MineMapManager::Instance().FindPath(Cell(), target); path && !path->empty()) {
            MoveList = Cells(*path);
            NextMove();
            return;
        }
    }
    PutDownAll();
    ChangeState(EAIState_idle);
}

void JinglingMine::EndWalk() {
    if (DigPos > 0) {
        ChangeState(EAIState_JinglingDoing);
        return;
    }
    // The loot is checked again because it may have stopped being available during the walk. In
    // that case nothing is picked up and the elf just thinks again.
    if (DoingLootItem && DoingLootItem->BDoing()) {
        const auto loot = DoingLootItem;
        StackIcon(loot->ID);
        DoingLootIDList.push_back(loot->ID);
        ++DoingLootNum;
        loot->State = 3;
        MineLogic::Instance().JinglingCarreyLoot(*loot);
    }
    UnlinkLoot();
    Think();
}

// The carried loot becomes items on the ground at the elf's own position. The list, count and
// icons have to be emptied together, since Think and ChangeState go by the count and Instance by
// the list.
void JinglingMine::PutDownAll() {
    const Vec3 at = Position();
    for (const int id : DoingLootIDList) MineLogic::Instance().CreateLootItem(id, at, at);
    DoingLootIDList.clear();
    DoingLootNum = 0;
    ClearIcons();
}

// Both ends of the link are cleared. ThinkLoot skips loot whose link is still alive, so a link
// left behind would keep other elves away from it.
void JinglingMine::UnlinkLoot() {
    if (DoingLootItem) DoingLootItem->Jingling.reset();
    DoingLootItem = nullptr;
}

void JinglingMine::NextMove() {
    if (MoveList.empty()) {
        Log::Error("NextMove err");
        return;
    }
    const Vec2 cell = MoveList.front();
    const auto c = static_cast<int>(cell.x);
    const auto r = static_cast<int>(cell.y);
    Vec2 offset{32, 0};
    // On the last cell of a walk to a rock in the same column, the elf stands to one side. At cell
    // (5, 3) with DigPos 504 the rock is below and the offset is (16, -16); with 502 it is above
    // and the offset is (48, -16).
    if (MoveList.size() == 1 && DigPos > 0 && c == DigPos / 100)
        offset = r < DigPos % 100 ? Vec2(16, -16) : Vec2(48, -16);
    // The few random pixels spread out elves that walk through the same cell.
    const int dx = BattleFuncion::GetRandom(-5, 5);
    const int dy = BattleFuncion::GetRandom(-5, 5);
    aimPos = {static_cast<float>(c * kMineCell) + offset.x + static_cast<float>(dx),
              static_cast<float>(-32 - r * kMineCell) + offset.y + static_cast<float>(dy), 0};
    MoveList.erase(MoveList.begin());
}

// With dropLast the walk stops one cell short of the player. A path of a single cell is then
// empty, so the elf's own cell takes its place, as ChangeState needs at least one. On failure
// MoveList and the state are left as they were.
bool JinglingMine::WalkToPlayer(bool dropLast) {
    const Vec2 target = MineLogic::GetTile(MineLogic::Instance().PlayerPosition());
    const auto path = MineMapManager::Instance().FindPath(Cell(), target);
    if (!path || path->empty()) return false;
    MoveList = Cells(*path);
    if (dropLast) MoveList.pop_back();
    if (MoveList.empty()) MoveList.push_back(Cell());
    ChangeState(EAIState_MoveToPlayer);
    return true;
}

// Jobs are tried from the nearest outwards. An empty-handed elf looks at the four adjoining cells,
// the corners, the wider rings, loot within 10 steps, a player too far off, and finally a random
// step. A loaded elf first looks for more loot within 15 steps if it has room, and otherwise makes
// its delivery.
void JinglingMine::Think() {
    PosTile = Cell();
    DigPos = 0;
    UnlinkLoot();
    const auto c = static_cast<int>(PosTile.x);
    const auto r = static_cast<int>(PosTile.y);
    MineMapManager& map = MineMapManager::Instance();
    if (DoingLootNum == 0) {
        for (const auto& [row, column] : {std::pair{r, c + 1}, {r, c - 1}, {r - 1, c}, {r + 1, c}}) {
            // Adjoining rock is dug from where the elf stands, so no path is looked for.
            if (map.BCanDig(row, column, this) && BAndMoveToDigpos(column, row, false)) return;
        }
        std::vector<std::pair<int, int>> corners;
        for (const auto& [row, column] : {std::pair{r - 1, c - 1}, {r - 1, c + 1}, {r + 1, c - 1}, {r + 1, c + 1}}) {
            if (map.BCanDig(row, column, this)) corners.emplace_back(row, column);
        }
        if (!corners.empty()) {
            // One corner is drawn at random; if it cannot be reached, the search goes on to the
            // rings.
            const auto& [row, column] = At(corners, BattleFuncion::GetRandom(0, SizeOf(corners) - 1));
            if (BAndMoveToDigpos(column, row, true)) return;
        }
        for (const auto& [distance, offset] : kDigRings) {
            if (BDigRound(distance, offset)) return;
        }
        if (ThinkLoot(10)) return;
        const Vec2 player = MineLogic::GetTile(MineLogic::Instance().PlayerPosition());
        const Vec2 gap = player - PosTile;
        if (gap.x * gap.x + gap.y * gap.y > kFarFromPlayer && WalkToPlayer(true)) return;
        RandomRun1();
        return;
    }
    if (DoingLootNum <= kMostCarried - 1 && ThinkLoot(15)) return;
    MoveList.clear();
    if (WalkToPlayer(false)) return;
    // With no way to the player the load is dropped here, which leaves the elf free to dig again.
    PutDownAll();
    ChangeState(EAIState_idle);
}

// A rock that no standing cell reaches is given up at once, so that the elf does not dig beside the wrong cell.
bool JinglingMine::BAndMoveToDigpos(int column, int row, bool findPath) {
    // Column and row share one number: column 12, row 7 is 1207, taken apart again with / 100 and
    // % 100. Rows must therefore stay below 100, and 0 means that there is no rock to dig.
    DigPos = row + column * 100;
    if (!findPath) {
        MoveList = {Cell()};
        ChangeState(EAIState_Move);
        return true;
    }
    MineMapManager& map = MineMapManager::Instance();
    std::optional<AStarRoute> best;
    for (const auto& [c, r] : {std::pair{column - 1, row}, {column + 1, row}, {column, row + 1}, {column, row - 1}}) {
        if (map.GetMapInfo(r, c) > 9) continue;
        auto path = map.FindPath(Cell(), Vec2(static_cast<float>(c), static_cast<float>(r)));
        if (!path || path->empty()) continue;
        // The first path must be under 1000 cells and a later one strictly shorter than the best,
        // so on a tie the earlier side wins, in the order left, right, below, above.
        if (!best ? path->size() < kLongestPath : path->size() < best->size()) best = std::move(path);
    }
    if (!best) {
        DigPos = 0;
        return false;
    }
    MoveList = Cells(*best);
    ChangeState(EAIState_Move);
    return true;
}

// Looks at four cells, one on each side of the elf. From column 10, row 10, distance 3 and offset
// 1 give (11, 7), (11, 13), (7, 11) and (13, 11) as column and row. One diggable cell is drawn at
// random and only that one is tried; on failure Think moves on to the next ring.
bool JinglingMine::BDigRound(int distance, int offset) {
    const auto c = static_cast<int>(PosTile.x);
    const auto r = static_cast<int>(PosTile.y);
    const MineMapManager& map = MineMapManager::Instance();
    std::vector<std::pair<int, int>> found;
    for (const auto& [row, column] : {std::pair{r - distance, c + offset},
                                      {r + distance, c + offset},
                                      {r + offset, c - distance},
                                      {r + offset, c + distance}}) {
        if (map.BCanDig(row, column, this)) found.emplace_back(row, column);
    }
    if (found.empty()) return false;
    const auto& [row, column] = At(found, BattleFuncion::GetRandom(0, SizeOf(found) - 1));
    return BAndMoveToDigpos(column, row, true);
}

bool JinglingMine::ThinkLoot(int range) {
    MineMapManager& map = MineMapManager::Instance();
    const auto& loots = MineLogic::Instance().LootItemList;
    std::shared_ptr<LootItem> chosen;
    std::vector<Vec2> chosenCells;
    std::size_t fewest = std::numeric_limits<std::size_t>::max();
    // A cheap straight-line test that spares a path search for distant loot: a range of 10 lets
    // through squared gaps up to 121. The path itself must still be no longer than the range.
    const float reach = static_cast<float>((range + 1) * (range + 1));
    for (std::size_t i = 0; i < loots.size(); ++i) {
        const auto loot = loots[i];
        // A live link means that an elf is already on its way to this loot.
        if (!loot->BDoing() || !loot->Jingling.expired()) continue;
        const Vec2 tile = loot->GetTile();
        const Vec2 gap = tile - PosTile;
        if (gap.x * gap.x + gap.y * gap.y > reach) continue;
        const auto path = map.FindPath(Cell(), tile);
        if (!path || SizeOf(*path) > range) continue;
        if (path->size() >= fewest) continue;
        chosen = loot;
        chosenCells = Cells(*path);
        fewest = path->size();
        // A path of fewer than 4 cells is good enough to end the search, which saves the path
        // searches for the remaining loot.
        if (range == kNearLootRange || fewest < kQuickPath) break;
    }
    if (!chosen) return false;
    DoingLootItem = chosen;
    chosen->Jingling = std::static_pointer_cast<foothill::Jingling>(shared_from_this());
    // An empty path is accepted above, and the elf's own cell then stands in for it so that
    // ChangeState has a cell to take.
    MoveList = chosenCells.empty() ? std::vector<Vec2>{Cell()} : chosenCells;
    ChangeState(EAIState_Move);
    return true;
}

void JinglingMine::RandomRun1() {
    int a = BattleFuncion::GetRandom(1, 4);
    // Two times in ten the last direction is kept outright. With even draws it comes up again
    // about four times in ten: 0.2 + 0.8 × 0.25.
    if (lastdes > 0 && BattleFuncion::GetRandom(1, 10) <= 2) a = lastdes;
    const auto c = static_cast<int>(PosTile.x);
    const auto r = static_cast<int>(PosTile.y);
    int column = c;
    int row = r;
    Vec2 aim{0};
    // 1 is right, 2 left, 3 up and the rest down. Each aim lies 64 px from the point (32, -32) of
    // the elf's own cell.
    switch (a) {
        case 1:
            column = c + 1;
            aim = {static_cast<float>(c * kMineCell + 96), static_cast<float>(-r * kMineCell - 32)};
            break;
        case 2:
            column = c - 1;
            aim = {static_cast<float>(c * kMineCell - 32), static_cast<float>(-r * kMineCell - 32)};
            break;
        case 3:
            row = r - 1;
            aim = {static_cast<float>(c * kMineCell + 32), static_cast<float>(-r * kMineCell + 32)};
            break;
        default:
            row = r + 1;
            aim = {static_cast<float>(c * kMineCell + 32), static_cast<float>(-r * kMineCell - 96)};
            break;
    }
    if (!BCouldReach(column, row)) {
        // A blocked direction is forgotten so that the next run does not favour it, and the elf
        // waits out an idle spell before it thinks again.
        lastdes = 0;
        ChangeState(EAIState_idle);
        return;
    }
    aimPos = Vec3(aim, 0);
    ChangeState(EAIState_JinglingRandomMove);
    lastdes = a;
}

void JinglingMine::ActionEndBack() {
    if (DigPos == 0) {
        ChangeState(EAIState_idle);
        return;
    }
    // The cell is read again because the direction of the blow depends on where the elf stands
    // now.
    PosTile = Cell();
    const int targetRow = DigPos % 100;
    const int targetColumn = DigPos / 100;
    const auto r = static_cast<int>(PosTile.y);
    const auto c = static_cast<int>(PosTile.x);
    EfaceType way = EfaceType_right;
    // Rows are compared before columns: from column 5, row 3, a DigPos of 504 gives down. In the
    // same row it is left for a smaller column and right otherwise.
    if (targetRow > r) {
        way = EfaceType_down;
    } else if (targetRow < r) {
        way = EfaceType_up;
    } else if (targetColumn < c) {
        way = EfaceType_left;
    }
    MineMapManager& map = MineMapManager::Instance();
    map.AddDamage(Position(), way, true);
    // Asked after the damage, this tells whether rock is left; if so, another full mining strip
    // has to play before the next blow.
    if (map.BCanDig(Position(), way)) {
        ChangeState(EAIState_JinglingDoing);
    } else {
        Think();
    }
}

bool JinglingMine::BCouldReach(int column, int row) const {
    return MineMapManager::Instance().BCouldReach(column, row);
}

// Walks straight to the cell without a path or a check that it can be reached, and goes idle on
// arrival.
void JinglingMine::MoveTo(int column, int row) {
    aimPos = MineMapManager::CellCentre(row, column);
    ChangeState(EAIState_JinglingRandomMove);
}

void JinglingMine::StackIcon(int itemId) {
    if (!RootTrans) return;
    const Ref<Node> grid = RootTrans->Find("Panel/Grid");
    if (!grid) return;
    const auto row = DataManager::Instance().GetItemConfig(itemId);
    Node& icon = Node::Create("icon", grid);
    // The new icon is already counted as a child, so the first sits at height 0 and the third at
    // 28.
    icon.SetPosition({0, static_cast<float>(grid->ChildCount() - 1) * kIconSpacing});
    auto& sprite = icon.Add<Sprite>();
    sprite.SetSprite(row ? row->icon : std::string());
    sprite.SetSize({kIconSize, kIconSize});
}

void JinglingMine::ClearIcons() {
    if (!RootTrans) return;
    if (const Ref<Node> grid = RootTrans->Find("Panel/Grid")) grid->DestroyChildren();
}

void JinglingMine::ReleaseResource() {
    // The loot is let go before the elf is released, so that another elf can claim it.
    UnlinkLoot();
    MapItemBase::ReleaseResource();
}

}  // namespace foothill
