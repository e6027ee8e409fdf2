/*
 * Threads draw indices from one shared counter, so a slow job holds up no other, and each failure
 * goes into the slot of its own index, which needs no lock and keeps the errors in index order.
 */
#include "pack/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "pack/content_error.h"

namespace foothill::pack {

void ParallelFor(size_t count, const std::function<void(size_t)>& job) {
    std::vector<ErrorList> failures(count);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < count; i = next++) failures[i].Try([&] { job(i); });
    };
    {
        const size_t cores = std::thread::hardware_concurrency();
        std::vector<std::jthread> workers;
        // The calling thread works too, hence the start at 1. If the core count is unknown it is
        // 0, no worker starts and the caller does every job.
        for (size_t i = 1; i < std::min(count, cores); ++i) workers.emplace_back(work);
        work();
    }
    // The block above has ended, which joined the workers, so nothing writes to the failures any
    // more.
    ErrorList errors;
    for (const ErrorList& failure : failures) errors.Try([&] { failure.ThrowIfAny(); });
    errors.ThrowIfAny();
}

}  // namespace foothill::pack
