/*
 * Starts a scene load in one of two ways, chosen by GlobalVariable::isResourcePath. When it is
 * set, the level goes to AppMain and both callbacks run at once; otherwise a record kept under the
 * resource request's id ties ResourceManager's later callbacks to the scene. ReleaseScene drops
 * that record and releases the resource together.
 */
#include "core/scene_manager.h"

#include "core/app_main.h"
#include "core/global_variable.h"
#include "core/resource_manager.h"
#include "engine/base/fresh_start.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace foothill {

// The records call back into the logic steps of the engine whose scene they load.
SceneManager::SceneManager() {
    AtEveryFreshStart([this] { m_SceneInfo.clear(); });
}

int SceneManager::CreateScene(const SceneInfo& info) {
    if (!GlobalVariable::isResourcePath) return CreateBundledScene(info);
    AppMain::Singleton().LoadLevelAsync(info.name);
    if (info.progresscallback) info.progresscallback(1);
    if (info.callback) info.callback();
    return -1;
}

int SceneManager::CreateBundledScene(const SceneInfo& info) {
    auto record = std::make_shared<SceneInfo>(info);
    const int id = ResourceManager::Instance().CreateResource(
        info.name, AssetLoadFinish::Of(*this, &SceneManager::LoadSceneCallBack), {},
        AssetLoadProgress::Of(*this, &SceneManager::LoadSceneProgressCallBack));
    // Delivery waits for a later pass, so the record is in place before either callback looks it
    // up by this id.
    m_SceneInfo[id] = std::move(record);
    return id;
}

void SceneManager::ReleaseScene(int id) {
    const auto found = m_SceneInfo.find(id);
    if (found == m_SceneInfo.end()) return;
    ResourceManager::Instance().ReleaseResource(found->second->name);
    m_SceneInfo.erase(found);
}

std::shared_ptr<SceneInfo> SceneManager::GetSceneInfo(int id) const {
    const auto found = m_SceneInfo.find(id);
    return found == m_SceneInfo.end() ? nullptr : found->second;
}

void SceneManager::LoadSceneCallBack(int resId, const std::any&) {
    // Holding the shared pointer keeps the record alive even if its own callback calls
    // ReleaseScene. A scene released before delivery has no record, and the late call ends here.
    const auto record = GetSceneInfo(resId);
    if (!record) return;
    record->scene = ResourceManager::Instance().GetResourceBundle(record->name);
    if (!record->scene) {
        Log::Error(record->name + ": Load scene resource failed!");
        return;
    }
    Scene::Load(record->name);
    if (record->callback) record->callback();
}

void SceneManager::LoadSceneProgressCallBack(int resId, const std::any&, float progress) {
    const auto record = GetSceneInfo(resId);
    if (record && record->progresscallback) record->progresscallback(progress);
}

}  // namespace foothill
