// Ownership of an object from a C library.
#pragma once

#include <memory>

namespace foothill::pack {

template <auto Release>
struct ReleaseWith {
    void operator()(auto* object) const { Release(object); }
};

template <typename T, auto Release>
using Handle = std::unique_ptr<T, ReleaseWith<Release>>;

}  // namespace foothill::pack
