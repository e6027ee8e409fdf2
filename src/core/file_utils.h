// Whole-file operations of the save files, the tables and the patcher. Failures are logged, never thrown, on reading.
#pragma once

#include <optional>
#include <string>

namespace foothill {

class FileUtils {
public:
    static bool FileExists(const std::string& path);
    static void DeleteFile(const std::string& path);
    // Makes the folder that holds the file `path`, with its parents.
    static void ensureFolder(const std::string& path);

    // "" for a missing or unreadable file.
    static std::string LoadStringFile(const std::string& path);
    // None for a missing file, and for one that cannot be read to its end.
    static std::optional<std::string> LoadByteFile(const std::string& path);
    // Replace the file whole; a failure reaches the caller.
    static void SaveStringFile(const std::string& path, const std::string& content);
    static void SaveFileByteArray(const std::string& path, const std::string& bytes);
};

}  // namespace foothill
