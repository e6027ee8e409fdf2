// One cell of a path-finder grid, with its neighbour links, its occupants and its change event.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace foothill {

struct AStarNode;
struct BinaryHeapNode;

// A cell of a finished route, copied out so that a route outlives any later search or rebuild.
struct AStarPoint {
    int nodeX = 0;
    int nodeY = 0;
    bool operator==(const AStarPoint&) const = default;
};

using AStarRoute = std::vector<AStarPoint>;

using HeuristicCallback = std::function<void(AStarNode*)>;
using IsPassableChangeCallback = std::function<void()>;

// Two multicast events, each handler keyed by whoever registered it so that it can be removed again.
class AStarCallback {
public:
    void AddHeuristic(const void* key, HeuristicCallback handler);
    void RemoveHeuristic(const void* key);
    void AddIsPassableChange(const void* key, IsPassableChangeCallback handler);
    void RemoveIsPassableChange(const void* key);
    void InvokeHeuristic(AStarNode* node) const;
    void InvokeIsPassableChange() const;

private:
    std::vector<std::pair<const void*, HeuristicCallback>> OnHeuristic;
    std::vector<std::pair<const void*, IsPassableChangeCallback>> OnIsPassableChange;
};

// Something standing on a cell; a cell with an impassable occupant becomes unwalkable.
class IAStarUnit {
public:
    virtual ~IAStarUnit() = default;
    virtual void AddIsPassableChange(const void* key, IsPassableChangeCallback handler) = 0;
    virtual void RemoveIsPassableChange(const void* key) = 0;
    virtual bool isPassable() const = 0;
    virtual void isPassable(bool value) = 0;
};

class AStarUnit : public IAStarUnit {
public:
    void AddIsPassableChange(const void* key, IsPassableChangeCallback handler) override;
    void RemoveIsPassableChange(const void* key) override;
    bool isPassable() const override { return _isPassable; }
    void isPassable(bool value) override;

private:
    bool _isPassable = false;
    AStarCallback aStarCallback;
};

struct AStarLinkNode {
    AStarNode* node = nullptr;
    int cost = 0;
};

struct AStarNode {
    AStarNode(int x, int y);

    bool AddUnit(IAStarUnit* unit);
    bool RemoveUnit(IAStarUnit* unit);
    int unitCount() const { return static_cast<int>(units.size()); }
    void UpdatePassStatus(bool pass);
    void UpdatePassStatusEx(bool pass);
    void AddHeuristic(const void* key, HeuristicCallback handler, AStarNode* param);
    void RemoveHeuristic(const void* key);

    int nodeX = 0;
    int nodeY = 0;
    AStarNode* parentNode = nullptr;
    BinaryHeapNode* binaryHeapNode = nullptr;
    std::vector<AStarLinkNode> links;
    int searchPathCheckNum = 0;
    int walkableRangeCheckNum = 0;
    bool walkable = true;
    int f = 0;
    int g = 0;
    std::vector<IAStarUnit*> units;
    AStarCallback aStarCallback;
    AStarNode* aStarNodeParam = nullptr;

private:
    void RefreshPassCost();
};

}  // namespace foothill
