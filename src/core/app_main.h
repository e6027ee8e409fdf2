// The boot component and the application core it starts: every frame delivers assets, steps the logic and the timers.
#pragma once

#include <exception>
#include <string>

#include "core/callback.h"
#include "core/singleton.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace foothill {

class AppMain : public Component {
public:
    static constexpr int kFrameRate = 30;
    static constexpr float kSaveSpacing = 2;

    static AppMain& Singleton() { return *sInstance; }
    static bool Exists() { return static_cast<bool>(sInstance); }

    // Loads the scene in place of the current one; the step hears of it when it has loaded.
    void LoadLevelAsync(const std::string& name);
    // Fits the off-screen size to the native screen at quality level `v`: 1, 2 or 3.
    void setDesignContentScale(int v);
    void Invoketmp(const Action& callback, float seconds);

    // The native screen, taken once before the first fitting.
    static inline int width = 0;
    static inline int height = 0;
    static constexpr int kFirstScreenScale = 3;
    static inline int ScreenScale = kFirstScreenScale;

    float StartTime = 0;
    int scaleWidth = 0;
    int scaleHeight = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override;
    void OnSceneLoaded(const std::string& scene_name) override;
    // First of all updates: the frame's deliveries come before anything reads them.
    int UpdateOrder() const override;

private:
    static inline Ref<AppMain> sInstance;
};

class MainGame : public foothill::Singleton<MainGame> {
public:
    using CallbackApplicationQuit = Action;

    void OnStart(Node& mainObject, AppMain& main);
    // Deliveries, then the logic step, under one guard.
    void Update();
    void OnExitCallBack(bool ok) const;
    void OnApplicationPause(bool) const {}
    void OnApplicationQuit() const;

    void ExceptionProcessor(const std::exception& e) const;
    void LateExceptionProcessor(const std::exception& e) const;
    void FixedExceptionProcessor(const std::exception& e) const;
    void GUIExceptionProcessor(const std::exception& e) const;

    Ref<Node> MainObject;
    Ref<AppMain> MainScript;
    CallbackApplicationQuit CallbackOnQuit;

private:
    friend class foothill::Singleton<MainGame>;
    MainGame() = default;
};

}  // namespace foothill
