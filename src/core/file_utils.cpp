/*
 * Reads, writes and deletes whole files named by a path. Loading checks that the path exists and
 * turns a standard exception into a log entry and an empty result, whereas saving makes the parent
 * folder and lets exceptions through. Only the byte load lets a caller tell an empty file from a
 * missing one.
 */
#include "core/file_utils.h"

#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace foothill {
namespace {

namespace fs = std::filesystem;

bool Exists(const std::string& path) {
    std::error_code unreadable;
    // The error_code form does not throw for a path that cannot be queried; such a path counts as
    // missing.
    return fs::exists(path, unreadable);
}

}  // namespace

bool FileUtils::FileExists(const std::string& path) {
    std::error_code unreadable;
    // A folder is not a regular file, so DeleteFile leaves folders alone.
    return fs::is_regular_file(path, unreadable);
}

void FileUtils::DeleteFile(const std::string& path) {
    if (!FileExists(path)) return;
    // A failed removal is neither logged nor thrown.
    std::error_code ignored;
    fs::remove(path, ignored);
}

void FileUtils::ensureFolder(const std::string& path) {
    if (path.empty()) return;
    // "saves/a/slot.dat" gives "saves/a"; a bare "slot.dat" has no parent, so nothing is made.
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty() && !fs::is_directory(folder)) fs::create_directories(folder);
}

std::string FileUtils::LoadStringFile(const std::string& path) {
    if (!Exists(path)) {
        Log::Warning("LoadStringFile. Path Inexistent: " + path);
        return "";
    }
    try {
        return ReadWholeFile(path);
    } catch (const std::exception& failure) {
        Log::Error(std::string(" FileUtils  LoadStringFile ") + failure.what());
        return "";
    }
}

// Half a file is not the file, so a short read gives none.
std::optional<std::string> FileUtils::LoadByteFile(const std::string& path) {
    if (!Exists(path)) {
        Log::Warning("LoadByteFile. Path Inexistent: " + path);
        return std::nullopt;
    }
    try {
        return ReadWholeFile(path);
    } catch (const std::exception& failure) {
        Log::Error(std::string(" FileUtils  LoadByteFile ") + failure.what());
        return std::nullopt;
    }
}

void FileUtils::SaveStringFile(const std::string& path, const std::string& content) {
    SaveFileByteArray(path, content);
}

void FileUtils::SaveFileByteArray(const std::string& path, const std::string& bytes) {
    ensureFolder(path);
    ReplaceWholeFile(path, bytes);
}

}  // namespace foothill
