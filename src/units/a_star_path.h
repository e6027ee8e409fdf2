// The path finder of one map grid: builds the core from passable flags, changes single cells and answers routes.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "units/a_star_utils.h"

namespace foothill {

class AStarPath {
public:
    AStarPath() = default;

    // `nodes` holds width x height flags, row by row from row 0. A grid that fits the old size is only updated.
    void Init(const std::vector<bool>& nodes, int width, int height);
    void UpdateNodeList(const std::vector<bool>& nodes, int width, int height);
    void UpdateNode(bool pass, int col, int row);
    // Reads the flags of the grid built last by any path finder; throws outside them.
    bool bPass(int col, int row) const;
    // From the begin cell to the end cell, both included; none when either is outside or no route is found.
    std::optional<AStarRoute> FindPath(int beginX, int beginY, int endX, int endY);
    // The steps of the routes that `FindPath` from the begin cell gives to every cell at most `most` steps away,
    // when it is sure to find each shortest one; none when it is not. Nothing is in reach of a begin cell outside.
    std::optional<RouteSteps> StepsWithin(int beginX, int beginY, int most) const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool Ready() const { return m_InitFinished; }
    AStarUtils* Core() const { return m_AstarUtils.get(); }

    // Shared by every path finder, as the grids built one after another share them.
    static std::vector<bool>& NodePassList() { return m_NodePassList; }
    static std::size_t ReadyUnitCount() { return m_ReadyUtilList.size(); }

private:
    void Build(const std::vector<bool>& nodes, int width, int height);

    std::unique_ptr<AStarUtils> m_AstarUtils;
    AStarNode* m_BeginNode = nullptr;
    AStarNode* m_EndNode = nullptr;
    int m_Width = 0;
    int m_Height = 0;
    AStarRoute m_PathList;
    bool m_InitFinished = false;

    static inline std::vector<bool> m_NodePassList;
    static inline std::vector<std::unique_ptr<AStarUnit>> m_ReadyUtilList;
};

}  // namespace foothill
