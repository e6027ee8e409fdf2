/*
 * Runs the game's logic steps as a state machine, with one scene object per step, made once and
 * reused, and at most one step current. A request deactivates the current step, notes it as the
 * last one and activates the new one. Update reaches the current step only while its isInit is
 * set. LogicSceneBase supplies the shared loading and teardown through SceneManager.
 */
#include "core/game_manager.h"

#include "core/core_port.h"
#include "core/logic_steps.h"
#include "core/scene_manager.h"
#include "engine/base/checked.h"
#include "engine/base/fresh_start.h"

namespace foothill {

void LogicSceneBase::OnDestroy() {
    SceneManager::Instance().ReleaseScene(m_nSceneId);
    isInit = false;
}

void LogicSceneBase::Deactive() {
    OnDestroy();
    isInit = false;
}

// Both callbacks go through the virtual operations, so a step's own versions are called.
void LogicSceneBase::LoadScene(const std::string& name) {
    // The id is kept because OnDestroy needs it to release the scene.
    m_nSceneId = SceneManager::Instance().CreateScene(
        SceneInfo(name, Action::Of(*this, &LogicSceneBase::LoadSceneFinish),
                  ObjectLoadProgress::Of(*this, &LogicSceneBase::LoadSceneProgress)));
}

void LogicSceneBase::OnLevelLoadEnd(int) {
    OnInit();
}

GameManager::GameManager() {
    m_LogicScene[eLogicStep::Logic_Login] = std::make_unique<LoginSceneLogic>();
    m_LogicScene[eLogicStep::Logic_Main] = std::make_unique<LogicMainScene>();
    m_LogicScene[eLogicStep::Logic_Battle] = std::make_unique<LogicBattleScene>();
    AtEveryFreshStart([this] { Forget(); });
}

// Resets the step objects in place: they are neither deactivated nor made anew, and no scene is
// released from here.
void GameManager::Forget() {
    m_CurStep = m_NextStep = m_eLastStep = eLogicStep::Logic_Null;
    for (const auto& [step, logic] : m_LogicScene) {
        logic->m_nSceneId = logic->m_nUIResId = -1;
        logic->isInit = false;
    }
}

// Null while m_CurStep is Logic_Null, which has no entry, so callers test the result.
LogicSceneBase* GameManager::CurScene() const {
    const auto found = m_LogicScene.find(m_CurStep);
    return found == m_LogicScene.end() ? nullptr : found->second.get();
}

LogicSceneBase& GameManager::GetLogicScene(eLogicStep type) const {
    const auto found = m_LogicScene.find(type);
    if (found == m_LogicScene.end()) ThrowBadIndex(static_cast<int>(type), SizeOf(m_LogicScene));
    return *found->second;
}

void GameManager::RequestChangeLogic(eLogicStep nextStep, bool isLoading) {
    m_NextStep = nextStep;
    if (isLoading) CorePort::Current().CreatePanel("LoadingUI");
    ChangeLogicStep(m_NextStep);
}

void GameManager::ChangeLogicStep(eLogicStep step) {
    if (step == eLogicStep::Logic_Null) return;
    // Asking for the current step restarts it and leaves m_eLastStep alone. CurScene() is not null
    // here, since m_CurStep only takes registered steps or Logic_Null, which was turned away
    // above.
    if (step == m_CurStep) {
        CurScene()->Deactive();
        CurScene()->Active();
        return;
    }
    if (LogicSceneBase* current = CurScene()) {
        current->Deactive();
        m_eLastStep = m_CurStep;
    }
    GetLogicScene(step);  // only the registered steps may be asked for
    m_CurStep = step;
    CurScene()->Active();
}

void GameManager::Update() {
    LogicSceneBase* current = CurScene();
    if (current && current->isInit) current->Update();
}

}  // namespace foothill
