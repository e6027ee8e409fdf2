// Keeps reusable objects of one kind between a least and a most count, made on demand and shrunk when mostly idle.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/callback.h"
#include "core/quick_list.h"
#include "engine/base/log.h"

namespace foothill {

// What the pool calls on an object that is given back.
class IPooledObjSupporter {
public:
    virtual ~IPooledObjSupporter() = default;
    // Runs under the pool's lock on each give-back, unless notUsePool is set.
    virtual void Reset() = 0;
    // Runs when the pool drops the object: on a shrink, on a give-back with notUsePool set, or
    // when the pool itself is disposed.
    virtual void Dispose() = 0;
};

using CallBackObjPool = Callback<>;

// Each object has a key, and three containers must agree on it: hashTableObjs holds the object,
// hashTableStatus says whether it is idle (true) or rented (false), and keyList keeps creation
// order. CreateObject and DestroyObject change all three together.
template <class T>
class ObjectPool {
public:
    explicit ObjectPool(std::string type_name) : type_name_(std::move(type_name)) {}

    // Shared by all pools of the same T. While set, each rent makes a new object without regard to
    // maxObjCount, and each give-back destroys it.
    static inline bool notUsePool = false;
    // Whether a given-back object is reset before it is rented again.
    static constexpr bool supportReset = std::is_base_of_v<IPooledObjSupporter, T>;

    bool Initialize(int minNum, int maxNum) {
        minObjCount = minNum < 2 ? 1 : minNum;
        maxObjCount = maxNum < 3 ? 2 : maxNum;
        // The number of rented objects below which a shrink is allowed, rounded down. A least of
        // 10 and a most of 40 give (1 - 0.25) * 10 = 7.5, so 7; the defaults 1 and 2 give 0, so
        // such a pool never shrinks.
        shrinkPoint = static_cast<int>((1.0 - static_cast<double>(minObjCount) / maxObjCount) * minObjCount);
        return true;
    }

    int MinObjCount() const { return minObjCount; }
    int MaxObjCount() const { return maxObjCount; }
    int ShrinkPoint() const { return shrinkPoint; }
    int CurObjCount() const { return SizeOf(hashTableObjs); }
    // Takes the lock, unlike GetIdleObjCount, which CanShrink calls with the lock already held.
    int IdleObjCount() {
        const std::lock_guard lock(mutex_);
        return GetIdleObjCount();
    }
    int GetIdleObjCount() const {
        int idle = 0;
        for (const auto& [key, status] : hashTableStatus) idle += status ? 1 : 0;
        return idle;
    }

    // None when all of the most count are rented.
    std::shared_ptr<T> RentObject() {
        const std::lock_guard lock(mutex_);
        if (notUsePool) {
            const int key = CreateObject();
            if (key < 0) return nullptr;
            hashTableStatus[key] = false;
            return hashTableObjs[key];
        }
        // The oldest idle object goes out first; a new one is made only when none is idle.
        for (int i = 0; i < keyList.Count(); ++i) {
            const int key = keyList[i];
            if (hashTableStatus[key]) {
                hashTableStatus[key] = false;
                return hashTableObjs[key];
            }
        }
        if (CurObjCount() >= maxObjCount) return nullptr;
        const int key = CreateObject();
        if (key < 0) return nullptr;
        hashTableStatus[key] = false;
        return hashTableObjs[key];
    }

    // An unknown key is ignored, including the -1 that KeyOf gives for an object of another pool.
    // The object is marked idle and reset before the shrink check, so that same check may already
    // destroy it.
    void GiveBackObject(int key) {
        if (!hashTableObjs.contains(key)) return;
        const std::lock_guard lock(mutex_);
        if (notUsePool) {
            DestroyObject(key);
            return;
        }
        hashTableStatus[key] = true;
        if constexpr (supportReset) hashTableObjs[key]->Reset();
        if (CanShrink()) Shrink();
    }

    bool CheckObjectStatus(int key) const {
        const auto found = hashTableStatus.find(key);
        return found != hashTableStatus.end() && found->second;
    }
    bool isInPool(int key) const {
        if (!keyList.HasBuffer()) return false;
        for (int i = 0; i < keyList.Count(); ++i) {
            if (keyList[i] == key) return true;
        }
        return false;
    }
    // Logs an unknown key, where CheckObjectStatus stays silent. Both answer false for it, so
    // false alone does not prove that the object is rented.
    bool isIdle(int key) const {
        const auto found = hashTableStatus.find(key);
        if (found == hashTableStatus.end()) {
            Log::Error("Found Object not in pool when you want to check this object is idle in pool >_<");
            return false;
        }
        return found->second;
    }
    // The key by which an object rented from this pool is given back.
    int KeyOf(const T& object) const {
        for (const auto& [key, held] : hashTableObjs) {
            if (held.get() == &object) return key;
        }
        return -1;
    }

