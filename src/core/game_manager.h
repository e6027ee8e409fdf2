// The logic steps of the game, each with its own scene, and the manager that changes from one to another.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/singleton.h"

namespace foothill {

enum class eLogicStep { Logic_Null = -1, Logic_Login, Logic_Main, Logic_Battle, Logic_Max };

class LogicSceneBase {
public:
    virtual ~LogicSceneBase() = default;

    virtual void OnInit() { isInit = true; }
    virtual void OnDestroy();
    virtual void Active() {}
    virtual void Deactive();
    virtual void Update() {}
    virtual void OnLevelLoadProgress(float) {}
    virtual void LoadSceneProgress(float progress) { OnLevelLoadProgress(progress); }
    virtual void LoadSceneFinish() {}

    void LoadScene(const std::string& name);
    // The scene has loaded: the step begins.
    void OnLevelLoadEnd(int level);

    int m_nSceneId = -1;
    int m_nUIResId = -1;
    bool isInit = false;
};

class GameManager : public Singleton<GameManager> {
public:
    // None while no step is current.
    LogicSceneBase* CurScene() const;
    eLogicStep GetCurrntStep() const { return m_CurStep; }
    eLogicStep GetLastScene() const { return m_eLastStep; }
    LogicSceneBase& GetLogicScene(eLogicStep type) const;

    void RequestChangeLogic(eLogicStep nextStep, bool isLoading);
    void ChangeLogic() { ChangeLogicStep(m_NextStep); }
    void UILoadCallBack() { ChangeLogicStep(m_NextStep); }
    // Requesting the current step restarts it.
    void ChangeLogicStep(eLogicStep step);
    void Update();

private:
    friend class Singleton<GameManager>;
    GameManager();

    // The steps follow the scenes of one engine: the next begins with none.
    void Forget();

    eLogicStep m_CurStep = eLogicStep::Logic_Null;
    eLogicStep m_NextStep = eLogicStep::Logic_Null;
    eLogicStep m_eLastStep = eLogicStep::Logic_Null;
    std::map<eLogicStep, std::unique_ptr<LogicSceneBase>> m_LogicScene;
};

}  // namespace foothill
