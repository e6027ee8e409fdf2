/*
 * Records ad requests under one service name and keeps the latest reward callback with the second
 * it was requested. ShowAd has to come first, because ShowAdBack pays from those two fields.
 */
#include "core/ad_manager.h"

#include "core/analytics_mono.h"
#include "core/core_port.h"
#include "core/service_stand_ins.h"

namespace foothill {
namespace {

constexpr char kService[] = "ads";

}  // namespace

bool AdManager::ShowAd(const Action& back, bool bforce) {
    backaction = back;
    showAdTime = CorePort::Current().CurrentSecond();
    ServiceStandIns::Record(kService, "ShowAd", {bforce ? "forced" : "optional"});
    if (bFree && (!bforce || CorePort::Current().IsGM()) && backaction) {
        CorePort::Current().PopWord(kFreeRewardText);
        // The copy is what runs, so a reward that itself calls ShowAd can replace backaction
        // without disturbing the callable being executed.
        const Action reward = backaction;
        reward();
    }
    return true;
}

void AdManager::ShowAdBack() {
    // The limit is 6: five seconds after ShowAd nothing is paid, at six the reward is.
    if (CorePort::Current().CurrentSecond() - showAdTime < kShortestWatch) return;
    if (!backaction) return;
    const Action reward = backaction;
    reward();
    AnalyticsMono::AddAD("");
}

void AdManager::ShowBanner() const {
    ServiceStandIns::Record(kService, "ShowBanner");
}

void AdManager::HideBanner() const {
    ServiceStandIns::Record(kService, "HideBanner");
}

void AdManager::ShowInst() const {
    ServiceStandIns::Record(kService, "ShowInst");
}

void AdManager::OnRecordEvent(const std::string& eventname) const {
    ServiceStandIns::Record(kService, "OnRecordEvent", {eventname});
}

}  // namespace foothill
