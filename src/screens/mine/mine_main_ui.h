// The mine's HUD: it runs the mine each frame, names the mine and the layer, and holds the bomb button, the bag, the
// data book, the settings and the way back to the town.
#pragma once

#include "data/tables/place_records.h"
#include "data/tables/row.h"
#include "ui/framework/ui_logic_base.h"

namespace foothill {

class MineMainUI final : public UILogic<MineMainUI> {
public:
    static constexpr int kBombLabel = 1197;
    static constexpr int kGoHome = 1128;
    static constexpr float kMusicVolume = 0.6F;

    static void Open();
    void Awake(UIBindingBase& uibase) override;
    void CloseUI() override { UILogicBase::CloseUI(); }

    void UpdateBombBtn();
    void UpdateLanguage();
    void Onpause();
    void Show();
    void Hide();
    void SetJoyShow(bool shown);

    void BombClick();
    void BackClick();
    void TujianClick();
    void OpenBag();

    Row<MineConfig> config;

private:
    void OpenSettings();
    void ShowParts(bool shown);
};

}  // namespace foothill
