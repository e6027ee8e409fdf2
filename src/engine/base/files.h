// Reading and replacing whole files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace foothill::inline engine {

// Throws std::system_error when the file cannot be read to its end.
std::string ReadWholeFile(const std::filesystem::path& path);

// The most that ReadRegularFile reads unless told otherwise: far more than any file kept in a data folder.
inline constexpr std::uintmax_t kDefaultReadLimit = std::uintmax_t{16} << 20;

// Only a regular file no larger than `largest` is read, and a pipe or a device in its place never blocks. Throws
// std::system_error: std::errc::no_such_file_or_directory when there is no file, any other code when there is one that
// cannot be read.
std::string ReadRegularFile(const std::filesystem::path& path, std::uintmax_t largest = kDefaultReadLimit);

// True when the failure of ReadRegularFile means that the file is absent rather than unreadable.
bool IsMissingFile(const std::system_error& failure);

// A file that exists but could not be read is held: nothing replaces it for the rest of the run,
// so that its bytes are still there when the fault that kept it from being read is mended.
void HoldFile(const std::filesystem::path& path);
bool IsHeld(const std::filesystem::path& path);
// The files held since the last call, so that each is reported once.
std::vector<std::filesystem::path> NewlyHeldFiles();

// How many damaged versions of one file are kept beside it.
inline constexpr int kDamagedCopies = 5;

// Copies the bytes of a damaged file beside it before anything can overwrite them: "<file>.bad" is the oldest kept
// version, then "<file>.bad.2" and so on. When all are taken the oldest is dropped; bytes that a kept version already
// holds are not copied again. Answers where the bytes are kept. Throws std::system_error when they cannot be copied.
std::filesystem::path KeepDamagedCopy(const std::filesystem::path& path, std::string_view bytes);

// As KeepDamagedCopy, logging where the bytes went or why they could not be kept.
void KeepDamagedBytes(const std::filesystem::path& path, std::string_view bytes);

// Leaves either the old file or the new one, whenever the process or the machine stops.
// Throws std::system_error on failure, with the old file untouched, and when the file is held.
void ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes);

struct NewFile {
    std::filesystem::path path;
    std::string_view bytes;
};

// Replaces files that belong together: each new version is written and synced beside its file before the first is
// renamed into place, so only a stop between two renames can leave the set split. When one of them cannot be
// written, or is held, none is replaced and std::system_error is thrown.
void ReplaceWholeFiles(std::span<const NewFile> files);

// Where a new version of `path` is written before it is renamed into place: a name of this process's own, so that
// two processes never write into one temporary.
inline constexpr char kTemporarySuffix[] = ".tmp";
std::filesystem::path TemporaryFor(const std::filesystem::path& path);

// Removes the temporaries that stopped writers left in `folder` and in the folders in it. Only the folder's one owner
// may call it, since another writer's temporary would go as well.
void RemoveLeftTemporaries(const std::filesystem::path& folder);

}  // namespace foothill::inline engine
