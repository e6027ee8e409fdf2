// The outline of a per-unit list of actions, which no unit uses yet.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace foothill {

class ActionBase {
public:
    // `p` is the unit's component.
    ActionBase(int id, Ref<Component> p) : ID(id), player(std::move(p)) {}

    void PlayAction() {}
    void Update() {}

    int ID;
    Ref<Component> player;
};

class ActionManager {
public:
    explicit ActionManager(Ref<Component> p) : Player(std::move(p)) {}

    void AddAction(int id) { actionList.emplace_back(id, Player); }

    Ref<Component> Player;
    std::vector<ActionBase> actionList;
};

}  // namespace foothill
