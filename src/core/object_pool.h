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
    virtual void Reset() = 0;
    virtual void Dispose() = 0;
};

using CallBackObjPool = Callback<>;

template <class T>
class ObjectPool {
public:
    explicit ObjectPool(std::string type_name) : type_name_(std::move(type_name)) {}

    static inline bool notUsePool = false;

    bool Initialize(int minNum, int maxNum) {
        minObjCount = minNum < 2 ? 1 : minNum;
        maxObjCount = maxNum < 3 ? 2 : maxNum;
        shrinkPoint = static_cast<int>((1.0 - static_cast<double>(minObjCount) / maxObjCount) * minObjCount);
        return true;
    }

    int MinObjCount() const { return minObjCount; }
    int MaxObjCount() const { return maxObjCount; }
    int ShrinkPoint() const { return shrinkPoint; }
    int CurObjCount() const { return SizeOf(objects_); }
    int IdleObjCount() {
        const std::lock_guard lock(mutex_);
        return GetIdleObjCount();
    }
    int GetIdleObjCount() const {
        int idle = 0;
        for (const auto& [key, status] : idle_) idle += status ? 1 : 0;
        return idle;
    }

    // None when all of the most count are rented.
    std::shared_ptr<T> RentObject() {
        const std::lock_guard lock(mutex_);
        if (notUsePool) {
            const int key = CreateObject();
            if (key < 0) return nullptr;
            idle_[key] = false;
            return objects_[key];
        }
        for (int i = 0; i < keyList.Count(); ++i) {
            const int key = keyList[i];
            if (idle_[key]) {
                idle_[key] = false;
                return objects_[key];
            }
        }
        if (CurObjCount() >= maxObjCount) return nullptr;
        const int key = CreateObject();
        if (key < 0) return nullptr;
        idle_[key] = false;
        return objects_[key];
    }

    void GiveBackObject(int key) {
        if (!objects_.contains(key)) return;
        const std::lock_guard lock(mutex_);
        if (notUsePool) {
            DestroyObject(key);
            return;
        }
        idle_[key] = true;
        if constexpr (std::is_base_of_v<IPooledObjSupporter, T>) objects_[key]->Reset();
        if (CanShrink()) Shrink();
    }

    bool CheckObjectStatus(int key) const {
        const auto found = idle_.find(key);
        return found != idle_.end() && found->second;
    }
    bool isInPool(int key) const {
        if (!keyList.HasBuffer()) return false;
        for (int i = 0; i < keyList.Count(); ++i) {
            if (keyList[i] == key) return true;
        }
        return false;
    }
    bool isIdle(int key) const {
        const auto found = idle_.find(key);
        if (found == idle_.end()) {
            Log::Error("Found Object not in pool when you want to check this object is idle in pool >_<");
            return false;
        }
        return found->second;
    }
    // The key by which an object rented from this pool is given back.
    int KeyOf(const T& object) const {
        for (const auto& [key, held] : objects_) {
            if (held.get() == &object) return key;
        }
        return -1;
    }

    void InstanceObjects() {
        for (int i = 0; i < minObjCount; ++i) CreateObject();
    }
    void Dispose() {
        for (int i = keyList.Count() - 1; i >= 0; --i) DisposeObject(*objects_[keyList[i]]);
        objects_.clear();
        idle_.clear();
        keyList.Clear();
    }

    std::string PrintPoolStatus() const {
        return fmt::format("Object Type:{} -> (Current:{}/Idle:{}/Max:{})", type_name_, CurObjCount(),
                           GetIdleObjCount(), maxObjCount);
    }

    // Logs the text form of every pooled object in creation order: its own when it has one, else its kind.
    void SeeEveryNode() const {
        for (int i = 0; i < keyList.Count(); ++i) {
            const T& object = *objects_.at(keyList[i]);
            if constexpr (requires { object.ToString(); }) {
                Log::Info(object.ToString());
            } else {
                Log::Info(type_name_);
            }
        }
    }

    void AddPoolShrinked(const CallBackObjPool& callback) { Subscribe(shrinked_, callback); }
    void RemovePoolShrinked(const CallBackObjPool& callback) { Unsubscribe(shrinked_, callback); }
    void AddMemoryUseOut(const CallBackObjPool& callback) { Subscribe(used_out_, callback); }
    void RemoveMemoryUseOut(const CallBackObjPool& callback) { Unsubscribe(used_out_, callback); }

private:
    int CreateObject() {
        std::shared_ptr<T> made;
        try {
            made = std::make_shared<T>();
        } catch (const std::exception& failure) {
            Log::Error("ObjectPool " + type_name_ + " used out!!!!!" + failure.what());
            maxObjCount = CurObjCount();
            minObjCount = std::min(minObjCount, maxObjCount);
            Raise(used_out_);
            return -1;
        }
        const int key = ++last_key_;
        objects_[key] = std::move(made);
        idle_[key] = true;
        keyList.Add(key);
        return key;
    }

    bool CanShrink() const {
        const int rented = CurObjCount() - GetIdleObjCount();
        if (rented >= shrinkPoint) return false;
        return minObjCount + (maxObjCount - minObjCount) / 2 < CurObjCount();
    }
    void Shrink() {
        while (CurObjCount() > minObjCount) {
            int idle_key = -1;
            for (int i = 0; i < keyList.Count() && idle_key < 0; ++i) {
                if (idle_[keyList[i]]) idle_key = keyList[i];
            }
            if (idle_key < 0) break;
            DestroyObject(idle_key);
        }
        Raise(shrinked_);
    }
    void DestroyObject(int key) {
        DisposeObject(*objects_[key]);
        objects_.erase(key);
        idle_.erase(key);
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
        std::erase(list, callback);
    }
    static void Raise(const std::vector<CallBackObjPool>& list) {
        for (const CallBackObjPool& callback : std::vector(list)) callback();
    }

    std::string type_name_;
    int minObjCount = 1;
    int maxObjCount = 2;
    int shrinkPoint = 0;
    std::map<int, std::shared_ptr<T>> objects_;
    std::map<int, bool> idle_;
    QuickList<int> keyList;
    int last_key_ = 0;
    std::recursive_mutex mutex_;
    std::vector<CallBackObjPool> shrinked_;
    std::vector<CallBackObjPool> used_out_;
};

}  // namespace foothill
