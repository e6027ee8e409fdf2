/*
 * Restarts a node's scale or position tween with new ends, and closes a panel through a timed
 * callback.
 */
#include "screens/more/screen_moves.h"

#include "ui/framework/ui_timing.h"
#include "widgets/tween.h"

namespace foothill {

void ShrinkAway(Node& node) {
    auto& shrink = node.Get<TweenScale>();
    shrink.from = {1, 1};
    shrink.to = {0, 0};
    // Both ends are set before the restart, so a replay never uses old ones.
    shrink.ResetToBeginning();
    shrink.PlayForward();
}

void MoveTo(Node& node, Vec2 to) {
    auto& move = node.Get<TweenPosition>();
    move.from = node.Position();
    move.to = to;
    move.delay = 0;
    move.ResetToBeginning();
    move.PlayForward();
}

void CloseAfter(UILogicBase& logic, float seconds) {
    RunOnceAfter(seconds, [&logic, panel = logic.gameObject] {
        if (panel) logic.CloseUI();
    });
}

}  // namespace foothill
