// Spreads independent jobs over the cores.
#pragma once

#include <cstddef>
#include <functional>

namespace foothill::pack {

// Runs job(0) to job(count - 1), all of them even if some fail, then throws their errors in that order.
void ParallelFor(size_t count, const std::function<void(size_t)>& job);

}  // namespace foothill::pack
