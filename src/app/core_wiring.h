// The core's port: what the boot, the logic steps and the facades ask of the screens, the maps and the player's data.
#pragma once

#include "core/core_port.h"

namespace foothill {

class CoreWiring : public CorePort {
public:
    void CreatePanel(const std::string& name) override;
    void ClosePanel(const std::string& name) override;
    void OpenPopWord() override;
    void PopWord(int lid) override;
    void OpenMainUI() override;
    void OpenTopMenu() override;
    void PauseHuds() override;
    void TimeCheck(bool hasFocus) override;

    void SetReadyIconPulse(bool pulse) override;
    void SetBloomState(bool state) override;
    Ref<Component> AttachGameCamera(Node& camera) override;
    bool WorldToViewport(Vec2 world, Vec2& viewport) override;

    void LoadAllData(const Action& done) override;
    int LanguageType() override;
    void SetLanguageType(int type) override;
    void ChangeTableLanguage() override;
    void LoadGame() override;
    void NewGame() override;
    int TownLevel() override;
    std::int64_t CurrentSecond() override;
    bool IsGM() override;
    bool IsPjGame() override;
};

}  // namespace foothill
