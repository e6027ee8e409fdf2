// The game's event bus: handlers by event id, called at once and in the order they registered.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <vector>

#include "core/callback.h"
#include "core/singleton.h"

namespace foothill {

using HandlerEvent = Callback<const std::any&>;

// One event's handlers. A handler registered twice is kept once.
class EventBase {
public:
    void AddEvent(const HandlerEvent& handle);
    // Answers how many remain.
    int DelEvent(const HandlerEvent& handle);
    // Handlers added during the call are called in it too. A failing handler ends the call and passes the failure on.
    void Execute(const std::any& param) const;
    int Count() const { return m_HandlerStore ? SizeOf(*m_HandlerStore) : 0; }

private:
    std::shared_ptr<std::vector<HandlerEvent>> m_HandlerStore;
};

class GameEventMgr : public Singleton<GameEventMgr> {
public:
    void RegisterEvent(int eEvent, const HandlerEvent& handler);
    void UnRegisterEvent(int eEvent, const HandlerEvent& handler);
    void ExecuteEvent(int eEvent, const std::any& param = {});
    std::shared_ptr<EventBase> GetEvent(int eEvent) const;
    void CleanAllEvent() { m_UIEventDic.clear(); }

private:
    friend class Singleton<GameEventMgr>;
    GameEventMgr();

    std::map<int, std::shared_ptr<EventBase>> m_UIEventDic;
};

}  // namespace foothill
