/*
 * Builds a grid with fixed walls, hands it to the path finder and draws a route from the first
 * cell to the cell that is pressed. Creation marks the walls, then makes one unit per cell and a
 * cube on each blocked one. Each press is turned from scene to cell coordinates, and the search
 * for it is timed and logged.
 */
#include "units/test_a_star.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/input.h"
#include "engine/scene/schema.h"

namespace foothill {
namespace {

constexpr int kWallRun = 16;
constexpr int kZigzag = 9;

}  // namespace

void TestAStar::Describe(Schema& schema) {
    schema.Add("cols", &TestAStar::cols)
        .Add("rows", &TestAStar::rows)
        .Add("cube", &TestAStar::cubeObject)
        .Add("path", &TestAStar::pathObject)
        .Add("camera", &TestAStar::mainCamera);
}

// Five walls, two of them from the top and the bottom edge, one broken into short pieces.
void TestAStar::MarkWalls() {
    grid.assign(static_cast<std::size_t>(cols), std::vector<int>(static_cast<std::size_t>(rows), 0));
    const auto wall = [this](int col, int row) {
        // Cells at or past the last column or row are skipped, so a grid of 13 columns has no wall
        // at column 13.
        if (col < cols && row < rows) grid[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] = kWall;
    };
    for (int i = 0; i < kWallRun; ++i) {
        wall(1, i);
        wall(3, rows - 1 - i);
        wall(5, i + 1);
        wall(10, i);
        // i % 9 + 3 gives rows 3 to 11 and then 3 to 9 again, so this wall covers nine cells.
        wall(13, i % kZigzag + 3);
    }
}

void TestAStar::OnCreate() {
    MarkWalls();
    aStarUtils = std::make_unique<AStarUtils>(cols, rows, true);
    for (int col = 0; col < cols; ++col) {
        for (int row = 0; row < rows; ++row) {
            const bool blocked = grid[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] == kWall;
            // The vector owns the units while the nodes get plain pointers. Holding each by
            // unique_ptr keeps its address fixed when the vector grows.
            units.push_back(std::make_unique<AStarUnit>());
            units.back()->isPassable(!blocked);
            aStarUtils->GetNode(col, row)->AddUnit(units.back().get());
            if (blocked) Place(cubeObject, fmt::format("cube_{}_{}", col, row), col, row, nullptr);
        }
    }
    beginNode = aStarUtils->GetNode(0, 0);
}

Vec2 TestAStar::CellPosition(int col, int row) const {
    // Row 0 is at the top, and the half cell moves the marker to the centre: in a 20 by 20 grid,
    // cell (0, 0) stands at (2.5, 97.5).
    return {static_cast<float>(col) * kCellSize + kCellSize / 2,
            static_cast<float>(cols - 1 - row) * kCellSize + kCellSize / 2};
}

void TestAStar::Place(const Ref<Node>& piece, std::string name, int col, int row, std::vector<Ref<Node>>* kept) {
    if (!piece) return;
    Node& copy = piece->Clone(Owner());
    copy.SetName(std::move(name));
    copy.SetPosition(CellPosition(col, row));
    copy.Show();
    // Only route markers are kept for later removal; the cubes pass null and stay.
    if (kept) kept->emplace_back(copy);
}

void TestAStar::OnUpdate() {
    if (!Input::WentDown() || !mainCamera) return;
    const Vec2 at = mainCamera->ScreenToWorld(Input::Position());
    Log::Info(fmt::format("click pos: ({:.1f}, {:.1f}, 0.0)", at.x, at.y));
    // Turns the scene position back into a cell: (2.5, 97.5) in 20 rows gives column 0 and row 20
    // - 19.5, cut to 0.
    ShowPath(static_cast<int>(at.x / kCellSize), static_cast<int>(static_cast<float>(rows) - at.y / kCellSize));
}

void TestAStar::ShowPath(int col, int row) {
    for (const Ref<Node>& marker : pathMarkers) {
        if (marker) marker->Destroy();
    }
    pathMarkers.clear();
    AStarNode* end = aStarUtils ? aStarUtils->GetNode(col, row) : nullptr;
    if (end == nullptr || !end->walkable || beginNode == nullptr) return;
    const double start = Clock::RealTime();
    const auto route = aStarUtils->FindPath(*beginNode, *end);
    // Taken before the markers are made, so the time covers the search alone.
    const double seconds = Clock::RealTime() - start;
    Log::Info(fmt::format("{}秒{}毫秒", seconds, seconds * 1000));
    if (!route) return;
    for (const AStarPoint& cell : *route) {
        Place(pathObject, fmt::format("path_{}_{}", cell.nodeX, cell.nodeY), cell.nodeX, cell.nodeY, &pathMarkers);
    }
}

}  // namespace foothill
