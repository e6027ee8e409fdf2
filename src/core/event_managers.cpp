/*
 * Dispatches events to callbacks through three separate tables. One holds a single type-erased
 * callback per name and finds out its kind when triggered; the other two map a key to an
 * EventBase, which does the adding, removing and calling. The camera table is filled once in its
 * constructor, and a key without an entry ends in a log line.
 */
#include "core/event_managers.h"

#include <string_view>

#include "engine/base/log.h"

namespace foothill {
namespace {

// Indexed by the enum's value, so the order must match ELoigc_Event: Camera_HitMove is 3 and takes
// the fourth name. The constructor also makes one entry per name, so a new event needs its name
// here.
constexpr std::string_view kLogicEventNames[] = {"Camera_HitClick", "Camera_HitTarget", "Camera_HitTrigger",
                                                 "Camera_HitMove", "Camera_Double"};

std::string_view NameOf(ELoigc_Event event) {
    return kLogicEventNames[static_cast<std::size_t>(event)];
}

template <class Map, class Key>
std::shared_ptr<EventBase> Lookup(const Map& map, Key key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

}  // namespace

void EventManager::TriggerEvent(const std::string& eventType) {
    // Held while the callback runs. The mutex is recursive, so the callback may trigger or add
    // events on the same thread without blocking itself.
    const std::lock_guard lock(mutex_);
    const auto found = registedCallbacks.find(eventType);
    if (found == registedCallbacks.end()) return;
    // Given a pointer, any_cast answers null for another type instead of throwing.
    if (const auto* callback = std::any_cast<EventCallback>(&found->second)) {
        // A callback may remove its own name, which destroys the stored one; the copy outlives
        // that.
        const EventCallback copy = *callback;
        copy();
    }
}

LogicEventMgr::LogicEventMgr() {
    for (int value = 0; value < SizeOf(kLogicEventNames); ++value) {
        m_LogicEventDic[static_cast<ELoigc_Event>(value)] = std::make_shared<EventBase>();
    }
}

void LogicEventMgr::RegisterLogicEvent(ELoigc_Event eEvent, const HandlerEvent& handler) {
    if (const auto entry = GetLogicEvent(eEvent)) {
        entry->AddEvent(handler);
    } else {
        Log::Error("RegisterLogicEvent failed! Event: [{}] ", NameOf(eEvent));
    }
}

void LogicEventMgr::UnRegisterLogicEvent(ELoigc_Event eEvent, const HandlerEvent& handler) {
    if (const auto entry = GetLogicEvent(eEvent)) {
        entry->DelEvent(handler);
    } else {
        Log::Warning("UnRegisterLogicEvent failed! Event: [{}] ", NameOf(eEvent));
    }
}

void LogicEventMgr::ExecuteLogicEvent(ELoigc_Event eEvent, const std::any& param) {
    if (const auto entry = GetLogicEvent(eEvent)) {
        entry->Execute(param);
    } else {
        Log::Warning("ExecuteLogicEvent failed! Evnet: [{}] ", NameOf(eEvent));
    }
}

std::shared_ptr<EventBase> LogicEventMgr::GetLogicEvent(ELoigc_Event eEvent) const {
    return Lookup(m_LogicEventDic, eEvent);
}

void MessageEventMgr::RegisterMsgEvent(int iMsgID, const HandlerEvent& handler) {
    // Unlike GameEventMgr::RegisterEvent, this does not create a missing entry.
    if (const auto entry = GetMsgEvent(iMsgID)) {
        entry->AddEvent(handler);
    } else {
        Log::Error("RegisterMsgEvent failed! ID: [{}] ", iMsgID);
    }
}

void MessageEventMgr::UnRegisterMsgEvent(int iMsgID, const HandlerEvent& handler) {
    if (const auto entry = GetMsgEvent(iMsgID)) {
        entry->DelEvent(handler);
    } else {
        Log::Warning("UnRegisterMsgEvent failed! ID: [{}] ", iMsgID);
    }
}

void MessageEventMgr::ExecuteMsgEvent(int iMsgID, const std::any& Msg) {
    if (const auto entry = GetMsgEvent(iMsgID)) {
        entry->Execute(Msg);
    } else {
        Log::Warning("ExecuteMsgEvent failed! ID: [{}] ", iMsgID);
    }
}

std::shared_ptr<EventBase> MessageEventMgr::GetMsgEvent(int iMsgID) const {
    return Lookup(m_MsgEventDic, iMsgID);
}

}  // namespace foothill
