// Loads a step's scene: by name from the built-in scenes, with its callbacks called at once.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "core/callback.h"
#include "core/download_handle.h"
#include "core/singleton.h"

namespace foothill {

using SceneLoadFinish = Action;
using ObjectLoadProgress = Callback<float>;

struct SceneInfo {
    SceneInfo() = default;
    SceneInfo(std::string scene_name, SceneLoadFinish finish, ObjectLoadProgress progress)
        : name(std::move(scene_name)), callback(std::move(finish)), progresscallback(std::move(progress)) {}

    std::string name;
    std::shared_ptr<AssetBundle> scene;
    SceneLoadFinish callback;
    ObjectLoadProgress progresscallback;
};

class SceneManager : public Singleton<SceneManager> {
public:
    // -1: scenes load from the built-in ones and keep no record; both callbacks run before the scene has loaded.
    int CreateScene(const SceneInfo& info);
    void ReleaseScene(int id);
    std::shared_ptr<SceneInfo> GetSceneInfo(int id) const;
    void* GetActiveScene() const { return nullptr; }

    void LoadSceneCallBack(int resId, const std::any& param);
    void LoadSceneProgressCallBack(int resId, const std::any& param, float progress);

private:
    friend class Singleton<SceneManager>;
    SceneManager();

    int CreateBundledScene(const SceneInfo& info);

    std::map<int, std::shared_ptr<SceneInfo>> m_SceneInfo;
};

}  // namespace foothill
