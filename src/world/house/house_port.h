// What the house asks of the screens above it (its HUD, the tank overlay and editor, the town HUD); each operation
// does nothing until app/ wires it.
#pragma once

#include <memory>

namespace foothill {

class FishTankData;

class HousePort {
public:
    virtual ~HousePort() = default;

    // The house HUD.
    virtual void ShowHud() {}
    virtual void CloseHud() {}
    virtual void SetHudongBtn(bool /*show*/) {}
    virtual void SetYugangBtn(bool /*show*/) {}
    virtual void SetDelBtn(bool /*show*/) {}
    // 0 empties the arrange hint, 1 asks for a piece, 2 says one is held.
    virtual void UpdateBianjiTip(int /*type*/) {}
    virtual void OpenHudong() {}
    // The fish-tank editor: the record it is designing, and opening it on a placed tank's record.
    virtual std::shared_ptr<FishTankData> EditorTank() { return nullptr; }
    virtual void OpenTankEditor(const std::shared_ptr<FishTankData>& /*tank*/) {}
    virtual void CloseTankEditor() {}
    // The build shop and the top bar.
    virtual void CloseBuildShop() {}
    virtual void SetBuildShopTab(int /*tab*/) {}
    virtual void ShowAddGoldEff(int /*coins*/) {}
    // Back in the town.
    virtual void OpenTownHud() {}
};

// The port in use; app/ replaces it at start-up.
HousePort& GetHousePort();
void SetHousePort(HousePort* port);

}  // namespace foothill
