/*
 * Turns the state of the pointer into presses, drags, clicks, hovers and wheel turns on nodes.
 * Process runs on each update and calls the step that fits the input, and Find picks the touch
 * under the pointer. From Down to Up, pressed_ holds the touch and scroll_ the scroll view that
 * shares its drags. Handlers may change the scene, so references are often tested again between
 * calls.
 */
#include "widgets/ui_camera.h"

#include "engine/draw/draw_order.h"
#include "engine/draw/drawable.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "widgets/event_listener.h"
#include "widgets/ui_root.h"

namespace foothill {
namespace {

Ref<UICamera> current_camera;

// The node itself counts as well as its parents; a null `top` gives false.
bool IsAtOrBelow(const Node& node, const Node* top) {
    for (const Node* walk = &node; walk; walk = walk->Parent().Pointer()) {
        if (walk == top) return true;
    }
    return false;
}

Vec2 PointerCanvas() {
    return Display::ScreenToCanvas(Input::Position());
}

// The receivers of a node, taken before any is called, since a handler may change the node.
std::vector<Ref<PointerReceiver>> ReceiversOf(const Node& node) {
    return node.GetAll<PointerReceiver>();
}

template <class Call>
void Tell(const Node& node, Call call) {
    for (const Ref<PointerReceiver>& receiver : ReceiversOf(node)) {
        // Tested just before its call, since an earlier receiver may have disabled or destroyed
        // this one.
        if (receiver && receiver->IsLive()) call(*receiver);
    }
}

// Starts at the parent and returns the nearest match. A scroll view on the node itself is not
// found here, but gets its events through Tell like the node's other receivers.
Ref<PointerReceiver> ScrollAbove(const Node& node) {
    for (Ref<Node> walk = node.Parent(); walk; walk = walk->Parent()) {
        for (const Ref<PointerReceiver>& receiver : walk->GetAll<PointerReceiver>()) {
            if (receiver->IsLive() && receiver->TakesDragsFromBelow()) return receiver;
        }
    }
    return nullptr;
}

}  // namespace

Ref<UICamera> UICamera::Current() {
    return current_camera;
}

void UICamera::OnCreate() {
    current_camera = *this;
}

// Prefers the root above this camera, then the current root, then the topmost parent. Hit tests
// search below this node and read canvas points in its space.
const Node& UICamera::HitRoot() const {
    const Ref<UIRoot> root = Owner().FindAbove<UIRoot>();
    if (root) return root->Owner();
    if (const Ref<UIRoot> current = UIRoot::Current()) return current->Owner();
    const Node* top = &Owner();
    while (top->Parent()) top = top->Parent().Pointer();
    return *top;
}

Ref<Touch> UICamera::HitTest(Vec2 canvas, const Node* exclude) const {
    return Find(canvas, exclude).touch;
}

UICamera::Hit UICamera::Find(Vec2 canvas, const Node* exclude) const {
    const Node& root = HitRoot();
    const Vec2 world = root.WorldTransform() * canvas;
    DrawOrder order;
    order.Collect({}, &root);
    const auto entries = order.Entries();
    Hit hit;
    // Goes backwards because what is drawn last lies in front, so the first touch that contains
    // the point wins.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const auto& clip = entry->clip;
        // The clip is compared in world space, and what it cuts off cannot be hit.
        if (clip && !clip->Contains(world)) continue;
        const Node& node = entry->drawable->Owner();
        if (exclude && IsAtOrBelow(node, exclude)) continue;
        // Each entry's inverse transform brings the point into the node's own space, in which
        // Contains expects it.
        const Vec2 local = entry->world.Inverse() * world;
        const Ref<Touch> touch = node.TryGet<Touch>();
        if (touch && touch->IsLive() && touch->Contains(local)) {
            hit.touch = touch;
            return hit;
        }
        // Anywhere in its window, even between rows that have no touches of their own, a list can be dragged.
        if (!hit.scroll && entry->clip) hit.scroll = ScrollAbove(node);
    }
    // A touch on a node that draws nothing lies behind all that draws.
    const auto touches = root.GetAllBelow<Touch>();
    for (auto touch = touches.rbegin(); touch != touches.rend(); ++touch) {
        const Node& node = (*touch)->Owner();
        // Nodes that draw were judged in the first pass, so they are passed over here.
        if (node.OwnDrawable() || !(*touch)->IsLive() || (exclude && IsAtOrBelow(node, exclude))) continue;
        if ((*touch)->Contains(node.WorldTransform().Inverse() * world)) {
            hit.touch = *touch;
            break;
        }
    }
    return hit;
}

