// The patcher's downloads and the first-run copy of the packed resource archive, on the boot object.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace foothill {

// The platform's asset-copy plug-in. It does nothing until the platform installs its own.
class AssetCopy {
public:
    virtual ~AssetCopy() = default;

    static AssetCopy& Current();
    static void Install(AssetCopy* copy);

    // Copies the file of that name packed in the app to `path`; answers whether it went through.
    virtual bool copyFile(const std::string& /*name*/, const std::string& /*path*/) { return false; }
    virtual float GetPercent() { return 0; }
};

class DownLoadHelper : public Component {
public:
    enum IEError { IEError_None = 0, IEError_DownError = 1, IEError_UnZipError = 2 };

    using CompleteCallback = std::function<void(bool)>;
    using ProgressCallback = std::function<void(const std::string&, float)>;

    // Adds one more helper to the boot object on every call.
    static DownLoadHelper& GetInstance();

    // Fetches nothing and never calls back: no file that nobody checked ever arrives.
    void StartDownload(const std::string& url, const std::string& saveFile, const std::string& outFile,
                       const CompleteCallback& onCompleteCallback, const ProgressCallback& onProgressCallback);
    void OnInitAndroid();
    float mStaPercentAndroid();
    void SetmStaPercentAndroid(float percent) { Percent = percent; }
    void DoAndroidPreDeCompression();
    void startUnZip(const std::string& data);
    void Refresh() {}

    float Percent = 0;
    bool isAndroidCompress = true;
    int updateFram = 2;

protected:
    void OnCreate() override;

private:
    static inline Ref<DownLoadHelper> _instance;
    AssetCopy* jc = nullptr;
};

}  // namespace foothill
