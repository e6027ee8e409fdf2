/*
 * Records the level and watched ads for analytics, once OnStart has set the Instance that both
 * static calls check.
 */
#include "core/analytics_mono.h"

#include "core/service_stand_ins.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"

namespace foothill {
namespace {

constexpr char kService[] = "analytics";

}  // namespace

void AnalyticsMono::OnStart() {
    ServiceStandIns::Record(kService, "SetLogEnabled", {"0"});
    // From here on SetLevel and AddAD record; earlier calls are dropped, not queued.
    Instance = *this;
    ServiceStandIns::Record(kService, "Start", {kAppId, kChannel, Device::AppVersion()});
    ServiceStandIns::Record(kService, "SetUserId", {Device::Id()});
}

void AnalyticsMono::SetLevel(int level) {
    if (Instance) ServiceStandIns::Record(kService, "SetLevel", {std::to_string(level)});
}

// The order id is the whole seconds of game time, then the device's id.
void AnalyticsMono::AddAD(const std::string& info) {
    if (!Instance) return;
    // Game time 75.9 on a device with id "ab" gives "75ab", so two ads within one second share an
    // order id.
    const std::string order = std::to_string(static_cast<int>(Clock::Time())) + Device::Id();
    ServiceStandIns::Record(kService, "ChargeSuccess", {order, "ad", "100", "CNY", info});
}

}  // namespace foothill
