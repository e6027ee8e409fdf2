// The table patcher: the configuration table files under "ResTxt/", listed with their MD5 against the server's list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "net/patch_download.h"
#include "net/patch_list.h"

namespace foothill {

class UpdataDataManger : public Singleton<UpdataDataManger> {
public:
    // Marks a file whose download began, so that an interrupted one counts as outdated next time.
    static constexpr char kPlaceholderMd5[] = "12121211";

    void StartCheckDataUpdate(const std::string& URL);
    static std::string GetServerfile(const std::string& /*url*/) { return ""; }
    void CheckUpdataFile(std::string serverdata, const std::string& localdata);
    void DownLoadData(PatchList fileList);
    void saveLocalVersion(const std::string& name, const std::string& md5);
    void UpdataDataOK() {}
    void sendLoadingEvent(const std::string& /*tip*/, float /*progress*/) {}

    std::string UpdateURL;
    std::string localres = "ResTxt/";
    std::string md5File = "md5_list.txt";
    PatchList localVersionData;
    PatchList updateVersionData;
    std::vector<std::string> updateDataNameList;
    std::int32_t maxDataNum = 0;
    // The asset names of the registered tables, which the owner sets from the table registry. A ".bytes" file whose
    // name does not start with one of them is never fetched.
    std::vector<std::string> tableNames;
    PatchDownload download = DefaultPatchDownload();

private:
    friend class Singleton<UpdataDataManger>;
    UpdataDataManger() = default;

    std::string TableFile(const std::string& name) const;
    bool Wanted(const std::string& name, const std::string& md5) const;
};

}  // namespace foothill
