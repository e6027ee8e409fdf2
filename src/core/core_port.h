// What the core asks of the layers above it: screens, maps, the camera and the player's data.
// Every operation does nothing, or answers a neutral value, until the application installs its own.
#pragma once

#include <cstdint>
#include <string>

#include "core/callback.h"
#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace foothill {

class CorePort {
public:
    virtual ~CorePort() = default;

    static CorePort& Current();
    // The port stays until another is installed; none puts back the one that does nothing.
    static void Install(CorePort* port);

    // Screens.
    virtual void CreatePanel(const std::string& /*name*/) {}
    virtual void ClosePanel(const std::string& /*name*/) {}
    virtual void OpenPopWord() {}
    virtual void PopWord(int /*lid*/) {}
    virtual void OpenMainUI() {}
    virtual void OpenTopMenu() {}
    // The pause hooks of the town, mine, house and exploration HUDs, in that order; each saves while its HUD is open.
    virtual void PauseHuds() {}
    virtual void TimeCheck(bool /*hasFocus*/) {}

    // Maps and camera.
    virtual void SetReadyIconPulse(bool /*pulse*/) {}
    virtual void SetBloomState(bool /*state*/) {}
    // Puts the map camera on "MapRoot/Camera" when that node has none.
    virtual Ref<Component> AttachGameCamera(Node& /*camera*/) { return nullptr; }
    // Where a world position falls in the map camera's view, from 0 to 1; none without a camera.
    virtual bool WorldToViewport(Vec2 /*world*/, Vec2& /*viewport*/) { return false; }

    // Tables, texts and the player's state.
    virtual void LoadAllData(const Action& /*done*/) {}
    virtual int LanguageType() { return 1; }
    virtual void SetLanguageType(int /*type*/) {}
    virtual void ChangeTableLanguage() {}
    virtual void LoadGame() {}
    virtual void NewGame() {}
    virtual int TownLevel() { return 1; }
    virtual std::int64_t CurrentSecond() { return 0; }
    virtual bool IsGM() { return false; }
    virtual bool IsPjGame() { return false; }
};

}  // namespace foothill
