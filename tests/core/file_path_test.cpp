/*
 * Checks how an asset name leads to its kind and folder, where data files are kept, and how files
 * are saved, loaded and deleted. The kind comes from the name alone, and the kind picks the
 * folder, so a wrong ending also means a wrong path. The file tests work below the fixture's data
 * folder and read the log to tell one failure from another.
 */
#include "core/file_path.h"

#include <gtest/gtest.h>

#include "core/file_utils.h"
#include "core/global_function.h"
#include "support/engine_test.h"

namespace foothill {
namespace {

TEST(FilePathTest, TheKindIsTheLastPartOfTheNameInAnyCase) {
    // Only the text after the last underscore decides: eff_ui_HudText_effectpkg is an effect in
    // spite of its ui, and a_modelpkg_x has no known kind because it ends in x.
    const std::pair<const char*, EAssetType> cases[] = {
        {"MainUI_uipkg", EAssetType::UI},
        {"MainUI_UIPKG", EAssetType::UI},
        {"eff_ui_HudText_effectpkg", EAssetType::Effect},
        {"coin_drop1_soundpkg", EAssetType::Sound},
        {"z_battlebg_musicpkg", EAssetType::Music},
        {"ItemConfig_txtpkg", EAssetType::Txt},
        {"Resfont_fontpkg", EAssetType::Font},
        {"noseparator", EAssetType::Max},
        {"", EAssetType::Max},
        {"hool_model", EAssetType::Max},
        {"a_modelpkg_x", EAssetType::Max},
    };
    // The name is printed on failure, since the loop itself would not show which case broke.
    for (const auto& [name, type] : cases) EXPECT_EQ(FilePath::GetAssetType(name), type) << name;
}

TEST(FilePathTest, BuiltInAssetsLoadFromTheirKindsFolder) {
    EXPECT_EQ(BuiltInAssetPath(EAssetType::UI, "MainUI_uipkg"), "BuildResData/ResUI/UIPKG/MainUI_uipkg");
    // Sounds and texts lie directly under their own folders, without the BuildResData part that UI
    // and fonts have.
    EXPECT_EQ(BuiltInAssetPath(EAssetType::Sound, "coin_drop1_soundpkg"), "ResSound/coin_drop1_soundpkg");
    EXPECT_EQ(BuiltInAssetPath(EAssetType::Txt, "ItemConfig_txtpkg"), "ResTxt/ItemConfig_txtpkg");
    EXPECT_EQ(BuiltInAssetPath(EAssetType::Font, "a_fontpkg"), "BuildResData/Resfont/a_fontpkg");
    // A kind without a folder still gets the separator, hence the leading slash.
    EXPECT_EQ(BuiltInAssetPath(EAssetType::Lua, "a_luapkg"), "/a_luapkg");
    EXPECT_EQ(GlobalFunction::GetResourcePath(EAssetType::Max), "");
    // This path leaves out BuildResData even for UI, so it cannot stand in for the built-in path.
    EXPECT_EQ(FilePath::GetResourcePath("MainUI_uipkg"), "ResUI/UIPKG/MainUI_uipkg");
    EXPECT_EQ(FilePath::GetResourcePath("ItemConfig_txtpkg"), "ResTxt/ItemConfig_txtpkg");
}

class DataFileTest : public EngineTest {};

TEST_F(DataFileTest, DataFilesLiveInTheAndroidFolderOnEveryPlatform) {
    // An empty name gives the folder with its closing slash, so callers can append a file name
    // directly.
    EXPECT_EQ(FilePath::GetDataFilePath("", false), data_folder.Path().string() + "/android/");
    EXPECT_EQ(FilePath::GetDataFilePath("gamedata5_", false), data_folder.Path().string() + "/android/gamedata5_");
    EXPECT_EQ(FilePath::GetDataFilePath("x", true), Assets::LocateFolder().string() + "/x");
}

TEST_F(DataFileTest, SavingReplacesTheWholeFileAndMakesItsFolder) {
    const std::string path = FilePath::GetDataFilePath("slots/teamdata1", false);
    FileUtils::SaveStringFile(path, "a longer text");
    // Shorter on purpose: writing over the old text without cutting it off would leave "shortger
    // text".
    FileUtils::SaveStringFile(path, "short");
    EXPECT_EQ(FileUtils::LoadStringFile(path), "short");
    EXPECT_EQ(FileUtils::LoadByteFile(path), "short");
    FileUtils::DeleteFile(path);
    EXPECT_FALSE(FileUtils::FileExists(path));
    // Deleting a file that is already gone must pass quietly.
    FileUtils::DeleteFile(path);

    FileUtils::ensureFolder(FilePath::GetDataFilePath("", false));
    EXPECT_TRUE(std::filesystem::is_directory(data_folder / "android"));
}

TEST_F(DataFileTest, MissingAndUnreadableFilesGiveNothing) {
    const std::string missing = (data_folder / "missing").string();
    EXPECT_EQ(FileUtils::LoadStringFile(missing), "");
    EXPECT_EQ(log.Count("LoadStringFile. Path Inexistent: " + missing), 1);
    // The byte version can tell a missing file from an empty one; the string version returns empty
    // text for a missing file.
    EXPECT_EQ(FileUtils::LoadByteFile(missing), std::nullopt);
    EXPECT_EQ(log.Count("LoadByteFile. Path Inexistent: " + missing), 1);

    // A folder exists but cannot be read as a file.
    EXPECT_EQ(FileUtils::LoadByteFile(data_folder.Path().string()), std::nullopt);
    // The folder passes the check for existence and fails in reading, so another message is logged
    // than for a missing path.
    EXPECT_EQ(log.Count(" FileUtils  LoadByteFile "), 1);
    EXPECT_EQ(FileUtils::LoadStringFile(data_folder.Path().string()), "");
    EXPECT_EQ(log.Count(" FileUtils  LoadStringFile "), 1);
}

}  // namespace
}  // namespace foothill
