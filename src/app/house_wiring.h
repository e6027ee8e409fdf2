// The house's link to the screens above it: its HUD, the tank overlay and editor, the build shop and the town HUD.
#pragma once

#include "world/house/house_port.h"

namespace foothill {

class HouseWiring : public HousePort {
public:
    void ShowHud() override;
    void CloseHud() override;
    void SetHudongBtn(bool show) override;
    void SetYugangBtn(bool show) override;
    void SetDelBtn(bool show) override;
    void UpdateBianjiTip(int type) override;
    void OpenHudong() override;
    std::shared_ptr<FishTankData> EditorTank() override;
    void OpenTankEditor(const std::shared_ptr<FishTankData>& tank) override;
    void CloseTankEditor() override;
    void CloseBuildShop() override;
    void SetBuildShopTab(int tab) override;
    void ShowAddGoldEff(int coins) override;
    void OpenTownHud() override;
};

}  // namespace foothill
