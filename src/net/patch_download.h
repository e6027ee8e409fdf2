// How the patcher fetches one file: through DownLoadHelper, which fetches nothing, unless an owner supplies another
// way.
#pragma once

#include <functional>
#include <string>

namespace foothill {

// Fetches `url` to `saveFile`, leaves the unpacked content at `outFile`, and calls `onComplete` with the outcome.
using PatchDownload = std::function<void(const std::string& url, const std::string& saveFile,
                                         const std::string& outFile, std::function<void(bool)> onComplete)>;

PatchDownload DefaultPatchDownload();

}  // namespace foothill
