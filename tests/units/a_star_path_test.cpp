/*
 * Builds grids from rows of text and checks the path finder on them: the routes and their fixed
 * tie order, the limit on expansions, blocking and freeing cells, and the steps around a cell. A
 * finder keeps its own cells and links, but the pass flags, the pool of units and the expansion
 * limit are shared between finders, and several tests are about what one finder's work does to
 * another. The heap that orders the open cells is tested directly at the end.
 */
#include "units/a_star_path.h"

#include <array>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/checked.h"
#include "engine/base/fresh_start.h"

namespace foothill {
namespace {

// '#' is a blocked cell; rows are listed from row 0.
struct Grid {
    // One flag per cell, row after row, so cell x, y is at y * width + x; true means that it can
    // be walked on.
    std::vector<bool> flags;
    int width = 0;
    int height = 0;
};

Grid Parse(const std::vector<std::string>& rows) {
    // The width comes from the first row, so there must be at least one row and the others must be
    // just as long.
    Grid grid{.width = static_cast<int>(rows.front().size()), .height = static_cast<int>(rows.size())};
    for (const std::string& row : rows) {
        for (const char cell : row) grid.flags.push_back(cell != '#');
    }
    return grid;
}

Grid Open(int width, int height) {
    return Parse(std::vector<std::string>(height, std::string(width, '.')));
}

AStarPath Build(const Grid& grid) {
    AStarPath path;
    path.Init(grid.flags, grid.width, grid.height);
    return path;
}

class AStarPathTest : public testing::Test {
protected:
    // Searches share one limit, which a test may change.
    void TearDown() override { StartAfresh(); }
};

TEST_F(AStarPathTest, RoutesRunFromBeginToEndInclusive) {
    AStarPath path = Build(Open(5, 5));
    const auto single = path.FindPath(2, 3, 2, 3);
    ASSERT_TRUE(single);
    EXPECT_EQ(*single, (AStarRoute{{2, 3}}));

    const auto diagonal = path.FindPath(0, 0, 4, 4);
    ASSERT_TRUE(diagonal);
    // Eight steps, four across and four down, since a step goes to one of four neighbours; with
    // the start that makes nine cells.
    EXPECT_EQ(diagonal->size(), 9U);
    EXPECT_EQ(diagonal->front(), (AStarPoint{0, 0}));
    EXPECT_EQ(diagonal->back(), (AStarPoint{4, 4}));
    for (std::size_t i = 1; i < diagonal->size(); ++i) {
        const AStarPoint a = (*diagonal)[i - 1];
        const AStarPoint b = (*diagonal)[i];
        EXPECT_EQ(std::abs(a.nodeX - b.nodeX) + std::abs(a.nodeY - b.nodeY), 1) << "step " << i;
    }
}

// The neighbour order (left, up, down, right) and a heap in which equal f never overtakes fix the route.
TEST_F(AStarPathTest, EqualRoutesAreBrokenByTheFixedTieOrder) {
    AStarPath path = Build(Open(2, 2));
    // From 0, 0 the cell below is tried before the one to the right. Back from 1, 1 the left one
    // comes before the one above, so both routes pass through 0, 1.
    EXPECT_EQ(*path.FindPath(0, 0, 1, 1), (AStarRoute{{0, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(*path.FindPath(1, 1, 0, 0), (AStarRoute{{1, 1}, {0, 1}, {0, 0}}));
}

TEST_F(AStarPathTest, WallsAreWalkedAround) {
    AStarPath path = Build(Parse({
        ".#...",
        ".#.#.",
        "...#.",
    }));
    // Without walls this would take 6 steps. The first wall is open only at the bottom and the
    // second only at the top, which makes it 10 steps and 11 cells.
    const AStarRoute expected{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}};
    EXPECT_EQ(*path.FindPath(0, 0, 4, 2), expected);
}

TEST_F(AStarPathTest, BlockedOrOutsideCellsGiveNoRoute) {
    AStarPath path = Build(Parse({
        "...",
        ".#.",
        "..#",
    }));
    EXPECT_FALSE(path.FindPath(0, 0, 1, 1)) << "a blocked end has no link into it";
    EXPECT_TRUE(path.FindPath(1, 1, 0, 0)) << "a blocked begin is still searched from";
    EXPECT_FALSE(path.FindPath(0, 0, 2, 2));
    for (const auto& [bx, by, ex, ey] : std::vector<std::array<int, 4>>{{-1, 0, 1, 1},
                                                                        {0, -1, 1, 1},
                                                                        {3, 0, 1, 1},
                                                                        {0, 3, 1, 1},
                                                                        {0, 0, 3, 0},
                                                                        {0, 0, 0, 3},
                                                                        {0, 0, -1, 0},
                                                                        {0, 0, 0, -1}}) {
        EXPECT_FALSE(path.FindPath(bx, by, ex, ey)) << bx << "," << by << " to " << ex << "," << ey;
    }
    EXPECT_FALSE(AStarPath().FindPath(0, 0, 0, 0)) << "a path finder never built answers none";
}

// On a corridor every expansion moves one cell on: the start is the first of the 150.
TEST_F(AStarPathTest, TheExpansionCapRefusesFarTargets) {
    AStarPath path = Build(Open(200, 1));
    // The 150 expansions take in cells 0 to 149, and expanding 149 reaches 150. Cell 151 would
    // need one more.
    EXPECT_TRUE(path.FindPath(0, 0, 150, 0));
    EXPECT_FALSE(path.FindPath(0, 0, 151, 0));
    AStarUtils::PathThinkMax = 300;
    EXPECT_EQ(path.FindPath(0, 0, 199, 0)->size(), 200U);
}

TEST_F(AStarPathTest, UpdateNodeRemovesAndRestoresLinksIntoTheCell) {
    AStarPath path = Build(Open(3, 3));
    // Counts the links that lead into a cell by looking through the links of all nine cells,
    // because they are stored with the neighbour they start from.
    const auto links_into = [&](int x, int y) {
        int count = 0;
        for (int col = 0; col < 3; ++col) {
            for (int row = 0; row < 3; ++row) {
                for (const AStarLinkNode& link : path.Core()->GetNode(col, row)->links) {
                    count += link.node->nodeX == x && link.node->nodeY == y;
                }
            }
        }
        return count;
    };
    EXPECT_EQ(links_into(1, 1), 4);
    path.UpdateNode(false, 1, 1);
    EXPECT_EQ(links_into(1, 1), 0);
    EXPECT_FALSE(path.bPass(1, 1));
    // With the middle blocked, the straight route of 3 cells has to go round through a side
    // column, which takes 5.
    EXPECT_EQ(path.FindPath(1, 0, 1, 2)->size(), 5U);
    path.UpdateNode(true, 1, 1);
    EXPECT_EQ(links_into(1, 1), 4);
    EXPECT_EQ(path.FindPath(1, 0, 1, 2)->size(), 3U);
    // A cell outside the grid is ignored and must not disturb the flags of the others.
    path.UpdateNode(false, 7, 7);
    EXPECT_TRUE(path.bPass(2, 2));
}

TEST_F(AStarPathTest, ASmallerInitKeepsTheSizeAndBlocksTheRest) {
    AStarPath path = Build(Open(4, 4));
    path.Init(Open(2, 2).flags, 2, 2);
    EXPECT_EQ(path.Width(), 4);
    EXPECT_EQ(path.Height(), 4);
    EXPECT_TRUE(path.bPass(1, 1));
    // The second Init covers the 2 by 2 corner; the cells beyond it remain in the 4 by 4 grid but
    // can no longer be entered.
    EXPECT_FALSE(path.bPass(2, 0));
    EXPECT_FALSE(path.bPass(0, 3));
    EXPECT_TRUE(path.FindPath(0, 0, 1, 1));
    EXPECT_FALSE(path.FindPath(0, 0, 3, 3));
}

TEST_F(AStarPathTest, ThePassListIsThatOfTheGridBuiltLast) {
    AStarPath first = Build(Open(3, 3));
    AStarPath second = Build(Parse({"#.", ".."}));
    // The shared flags now start with the blocked corner of the second grid, while routes in the
    // first follow its own links.
    EXPECT_FALSE(first.bPass(0, 0)) << "the first reads the second's flags with its own width";
    EXPECT_TRUE(first.FindPath(0, 0, 2, 2)) << "its own cells are unchanged";
}

// A map that is entered again builds a new path finder each time; the shared pool only grows to the largest grid.
TEST_F(AStarPathTest, PathFindersBuiltAgainAndAgainShareOnePool) {
    AStarPath first = Build(Open(6, 5));
    const std::size_t units = AStarPath::ReadyUnitCount();
    // An earlier test may have left a larger pool, so 30 is a lower limit here, and the larger of
    // two numbers is expected at the end.
    EXPECT_GE(units, 30U);
    for (int again = 0; again < 20; ++again) {
        AStarPath path = Build(again % 2 ? Open(6, 5) : Parse({"#.", ".."}));
        // In the small grid this goes round the blocked corner by way of 1, 1.
        EXPECT_TRUE(path.FindPath(0, 1, 1, 0));
    }
    EXPECT_EQ(AStarPath::ReadyUnitCount(), units);
    AStarPath larger = Build(Open(7, 5));
    EXPECT_EQ(AStarPath::ReadyUnitCount(), std::max<std::size_t>(units, 35));
}

// Restarting the open list from empty must not grow it, and a small grid's list may outgrow its first size.
TEST_F(AStarPathTest, TheOpenListGrowsOnlyWhenASlotIsNeeded) {
    AStarPath small = Build(Open(3, 3));
    EXPECT_EQ(small.FindPath(1, 1, 0, 0)->size(), 3U);

    AStarPath path = Build(Open(40, 40));
    path.FindPath(0, 0, 10, 10);
    const int slots = path.Core()->OpenList().SlotCount();
    for (int i = 0; i < 200; ++i) path.FindPath(i % 40, 0, 5, 5);
    // Two hundred further searches must fit into the slots that the first one left; growing on
    // each restart would show here.
    EXPECT_EQ(path.Core()->OpenList().SlotCount(), slots);
}

// The steps worked out around a cell are those of the routes that a search to each cell near it gives, on grids of
// scattered walls and from a blocked cell too; the cap decides whether they may be trusted.
TEST_F(AStarPathTest, StepsAroundACellAreThoseOfTheRoutesFound) {
    // A fixed seed, used with plain remainders and not with a library distribution, gives the same
    // grids on every platform.
    std::mt19937 random(7);
    for (int trial = 0; trial < 12; ++trial) {
        Grid grid = Open(24, 24);
        for (std::size_t i = 0; i < grid.flags.size(); ++i) grid.flags[i] = random() % 100 >= 35;
        AStarPath path = Build(grid);
        const int most = trial % 2 == 0 ? 7 : 4;
        const int x = 2 + static_cast<int>(random() % 20);
        const int y = 2 + static_cast<int>(random() % 20);
        const auto steps = path.StepsWithin(x, y, most);
        ASSERT_TRUE(steps);
        std::size_t reached = 0;
        // The square reaches one cell further than the steps allowed and may stick out of the
        // grid; cells that are too far or outside must answer -1.
        for (int col = x - most - 1; col <= x + most + 1; ++col) {
            for (int row = y - most - 1; row <= y + most + 1; ++row) {
                const auto route = path.FindPath(x, y, col, row);
                const int found = route && SizeOf(*route) - 1 <= most ? SizeOf(*route) - 1 : -1;
                EXPECT_EQ(steps->Steps(col, row), found) << "from " << x << ":" << y << " to " << col << ":" << row;
                reached += found >= 0;
            }
        }
        // Equal sizes mean that no reached cell lies outside the square. The loop below indexes up
        // to this count, so a mismatch has to stop the test.
        ASSERT_EQ(steps->Reached().size(), reached);
        for (std::size_t i = 1; i < reached; ++i) {
            const AStarPoint a = steps->Reached()[i - 1];
            const AStarPoint b = steps->Reached()[i];
            EXPECT_LE(steps->Steps(a.nodeX, a.nodeY), steps->Steps(b.nodeX, b.nodeY)) << "nearest first";
        }
    }
    AStarPath open = Build(Open(10, 10));
    EXPECT_EQ(open.StepsWithin(10, 3, 4)->Steps(9, 3), -1) << "no route from outside the grid";
    EXPECT_TRUE(open.StepsWithin(0, 0, 7)) << "at most 112 cells expanded for 7 steps";
    // Within 7 steps lie 2 x 7 x 8 + 1 = 113 cells, and the last one need not be expanded, which
    // leaves 112. For 6 steps it is 84. The bound goes by the steps alone: 7 is refused even in
    // this corner, where 36 cells are in reach.
    AStarUtils::PathThinkMax = 111;
    EXPECT_FALSE(open.StepsWithin(0, 0, 7));
    EXPECT_TRUE(open.StepsWithin(0, 0, 6));
    EXPECT_FALSE(AStarUtils(5, 5, false).FindsEveryRouteWithin(2)) << "diagonal steps cost more";
}

TEST(BinaryHeapUtils, PopsInOrderOfFAndRepairsMovedCells) {
    std::mt19937 random(7);
    std::vector<AStarNode> cells;
    // The cells are complete before a pointer to one goes into the heap, since a growing vector
    // would move them.
    for (int i = 0; i < 60; ++i) {
        cells.emplace_back(i, 0);
        cells.back().f = static_cast<int>(random() % 20);
    }
    // Starts far too small for 60 cells, so inserting has to make it grow.
    BinaryHeapUtils heap(4);
    for (AStarNode& cell : cells) heap.InsertNode(&cell);
    cells[30].f = -1;
    // The heap does not notice a changed f by itself, so the cell must be moved through its own
    // heap node. With -1 below the 0 to 19 of the others, it has to come out first.
    heap.ModifyNode(cells[30].binaryHeapNode);
    EXPECT_EQ(heap.PopNode(), &cells[30]);
    int last = -1;
    for (int i = 1; i < 60; ++i) {
        const AStarNode* cell = heap.PopNode();
        ASSERT_NE(cell, nullptr);
        // Values repeat, with 60 cells sharing 20 of them, so the order is checked as not falling.
        EXPECT_GE(cell->f, last);
        last = cell->f;
    }
    EXPECT_TRUE(heap.Empty());
    EXPECT_EQ(heap.PopNode(), nullptr);
}

}  // namespace
}  // namespace foothill
