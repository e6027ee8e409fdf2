/*
 * Reads, writes and lists files, and reports one that cannot be opened or written as a
 * ContentError with its path.
 */
#include "pack/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "pack/content_error.h"

namespace foothill::pack {

std::string ReadFile(const Path& file) {
    // Binary, so that no platform translates line breaks and the bytes can be compared with those
    // to be written.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(file.string(), "cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushed before the test, because an error such as a full disk might otherwise show only in
    // the destructor, which reports nothing.
    if (!(stream << bytes << std::flush)) throw ContentError(file.string(), "cannot be written");
}

std::vector<Path> ListFolder(const Path& folder) {
    if (!is_directory(folder)) return {};
    std::vector<Path> entries(std::filesystem::directory_iterator(folder), {});
    std::ranges::sort(entries);
    return entries;
}

std::vector<Path> FindFiles(const Path& folder, std::string_view extension) {
    if (!is_directory(folder)) return {};
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // The extension includes its dot, as in ".svg", and upper and lower case differ.
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace foothill::pack
