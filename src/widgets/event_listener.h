// The handlers of one widget's pointer events: one handler for each event, and setting one replaces the last.
#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace foothill {

class EventListener : public Component {
public:
    using Handler = std::function<void(Node&)>;
    using FlagHandler = std::function<void(Node&, bool)>;
    using DragHandler = std::function<void(Node&, Vec2 delta)>;
    using DropHandler = std::function<void(Node&, Node& dropped)>;
    using ScrollHandler = std::function<void(Node&, float notches)>;

    // The node's listener, added when it has none.
    static EventListener& Get(Node& node) { return node.GetOrAdd<EventListener>(); }

    // Each sends to the node's listener, if it has one. The handler is copied first, so that it may replace itself.
    static void Click(Node& node);
    static void Press(Node& node, bool pressed);
    static void Hover(Node& node, bool over);
    static void DragStart(Node& node);
    static void Drag(Node& node, Vec2 delta);
    static void DragOut(Node& node);
    static void DragEnd(Node& node);
    static void Drop(Node& node, Node& dropped);
    static void Scroll(Node& node, float notches);

    Handler on_click;
    FlagHandler on_press;  // true on the press, false on the release
    FlagHandler on_hover;
    Handler on_drag_start;
    DragHandler on_drag;  // `delta` in canvas units
    Handler on_drag_out;  // the finger left the widget during a drag that began on it
    Handler on_drag_end;
    DropHandler on_drop;  // something dragged was let go over this widget
    ScrollHandler on_scroll;
};

}  // namespace foothill
