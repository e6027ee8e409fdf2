// The one way screens ask for ads. No ad service is behind it: a rewarded ad pays only while the free switch is on.
#pragma once

#include <cstdint>
#include <string>

#include "core/callback.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace foothill {

class AdManager : public Component {
public:
    static constexpr int kFreeRewardText = 1139;
    static constexpr std::int64_t kShortestWatch = 6;

    // The facade on the boot object; none until that object has started.
    static Ref<AdManager> Instance() { return instance; }

    // Always true. With the free switch on the reward is paid at once, unless the ad is forced.
    bool ShowAd(const Action& back, bool bforce);
    // A watched ad's end; it may pay the same reward again.
    void ShowAdBack();
    bool bADAvaliable() const { return true; }
    static bool BShowBanner() { return false; }
    bool BFixBanner() const { return false; }
    void ShowBanner() const;
    void HideBanner() const;
    void ShowInst() const;
    void OnRecordEvent(const std::string& eventname) const;

    Action backaction;
    bool bFree = false;
    std::int64_t showAdTime = 0;

protected:
    void OnStart() override { instance = *this; }

private:
    static inline Ref<AdManager> instance;
};

}  // namespace foothill
