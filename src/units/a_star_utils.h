// The core of one path-finder grid: its cells and links, and the capped A* search over them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "units/a_star_node.h"
#include "units/binary_heap_utils.h"

namespace foothill {

class IAStarHeuristic {
public:
    virtual ~IAStarHeuristic() = default;
    virtual int Heuristic(int x1, int y1, int x2, int y2) const = 0;
};

class AStarManhattanHeuristic : public IAStarHeuristic {
public:
    int Heuristic(int x1, int y1, int x2, int y2) const override;
};

class AStarDiagonalHeuristic : public IAStarHeuristic {
public:
    int Heuristic(int x1, int y1, int x2, int y2) const override;
};

// How many straight steps the shortest route from one cell takes to each cell around it, up to a bound.
class RouteSteps {
public:
    RouteSteps(int column, int row, int most);

    // -1 where no route of at most `Most()` steps leads.
    int Steps(int column, int row) const;
    int Most() const { return most_; }
    // The cells a route leads to, nearest first.
    const std::vector<AStarPoint>& Reached() const { return reached_; }
    // A cell reached in `steps`; the first word on a cell stands.
    void Reach(int column, int row, int steps);

private:
    bool Holds(int column, int row) const;
    std::size_t IndexOf(int column, int row) const;

    int column_;
    int row_;
    int most_;
    std::vector<int> steps_;
    std::vector<AStarPoint> reached_;
};

class AStarUtils {
public:
    static constexpr int STRAIGHT_COST = 10;
    static constexpr int DIAG_COST = 14;
    static constexpr int kFirstPathThinkMax = 150;
    // Shared by every grid: a search that would expand more cells than this gives no route.
    static inline int PathThinkMax = kFirstPathThinkMax;

    AStarUtils(int numCols, int numRows, bool isFourWay);
    AStarUtils(const AStarUtils&) = delete;
    AStarUtils& operator=(const AStarUtils&) = delete;

    // None when no cell has that column and row.
    AStarNode* GetNode(int x, int y);
    static std::string GetNodeKey(int x, int y);
    std::vector<AStarNode*> GetAdjacentNodes(const AStarNode& node);
    void RefreshNodeLinks(AStarNode& node);
    void RefreshLinksOfAdjacentNodes(AStarNode& node);
    void RefreshLinksOfAllNodes();
    // While links are held, a cell that opens or closes leaves its neighbours' links as they are. Letting go
    // refreshes the links of every cell, which are then those that the changes one by one would have left, as a
    // cell's links follow from its neighbours alone.
    void HoldLinks() { linksHeld = true; }
    void ReleaseLinks();
    // From start to end, both included; none when the open list runs dry or the cap is passed.
    std::optional<AStarRoute> FindPath(AStarNode& startNode, AStarNode& endNode);
    std::vector<AStarNode*> WalkableRange(AStarNode& startNode, int costLimit);
    // Whether a search for a cell at most `steps` straight steps away is sure to find the shortest route: on a
    // four-way grid every step costs the same, so a search expands no cell farther away than its end, and the cap
    // must leave room for all of those.
    bool FindsEveryRouteWithin(int steps) const;
    // The steps of the shortest routes from `startNode` over the same links as a search, to every cell at most
    // `most` steps away. Where `FindsEveryRouteWithin(most)`, a search to such a cell gives a route of one cell more.
    RouteSteps StepsWithin(const AStarNode& startNode, int most) const;

    int NumCols() const { return numCols; }
    int NumRows() const { return numRows; }
    const BinaryHeapUtils& OpenList() const { return binaryHeapUtils; }

private:
    bool Search(AStarNode& startNode, AStarNode& endNode);
    void Expand(AStarNode& current, const AStarNode& endNode, int mark);
    static AStarRoute BuildRoute(const AStarNode& startNode, const AStarNode& endNode);
    template <class Visit>
    void ForEachAdjacent(const AStarNode& node, const Visit& visit);

    // Column by column, then row: the order in which the cells are made and refreshed.
    std::vector<std::unique_ptr<AStarNode>> nodes;
    int numCols = 0;
    int numRows = 0;
    std::unique_ptr<IAStarHeuristic> iAStarHeuristic;
    int searchPathCheckNum = 0;
    int walkableRangeCheckNum = 0;
    bool isFourWay = true;
    bool linksHeld = false;
    BinaryHeapUtils binaryHeapUtils;
};

}  // namespace foothill
