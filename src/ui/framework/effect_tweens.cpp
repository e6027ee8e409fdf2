/*
 * Reuses the one alpha tween of a node, so a new fade takes over from an earlier one still
 * running.
 */
#include "ui/framework/effect_tweens.h"

#include "widgets/tween.h"

namespace foothill {

void FadeAlpha(Node& node, float from, float to, float duration, float delay) {
    TweenAlpha& tween = node.GetOrAdd<TweenAlpha>();
    tween.from = from;
    tween.to = to;
    tween.duration = duration;
    tween.delay = delay;
    tween.ResetToBeginning();
    tween.PlayForward();
}

}  // namespace foothill
