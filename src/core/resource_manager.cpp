/*
 * Keeps one entry per requested asset, in a list for its kind, and passes load results on to
 * whoever asked. CreateResource queues the callbacks on the entry and starts the load through
 * AssetManager; the answers come back through LoadLocalProgress and LoadLocalResourceCallback,
 * which find the entry again by kind and name. The getters only read what has been stored, so they
 * give nothing for an asset that was not requested or has not arrived.
 */
#include "core/resource_manager.h"

#include <algorithm>

#include "engine/base/fresh_start.h"
#include "engine/base/log.h"

namespace foothill {
namespace {

constexpr EAssetType kListedKinds[] = {EAssetType::Lua,   EAssetType::Sound, EAssetType::Effect,    EAssetType::Model,
                                       EAssetType::Scene, EAssetType::Txt,   EAssetType::Animation, EAssetType::Texture,
                                       EAssetType::UI,    EAssetType::Font,  EAssetType::Icon,      EAssetType::Atlas,
                                       EAssetType::Other};

constexpr char kCallbackFailed[] = "资源加载回调出错 name=";

// Runs the waiting callbacks in order and empties the list; one that a callback adds runs as well.
void RunFinished(ResourceData& entry, int resid, const std::any& param) {
    while (!entry.m_callBackList.empty()) {
        const AssetLoadFinish callback = entry.m_callBackList.front();
        entry.m_callBackList.erase(entry.m_callBackList.begin());
        callback(resid, param);
    }
}

}  // namespace

ResourceManager::ResourceManager() {
    Forget();
    // The callback captures this, so the manager has to outlive every fresh start.
    AtEveryFreshStart([this] { Forget(); });
}

void ResourceManager::Forget() {
    m_ResourceData.clear();
    // Indexing alone creates the empty list. The lookups elsewhere use find, and a kind without a
    // list is refused by CreateResource.
    for (const EAssetType kind : kListedKinds) m_ResourceData[kind];
}

// Returns -1 for an empty name or a kind without a list, 0 when AssetManager gives no result, and
// the load's id otherwise. Requests for the same name share one entry and queue their callbacks on
// it.
int ResourceManager::CreateResource(const std::string& name, const AssetLoadFinish& callBack,
                                    const std::any& callBackParam, const AssetLoadProgress& progressCallBack) {
    if (name.empty()) return -1;
    const EAssetType kind = FilePath::GetAssetType(name);
    const auto list = m_ResourceData.find(kind);
    if (list == m_ResourceData.end()) {
        Log::Error("资源加载出错  name=" + name);
        return -1;
    }
    std::shared_ptr<ResourceData> entry = GetResource(kind, name);
    if (!entry) {
        entry = std::make_shared<ResourceData>();
        entry->m_szAssetName = name;
        list->second.push_back(entry);
    }
    // Queued before the load starts, so that an answer arriving during the call below finds them.
    if (callBack) entry->m_callBackList.push_back(callBack);
    if (progressCallBack) entry->m_ProgressCallBack.push_back(progressCallBack);
    const auto result = AssetManager::Instance().LoadLocalResource(
        kind, name, foothill::LoadLocalResourceCallback::Of(*this, &ResourceManager::LoadLocalResourceCallback),
        foothill::LoadLocalProgress::Of(*this, &ResourceManager::LoadLocalProgress), callBackParam);
    return result ? result->id : 0;
}

AssetObject ResourceManager::GetResource(const std::string& name) const {
    const auto entry = GetResource(FilePath::GetAssetType(name), name);
    if (!entry) return nullptr;
    // An asset that came only as a bundle is looked up in it on each call; the result is not
    // stored in the entry.
    if (!entry->m_resObject && entry->m_AssetBundle) return entry->m_AssetBundle->LoadAsset(name);
    return entry->m_resObject;
}

void ResourceManager::ReleaseResource(const std::string& name) {
    if (name.empty()) return;
    const EAssetType kind = FilePath::GetAssetType(name);
    const auto list = m_ResourceData.find(kind);
    if (list == m_ResourceData.end()) {
        Log::Error("ReleaseResource   type null  name=" + name);
        return;
    }
    const auto entry = GetResource(kind, name);
    if (!entry) return;
    // The entry goes only when DeleteAsset reports success; otherwise it stays listed with its
    // callbacks.
    if (AssetManager::Instance().DeleteAsset(name)) std::erase(list->second, entry);
}

// Prefers the downloaded bytes and falls back to a loaded TextAsset; other kinds of object give
// nothing. FindResourceBytes looks at the download alone.
std::optional<std::string> ResourceManager::GetBytesResource(const std::string& name) const {
    const auto entry = GetResource(FilePath::GetAssetType(name), name);
    if (!entry) return std::nullopt;
    if (entry->m_WWW && entry->m_WWW->bytes()) return entry->m_WWW->bytes();
    if (const auto text = std::dynamic_pointer_cast<TextAsset>(entry->m_resObject)) return text->bytes;
    return std::nullopt;
}

// The name must match exactly. CreateResource searches here before adding, so a list holds each
// name at most once.
std::shared_ptr<ResourceData> ResourceManager::GetResource(EAssetType eType, const std::string& name) const {
    const auto list = m_ResourceData.find(eType);
    if (list == m_ResourceData.end()) return nullptr;
    const auto found = std::ranges::find(list->second, name, &ResourceData::m_szAssetName);
    return found == list->second.end() ? nullptr : *found;
}

void ResourceManager::ReleaseResourceType(EAssetType type) {
    const auto list = m_ResourceData.find(type);
    if (list == m_ResourceData.end()) return;
    // Walks a copy, so the list may change while assets are deleted. Names containing "ui019" are
    // passed over, and this loop itself removes no entries.
    for (const auto& entry : std::vector(list->second)) {
        if (entry->m_szAssetName.find("ui019") == std::string::npos) {
            AssetManager::Instance().DeleteAsset(entry->m_szAssetName);
        }
    }
}

// The entry is held while its callbacks run, since one of them may release it; those added meanwhile run too.
void ResourceManager::LoadLocalResourceCallback(EAssetType type, const std::string& name, const AssetObject& obj,
                                                int resid, const std::any& param) {
    const std::shared_ptr<ResourceData> entry = GetResource(type, name);
    if (!entry) return;
    // Stored before the callbacks run, so they can already fetch the asset by name.
    entry->m_resObject = obj;
    try {
        // Takes the progress callbacks off the entry, so each gets a final 1.0 and nothing after
        // it. They run before the finish callbacks, and if one throws, the finish callbacks are
        // dropped as well.
        const auto progress = std::exchange(entry->m_ProgressCallBack, {});
        for (const AssetLoadProgress& callback : progress) callback(resid, param, 1.0f);
        RunFinished(*entry, resid, param);
    } catch (const std::exception& failure) {
        DropCallbacks(*entry, failure);
    }
}

void ResourceManager::LoadLocalProgress(EAssetType type, const std::string& name, float progress, int resid,
                                        const std::any& param) {
    const std::shared_ptr<ResourceData> entry = GetResource(type, name);
    if (!entry) return;
    try {
        // Works on a copy, since a callback may add another; the list itself stays for the next
        // progress step.
        for (const AssetLoadProgress& callback : std::vector(entry->m_ProgressCallBack)) {
            callback(resid, param, progress);
        }
    } catch (const std::exception& failure) {
        DropCallbacks(*entry, failure);
    }
}

// Stores a finished download, and for kinds other than Txt its bundle too, before running the
// finish callbacks. Progress callbacks are left alone here.
void ResourceManager::LoadLocalAssetCallback(EAssetType type, const std::string& name, const Download& www, int resid,
                                             const std::any& param) {
    const std::shared_ptr<ResourceData> entry = GetResource(type, name);
    if (!entry) return;
    if (type != EAssetType::Txt && www) entry->m_AssetBundle = www->assetBundle();
    entry->m_WWW = www;
    try {
        RunFinished(*entry, resid, param);
    } catch (const std::exception& failure) {
        DropCallbacks(*entry, failure);
    }
}

std::shared_ptr<AssetBundle> ResourceManager::GetResourceBundle(const std::string& name) const {
    const auto entry = GetResource(FilePath::GetAssetType(name), name);
    return entry ? entry->m_AssetBundle : nullptr;
}

AssetObject ResourceManager::GetResourceFromBundle(const std::string& name) const {
    const auto bundle = GetResourceBundle(name);
    if (!bundle) {
        Log::Error("szResourceName : " + name + " create assetbundle faild");
        return nullptr;
    }
    return bundle->LoadAsset(name);
}

std::optional<std::string> ResourceManager::FindResourceBytes(const std::string& name) const {
    const auto entry = GetResource(FilePath::GetAssetType(name), name);
    if (!entry || !entry->m_WWW) return std::nullopt;
    return entry->m_WWW->bytes();
}

// Clears the callbacks of all requests waiting on this entry, not just the one that threw. The
// loaded object or download stays, so the getters still work.
void ResourceManager::DropCallbacks(ResourceData& entry, const std::exception& failure) {
    Log::Exception(kCallbackFailed + entry.m_szAssetName, failure);
    entry.m_ProgressCallBack.clear();
    entry.m_callBackList.clear();
}

}  // namespace foothill
