// The frame loop. While an Engine lives, the scene, the clocks, the input and the preferences can be used.
#pragma once

#include <memory>

#include "engine/base/folder_lock.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"

namespace foothill::inline engine {

// Makes the engine's own components known to layouts.
void RegisterEngineComponents();

class Engine {
public:
    // Throws FolderInUse when another process owns the platform's data folder, before anything in it is touched.
    explicit Engine(Platform& platform);
    // Once the scene is gone, starts the process afresh: whatever kept things of this run beyond the scene (loads
    // waiting to be delivered into it, callbacks into its objects) gives them up, so that the next engine starts
    // from nothing.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();

    // Runs frames until the player or the game quits.
    void Run();
    // Takes the platform's events and, unless the focus is elsewhere, runs one frame.
    void Frame();
    // Ends the run before the next frame, as closing the window does.
    void RequestQuit() { quit_requested_ = true; }

    bool IsRunning() const { return running_; }
    bool HasFocus() const { return has_focus_; }
    Platform& GetPlatform() const { return platform_; }

private:
    void TakeEvents();
    void SetFocus(bool has_focus);
    void Quit();

    Platform& platform_;
    std::shared_ptr<const FolderLock> data_folder_lock_;
    Scene scene_;
    bool running_ = true;
    bool has_focus_ = true;
    bool quit_requested_ = false;
};

}  // namespace foothill::inline engine
