#include "core/service_stand_ins.h"

#include <algorithm>

#include "engine/base/fresh_start.h"

namespace foothill {
namespace {

// Kept small: a long run records no more than the last calls.
constexpr std::size_t kKeptCalls = 256;

std::vector<ServiceCall>& Recorded() {
    static std::vector<ServiceCall> calls;
    return calls;
}

// What a run asked of the services is its own; the next run's record starts empty.
const bool kStartsAfresh = AtEveryFreshStart([] { Recorded().clear(); });

}  // namespace

void ServiceStandIns::Record(std::string service, std::string operation, std::vector<std::string> arguments) {
    auto& calls = Recorded();
    if (calls.size() == kKeptCalls) calls.erase(calls.begin());
    calls.push_back({std::move(service), std::move(operation), std::move(arguments)});
}

const std::vector<ServiceCall>& ServiceStandIns::Calls() {
    return Recorded();
}

std::vector<ServiceCall> ServiceStandIns::CallsTo(const std::string& service) {
    std::vector<ServiceCall> found;
    std::ranges::copy_if(Recorded(), std::back_inserter(found),
                         [&](const ServiceCall& call) { return call.service == service; });
    return found;
}

}  // namespace foothill
