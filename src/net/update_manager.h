// The resource patcher: the first-run archive, and the resource files listed with their MD5 against the server's list.
#pragma once

#include <cstdint>
#include <string>

#include "core/singleton.h"
#include "net/patch_download.h"
#include "net/patch_list.h"

namespace foothill {

class Timer;

class UpdateManager : public Singleton<UpdateManager> {
public:
    static constexpr char kResourceList[] = "Version/ResourceData.bytes";
    static constexpr char kArchive[] = "Resource.zip";

    void CheckResource(const std::string& url);
    void CheckResourceUnZip();
    void preLoadResource();
    void CheckClientAndRes();
    void NewCheckClientAndRes();
    void CheckBack(const std::string& info);
    void checkErrorBack(const std::string& info);
    void CheckAssetBundleResourceFromServer();
    void CheckClientWithServerAssetBundle(const std::string& serverPath);
    void DownLoadGZFile(PatchList data);
    void saveLocalVersion(const std::string& name, const std::string& md5);
    // Unpacks the archive in the data folder into it; entries whose names would leave it are skipped.
    void UnZipResource(bool isStringAssets);

    void ResourceCheckOK() {}
    void CheckOrDownLoadNewVersion() {}
    void sendLoadingEvent(const std::string& /*tip*/, float /*progress*/) {}
    void luaReloadBack() {}

    std::string UpdateResUrl;
    PatchList localVersionData;
    std::int32_t clientRet = 0;
    std::int32_t serverResVersion = 0;
    std::string serverUrl;
    bool bPreLoad = false;
    static inline bool isShowSuggestUpdata = true;
    static inline bool isRoadedLua = false;
    PatchDownload download = DefaultPatchDownload();

private:
    friend class Singleton<UpdateManager>;
    UpdateManager() = default;

    void AfterUnZipCheck(Timer& timer);
    void AfterPreload(Timer& timer);
};

}  // namespace foothill