void UICamera::OnUpdate() {
    Process();
}

void UICamera::joyUpdate() {
    if (Input::WentDown() && !pressed_) Down(PointerCanvas());
}

void UICamera::Process() {
    const Vec2 canvas = PointerCanvas();
    if (Input::WentDown()) {
        Down(canvas);
    } else if (Input::IsHeld()) {
        Move(canvas);
    }
    // Not an else branch, so a press and a release that arrive in one frame still give both Down
    // and Up.
    if (Input::WentUp()) {
        Up(canvas);
        // The lifted pointer rests where it was let go, so what lies there is hovered from now on.
        TrackHover(HitTest(canvas));
    }
    // A pointer that rests in place is not tested again. The first update always counts as a move,
    // as there is no earlier place to compare with.
    if (!Input::IsHeld() && !Input::WentUp() && (!pointer_seen_ || canvas != last_canvas_)) Hover(canvas);
    if (Input::Wheel() != 0) Wheel(canvas, Input::Wheel());
    // Stored last, because Move takes its delta from the place of the update before.
    last_canvas_ = canvas;
    pointer_seen_ = true;
}

void UICamera::Down(Vec2 canvas) {
    // Releases a press that is still open, so that its receivers hear of the end before a new one
    // begins.
    Cancel();
    const Hit hit = Find(canvas, nullptr);
    pressed_ = hit.touch;
    over_widget_ = static_cast<bool>(pressed_);
    press_canvas_ = last_canvas_ = canvas;
    // The scroll view above the touch comes first; the one found through a clipped window serves
    // where the touch has none or nothing was touched.
    scroll_ = pressed_ ? ScrollAbove(pressed_->Owner()) : nullptr;
    if (!scroll_) scroll_ = hit.scroll;
    if (scroll_) scroll_->OnPointerPress(true, canvas);
    if (!pressed_) return;
    const Ref<Node> node = pressed_->Owner();
    Tell(*node, [&](PointerReceiver& receiver) { receiver.OnPointerPress(true, canvas); });
    if (node) EventListener::Press(*node, true);
}

void UICamera::Move(Vec2 canvas) {
    if (!pressed_ && !scroll_) return;
    const Vec2 delta = canvas - last_canvas_;
    if (delta == Vec2(0)) return;
    const float distance = glm::distance(canvas, press_canvas_);
    // Measured from the press and kept until release, so a finger that wanders off and comes back
    // no longer clicks.
    if (distance > kClickSlop) far_ = true;
    if (!dragging_ && distance > kDragThreshold) {
        dragging_ = true;
        if (scroll_) scroll_->OnPointerDragStart(canvas);
        if (pressed_) {
            Tell(pressed_->Owner(), [&](PointerReceiver& receiver) { receiver.OnPointerDragStart(canvas); });
        }
        if (pressed_) EventListener::DragStart(pressed_->Owner());
    }
    // Movement below the threshold is not made up later; the first drag carries only the delta of
    // its own update.
    if (!dragging_) return;
    if (scroll_) scroll_->OnPointerDrag(canvas, delta);
    if (!pressed_) return;
    Tell(pressed_->Owner(), [&](PointerReceiver& receiver) { receiver.OnPointerDrag(canvas, delta); });
    if (pressed_) EventListener::Drag(pressed_->Owner(), delta);
    // Told once per press, when the pointer no longer hits the pressed touch, be it outside its
    // area or under another one.
    if (pressed_ && !dragged_out_ && HitTest(canvas) != pressed_) {
        dragged_out_ = true;
        EventListener::DragOut(pressed_->Owner());
    }
}

