// The loaded assets with their reference counts, and the pass that delivers finished loads once a frame.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/callback.h"
#include "core/download_handle.h"
#include "core/file_path.h"
#include "core/singleton.h"
#include "engine/assets/assets.h"

namespace foothill {

using AssetObject = std::shared_ptr<Asset>;
using LoadLocalResourceCallback = Callback<EAssetType, const std::string&, const AssetObject&, int, const std::any&>;
using LoadLocalProgress = Callback<EAssetType, const std::string&, float, int, const std::any&>;
using Download = std::shared_ptr<DownloadHandle>;
using LoadLocalAssetCallback = Callback<EAssetType, const std::string&, const Download&, int, const std::any&>;

enum class ELoadStatus { Start, Finish, Delete, Error, Max };

// One request's delivery target.
struct LoadResourceCallback {
    void HandleFinish(EAssetType type, const std::string& name, const AssetObject& obj, int id) const;
    void HandleProgress(EAssetType type, const std::string& name, float progress, int id) const;

    foothill::LoadLocalResourceCallback m_LoadFinishCallback;
    foothill::LoadLocalProgress m_LoadProgressCallback;
    std::any m_CallbackParam;
};

// One request's delivery target on the bundle branch.
struct LoadAssetCallback {
    void HandleFinish(EAssetType type, const std::string& name, const Download& www, int id) const;
    void HandleProgress(EAssetType type, const std::string& name, float progress, int id) const;

    foothill::LoadLocalAssetCallback m_LoadFinishCallback;
    foothill::LoadLocalProgress m_LoadProgressCallback;
    std::any m_CallbackParam;
};

struct AssetLoadRet {
    int id = 0;
    ELoadStatus status = ELoadStatus::Max;
    std::string name;
};

class AssetInfoBase {
public:
    static int MakeID() { return ++s_nIDs; }

    const std::string& Name() const { return m_strName; }
    ELoadStatus LoadStatus() const { return m_eStatus; }
    EAssetType AssetType() const { return m_eType; }
    int RefCount() const { return m_nRefCount; }
    const AssetObject& resObject() const { return m_resObject; }
    const Download& www() const { return m_www; }
    void AddRef() { ++m_nRefCount; }
    void DelRef() { --m_nRefCount; }

protected:
    static inline int s_nIDs = 0;

    std::string m_strName;
    ELoadStatus m_eStatus = ELoadStatus::Max;
    EAssetType m_eType = EAssetType::Max;
    int m_nRefCount = 0;
    AssetObject m_resObject;
    Download m_www;
};

class LoadAssetInfo : public AssetInfoBase {
public:
    LoadAssetInfo(std::string name, EAssetType type, AssetObject object);
    // A bundle being downloaded.
    LoadAssetInfo(std::string name, EAssetType type, Download www);

    // Counts the request and answers its id; the request becomes the waiting delivery unless one already waits.
    int AddCallbackParam(const LoadResourceCallback& target);
    int AddCallbackParam(const LoadAssetCallback& target);
    void HandleProgress() const;
    // The bundle branch's delivery: the download's progress, then the finished download.
    void HandleProgress(float progress) const;
    void HandleFinish(const Download& www);
    void SetStatus(ELoadStatus status) { m_eStatus = status; }
    // Calls the waiting delivery, then forgets it.
    void HandleFinish();
    void Reset();
    // Drops a reference; at none the asset waits to be unloaded.
    void Delete();
    void Delete(int nID);
    void DelCallbackParam(int nID) {
        m_mapResourceCallbackList.erase(nID);
        m_mapAssetCallbackList.erase(nID);
    }
    void UnloadAssetBundle();
    float NullRefTime() const { return m_fNullRefTime; }
    bool BundleRes() const { return m_bBundleRes; }
    bool HasWaitingTarget() const { return !m_mapResourceCallbackList.empty(); }

private:
    float m_fNullRefTime = 0;
    bool m_bBundleRes = false;
    std::map<int, LoadResourceCallback> m_mapResourceCallbackList;
    std::map<int, LoadAssetCallback> m_mapAssetCallbackList;
};

class AssetManager : public Singleton<AssetManager> {
public:
    std::shared_ptr<AssetLoadRet> LoadLocalResource(EAssetType eType, const std::string& strAssetName,
                                                    const foothill::LoadLocalResourceCallback& loadCallBack,
                                                    const foothill::LoadLocalProgress& loadProgress,
                                                    const std::any& callBackParam);
    // From a bundle file in the data folder; nothing asks for one.
    std::shared_ptr<AssetLoadRet> LoadLocalAsset(EAssetType eType, const std::string& strAssetName,
                                                 const foothill::LoadLocalAssetCallback& loadCallBack,
                                                 const foothill::LoadLocalProgress& loadProgress,
                                                 const std::any& callBackParam);
    std::shared_ptr<AssetLoadRet> LoadResourceSynchro(const std::string& name,
                                                      const foothill::LoadLocalResourceCallback& loadCallBack);
    // The delivery pass, once a frame before the logic step and the timers.
    void Update();
    bool DeleteAsset(const std::string& sResName);
    bool DeleteAsset(const std::string& sResName, int nId);
    // Unloads at most one asset that has gone unreferenced for long enough.
    void UpdateNullRefAsset();
    void ForceRemoveResource(const std::string& name);

    std::shared_ptr<LoadAssetInfo> GetLocalAssetFinsishInfo(const std::string& strName) const;
    std::shared_ptr<LoadAssetInfo> GetLocalAssetLoadingInfo(const std::string& strName) const;
    int LoadedCount() const { return SizeOf(loaded_order_); }

    float UpdateTime = 0;

private:
    friend class Singleton<AssetManager>;
    AssetManager();

    // Loads and deliveries belong to the engine that asked for them.
    void Forget();

    void Unload(const std::shared_ptr<LoadAssetInfo>& info);
    void DeliverFinished();
    // At most one download completes a frame.
    void DeliverDownloads();
    static std::string BundlePath(EAssetType eType, const std::string& name);

    // In the order of loading, which is the order of the sweep.
    std::vector<std::shared_ptr<LoadAssetInfo>> loaded_order_;
    std::unordered_map<std::string, std::shared_ptr<LoadAssetInfo>> m_mapLocalAssetLoadFinish;
    std::vector<std::shared_ptr<LoadAssetInfo>> loading_order_;
    std::unordered_map<std::string, std::shared_ptr<LoadAssetInfo>> m_mapLocalAssetLoading;
    std::vector<std::string> m_listLoadFinishCallback;
};

}  // namespace foothill
