// The weak handle through which everyone but the tree holds nodes and components.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/base/checked.h"

namespace foothill::inline engine {

// Something that a Ref can point to.
class Referent {
public:
    Referent() = default;
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;
    virtual ~Referent() = default;

private:
    template <class T>
    friend class Ref;

    std::weak_ptr<void> Life() const {
        if (!life_) life_ = std::make_shared<char>();
        return life_;
    }

    mutable std::shared_ptr<void> life_;
};

// Tests false once its target is destroyed, and throws when it is used so.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), life_(static_cast<const Referent&>(target).Life()) {}
    Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Pointer()) {}

    explicit operator bool() const { return !life_.expired(); }
    T* Pointer() const { return *this ? target_ : nullptr; }
    T& operator*() const { return Require(Pointer(), "such node or component (any more)"); }
    T* operator->() const { return &**this; }
    bool operator==(const Ref& other) const { return Pointer() == other.Pointer(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace foothill::inline engine
