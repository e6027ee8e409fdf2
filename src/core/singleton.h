// The base of the managers that are not scene components: one instance, made on first use and never destroyed.
#pragma once

#include <stdexcept>

namespace foothill {

inline constexpr char kSecondSingletonMessage[] =
    "You have tried to create a new singleton class where you should have instanced it. "
    "Replace your \"new class()\" with \"class.Instance\"";

template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        // Kept for the whole run on purpose: managers reach each other until the process ends.
        static T* const instance = new T();
        return *instance;
    }

protected:
    Singleton() {
        if (exists_) throw std::logic_error(kSecondSingletonMessage);
        exists_ = true;
    }
    ~Singleton() = default;

private:
    static inline bool exists_ = false;
};

}  // namespace foothill
