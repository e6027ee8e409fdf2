#include "engine/engine.h"

#include "engine/base/files.h"
#include "engine/base/fresh_start.h"
#include "engine/base/log.h"
#include "engine/draw/draw_components.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"

namespace foothill::inline engine {
namespace {

Engine* current_engine = nullptr;

// A folder that cannot be made or opened holds nothing to lose: the run goes on, and its writes fail and are logged.
std::shared_ptr<const FolderLock> OwnDataFolder(const std::filesystem::path& folder) {
    try {
        auto lock = FolderLock::Take(folder);
        RemoveLeftTemporaries(folder);
        return lock;
    } catch (const std::system_error& failure) {
        Log::Error("the data folder is not locked: {}", failure.what());
        return nullptr;
    }
}

}  // namespace

void RegisterEngineComponents() {
    RegisterDrawComponents();
}

Engine::Engine(Platform& platform) : platform_(platform), data_folder_lock_(OwnDataFolder(platform.DataFolder())) {
    current_engine = this;
    RegisterEngineComponents();
    Clock::Reset();
    Clock::SkipTo(platform.RealTime());
    Input::Reset();
    // The game seeds its shared generator with the seed itself, and the two must not run in step.
    EngineRandom::Seed(~platform.RandomSeed());
    Prefs::Open(platform.DataFolder());
}

Engine::~Engine() {
    scene_.Clear();
    StartAfresh();
    current_engine = nullptr;
}

Engine& Engine::Current() {
    return Require(current_engine, "running engine");
}

void Engine::Run() {
    while (running_) Frame();
}

void Engine::Frame() {
    if (!running_) return;
    if (has_focus_) platform_.AwaitFrame(Clock::FrameRate());
    TakeEvents();
    if (quit_requested_) Quit();
    if (!has_focus_) return;

    Input::BeginFrame();
    scene_.Step(Clock::Advance(platform_.RealTime()));
    Guarded("[draw] ", [this] { platform_.Present(); });
}

void Engine::TakeEvents() {
    using Kind = PlatformEvent::Kind;
    for (PlatformEvent& event : platform_.TakeEvents(!has_focus_ && !quit_requested_)) {
        if (!running_) return;
        if (event.kind == Kind::kQuit) {
            Quit();
        } else if (event.kind == Kind::kFocusGained || event.kind == Kind::kFocusLost) {
            SetFocus(event.kind == Kind::kFocusGained);
        } else if (has_focus_) {
            Input::Queue(std::move(event));
        }
    }
}

// Only real changes are announced: the game pays for the time away at every gain.
void Engine::SetFocus(bool has_focus) {
    if (std::exchange(has_focus_, has_focus) == has_focus) return;
    if (has_focus) {
        Clock::SkipTo(platform_.RealTime() - 1.0 / Clock::FrameRate());
    } else {
        Input::LiftAll();
    }
    scene_.AnnounceFocus(has_focus);
}

// A focus loss is the game's moment to save, so one always comes first.
void Engine::Quit() {
    if (!std::exchange(running_, false)) return;
    SetFocus(false);
    scene_.AnnounceQuit();
    // The focus loss was the run's last save, so the next run may have the folder at once.
    data_folder_lock_.reset();
}

}  // namespace foothill::inline engine
