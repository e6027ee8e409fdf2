/*
 * Runs a capped A* search over a rectangular grid and answers route, range and step-count queries.
 * Each cell keeps links to the neighbours it can be left for, and a cell that opens or closes has
 * its neighbours' links rebuilt unless links are held. Search leaves costs, parents and marks in
 * the cells themselves, so BuildRoute must follow a successful Search on the same pair before
 * another one starts. WalkableRange repeats that pair over a box of cells, while StepsWithin reads
 * the links alone and disturbs no search state.
 */
#include "units/a_star_utils.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/base/fresh_start.h"

namespace foothill {
namespace {

// Each map sets how far a search may go when it is entered; a new run has not entered one.
const bool kStartsAfresh = AtEveryFreshStart([] { AStarUtils::PathThinkMax = AStarUtils::kFirstPathThinkMax; });

}  // namespace

int AStarManhattanHeuristic::Heuristic(int x1, int y1, int x2, int y2) const {
    return AStarUtils::STRAIGHT_COST * (std::abs(x1 - x2) + std::abs(y1 - y2));
}

int AStarDiagonalHeuristic::Heuristic(int x1, int y1, int x2, int y2) const {
    const int dx = std::abs(x1 - x2);
    const int dy = std::abs(y1 - y2);
    return AStarUtils::DIAG_COST * std::min(dx, dy) + AStarUtils::STRAIGHT_COST * std::abs(dx - dy);
}

// The table is sized by the index of its far corner, which reads column_, row_ and most_, so those
// must stay declared before steps_. With most 2 the corner is 4 * 5 + 4 = 24, giving 25 entries of
// -1. A negative most becomes 0 and leaves just the centre.
RouteSteps::RouteSteps(int column, int row, int most)
    : column_(column), row_(row), most_(std::max(0, most)), steps_(IndexOf(column + most_, row + most_) + 1, -1) {}

bool RouteSteps::Holds(int column, int row) const {
    return std::abs(column - column_) <= most_ && std::abs(row - row_) <= most_;
}

// Callers check Holds first, as a row out of range would land on another column's entry. Around
// (10, 10) with most 2, cell (9, 12) gives 1 * 5 + 4 = 9.
std::size_t RouteSteps::IndexOf(int column, int row) const {
    const int side = 2 * most_ + 1;
    return static_cast<std::size_t>((column - column_ + most_) * side + row - row_ + most_);
}

int RouteSteps::Steps(int column, int row) const {
    return Holds(column, row) ? steps_[IndexOf(column, row)] : -1;
}

void RouteSteps::Reach(int column, int row, int steps) {
    if (!Holds(column, row) || steps_[IndexOf(column, row)] >= 0) return;
    steps_[IndexOf(column, row)] = steps;
    reached_.push_back({column, row});
}

AStarUtils::AStarUtils(int cols, int rows, bool fourWay)
    : numCols(cols),
      numRows(rows),
      iAStarHeuristic(std::make_unique<AStarManhattanHeuristic>()),
      isFourWay(fourWay),
      binaryHeapUtils(cols * rows / 2) {
    nodes.reserve(static_cast<std::size_t>(std::max(0, cols * rows)));
    for (int x = 0; x < numCols; ++x) {
        for (int y = 0; y < numRows; ++y) {
            nodes.push_back(std::make_unique<AStarNode>(x, y));
            AStarNode* cell = nodes.back().get();
            cell->AddHeuristic(
                this, [this](AStarNode* changed) { RefreshLinksOfAdjacentNodes(*changed); }, cell);
        }
    }
    // Links wait until every cell exists, because GetNode indexes the full vector to reach a
    // neighbour.
    RefreshLinksOfAllNodes();
}

AStarNode* AStarUtils::GetNode(int x, int y) {
    if (x < 0 || y < 0 || x >= numCols || y >= numRows) return nullptr;
    return nodes[static_cast<std::size_t>(x) * numRows + y].get();
}

std::string AStarUtils::GetNodeKey(int x, int y) {
    return fmt::format("{}:{}", x, y);
}

// Column by column from the lowest, row by row within: in four-way mode left, up, down, right.
template <class Visit>
void AStarUtils::ForEachAdjacent(const AStarNode& node, const Visit& visit) {
    const int x = node.nodeX;
    const int y = node.nodeY;
    for (int col = std::max(0, x - 1); col <= std::min(numCols - 1, x + 1); ++col) {
        for (int row = std::max(0, y - 1); row <= std::min(numRows - 1, y + 1); ++row) {
            if (col == x && row == y) continue;
            if (isFourWay && col != x && row != y) continue;
            visit(GetNode(col, row));
        }
    }
}

std::vector<AStarNode*> AStarUtils::GetAdjacentNodes(const AStarNode& node) {
    std::vector<AStarNode*> adjacent;
    ForEachAdjacent(node, [&adjacent](AStarNode* next) { adjacent.push_back(next); });
    return adjacent;
}

// A diagonal step is linked only when neither cell beside it blocks the corner.
void AStarUtils::RefreshNodeLinks(AStarNode& node) {
    // The node's own walkable flag is not consulted, so a search can still start from a closed
    // cell. That is also why a change refreshes the neighbours' links and not those of the changed
    // cell.
    node.links.clear();
    ForEachAdjacent(node, [&](AStarNode* next) {
        if (!next->walkable) return;
        if (next->nodeX == node.nodeX || next->nodeY == node.nodeY) {
            node.links.push_back({next, STRAIGHT_COST});
        } else if (GetNode(node.nodeX, next->nodeY)->walkable && GetNode(next->nodeX, node.nodeY)->walkable) {
            node.links.push_back({next, DIAG_COST});
        }
    });
}

void AStarUtils::RefreshLinksOfAdjacentNodes(AStarNode& node) {
    if (linksHeld) return;
    ForEachAdjacent(node, [this](AStarNode* next) { RefreshNodeLinks(*next); });
}

void AStarUtils::RefreshLinksOfAllNodes() {
    for (const auto& node : nodes) RefreshNodeLinks(*node);
}

void AStarUtils::ReleaseLinks() {
    linksHeld = false;
    RefreshLinksOfAllNodes();
}

std::optional<AStarRoute> AStarUtils::FindPath(AStarNode& startNode, AStarNode& endNode) {
    if (!Search(startNode, endNode)) return std::nullopt;
    return BuildRoute(startNode, endNode);
}

// Marks tell this search's cells from older ones: N while open, N + 1 once closed.
bool AStarUtils::Search(AStarNode& startNode, AStarNode& endNode) {
    // Stepping by 2 keeps both marks above those of older searches, so no cell has to be cleared:
    // after a search with 6 and 7, this one uses 8 and 9.
    searchPathCheckNum += 2;
    const int mark = searchPathCheckNum;
    binaryHeapUtils.Reset();
    startNode.g = 0;
    startNode.f = iAStarHeuristic->Heuristic(startNode.nodeX, startNode.nodeY, endNode.nodeX, endNode.nodeY);
    // The start counts as closed at cost 0. No link can better that, so it never enters the heap
    // and its parent is not rewritten.
    startNode.searchPathCheckNum = mark + 1;
    if (&startNode == &endNode) return true;
    AStarNode* current = &startNode;
    // The end is tested after it is popped, so with a cap of 150 it can still be found right after
    // the 150th expansion.
    for (int expansions = 1; expansions <= PathThinkMax; ++expansions) {
        Expand(*current, endNode, mark);
        if (binaryHeapUtils.Empty()) return false;
        current = binaryHeapUtils.PopNode();
        current->searchPathCheckNum = mark + 1;
        if (current == &endNode) return true;
    }
    return false;
}

// Only a strictly shorter way replaces a parent; a closed cell is updated but not reopened.
void AStarUtils::Expand(AStarNode& current, const AStarNode& endNode, int mark) {
    for (const AStarLinkNode& link : current.links) {
        AStarNode& next = *link.node;
        const int g = current.g + link.cost;
        // A lower mark means that g, the parent and the heap entry are left from an older search
        // and must be replaced, not compared.
        if (next.searchPathCheckNum < mark) {
            next.parentNode = &current;
            next.g = g;
            next.f = g + iAStarHeuristic->Heuristic(next.nodeX, next.nodeY, endNode.nodeX, endNode.nodeY);
            next.binaryHeapNode = binaryHeapUtils.InsertNode(&next);
            next.searchPathCheckNum = mark;
        } else if (next.g > g) {
            next.parentNode = &current;
            next.g = g;
            next.f = g + iAStarHeuristic->Heuristic(next.nodeX, next.nodeY, endNode.nodeX, endNode.nodeY);
            if (next.searchPathCheckNum == mark) binaryHeapUtils.ModifyNode(next.binaryHeapNode);
        }
    }
}

// The start cell's parent is left from older searches, so the walk stops at the cell itself.
AStarRoute AStarUtils::BuildRoute(const AStarNode& startNode, const AStarNode& endNode) {
    AStarRoute route;
    for (const AStarNode* cell = &endNode; cell != &startNode; cell = cell->parentNode) {
        route.push_back({cell->nodeX, cell->nodeY});
    }
    route.push_back({startNode.nodeX, startNode.nodeY});
    std::ranges::reverse(route);
    return route;
}

std::vector<AStarNode*> AStarUtils::WalkableRange(AStarNode& startNode, int costLimit) {
    std::vector<AStarNode*> result;
    const int mark = ++walkableRangeCheckNum;
    // Every link moves at most one column and one row and costs at least 10, so no cell outside
    // this box can fit the limit: 35 gives a reach of 3.
    const int reach = costLimit / STRAIGHT_COST;
    for (int x = std::max(0, startNode.nodeX - reach); x <= std::min(numCols - 1, startNode.nodeX + reach); ++x) {
        for (int y = std::max(0, startNode.nodeY - reach); y <= std::min(numRows - 1, startNode.nodeY + reach); ++y) {
            AStarNode& cell = *GetNode(x, y);
            if (!cell.walkable || cell.walkableRangeCheckNum == mark) continue;
            // The estimate at the end cell itself is 0, so its f is the full cost of the route.
            if (!Search(startNode, cell) || cell.f > costLimit) continue;
            // Cells along a route that fits the limit fit it too, so they are added here and skip
            // a search of their own. The result therefore follows routes, not distance, and can
            // include the start even when that cell is closed.
            for (const AStarPoint& step : BuildRoute(startNode, cell)) {
                AStarNode& on = *GetNode(step.nodeX, step.nodeY);
                if (on.walkableRangeCheckNum == mark) continue;
                on.walkableRangeCheckNum = mark;
                result.push_back(&on);
            }
        }
    }
    return result;
}

// A search expands only cells no farther than its end, each once, and never expands the end itself: at most the
// cells of the diamond of that many steps around the start, the end one left out.
bool AStarUtils::FindsEveryRouteWithin(int steps) const {
    // For 8 steps the diamond has 2 * 8 * 9 + 1 = 145 cells and needs 144 expansions, within the
    // first cap of 150; 9 steps would need 180.
    const int diamond = 2 * steps * (steps + 1) + 1;
    return isFourWay && steps >= 0 && diamond - 1 <= PathThinkMax;
}

// Breadth first, as every link of a four-way grid costs the same.
RouteSteps AStarUtils::StepsWithin(const AStarNode& startNode, int most) const {
    RouteSteps steps(startNode.nodeX, startNode.nodeY, most);
    steps.Reach(startNode.nodeX, startNode.nodeY, 0);
    std::vector<const AStarNode*> frontier{&startNode};
    std::vector<const AStarNode*> next;
    for (int step = 1; step <= steps.Most() && !frontier.empty(); ++step) {
        next.clear();
        for (const AStarNode* cell : frontier) {
            for (const AStarLinkNode& link : cell->links) {
                const AStarNode& to = *link.node;
                // Steps rise from round to round, so the first count a cell gets is its lowest,
                // and it joins a frontier once.
                if (steps.Steps(to.nodeX, to.nodeY) >= 0) continue;
                steps.Reach(to.nodeX, to.nodeY, step);
                next.push_back(&to);
            }
        }
        std::swap(frontier, next);
    }
    return steps;
}

}  // namespace foothill
