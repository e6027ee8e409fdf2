// The three logic steps: Login and Battle stand ready but are never asked for; Main runs the whole game.
#pragma once

#include "core/game_manager.h"

namespace foothill {

class Timer;

class LoginSceneLogic : public LogicSceneBase {
public:
    void OnInit() override;
    void Active() override { LoadScene("LoginScene"); }
    void Deactive() override;

private:
    void Waited(Timer& timer);
};

class LogicMainScene : public LogicSceneBase {
public:
    static constexpr float kCloseLoadingDelay = 0.5f;
    static constexpr float kFitResolutionDelay = 1;
    static constexpr char kUnitRootPath[] = "MapRoot/map/unit";

    static LogicMainScene& MainScene();

    // Tables first; the rest of the start-up follows when the last one has arrived.
    void OnInit() override;
    void Active() override { LoadScene("MainScene"); }
    void Deactive() override;
    void DataLoadBack();
    void StartGame(int) {}
    void CleanGame() {}

private:
    void ApplySettings() const;
    void CloseLoading(Timer& timer);
};

class LogicBattleScene : public LogicSceneBase {
public:
    static constexpr int AllCount = 40;

    void OnInit() override;
    void Active() override { LoadScene("BattleScene"); }
    void Deactive() override;
    // A loading bar that fills in AllCount frames.
    void Update() override;
    void LoadSceneFinish() override;
    void InitGameBattle() {}
    void UpdateLoadProgress() { Update(); }

    int count = 0;
    float fprogress = 0;
    bool isLoading = true;
    int MaxCount = 40;
};

}  // namespace foothill
