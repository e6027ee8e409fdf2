/*
 * Runs the start-up steps of the resource patcher and, from a separate entry point, the update of
 * single resource files. CheckResource stores the address and leads by timer to
 * CheckResourceUnZip, which either preloads and goes on to the version check or asks for the
 * first-run archive. CheckAssetBundleResourceFromServer fetches the server's list, compares it
 * with the local one and downloads the differences one at a time. That path uses the address
 * CheckResource stored and records its progress through localVersionData.
 */
#include "net/update_manager.h"

#include <nlohmann/json.hpp>

#include "core/depend_resource_manager.h"
#include "core/file_path.h"
#include "core/file_utils.h"
#include "core/resource_manager.h"
#include "core/timer.h"
#include "engine/base/log.h"
#include "net/down_load_helper.h"
#include "net/updata_data_manger.h"

namespace foothill {
namespace {

constexpr float kUnZipCheckDelay = 0.5f;
constexpr float kVersionCheckDelay = 1;
constexpr const char* kPreloads[] = {"BlairMdITC_num_fontpkg", "bbbbb_atlaspkg", "aaaaa_atlaspkg", "Chinese_fontpkg",
                                     "SystemUseRender_texpkg"};

std::string DataFile(const std::string& name) {
    return FilePath::GetDataFilePath(name, false);
}

void ServerDataError(const std::string& url) {
    Log::Error("CheckAssetBundleResourceFromServer   server data error " + url);
}

}  // namespace

// The helper is looked up at each download, not when the function is made, so constructing a
// patcher with this default does not touch it.
PatchDownload DefaultPatchDownload() {
    return [](const std::string& url, const std::string& saveFile, const std::string& outFile,
              const std::function<void(bool)>& onComplete) {
        DownLoadHelper::GetInstance().StartDownload(url, saveFile, outFile, onComplete, nullptr);
    };
}

void UpdateManager::CheckResource(const std::string& url) {
    UpdateResUrl = url;
    TimerManager::Instance().Schedule(kUnZipCheckDelay, TimerTickCallback::Of(*this, &UpdateManager::AfterUnZipCheck),
                                      true);
}

// Gives up its own tick first, as the next step may schedule another timer.
void UpdateManager::AfterUnZipCheck(Timer& timer) {
    TimerManager::Instance().Dispose(timer.onTimerTick);
    CheckResourceUnZip();
}

// The local resource list stands for a finished first installation. Without it the archive is
// asked for and this chain stops here, with no preload and no version check scheduled.
void UpdateManager::CheckResourceUnZip() {
    if (FileUtils::FileExists(DataFile(kResourceList))) {
        preLoadResource();
        TimerManager::Instance().Schedule(kVersionCheckDelay,
                                          TimerTickCallback::Of(*this, &UpdateManager::AfterPreload), true);
        return;
    }
    FileUtils::ensureFolder(DataFile(kArchive));
    DownLoadHelper::GetInstance().DoAndroidPreDeCompression();
}

void UpdateManager::AfterPreload(Timer& timer) {
    TimerManager::Instance().Dispose(timer.onTimerTick);
    CheckClientAndRes();
}

// The flag is set before the work, so later calls do nothing, even if the first one failed midway.
// The dependency data is set up with or without bundles.
void UpdateManager::preLoadResource() {
    if (bPreLoad) return;
    bPreLoad = true;
    if (ResourceManager::isUseBundle) {
        for (const char* name : kPreloads) ResourceManager::Instance().CreateResource(name);
    }
    DependResourceManager::Instance().InitDependInfo();
}

// With no address the check ends silently.
void UpdateManager::CheckClientAndRes() {
    if (!UpdateResUrl.empty()) NewCheckClientAndRes();
}

// The version check ends here: "version.txt" is never fetched.
void UpdateManager::NewCheckClientAndRes() {
    UpdataDataManger::Instance();
    const std::string url = UpdateResUrl + "/version.txt";
    (void)url;
    Log::Error("backInfo");
}

// "ret" is required: without it, or with text that is not JSON, the exception reaches the caller.
// "version" is stored before "url" is read, so an answer with only "version" updates that and
// keeps the old serverUrl, while one with only "url" changes neither.
void UpdateManager::CheckBack(const std::string& info) {
    Log::Error("checkBack info=" + info);
    const nlohmann::json answer = nlohmann::json::parse(info);
    clientRet = answer.at("ret").get<std::int32_t>();
    try {
        serverResVersion = answer.at("version").get<std::int32_t>();
        serverUrl = answer.at("url").get<std::string>();
    } catch (const nlohmann::json::exception&) {
        // An answer without them is still a valid answer.
    }
    Log::Error("clientRet=" + std::to_string(clientRet));
    // Has to follow the reading of "version", which it overrides: ret 4 with version 7 leaves 0.
    if (clientRet == 4) serverResVersion = 0;
    if (clientRet == 3) isShowSuggestUpdata = false;
}

void UpdateManager::checkErrorBack(const std::string& info) {
    Log::Error("checkErrorBack=" + info);
}

void UpdateManager::CheckAssetBundleResourceFromServer() {
    const std::string url = UpdateResUrl + "/" + kResourceList + ".gz";
    // The server's list goes to "Version/ResourceData.bytesserver", beside the local list and not
    // over it, since the two are compared next.
    const std::string out = DataFile(std::string(kResourceList) + "server");
    download(url, DataFile(std::string(kResourceList) + ".gz"), out, [this, url, out](bool done) {
        if (done) {
            CheckClientWithServerAssetBundle(out);
        } else {
            ServerDataError(url);
        }
    });
}

// A name from the server becomes a file that is written, so one that would leave the data folder or replace the
// player's own files is skipped.
void UpdateManager::CheckClientWithServerAssetBundle(const std::string& serverPath) {
    PatchList wanted;
    try {
        // Read before the local list is cleared, so a failure here leaves localVersionData as it
        // was.
        const auto server = PatchList::Parse(FileUtils::LoadStringFile(serverPath));
        localVersionData.Clear();
        for (const auto& [name, md5] : PatchList::Parse(FileUtils::LoadStringFile(DataFile(kResourceList))))
            localVersionData.Add(name, md5);
        for (const auto& [name, md5] : server) {
            if (!IsSafePatchName(name) || IsPlayerFileName(name)) {
                Log::Error("the resource list names a file that may not be patched: " + name);
                continue;
            }
            // A file is skipped only if it exists and its MD5 agrees. With a:11#b:22 here and
            // a:11#b:33#c:44 on the server, b and c are wanted, and a too if its file is gone.
            // Names that only the local list has are left alone.
            if (FileUtils::FileExists(DataFile(name)) && localVersionData.Find(name) == md5) continue;
            wanted.Add(name, md5);
        }
    } catch (const std::exception& failure) {
        Log::Error(std::string("CheckClientWithServerAssetBundle: ") + failure.what());
        return;
    }
    DownLoadGZFile(std::move(wanted));
}

// Takes the first entry, and its callback passes the shortened list on to the next call. The name
// and MD5 are copied because the list moves into the callback. An entry is recorded only after its
// download succeeds; a failure ends the chain and leaves its old MD5 in the list.
void UpdateManager::DownLoadGZFile(PatchList data) {
    if (data.Empty()) return;
    const auto [name, md5] = data.First();
    const std::string url = UpdateResUrl + "/" + name + ".gz";
    download(url, DataFile(name + ".gz"), DataFile(name),
             [this, data = std::move(data), name, md5, url](bool done) mutable {
                 if (!done) {
                     ServerDataError(url);
                     return;
                 }
                 saveLocalVersion(name, md5);
                 data.Remove(name);
                 DownLoadGZFile(std::move(data));
             });
}

// Rewrites the whole file from localVersionData, so the local list must have been loaded first;
// otherwise only the entries set since would remain on disk. Saving after each file keeps finished
// ones from being fetched again after an interruption.
void UpdateManager::saveLocalVersion(const std::string& name, const std::string& md5) {
    localVersionData.Set(name, md5);
    FileUtils::SaveStringFile(DataFile(kResourceList), localVersionData.Text());
}

}  // namespace foothill
