/*
 * Compares the server's list of table files with the local one and fetches the outdated files one
 * after another. CheckUpdataFile fills localVersionData and updateVersionData and hands a copy of
 * the latter to DownLoadData, whose callback drops the finished entry and calls it again with the
 * rest. The list on disk is rewritten from localVersionData around each download, so that list has
 * to be loaded before any download starts.
 */
#include "net/updata_data_manger.h"

#include <algorithm>

#include "core/file_path.h"
#include "core/file_utils.h"
#include "engine/base/log.h"

namespace foothill {
namespace {

constexpr char kScriptEnding[] = ".lua";

// Names from the server become files that are deleted and written, so they must stay inside the folder.
bool Acceptable(const std::string& name) {
    if (IsSafePatchName(name)) return true;
    Log::Error("the table list names a file that may not be patched: " + name);
    return false;
}

}  // namespace

std::string UpdataDataManger::TableFile(const std::string& name) const {
    return FilePath::GetDataFilePath(localres + name, false);
}

// The server list is never fetched, so this always ends in the error for an empty list.
void UpdataDataManger::StartCheckDataUpdate(const std::string& URL) {
    UpdateURL = URL;
    const std::string url = URL + "/" + md5File;
    (void)url;
    const std::string list = TableFile(md5File);
    if (FileUtils::FileExists(list)) {
        CheckUpdataFile(GetServerfile(url), FileUtils::LoadStringFile(list));
    } else {
        FileUtils::ensureFolder(list);
        CheckUpdataFile(GetServerfile(url), "");
    }
}

// For a ".bytes" name, the text before the first dot must equal a registered table: "Item.bytes"
// needs "Item". A name missing from the local list finds no MD5, which differs from any MD5, so it
// is wanted.
bool UpdataDataManger::Wanted(const std::string& name, const std::string& md5) const {
    if (name.find(".bytes") != std::string::npos) {
        const std::string table = name.substr(0, name.find('.'));
        if (std::find(tableNames.begin(), tableNames.end(), table) == tableNames.end()) return false;
    }
    return !FileUtils::FileExists(TableFile(name)) || localVersionData.Find(name) != md5;
}

void UpdataDataManger::CheckUpdataFile(std::string serverdata, const std::string& localdata) {
    if (serverdata.empty()) {
        Log::Error(" httperror   url=" + UpdateURL);
        return;
    }
    if (serverdata.back() == '#') serverdata.pop_back();
    localVersionData.Clear();
    updateVersionData.Clear();
    // Add throws on a repeated name, and that leaves before anything is saved or downloaded.
    try {
        // With no local list there is nothing to compare, so each acceptable entry of exactly two
        // parts is taken without asking Wanted.
        if (localdata.empty()) {
            for (const auto& [name, md5] : PatchList::Parse(serverdata, true)) {
                if (Acceptable(name)) updateVersionData.Add(name, md5);
            }
        } else {
            // A local entry without ":" is skipped, as every other list reader does.
            for (const auto& [name, md5] : PatchList::Parse(localdata)) localVersionData.Add(name, md5);
            for (const auto& [name, md5] : PatchList::Parse(serverdata)) {
                if (Acceptable(name) && Wanted(name, md5)) updateVersionData.Add(name, md5);
            }
        }
    } catch (const std::exception& failure) {
        Log::Error(std::string("CheckUpdataFile: ") + failure.what());
        return;
    }
    maxDataNum = static_cast<std::int32_t>(updateVersionData.Size());
    updateDataNameList.clear();
    for (const auto& [name, md5] : updateVersionData.Entries()) {
        // The 4 is the length of ".lua", so "main.lua" is kept as "main"; the two must change
        // together.
        if (name.ends_with(kScriptEnding)) updateDataNameList.push_back(name.substr(0, name.size() - 4));
    }
    DownLoadData(updateVersionData);
}

void UpdataDataManger::DownLoadData(PatchList fileList) {
    if (fileList.Empty()) return;
    // Copies the pair, because the list it comes from is moved into the callback below.
    const auto [name, md5] = fileList.First();
    const std::string url = UpdateURL + "/" + name;
    // Saved before the old file is deleted, so a stop at any later step leaves a list on disk that
    // no longer claims the old version.
    saveLocalVersion(name, kPlaceholderMd5);
    const std::string target = TableFile(name);
    FileUtils::DeleteFile(target);
    download(url, target, target, [this, fileList = std::move(fileList), name, md5, url](bool done) mutable {
        // A failure ends the whole chain: the entries behind this one are not tried, while those
        // already finished stay recorded.
        if (!done) {
            Log::Error("DownLoadData   error " + url);
            return;
        }
        saveLocalVersion(name, md5);
        fileList.Remove(name);
        DownLoadData(std::move(fileList));
    });
}

void UpdataDataManger::saveLocalVersion(const std::string& name, const std::string& md5) {
    localVersionData.Set(name, md5);
    FileUtils::SaveStringFile(TableFile(md5File), localVersionData.Text());
}

}  // namespace foothill
