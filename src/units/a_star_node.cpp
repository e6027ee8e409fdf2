/*
 * Keeps each cell's walkable flag together with the units on it and reports changes through keyed
 * handlers. Adding or removing a unit rechecks the occupants and may close the cell, while the
 * UpdatePassStatus pair sets the flag directly, open or closed. A unit raises its own event when
 * its passable flag changes; the cell does not listen to it here.
 */
#include "units/a_star_node.h"

#include <algorithm>

namespace foothill {
namespace {

template <class List>
void RemoveKey(List& list, const void* key) {
    // Erases every entry of the key, so handlers registered twice under it go together; an unknown
    // key changes nothing.
    std::erase_if(list, [key](const auto& entry) { return entry.first == key; });
}

}  // namespace

void AStarCallback::AddHeuristic(const void* key, HeuristicCallback handler) {
    OnHeuristic.emplace_back(key, std::move(handler));
}

void AStarCallback::RemoveHeuristic(const void* key) {
    RemoveKey(OnHeuristic, key);
}

void AStarCallback::AddIsPassableChange(const void* key, IsPassableChangeCallback handler) {
    OnIsPassableChange.emplace_back(key, std::move(handler));
}

void AStarCallback::RemoveIsPassableChange(const void* key) {
    RemoveKey(OnIsPassableChange, key);
}

// Handlers are copied first: one may register or remove another.
void AStarCallback::InvokeHeuristic(AStarNode* node) const {
    // A handler removed during a round is therefore still called in it, and one added waits for
    // the next.
    const auto handlers = OnHeuristic;
    for (const auto& [key, handler] : handlers) handler(node);
}

void AStarCallback::InvokeIsPassableChange() const {
    const auto handlers = OnIsPassableChange;
    for (const auto& [key, handler] : handlers) handler();
}

void AStarUnit::AddIsPassableChange(const void* key, IsPassableChangeCallback handler) {
    aStarCallback.AddIsPassableChange(key, std::move(handler));
}

void AStarUnit::RemoveIsPassableChange(const void* key) {
    aStarCallback.RemoveIsPassableChange(key);
}

void AStarUnit::isPassable(bool value) {
    // An equal value raises no event. The new one is stored before the handlers run, so they read
    // it.
    if (_isPassable == value) return;
    _isPassable = value;
    aStarCallback.InvokeIsPassableChange();
}

AStarNode::AStarNode(int x, int y) : nodeX(x), nodeY(y), aStarNodeParam(this) {}

bool AStarNode::AddUnit(IAStarUnit* unit) {
    // A closed cell takes no more units: once an impassable one stands here, the next gets false.
    if (!walkable || std::ranges::find(units, unit) != units.end()) return false;
    units.push_back(unit);
    RefreshPassCost();
    return true;
}

bool AStarNode::RemoveUnit(IAStarUnit* unit) {
    const auto found = std::ranges::find(units, unit);
    if (found == units.end()) return false;
    units.erase(found);
    RefreshPassCost();
    return true;
}

// Only ever closes a cell: reopening it is the business of UpdatePassStatus.
void AStarNode::RefreshPassCost() {
    for (IAStarUnit* unit : units) {
        if (unit->isPassable()) continue;
        // One impassable unit is enough, and the event is raised only when the cell was open until
        // now.
        if (walkable) {
            walkable = false;
            aStarCallback.InvokeHeuristic(aStarNodeParam);
        }
        return;
    }
}

void AStarNode::UpdatePassStatus(bool pass) {
    // An empty cell stays as it is here; the Ex form changes it regardless.
    if (units.empty()) return;
    UpdatePassStatusEx(pass);
}

void AStarNode::UpdatePassStatusEx(bool pass) {
    walkable = pass;
    // Only the first occupant takes over the flag, and its own handlers run before the cell's.
    if (!units.empty()) units.front()->isPassable(pass);
    aStarCallback.InvokeHeuristic(aStarNodeParam);
}

void AStarNode::AddHeuristic(const void* key, HeuristicCallback handler, AStarNode* param) {
    // There is one parameter per cell, so the latest registration decides what every heuristic
    // handler receives.
    aStarNodeParam = param;
    aStarCallback.AddHeuristic(key, std::move(handler));
}

void AStarNode::RemoveHeuristic(const void* key) {
    aStarCallback.RemoveHeuristic(key);
}

}  // namespace foothill
