/*
 * Joins the boot object's helper component to the installed AssetCopy, which copies Resource.zip
 * out of the app and reports progress. OnInitAndroid stores the current AssetCopy in jc, and the
 * copy and progress calls both depend on it. Unpacking is passed on to UpdateManager.
 */
#include "net/down_load_helper.h"

#include "core/file_path.h"
#include "core/file_utils.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "net/client_session.h"
#include "net/update_manager.h"

namespace foothill {
namespace {

// Returns a reference to the pointer itself so that Install can replace it. The local statics are
// built on first use, so a call during static initialization already finds the do-nothing copy.
AssetCopy*& InstalledCopy() {
    static AssetCopy nothing;
    static AssetCopy* copy = &nothing;
    return copy;
}

}  // namespace

AssetCopy& AssetCopy::Current() {
    return *InstalledCopy();
}

void AssetCopy::Install(AssetCopy* copy) {
    static AssetCopy nothing;
    // Null puts a do-nothing copy back. The pointer is not owned: an installed object must stay
    // alive while it is installed or still held in a helper's jc.
    InstalledCopy() = copy ? copy : &nothing;
}

DownLoadHelper& DownLoadHelper::GetInstance() {
    DownLoadHelper& made = Scene::Get("AppMain").Add<DownLoadHelper>();
    _instance = Ref<DownLoadHelper>(made);
    return made;
}

void DownLoadHelper::OnCreate() {
    if (!_instance) _instance = Ref<DownLoadHelper>(*this);
}

void DownLoadHelper::StartDownload(const std::string& url, const std::string& /*saveFile*/,
                                   const std::string& /*outFile*/, const CompleteCallback& /*onCompleteCallback*/,
                                   const ProgressCallback& /*onProgressCallback*/) {
    tolm::ClientSession::FinalUrl(url);
}

void DownLoadHelper::OnInitAndroid() {
    Log::Info("OnInitAndroid ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~");
    // A later Install goes unnoticed by this helper until this runs again.
    jc = &AssetCopy::Current();
}

float DownLoadHelper::mStaPercentAndroid() {
    // Progress may be asked for before the copy has begun, when jc is still null.
    if (!jc) OnInitAndroid();
    Percent = jc->GetPercent();
    return Percent;
}

void DownLoadHelper::DoAndroidPreDeCompression() {
    OnInitAndroid();
    Log::Info("DoAndroidPreDeCompression in");
    const std::string path = FilePath::GetDataFilePath("Resource.zip", false);
    FileUtils::ensureFolder(path);
    jc->copyFile("Resource.zip", path);
    Log::Info("DoAndroidPreDeCompression end");
}

void DownLoadHelper::startUnZip(const std::string& /*data*/) {
    UpdateManager::Instance().UnZipResource(false);
}

}  // namespace foothill