    // The new objects start idle. On an empty pool a failed creation also ends the loop, because
    // CreateObject lowers minObjCount to the number made so far.
    void InstanceObjects() {
        for (int i = 0; i < minObjCount; ++i) CreateObject();
    }
    // Drops rented objects too; a renter's shared_ptr keeps its object alive, but the object's
    // Dispose has already run. last_key_ is not reset, so an old key cannot match an object made
    // later.
    void Dispose() {
        for (int i = keyList.Count() - 1; i >= 0; --i) DisposeObject(*hashTableObjs[keyList[i]]);
        hashTableObjs.clear();
        hashTableStatus.clear();
        keyList.Clear();
    }

    std::string PrintPoolStatus() const {
        return fmt::format("Object Type:{} -> (Current:{}/Idle:{}/Max:{})", type_name_, CurObjCount(),
                           GetIdleObjCount(), maxObjCount);
    }

    // Logs the text form of every pooled object in creation order: its own when it has one, else its kind.
    void SeeEveryNode() const {
        for (int i = 0; i < keyList.Count(); ++i) {
            const T& object = *hashTableObjs.at(keyList[i]);
            if constexpr (requires { object.ToString(); }) {
                Log::Info(object.ToString());
            } else {
                Log::Info(type_name_);
            }
        }
    }

    void AddPoolShrinked(const CallBackObjPool& callback) { Subscribe(PoolShrinked, callback); }
    void RemovePoolShrinked(const CallBackObjPool& callback) { Unsubscribe(PoolShrinked, callback); }
    void AddMemoryUseOut(const CallBackObjPool& callback) { Subscribe(MemoryUseOut, callback); }
    void RemoveMemoryUseOut(const CallBackObjPool& callback) { Unsubscribe(MemoryUseOut, callback); }

private:
    // Returns the new key, or -1 when the constructor throws. A failure lowers maxObjCount to the
    // number now held, so the pool stops trying to grow past it.
    int CreateObject() {
        std::shared_ptr<T> made;
        try {
            made = std::make_shared<T>();
        } catch (const std::exception& failure) {
            Log::Error("ObjectPool " + type_name_ + " used out!!!!!" + failure.what());
            maxObjCount = CurObjCount();
            minObjCount = std::min(minObjCount, maxObjCount);
            Raise(MemoryUseOut);
            return -1;
        }
        // Keys start at 1 and are not reused, which leaves -1 free to mean none.
        const int key = ++last_key_;
        hashTableObjs[key] = std::move(made);
        hashTableStatus[key] = true;
        keyList.Add(key);
        return key;
    }

    // Needs few rented objects and a pool more than halfway from least to most. With 10 and 40,
    // that is fewer than 7 rented and more than 10 + 15 = 25 held.
    bool CanShrink() const {
        const int rented = CurObjCount() - GetIdleObjCount();
        if (rented >= shrinkPoint) return false;
        return minObjCount + (maxObjCount - minObjCount) / 2 < CurObjCount();
    }
    // Destroys idle objects, oldest first, down to minObjCount, and stops early when only rented
    // ones remain.
    void Shrink() {
        while (CurObjCount() > minObjCount) {
            int idle_key = -1;
            for (int i = 0; i < keyList.Count() && idle_key < 0; ++i) {
                if (hashTableStatus[keyList[i]]) idle_key = keyList[i];
            }
            if (idle_key < 0) break;
            DestroyObject(idle_key);
        }
        Raise(PoolShrinked);
    }
    void DestroyObject(int key) {
        // Must come before the erase, which may free the object.
        DisposeObject(*hashTableObjs[key]);
        hashTableObjs.erase(key);
        hashTableStatus.erase(key);
        keyList.Remove(key);
    }
    static void DisposeObject(T& object) {
        if constexpr (std::is_base_of_v<IPooledObjSupporter, T>) object.Dispose();
    }

    void Subscribe(std::vector<CallBackObjPool>& list, const CallBackObjPool& callback) {
        const std::lock_guard lock(mutex_);
        list.push_back(callback);
    }
    void Unsubscribe(std::vector<CallBackObjPool>& list, const CallBackObjPool& callback) {
        const std::lock_guard lock(mutex_);
        // Removes every equal entry, so a callback added twice is gone after one call.
        std::erase(list, callback);
    }
    static void Raise(const std::vector<CallBackObjPool>& list) {
        // Walks a copy, so a callback may add or remove callbacks while the loop runs.
        for (const CallBackObjPool& callback : std::vector(list)) callback();
    }

    std::string type_name_;
    int minObjCount = 1;
    int maxObjCount = 2;
    int shrinkPoint = 0;
    std::map<int, std::shared_ptr<T>> hashTableObjs;
    std::map<int, bool> hashTableStatus;
    QuickList<int> keyList;
    int last_key_ = 0;
    // Recursive because callbacks and the objects' Reset and Dispose run with the lock held and
    // may call back into the pool on the same thread.
    std::recursive_mutex mutex_;
    std::vector<CallBackObjPool> PoolShrinked;
    std::vector<CallBackObjPool> MemoryUseOut;
};

}  // namespace foothill
