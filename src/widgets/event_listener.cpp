/*
 * Passes each pointer event through Send, which looks up the node's listener and calls the handler
 * for that event.
 */
#include "widgets/event_listener.h"

namespace foothill {
namespace {

// The member pointer names the handler to call, so the functions below differ only in that and in
// the extra arguments.
template <class Handler, class... Arguments>
void Send(Node& node, Handler EventListener::*handler, Arguments&&... arguments) {
    const Ref<EventListener> listener = node.TryGet<EventListener>();
    // Without an enabled listener the event ends here; it is not handed on to a parent.
    if (!listener || !listener->IsEnabled()) return;
    const Handler copy = (*listener).*handler;
    // An event without a handler is normal, and calling an empty std::function would throw.
    if (copy) copy(node, std::forward<Arguments>(arguments)...);
}

}  // namespace

void EventListener::Click(Node& node) {
    Send(node, &EventListener::on_click);
}

void EventListener::Press(Node& node, bool pressed) {
    Send(node, &EventListener::on_press, pressed);
}

void EventListener::Hover(Node& node, bool over) {
    Send(node, &EventListener::on_hover, over);
}

void EventListener::DragStart(Node& node) {
    Send(node, &EventListener::on_drag_start);
}

void EventListener::Drag(Node& node, Vec2 delta) {
    Send(node, &EventListener::on_drag, delta);
}

void EventListener::DragOut(Node& node) {
    Send(node, &EventListener::on_drag_out);
}

void EventListener::DragEnd(Node& node) {
    Send(node, &EventListener::on_drag_end);
}

void EventListener::Drop(Node& node, Node& dropped) {
    Send(node, &EventListener::on_drop, dropped);
}

void EventListener::Scroll(Node& node, float notches) {
    Send(node, &EventListener::on_scroll, notches);
}

}  // namespace foothill
