#include "ui/framework/touch_feedback.h"

#include <memory>

#include "core/audio_tools.h"
#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"

namespace foothill {

void TouchFeedback::PlayClickSound() {
    AudioTools::PlaySound(kClickSound, 1, 1, false);
}

// The ring lives in the mask, which covers the whole canvas for the whole run, so that it is never taken for a
// screen of its own. Before the mask opens, at start-up, a touch shows nothing.
void TouchFeedback::ShowTouchEffect(Vec2 canvas) {
    const Ref<Node> mask = Scene::FindOptional(kHolder);
    if (!mask) return;
    static const std::shared_ptr<NodeTemplate> ring = Assets::Load<NodeTemplate>(kEffectLayout);
    if (!ring) return;
    Node& shown = ring->Instantiate(*mask);
    shown.SetPosition(canvas);
    shown.DestroyAfter(kLifetime);
}

void UseTouchFeedback() {
    static TouchFeedback feedback;
    WidgetPort::Set(&feedback);
}

}  // namespace foothill
