#include <memory>

#include <zip.h>

#include "core/file_path.h"
#include "core/file_utils.h"
#include "engine/base/log.h"
#include "net/update_manager.h"

namespace foothill {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// Reads what the entry really holds; the size that the archive claims decides nothing.
std::optional<std::string> ReadEntry(zip_t* archive, zip_uint64_t index) {
    Entry entry(zip_fopen_index(archive, index, 0), &zip_fclose);
    if (!entry) return std::nullopt;
    std::string bytes;
    char chunk[kChunk];
    while (true) {
        const zip_int64_t count = zip_fread(entry.get(), chunk, sizeof chunk);
        if (count < 0) return std::nullopt;
        if (count == 0) return bytes;
        bytes.append(chunk, static_cast<std::size_t>(count));
    }
}

}  // namespace

void UpdateManager::UnZipResource(bool /*isStringAssets*/) {
    const std::string path = FilePath::GetDataFilePath(kArchive, false);
    int error = 0;
    Archive archive(zip_open(path.c_str(), ZIP_RDONLY, &error), &zip_discard);
    if (!archive) {
        Log::Error("UnZipResource: cannot open " + path);
        return;
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw_name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        const std::string name = raw_name ? raw_name : "";
        if (!name.empty() && name.back() == '/') continue;  // folders come with their files
        if (!IsSafePatchName(name) || IsPlayerFileName(name)) {
            Log::Error("UnZipResource: skipped the entry " + name);
            continue;
        }
        const std::optional<std::string> bytes = ReadEntry(archive.get(), static_cast<zip_uint64_t>(i));
        if (!bytes) {
            Log::Error("UnZipResource: cannot read the entry " + name);
            continue;
        }
        const std::string target = FilePath::GetDataFilePath(name, false);
        FileUtils::ensureFolder(target);
        FileUtils::SaveFileByteArray(target, *bytes);
    }
}

}  // namespace foothill
