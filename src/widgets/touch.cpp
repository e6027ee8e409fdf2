/*
 * Works out a node's touch area and carries out its clicks. TryClick passes the checks first, then
 * gives the sound and the effect, and calls the node's receivers before the event listener.
 */
#include "widgets/touch.h"

#include "engine/platform/clock.h"
#include "engine/scene/schema.h"
#include "widgets/event_listener.h"
#include "widgets/widget.h"
#include "widgets/widget_port.h"

namespace foothill {

void Touch::Describe(Schema& schema) {
    schema.Add("size", &Touch::size)
        .Add("centre", &Touch::centre)
        .Add("guard", &Touch::guard)
        .Add("sound", &Touch::sound);
}

std::optional<Rect> Touch::Area() const {
    if (size.x > 0 && size.y > 0) return Rect::Around(centre, size);
    const Ref<Widget> widget = Owner().TryGet<Widget>();
    if (!widget) return std::nullopt;
    const Rect area = widget->Area();
    if (area.IsEmpty()) return std::nullopt;
    return Rect{area.min + centre, area.max + centre};
}

bool Touch::Contains(Vec2 local) const {
    const std::optional<Rect> area = Area();
    return area && area->Contains(local);
}

bool Touch::TryClick(Vec2 canvas) {
    if (!Accepts()) return false;
    const double now = Clock::RealTime();
    // A dropped click leaves last_click_ alone, so the wait counts from the last accepted one: of
    // clicks at 0, 0.2 and 0.35 seconds, the first and third pass.
    if (guard && last_click_ && now - *last_click_ < kClickGuard) return false;
    last_click_ = now;
    if (sound) WidgetPort::Current().PlayClickSound();
    WidgetPort::Current().ShowTouchEffect(canvas);
    const Ref<Node> node = Owner();
    for (const Ref<PointerReceiver>& receiver : node->GetAll<PointerReceiver>()) {
        if (receiver && receiver->IsLive()) receiver->OnPointerClick();
    }
    // Tested after the receivers have run, since one of them may have destroyed the node.
    if (node) EventListener::Click(*node);
    return true;
}

void Touch::OnPointerPress(bool pressed, Vec2 /*canvas*/) {
    pressed_ = pressed;
}

void Touch::OnDisable() {
    pressed_ = false;
}

}  // namespace foothill
