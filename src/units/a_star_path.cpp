/*
 * Keeps three things in step for a map grid: the core's cells, the pooled units standing on them
 * and a flat list of passable flags, indexed by row times width plus column. Init builds them or,
 * for a grid that fits, applies only the differences. The flags and the pool are static, so they
 * belong to the grid built last, while the core and the sizes belong to each path finder.
 */
#include "units/a_star_path.h"

#include "engine/base/checked.h"

namespace foothill {

void AStarPath::Init(const std::vector<bool>& nodes, int width, int height) {
    // Sizes start at 0, so the first real grid is built. After a 10 x 8 grid, 6 x 8 is an update,
    // but 8 x 10 is a rebuild because its height is larger.
    if (width > m_Width || height > m_Height) {
        Build(nodes, width, height);
    } else {
        UpdateNodeList(nodes, width, height);
    }
    m_InitFinished = true;
}

// Occupants come from the start of the shared pool, so grids built one after another share them;
// walkability is settled when an occupant is added, so that sharing changes no route. The pool holds what the
// largest grid needs: each return to the town builds a new path finder, which must not take more memory.
void AStarPath::Build(const std::vector<bool>& nodes, int width, int height) {
    m_AstarUtils = std::make_unique<AStarUtils>(width, height, true);
    const auto needed = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    while (m_ReadyUtilList.size() < needed) m_ReadyUtilList.push_back(std::make_unique<AStarUnit>());
    m_NodePassList.clear();
    // The hold spans the whole fill, in which each impassable flag closes a cell and raises its
    // event.
    m_AstarUtils->HoldLinks();
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            const std::size_t i = static_cast<std::size_t>(row) * width + col;
            const bool flag = nodes.at(i);
            AStarUnit& unit = *m_ReadyUtilList.at(i);
            // Set before AddUnit, which reads it to decide whether the cell closes; a pooled unit
            // still carries the flag of an earlier grid.
            unit.isPassable(flag);
            m_AstarUtils->GetNode(col, row)->AddUnit(&unit);
            m_NodePassList.push_back(flag);
        }
    }
    m_AstarUtils->ReleaseLinks();
    m_Width = width;
    m_Height = height;
}

void AStarPath::UpdateNodeList(const std::vector<bool>& nodes, int width, int height) {
    if (!m_InitFinished || width * height > m_Width * m_Height) return;
    std::size_t next = 0;
    for (int row = 0; row < m_Height; ++row) {
        for (int col = 0; col < m_Width; ++col) {
            const bool inside = col < width && row < height;
            // `next` moves on only for cells inside the new grid, so a smaller grid is read by its
            // own width and the rest turns impassable. With 3 columns held and 2 given, row 0
            // reads flags 0 and 1 and closes column 2.
            const bool flag = inside && nodes.at(next++);
            const std::size_t i = static_cast<std::size_t>(row) * m_Width + col;
            // Cells whose flag stays the same are skipped, so they raise no event.
            if (m_NodePassList.at(i) == flag) continue;
            m_NodePassList.at(i) = flag;
            m_AstarUtils->GetNode(col, row)->UpdatePassStatusEx(flag);
        }
    }
}

void AStarPath::UpdateNode(bool pass, int col, int row) {
    if (!m_AstarUtils || !m_InitFinished) return;
    AStarNode* cell = m_AstarUtils->GetNode(col, row);
    // Tested before the flat index is used: at width 10, column 10 of row 0 would mean column 0 of
    // row 1.
    if (cell == nullptr) return;
    cell->UpdatePassStatus(pass);
    m_NodePassList.at(static_cast<std::size_t>(row) * m_Width + col) = pass;
}

bool AStarPath::bPass(int col, int row) const {
    return At(m_NodePassList, col + row * m_Width);
}

std::optional<AStarRoute> AStarPath::FindPath(int beginX, int beginY, int endX, int endY) {
    // Before Init both sizes are 0, so every request ends here and the absent core is not touched.
    if (beginX < 0 || beginY < 0 || beginX >= m_Width || endX >= m_Width || endX < 0 || beginY >= m_Height ||
        endY >= m_Height || endY < 0) {
        return std::nullopt;
    }
    m_BeginNode = m_AstarUtils->GetNode(beginX, beginY);
    m_EndNode = m_AstarUtils->GetNode(endX, endY);
    auto route = m_AstarUtils->FindPath(*m_BeginNode, *m_EndNode);
    m_PathList = route.value_or(AStarRoute{});
    return route;
}

std::optional<RouteSteps> AStarPath::StepsWithin(int beginX, int beginY, int most) const {
    if (!m_AstarUtils || !m_AstarUtils->FindsEveryRouteWithin(most)) return std::nullopt;
    const AStarNode* begin = m_AstarUtils->GetNode(beginX, beginY);
    // A begin cell outside is still an answer, with a reach of -1, unlike the none above, which
    // means that shortest routes cannot be promised.
    if (beginX >= m_Width || beginY >= m_Height || begin == nullptr) return RouteSteps(beginX, beginY, -1);
    return m_AstarUtils->StepsWithin(*begin, most);
}

}  // namespace foothill
