// The one callback type of the game: timers, events and asset deliveries are keyed by it, so it has an identity.
//
//     Callback<Timer&>::Of(*this, &MainUI::Tick)      equal whenever it is made again from the same object and member
//     Callback<Timer&>::Shared([](Timer& t) {...})   one key per lambda in the source, for the whole run
//     Callback<Timer&>::Fresh([=](Timer& t) {...})   a new key each time it is made
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/base/checked.h"
#include "engine/base/ref.h"

namespace foothill {

// What makes two callbacks the same: the target and the operation, or the closure's own key.
struct CallbackKey {
    std::uintptr_t target = 0;
    unsigned char operation[2 * sizeof(void*)] = {};
    const std::type_info* kind = nullptr;

    bool IsEmpty() const { return kind == nullptr; }
    bool operator==(const CallbackKey& other) const {
        if (IsEmpty() || other.IsEmpty()) return IsEmpty() == other.IsEmpty();
        return target == other.target && std::memcmp(operation, other.operation, sizeof operation) == 0 &&
               std::type_index(*kind) == std::type_index(*other.kind);
    }
    std::size_t Hash() const;
};

template <class T>
inline constexpr bool IsSharedPointer = false;
template <class T>
inline constexpr bool IsSharedPointer<std::shared_ptr<T>> = true;

// Numbers fresh closures; never the same twice in a run.
std::uintptr_t NextFreshKey();

template <class... Arguments>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    // A member of an object. A scene component or node is held weakly: once it is gone the callback does nothing.
    // Any other object must outlive every timer and event that holds the callback (the managers never die).
    template <class T, class Member>
    requires std::is_member_function_pointer_v<Member> &&(!IsSharedPointer<T>)static Callback
        Of(T& object, Member member) {
        Callback made;
        made.key_ = MemberKey(&object, member);
        if constexpr (std::is_base_of_v<Referent, T>) {
            made.call_ = [ref = Ref<T>(object), member](Arguments... arguments) {
                if (T* target = ref.Pointer()) (target->*member)(std::forward<Arguments>(arguments)...);
            };
        } else {
            made.call_ = [&object, member](Arguments... arguments) {
                (object.*member)(std::forward<Arguments>(arguments)...);
            };
        }
        return made;
    }
    // A member of a shared record, held weakly.
    template <class T, class Member>
    static Callback Of(const std::shared_ptr<T>& object, Member member) {
        Callback made;
        made.key_ = MemberKey(object.get(), member);
        made.call_ = [weak = std::weak_ptr<T>(object), member](Arguments... arguments) {
            if (const auto target = weak.lock()) (target.get()->*member)(std::forward<Arguments>(arguments)...);
        };
        return made;
    }
    // Every callback made from the same lambda expression is one key, so scheduling it again restarts it.
    template <class Closure>
    static Callback Shared(Closure closure) {
        Callback made;
        made.key_.kind = &typeid(Closure);
        made.call_ = std::move(closure);
        return made;
    }
    // A key of its own, unlike any other callback.
    template <class Closure>
    static Callback Fresh(Closure closure) {
        Callback made;
        made.key_.target = NextFreshKey();
        made.key_.kind = &typeid(FreshTag);
        made.call_ = std::move(closure);
        return made;
    }

    explicit operator bool() const { return static_cast<bool>(call_); }
    const CallbackKey& Key() const { return key_; }
    bool operator==(const Callback& other) const { return key_ == other.key_; }

    // Throws for an empty callback.
    void operator()(Arguments... arguments) const {
        if (!call_) ThrowNone("callback");
        call_(std::forward<Arguments>(arguments)...);
    }

private:
    struct FreshTag {};

    template <class T, class Member>
    static CallbackKey MemberKey(T* object, Member member) {
        static_assert(sizeof(Member) <= sizeof(CallbackKey::operation));
        CallbackKey key;
        key.target = reinterpret_cast<std::uintptr_t>(object);
        std::memcpy(key.operation, &member, sizeof member);
        key.kind = &typeid(Member);
        return key;
    }

    CallbackKey key_;
    std::function<void(Arguments...)> call_;
};

struct CallbackHash {
    template <class... Arguments>
    std::size_t operator()(const Callback<Arguments...>& callback) const {
        return callback.Key().Hash();
    }
    std::size_t operator()(const CallbackKey& key) const { return key.Hash(); }
};

// A parameterless callback, as the many one-off actions take.
using Action = Callback<>;

}  // namespace foothill
