// A scene piece that shows the path finder on its own: a walled grid of cubes, and a route drawn to each press.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/draw/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "units/a_star_node.h"
#include "units/a_star_utils.h"

namespace foothill {

// Marks the object that holds the grid.
class SceneGrid : public Component {};

class TestAStar : public Component {
public:
    static void Describe(Schema& schema);

    static constexpr float kCellSize = 5;
    static constexpr int kWall = 10;

    // Draws the route from the first cell to (col, row), clearing the last one; nothing for a wall or a cell outside.
    void ShowPath(int col, int row);
    // Where a cell's marker stands in the scene.
    Vec2 CellPosition(int col, int row) const;

    int cols = 20;
    int rows = 20;
    Ref<Node> cubeObject;
    Ref<Node> pathObject;
    Ref<Camera> mainCamera;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void MarkWalls();
    void Place(const Ref<Node>& piece, std::string name, int col, int row, std::vector<Ref<Node>>* kept);

    std::vector<std::vector<int>> grid;
    std::unique_ptr<AStarUtils> aStarUtils;
    std::vector<std::unique_ptr<AStarUnit>> units;
    AStarNode* beginNode = nullptr;
    std::vector<Ref<Node>> pathMarkers;
};

}  // namespace foothill
