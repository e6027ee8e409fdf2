// Three further event managers that nothing starts: by name, by camera interaction and by server message id.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "core/game_event_mgr.h"

namespace foothill {

// One callback per event name, of one of five kinds: no parameter up to four typed ones.
class EventManager : public Singleton<EventManager> {
public:
    using EventCallback = Callback<>;
    template <class T>
    using EventCallback1 = Callback<T>;
    template <class T, class U>
    using EventCallback2 = Callback<T, U>;
    template <class T, class U, class V>
    using EventCallback3 = Callback<T, U, V>;
    template <class T, class U, class V, class W>
    using EventCallback4 = Callback<T, U, V, W>;

    // The first registration of a name stays.
    template <class... Parameters>
    void AddEventListener(const std::string& eventType, const Callback<Parameters...>& handler) {
        const std::lock_guard lock(mutex_);
        registedCallbacks.try_emplace(eventType, handler);
    }
    void RemoveEventListener(const std::string& eventType) { registedCallbacks.erase(eventType); }
    bool IsHaveEvent(const std::string& eventType) const { return registedCallbacks.contains(eventType); }
    void Cleanup() { registedCallbacks.clear(); }

    // A callback of another kind is passed over.
    void TriggerEvent(const std::string& eventType);
    // A callback of another kind is an error, thrown to the caller.
    template <class... Parameters>
    void TriggerEvent(const std::string& eventType, const Parameters&... arguments) {
        const std::lock_guard lock(mutex_);
        const auto found = registedCallbacks.find(eventType);
        if (found == registedCallbacks.end()) return;
        const auto callback = std::any_cast<Callback<Parameters...>>(found->second);
        callback(arguments...);
    }

private:
    friend class Singleton<EventManager>;
    EventManager() = default;

    std::map<std::string, std::any> registedCallbacks;
    std::recursive_mutex mutex_;
};

enum class ELoigc_Event { Camera_HitClick, Camera_HitTarget, Camera_HitTrigger, Camera_HitMove, Camera_Double };

class LogicEventMgr : public Singleton<LogicEventMgr> {
public:
    void RegisterLogicEvent(ELoigc_Event eEvent, const HandlerEvent& handler);
    void UnRegisterLogicEvent(ELoigc_Event eEvent, const HandlerEvent& handler);
    void ExecuteLogicEvent(ELoigc_Event eEvent, const std::any& param);
    std::shared_ptr<EventBase> GetLogicEvent(ELoigc_Event eEvent) const;

private:
    friend class Singleton<LogicEventMgr>;
    LogicEventMgr();

    std::map<ELoigc_Event, std::shared_ptr<EventBase>> m_LogicEventDic;
};

// Keyed by the ids of the server's messages to the client, of which there are none: every id is refused.
class MessageEventMgr : public Singleton<MessageEventMgr> {
public:
    void RegisterMsgEvent(int iMsgID, const HandlerEvent& handler);
    void UnRegisterMsgEvent(int iMsgID, const HandlerEvent& handler);
    void ExecuteMsgEvent(int iMsgID, const std::any& Msg);
    std::shared_ptr<EventBase> GetMsgEvent(int iMsgID) const;

private:
    friend class Singleton<MessageEventMgr>;
    MessageEventMgr() = default;

    std::map<int, std::shared_ptr<EventBase>> m_MsgEventDic;
};

}  // namespace foothill
