/*
 * Loads assets by name, counts the requests for each and delivers the results from Update; only
 * LoadResourceSynchro calls back at once. A built-in resource is loaded during the request and its
 * name queued for delivery, while a bundle waits as a download and joins the loaded set when done.
 * Both sets pair a map for lookup with a vector for order, and the two must change together.
 * Deleting only counts down and marks; the asset itself is released later by UpdateNullRefAsset or
 * ForceRemoveResource.
 */
#include "core/asset_manager.h"

#include <algorithm>

#include "core/file_utils.h"
#include "core/global_function.h"
#include "core/global_variable.h"
#include "engine/base/fresh_start.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"

namespace foothill {

void LoadResourceCallback::HandleFinish(EAssetType type, const std::string& name, const AssetObject& obj,
                                        int id) const {
    // A request may come without a finish callback; it still counts as a reference to the asset.
    if (m_LoadFinishCallback) m_LoadFinishCallback(type, name, obj, id, m_CallbackParam);
}

void LoadResourceCallback::HandleProgress(EAssetType type, const std::string& name, float progress, int id) const {
    if (m_LoadProgressCallback) m_LoadProgressCallback(type, name, progress, id, m_CallbackParam);
}

void LoadAssetCallback::HandleFinish(EAssetType type, const std::string& name, const Download& www, int id) const {
    if (m_LoadFinishCallback) m_LoadFinishCallback(type, name, www, id, m_CallbackParam);
}

void LoadAssetCallback::HandleProgress(EAssetType type, const std::string& name, float progress, int id) const {
    if (m_LoadProgressCallback) m_LoadProgressCallback(type, name, progress, id, m_CallbackParam);
}

// A download has no resource object; its callbacks are given the download handle instead.
LoadAssetInfo::LoadAssetInfo(std::string name, EAssetType type, Download www) {
    m_strName = std::move(name);
    m_eStatus = ELoadStatus::Start;
    m_eType = type;
    m_www = std::move(www);
    m_bBundleRes = true;
}

LoadAssetInfo::LoadAssetInfo(std::string name, EAssetType type, AssetObject object) {
    m_strName = std::move(name);
    // The object is already loaded when this is built, so there is no Start phase.
    m_eStatus = ELoadStatus::Finish;
    m_eType = type;
    m_resObject = std::move(object);
}

// A later request joins the one that waits, and so is delivered with its id and parameter.
int LoadAssetInfo::AddCallbackParam(const LoadResourceCallback& target) {
    // The reference is counted even if the target is not kept. Two requests before a delivery
    // raise the count by 2 and get two ids, but only the first callback runs, and each request
    // still needs its own delete.
    AddRef();
    const int id = MakeID();
    if (m_mapResourceCallbackList.empty()) m_mapResourceCallbackList.emplace(id, target);
    return id;
}

int LoadAssetInfo::AddCallbackParam(const LoadAssetCallback& target) {
    AddRef();
    const int id = MakeID();
    // This list is separate from the resource one, so one target of each kind can wait on the same
    // asset.
    if (m_mapAssetCallbackList.empty()) m_mapAssetCallbackList.emplace(id, target);
    return id;
}

void LoadAssetInfo::HandleProgress(float progress) const {
    if (m_mapAssetCallbackList.empty()) return;
    // The binding copies the entry, so a callback that deletes its own request does not destroy
    // the callable while it runs.
    const auto [id, target] = *m_mapAssetCallbackList.begin();
    target.HandleProgress(m_eType, m_strName, progress, id);
}

void LoadAssetInfo::HandleFinish(const Download& www) {
    if (m_mapAssetCallbackList.empty()) return;
    const auto [id, target] = *m_mapAssetCallbackList.begin();
    target.HandleFinish(m_eType, m_strName, www, id);
    // Erasing by id does nothing if the callback has already removed the entry through
    // Delete(nID); a kept iterator would be invalid then.
    m_mapAssetCallbackList.erase(id);
}

void LoadAssetInfo::UnloadAssetBundle() {
    // The bundle is unloaded before the handle it came from is disposed. A built-in resource has
    // no handle and only lets go of its object.
    if (m_www) {
        if (const auto& bundle = m_www->assetBundle()) bundle->Unload(true);
        m_www->Dispose();
    }
    m_resObject.reset();
}

void LoadAssetInfo::HandleProgress() const {
    // The download target, if one waits, is told first; the resource target follows.
    HandleProgress(1.0f);
    if (m_mapResourceCallbackList.empty()) return;
    const auto [id, target] = *m_mapResourceCallbackList.begin();
    target.HandleProgress(m_eType, m_strName, 1.0f, id);
}

void LoadAssetInfo::HandleFinish() {
    HandleFinish(m_www);
    if (m_mapResourceCallbackList.empty()) return;
    const auto [id, target] = *m_mapResourceCallbackList.begin();
    // This extra holder keeps the object alive through the callback, even if the callback has the
    // asset unloaded and m_resObject reset.
    const AssetObject object = m_resObject;
    target.HandleFinish(m_eType, m_strName, object, id);
    m_mapResourceCallbackList.erase(id);
}

// Brings back an asset marked for deletion that is still in memory. The count is left alone, as
// the caller adds its own reference right after.
void LoadAssetInfo::Reset() {
    m_eStatus = ELoadStatus::Finish;
    m_fNullRefTime = 0;
}

void LoadAssetInfo::Delete() {
    DelRef();
    // After two requests the first Delete leaves a count of 1 and stops here; the second reaches
    // 0, notes the time and marks the asset.
    if (m_nRefCount > 0) return;
    m_fNullRefTime = Clock::Time();
    m_eStatus = ELoadStatus::Delete;
}

void LoadAssetInfo::Delete(int nID) {
    // An id whose target was not kept removes nothing here, but its reference is still given back
    // below.
    DelCallbackParam(nID);
    Delete();
}

AssetManager::AssetManager() {
    // The hook captures this, so the manager has to live as long as fresh starts can happen.
    AtEveryFreshStart([this] { Forget(); });
}

// Clears the bookkeeping without making any callback, so requests still waiting are not answered.
void AssetManager::Forget() {
    loaded_order_.clear();
    m_mapLocalAssetLoadFinish.clear();
    loading_order_.clear();
    m_mapLocalAssetLoading.clear();
    m_listLoadFinishCallback.clear();
    UpdateTime = 0;
}

std::shared_ptr<AssetLoadRet> AssetManager::LoadLocalResource(EAssetType eType, const std::string& strAssetName,
                                                              const foothill::LoadLocalResourceCallback& loadCallBack,
                                                              const foothill::LoadLocalProgress& loadProgress,
                                                              const std::any& callBackParam) {
    if (strAssetName.empty()) {
        Log::Error("LoadLocalResource failed asset name is null");
        return nullptr;
    }
    const LoadResourceCallback target{loadCallBack, loadProgress, callBackParam};
    // The name alone is the key: a request with another eType gets the asset already loaded under
    // that name.
    if (const auto loaded = GetLocalAssetFinsishInfo(strAssetName)) {
        if (loaded->LoadStatus() == ELoadStatus::Delete) loaded->Reset();
        const int id = loaded->AddCallbackParam(target);
        // The name may be queued twice. The first turn uses up the waiting target and the second
        // finds none.
        m_listLoadFinishCallback.push_back(strAssetName);
        return std::make_shared<AssetLoadRet>(AssetLoadRet{id, ELoadStatus::Max, strAssetName});
    }
    const std::string path = BuiltInAssetPath(eType, strAssetName);
    AssetObject object = Assets::Load(path);
    // A failed load answers null and makes no callback, so the caller must check the result.
    if (!object) {
        Log::Error(path + ": Load resource error!!!");
        return nullptr;
    }
    const auto info = std::make_shared<LoadAssetInfo>(strAssetName, eType, std::move(object));
    const int id = info->AddCallbackParam(target);
    // The name can still be queued from an earlier load of the same asset that was removed before
    // its delivery.
    if (std::ranges::find(m_listLoadFinishCallback, strAssetName) == m_listLoadFinishCallback.end()) {
        m_listLoadFinishCallback.push_back(strAssetName);
    }
    m_mapLocalAssetLoadFinish.emplace(strAssetName, info);
    loaded_order_.push_back(info);
    return std::make_shared<AssetLoadRet>(AssetLoadRet{id, ELoadStatus::Max, strAssetName});
}

std::shared_ptr<AssetLoadRet> AssetManager::LoadResourceSynchro(
    const std::string& name, const foothill::LoadLocalResourceCallback& loadCallBack) {
    // Nothing is loaded here. A miss returns a result with an empty name, not null, and makes no
    // callback; a hit takes a reference that has to be given back through DeleteAsset.
    const auto loaded = GetLocalAssetFinsishInfo(name);
    if (!loaded) return std::make_shared<AssetLoadRet>();
    loaded->AddRef();
    if (loadCallBack) loadCallBack(loaded->AssetType(), name, loaded->resObject(), 1, std::any());
    return std::make_shared<AssetLoadRet>(AssetLoadRet{0, ELoadStatus::Max, name});
}

void AssetManager::Update() {
    // Names queued by a download's callback wait for the next Update, because this pass has
    // already run by then. Those queued during this pass are still served in it.
    DeliverFinished();
    DeliverDownloads();
}

// Callbacks may request more: the list is read by index and its length again each time, and the names are copies.
void AssetManager::DeliverFinished() {
    for (std::size_t i = 0; i < m_listLoadFinishCallback.size(); ++i) {
        const std::string name = m_listLoadFinishCallback[i];
        const auto info = GetLocalAssetFinsishInfo(name);
        // The asset may have been unloaded between the request and this pass; its name is then
        // skipped.
        if (!info) continue;
        info->HandleProgress();
        info->HandleFinish();
    }
    m_listLoadFinishCallback.clear();
}

std::shared_ptr<AssetLoadRet> AssetManager::LoadLocalAsset(EAssetType eType, const std::string& strAssetName,
                                                           const foothill::LoadLocalAssetCallback& loadCallBack,
                                                           const foothill::LoadLocalProgress& loadProgress,
                                                           const std::any& callBackParam) {
    if (strAssetName.empty()) {
        Log::Error("LoadlocalAsset failed asset name is null");
        return nullptr;
    }
    const LoadAssetCallback target{loadCallBack, loadProgress, callBackParam};
    if (const auto loaded = GetLocalAssetFinsishInfo(strAssetName)) {
        if (loaded->LoadStatus() == ELoadStatus::Delete) loaded->Reset();
        // If the asset was loaded as a built-in resource it has no download, and the callback
        // receives a null handle.
        const int id = loaded->AddCallbackParam(target);
        m_listLoadFinishCallback.push_back(strAssetName);
        return std::make_shared<AssetLoadRet>(AssetLoadRet{id, ELoadStatus::Max, strAssetName});
    }
    auto loading = GetLocalAssetLoadingInfo(strAssetName);
    // A second request for a name that is still downloading joins that download instead of
    // starting another.
    if (!loading) {
        loading = std::make_shared<LoadAssetInfo>(strAssetName, eType,
                                                  std::make_shared<DownloadHandle>(BundlePath(eType, strAssetName)));
        m_mapLocalAssetLoading.emplace(strAssetName, loading);
        loading_order_.push_back(loading);
    }
    const int id = loading->AddCallbackParam(target);
    return std::make_shared<AssetLoadRet>(AssetLoadRet{id, ELoadStatus::Max, strAssetName});
}

// Scripts missing from the data folder and the loading screen come with the app; so do missing tables.
std::string AssetManager::BundlePath(EAssetType eType, const std::string& name) {
    const std::string file =
        GlobalFunction::GetAssetDocumentPath(eType) + name + GlobalFunction::GetResourceSuffix(eType);
    const bool missing = !FileUtils::FileExists(FilePath::GetDataFilePath(file, false));
    const bool packaged = (eType == EAssetType::Lua && missing) || name == "LoadingUI_uipkg";
    if (packaged || (eType == EAssetType::Txt && missing)) {
        std::string path = FilePath::GetDataFilePath(file, true);
        Log::Info("LoadFromStreaming  strPath=" + path);
        return path;
    }
    // Other types get this path even when the file is missing; nothing is reported at this point.
    return "file:///" + FilePath::GetDataFilePath(file, false);
}

void AssetManager::DeliverDownloads() {
    // The loop walks a copy because entries are erased on the way and callbacks may add downloads,
    // which are first looked at in the next frame.
    for (const auto& loading : std::vector(loading_order_)) {
        if (!loading->www()) {
            Log::Error("Update LoadAssetInfo is null name is " + loading->Name());
            m_mapLocalAssetLoading.erase(loading->Name());
            std::erase(loading_order_, loading);
            continue;
        }
        loading->HandleProgress(loading->www()->progress());
        // An unfinished download does not hold up those behind it. With A running and B and C
        // done, this frame reports A's progress, completes B and leaves C for the next.
        if (!loading->www()->isDone()) continue;
        if (!loading->www()->error().empty()) {
            // A failed download is only logged, without a finish callback. It leaves the loading
            // set below, so a later request starts a new download.
            Log::Error("load asset error name is " + loading->Name() + "  error : " + loading->www()->error());
        } else if (loading->LoadStatus() != ELoadStatus::Delete) {
            loading->HandleFinish(loading->www());
            loading->SetStatus(ELoadStatus::Finish);
            m_mapLocalAssetLoadFinish.emplace(loading->Name(), loading);
            loaded_order_.push_back(loading);
        }
        m_mapLocalAssetLoading.erase(loading->Name());
        std::erase(loading_order_, loading);
        return;
    }
}

bool AssetManager::DeleteAsset(const std::string& sResName) {
    auto info = GetLocalAssetFinsishInfo(sResName);
    if (!info) info = GetLocalAssetLoadingInfo(sResName);
    // True means that nobody holds the asset any more, which includes a name that is not known.
    if (!info) return true;
    info->Delete();
    return info->RefCount() <= 0;
}

bool AssetManager::DeleteAsset(const std::string& sResName, int nId) {
    const auto info = GetLocalAssetFinsishInfo(sResName);
    if (!info) {
        Log::Info("Delete not exist asset : " + sResName);
        return true;
    }
    info->Delete(nId);
    return info->RefCount() <= 0;
}

void AssetManager::UpdateNullRefAsset() {
    if (loaded_order_.empty()) return;
    UpdateTime = 0;
    const float now = Clock::Time();
    for (const auto& info : loaded_order_) {
        if (info->LoadStatus() == ELoadStatus::Delete &&
            now - info->NullRefTime() >= GlobalVariable::g_fAssetKeepTime) {
            Unload(info);
            // Returning at once is required, not just a limit on work: Unload erases from the very
            // vector this loop walks.
            return;
        }
    }
}

void AssetManager::ForceRemoveResource(const std::string& name) {
    const auto info = GetLocalAssetFinsishInfo(name);
    // The keep time is ignored here but the mark is not: an asset not marked Delete stays loaded.
    if (info && info->LoadStatus() == ELoadStatus::Delete) Unload(info);
}

// Dropping the last holder frees the asset.
void AssetManager::Unload(const std::shared_ptr<LoadAssetInfo>& info) {
    // The copy keeps the info alive while the lists that may hold its last reference let go of it.
    const std::shared_ptr<LoadAssetInfo> kept = info;  // NOLINT(performance-unnecessary-copy-initialization)
    kept->UnloadAssetBundle();
    // Name() is read from the info itself, which is why it has to survive both erasures.
    m_mapLocalAssetLoadFinish.erase(kept->Name());
    std::erase(loaded_order_, kept);
}

std::shared_ptr<LoadAssetInfo> AssetManager::GetLocalAssetFinsishInfo(const std::string& strName) const {
    const auto found = m_mapLocalAssetLoadFinish.find(strName);
    return found == m_mapLocalAssetLoadFinish.end() ? nullptr : found->second;
}

std::shared_ptr<LoadAssetInfo> AssetManager::GetLocalAssetLoadingInfo(const std::string& strName) const {
    const auto found = m_mapLocalAssetLoading.find(strName);
    return found == m_mapLocalAssetLoading.end() ? nullptr : found->second;
}

}  // namespace foothill
