/*
 * Keeps a list of handlers per event id and calls them synchronously. GameEventMgr makes an
 * EventBase at the first registration for an id and passes the adding, removing and calling on to
 * it. Shared references held during a call keep the entry and its list alive while handlers change
 * the bus.
 */
#include "core/game_event_mgr.h"

#include <algorithm>

#include "engine/base/fresh_start.h"

namespace foothill {

void EventBase::AddEvent(const HandlerEvent& handle) {
    if (!handle) return;
    if (!m_HandlerStore) m_HandlerStore = std::make_shared<std::vector<HandlerEvent>>();
    if (std::ranges::find(*m_HandlerStore, handle) != m_HandlerStore->end()) return;
    m_HandlerStore->push_back(handle);
}

int EventBase::DelEvent(const HandlerEvent& handle) {
    if (!handle || !m_HandlerStore) return 0;
    const auto found = std::ranges::find(*m_HandlerStore, handle);
    if (found != m_HandlerStore->end()) m_HandlerStore->erase(found);
    return SizeOf(*m_HandlerStore);
}

// Walks by position and reads the length again each time, so the list may change under the walk.
void EventBase::Execute(const std::any& param) const {
    // A second owner of the list, in case a handler causes this EventBase to be destroyed.
    const auto handlers = m_HandlerStore;
    if (!handlers) return;
    for (std::size_t i = 0; i < handlers->size(); ++i) {
        // Copied because a handler that registers another may make the vector reallocate while it
        // is still running.
        const HandlerEvent handler = (*handlers)[i];
        if (handler) handler(param);
    }
}

// A listener of one run is gone in the next, which starts with none.
GameEventMgr::GameEventMgr() {
    AtEveryFreshStart([this] { CleanAllEvent(); });
}

void GameEventMgr::RegisterEvent(int eEvent, const HandlerEvent& handler) {
    // For a new id, operator[] inserts a null pointer, which the next line fills.
    auto& entry = m_UIEventDic[eEvent];
    if (!entry) entry = std::make_shared<EventBase>();
    entry->AddEvent(handler);
}

void GameEventMgr::UnRegisterEvent(int eEvent, const HandlerEvent& handler) {
    const auto found = m_UIEventDic.find(eEvent);
    if (found != m_UIEventDic.end() && found->second->DelEvent(handler) == 0) m_UIEventDic.erase(found);
}

void GameEventMgr::ExecuteEvent(int eEvent, const std::any& param) {
    // The local pointer keeps the entry alive if a handler cleans the bus.
    if (const std::shared_ptr<EventBase> entry = GetEvent(eEvent)) entry->Execute(param);
}

std::shared_ptr<EventBase> GameEventMgr::GetEvent(int eEvent) const {
    const auto found = m_UIEventDic.find(eEvent);
    return found == m_UIEventDic.end() ? nullptr : found->second;
}

}  // namespace foothill
