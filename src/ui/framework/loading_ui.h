// The loading screen with its progress bar, shown at start-up and on a change of logic that loads.
#pragma once

#include <any>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class ProgressBar;

class LoadingUI final : public UILogic<LoadingUI> {
public:
    static constexpr char kBarPath[] = "BottomAnchor/ProgressBar";

    void Awake(UIBindingBase& uibase) override;
    // Stops listening; the panel's handles read as none once it is gone.
    void Destroy() override;
    // Takes the float that the loading-progress event carries.
    void UpdateProgressbar(const std::any& param);

    Ref<ProgressBar> progressbar;
};

// A waiting overlay. Closing it only hides it, so once made it stays for the run.
class WaitLoadingUI final : public UILogic<WaitLoadingUI> {
public:
    void Awake(UIBindingBase& uibase) override;
    void Show();
    void Hide();

    // A hide that comes while the layout is loading makes the overlay arrive hidden.
    bool bshow = true;
};

}  // namespace foothill
