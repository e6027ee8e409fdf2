/*
 * Turns the queued platform events into the state of one frame. The Engine queues events while it
 * has the focus, then calls BeginFrame, which ages the fingers, clears the wheel and the text, and
 * applies events in order until one has to wait. That event and all behind it stay queued for the
 * next frame, so a press and release that arrive together are seen in two successive frames.
 */
#include "engine/platform/input.h"

#include <deque>

#include "engine/engine.h"

namespace foothill::inline engine {
namespace {

using Kind = PlatformEvent::Kind;

struct InputState {
    std::deque<PlatformEvent> queue;
    std::vector<Finger> fingers;
    Vec2 position{0};
    float wheel = 0;
    std::string typed;
} state;

Finger* FingerWithId(int id) {
    const auto found = std::ranges::find(state.fingers, id, &Finger::id);
    return found == state.fingers.end() ? nullptr : &*found;
}

bool PointerIs(FingerPhase phase) {
    const Finger* pointer = FingerWithId(0);
    return pointer && pointer->phase == phase;
}

// Once a finger has gone down or up, the rest of its events wait, so that the game sees each press where it happened.
bool ApplyFingerEvent(const PlatformEvent& event) {
    Finger* finger = FingerWithId(event.finger);
    if (finger && (finger->phase == FingerPhase::kBegan || finger->phase == FingerPhase::kEnded)) return false;

    // The pointer's position follows moves even with no button down, when there is no finger 0 to
    // update.
    if (event.finger == 0) state.position = event.position;
    if (finger) {
        // Several moves in one frame add up: from 10 to 14 to 19 gives 4 + 5 = 9. The old position
        // is needed here, so it is replaced only afterwards.
        finger->delta += event.position - finger->position;
        finger->position = event.position;
        finger->phase = event.kind == Kind::kUp ? FingerPhase::kEnded : FingerPhase::kMoved;
    } else if (event.kind == Kind::kDown) {
        state.fingers.push_back({.id = event.finger, .position = event.position});
    }
    return true;
}

bool Apply(const PlatformEvent& event) {
    switch (event.kind) {
        case Kind::kWheel:
            state.wheel += event.wheel;
            return true;
        case Kind::kText:
            state.typed += event.text;
            return true;
        case Kind::kBackspace:
            state.typed += '\b';
            return true;
        case Kind::kEnter:
            state.typed += '\n';
            return true;
        default:
            return ApplyFingerEvent(event);
    }
}

}  // namespace

bool Input::WentDown() {
    return PointerIs(FingerPhase::kBegan);
}

bool Input::IsHeld() {
    // A lifted finger stays in the list for the frame of its release, so being listed is not
    // enough.
    return FingerWithId(0) && !WentUp();
}

bool Input::WentUp() {
    return PointerIs(FingerPhase::kEnded);
}

Vec2 Input::Position() {
    return state.position;
}

float Input::Wheel() {
    return state.wheel;
}

std::span<const Finger> Input::Fingers() {
    return state.fingers;
}

const std::string& Input::Typed() {
    return state.typed;
}

void Input::AcceptText(bool accept) {
    Engine::Current().GetPlatform().AcceptText(accept);
}

void Input::Reset() {
    state = {};
}

void Input::Queue(PlatformEvent event) {
    state.queue.push_back(std::move(event));
}

void Input::LiftAll() {
    // Presses not yet applied are dropped and never become fingers. The releases queued below wait
    // for the next BeginFrame, which comes only once the focus is back.
    state.queue.clear();
    for (const Finger& finger : state.fingers) Queue({Kind::kUp, finger.position, finger.id});
}

void Input::BeginFrame() {
    std::erase_if(state.fingers, [](const Finger& finger) { return finger.phase == FingerPhase::kEnded; });
    // This must come before the queue is applied: a finger still marked as begun would refuse its
    // next event, and the queue would never move on.
    for (Finger& finger : state.fingers) finger = {finger.id, finger.position, Vec2(0), FingerPhase::kStationary};
    state.wheel = 0;
    state.typed.clear();
    while (!state.queue.empty() && Apply(state.queue.front())) state.queue.pop_front();
}

}  // namespace foothill::inline engine
