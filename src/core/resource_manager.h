// The one way to load and release an asset by name: a request id at once, the callbacks at the next delivery pass.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/asset_manager.h"

namespace foothill {

using AssetLoadFinish = Callback<int, const std::any&>;
using AssetLoadProgress = Callback<int, const std::any&, float>;

// One name in use, with the callbacks that wait for it.
struct ResourceData {
    std::string m_szAssetName;
    AssetObject m_resObject;
    std::shared_ptr<AssetBundle> m_AssetBundle;
    Download m_WWW;
    // Every waiting request's progress callback, called as one.
    std::vector<AssetLoadProgress> m_ProgressCallBack;
    std::vector<AssetLoadFinish> m_callBackList;
};

class ResourceManager : public Singleton<ResourceManager> {
public:
    static constexpr bool isUseBundle = false;

    // -1 for an empty name or a refused kind, 0 when the asset is missing, otherwise the request id.
    int CreateResource(const std::string& name, const AssetLoadFinish& callBack = nullptr,
                       const std::any& callBackParam = {}, const AssetLoadProgress& progressCallBack = nullptr);
    // None until the name's first delivery, and after its last release.
    AssetObject GetResource(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> GetResource(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(GetResource(name));
    }
    void ReleaseResource(const std::string& name);
    std::optional<std::string> GetBytesResource(const std::string& name) const;

    std::shared_ptr<ResourceData> GetResource(EAssetType eType, const std::string& name) const;
    std::string GetBundleName(const std::string& rname) const { return rname; }
    void ReleaseUselessResource() { ReleaseResourceType(EAssetType::Sound); }
    void ReleaseResourceType(EAssetType type);

    // The bundle branch, which nothing starts: bundles arrive as downloads.
    void LoadLocalAssetCallback(EAssetType type, const std::string& name, const Download& www, int resid,
                                const std::any& param);
    std::shared_ptr<AssetBundle> GetResourceBundle(const std::string& name) const;
    AssetObject GetResourceFromBundle(const std::string& name) const;
    std::shared_ptr<AssetBundle> FindResourceBundle(const std::string& name) const { return GetResourceBundle(name); }
    std::optional<std::string> FindResourceBytes(const std::string& name) const;

    // The delivery targets of every request.
    void LoadLocalResourceCallback(EAssetType type, const std::string& name, const AssetObject& obj, int resid,
                                   const std::any& param);
    void LoadLocalProgress(EAssetType type, const std::string& name, float progress, int resid, const std::any& param);

private:
    friend class Singleton<ResourceManager>;
    ResourceManager();

    // Every name in use and its waiting callbacks belong to the engine that asked for them.
    void Forget();

    // A failing callback costs its name the callbacks that still wait, and nothing more.
    void DropCallbacks(ResourceData& entry, const std::exception& failure);

    std::map<EAssetType, std::vector<std::shared_ptr<ResourceData>>> m_ResourceData;
};

}  // namespace foothill
