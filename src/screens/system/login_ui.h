// The title flow: the title menu with its diamond count, the four save slots with their delete mode, and a start
// page of one button. The game starts straight into the town, so none of them is shown in this edition.
#pragma once

#include <any>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class LoginUI final : public UILogic<LoginUI> {
public:
    void Awake(UIBindingBase& uibase) override;
    void Destroy() override;
    // The toast panel first, then the menu.
    void Open();

    // The first build in a run loads the player state, or starts a new one.
    bool bfirstopen = true;

private:
    void NewGame();
    void OpenChengjiu();
    void OpenSetting();
    void OpenHero() {}
    void OpenCard() {}
    void startGame() {}
    void updateDiamond(const std::any& data);
    void ShowDiamond();
};

class LoadGameUI final : public UILogic<LoadGameUI> {
public:
    static constexpr int kSlots = 4;
    static constexpr float kFadeSeconds = 2;
    static constexpr float kTownDelay = 0.5f;

    void Awake(UIBindingBase& uibase) override;
    void Open();

    bool deleteState = false;
    int SelectTeamIndex = 0;

private:
    void SetTeamInfo(Node& row, int n);
    void SetLoadNull(Node& row, int n);
    void CundangClick(Node& button);
    void shanchuClick();
    void shanchuComfim(Node& button);
    void Close();
    static bool SlotExists(int n);
    static bool AnySlotExists();
    // Loads slot `n` into the team and map records; false, with the failure logged, when it cannot be read.
    static bool LoadSlot(int n);
    void SetDeleteLabel(const char* text);
};

class StartGameUI final : public UILogic<StartGameUI> {
public:
    static constexpr float kCloseDelay = 1;

    void Awake(UIBindingBase& uibase) override;
    // The page has no screen of its own to open as.
    void Open() {}
    void StartGame();
};

}  // namespace foothill