void UICamera::Up(Vec2 canvas) {
    // The last stretch must count before far_ and dragging_ are read below.
    Move(canvas);
    const Ref<Touch> pressed = pressed_;
    const Ref<PointerReceiver> scroll = scroll_;
    const bool dragged = dragging_;
    const bool clicks = !far_;
    // The gesture is cleared before any handler runs, so one that leads to Cancel finds nothing
    // open and no second release is sent. The local copies carry the rest.
    pressed_ = nullptr;
    scroll_ = nullptr;
    dragging_ = far_ = dragged_out_ = false;
    if (scroll) scroll->OnPointerPress(false, canvas);
    if (dragged && scroll) scroll->OnPointerDragEnd(canvas);
    if (!pressed) return;
    Node& node = pressed->Owner();
    Tell(node, [&](PointerReceiver& receiver) { receiver.OnPointerPress(false, canvas); });
    EventListener::Press(node, false);
    if (dragged) {
        Tell(node, [&](PointerReceiver& receiver) { receiver.OnPointerDragEnd(canvas); });
        EventListener::DragEnd(node);
        // The dragged node and all below it are left out, as they may lie under the pointer and
        // would hide the target.
        if (const Ref<Touch> target = HitTest(canvas, &node)) EventListener::Drop(target->Owner(), node);
    }
    // The click comes last, after the release and any drop, and only if the touch outlived those
    // handlers.
    if (clicks && pressed) pressed->TryClick(canvas);
}

void UICamera::Hover(Vec2 canvas) {
    const Ref<Touch> hit = HitTest(canvas);
    over_widget_ = static_cast<bool>(hit);
    TrackHover(hit);
}

void UICamera::TrackHover(const Ref<Touch>& hit) {
    if (hit == hovered_) return;
    const Ref<Touch> old = hovered_;
    // Set before the handlers run, so one that asks again sees the new state. The old touch hears
    // that it was left before the new one is entered; either may be null.
    hovered_ = hit;
    for (const Ref<Touch>& touch : {old, hit}) {
        if (!touch) continue;
        const bool over = touch == hit;
        Node& node = touch->Owner();
        EventListener::Hover(node, over);
        Tell(node, [&](PointerReceiver& receiver) { receiver.OnPointerHover(over); });
    }
}

void UICamera::Wheel(Vec2 canvas, float notches) {
    const Ref<Touch> hit = HitTest(canvas);
    if (!hit) return;
    const Ref<Node> node = hit->Owner();
    EventListener::Scroll(*node, notches);
    Tell(*node, [&](PointerReceiver& receiver) { receiver.OnPointerWheel(notches); });
    // The scroll view above gets the wheel as well as the node, though only when a touch was hit.
    if (const Ref<PointerReceiver> scroll = ScrollAbove(*node)) scroll->OnPointerWheel(notches);
}

// A press that is still open when the camera stops is released without a click.
void UICamera::Cancel() {
    // scroll_ is emptied before the call, so a handler that leads back here does not release it
    // twice. Receivers get a release but no drag end.
    if (const Ref<PointerReceiver> scroll = std::exchange(scroll_, nullptr))
        scroll->OnPointerPress(false, last_canvas_);
    if (!pressed_) return;
    const Ref<Touch> pressed = pressed_;
    pressed_ = nullptr;
    dragging_ = far_ = dragged_out_ = false;
    Tell(pressed->Owner(), [&](PointerReceiver& receiver) { receiver.OnPointerPress(false, last_canvas_); });
    EventListener::Press(pressed->Owner(), false);
}

void UICamera::OnDisable() {
    Cancel();
}

}  // namespace foothill
