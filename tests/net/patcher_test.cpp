/*
 * Checks the resource patcher, the table patcher and the download helper on real files in a data
 * folder, with no network. The fake server stands in for the patchers' download function: it notes
 * the URL, writes a file and reports completion before it returns, so a patch has finished when
 * the call that began it comes back. Tests write the lists, run a comparison, then look at the
 * names fetched, the list left on disk and the log. The patchers are singletons, so the fixture
 * gives them their download function, URL and table names anew for each test.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <zip.h>

#include "core/file_path.h"
#include "core/file_utils.h"
#include "core/timer.h"
#include "engine/scene/node.h"
#include "net/down_load_helper.h"
#include "net/updata_data_manger.h"
#include "net/update_manager.h"
#include "support/engine_test.h"

namespace foothill {
namespace {

std::string Data(const std::string& name) {
    return FilePath::GetDataFilePath(name, false);
}

// A server that holds every file it is asked for, unless told to fail one; each arrival is a real file.
struct FakeServer {
    // The returned function holds `this`, so the server must outlive every download made through
    // it.
    PatchDownload Download() {
        return [this](const std::string& url, const std::string& saveFile, const std::string& outFile,
                      std::function<void(bool)> onComplete) {
            urls.push_back(url);
            // Where the save path and the final path are the same, the old file must be gone
            // before the download starts.
            EXPECT_TRUE(!FileUtils::FileExists(outFile) || saveFile != outFile) << "a table file is deleted first";
            // The URL is noted before this check, so a failed request still counts as fetched, but
            // it leaves no file.
            if (url.ends_with(failing)) return onComplete(false);
            // The key is what follows "/patch/", seven characters, and it keeps its ending: a
            // request for b is looked up as "b.gz".
            const auto file = files.find(url.substr(url.find("/patch/") + 7));
            FileUtils::ensureFolder(outFile);
            FileUtils::SaveStringFile(outFile, file == files.end() ? "content of " + url : file->second);
            onComplete(true);
        };
    }
    std::map<std::string, std::string> files;
    std::vector<std::string> urls;
    // No URL ends in a line break, so nothing fails by default. An empty string would not do, as
    // every URL ends with it.
    std::string failing = "\n";
};

class PatcherTest : public EngineTest {
protected:
    PatcherTest() {
        Node::Create("AppMain");
        resources.download = server.Download();
        // The .invalid domain is reserved and never resolves, so a request that bypassed the fake
        // server would reach no host.
        resources.UpdateResUrl = "http://example.invalid/patch";
        tables.download = server.Download();
        tables.tableNames = {"ItemConfig_txtpkg", "HeroConfig_txtpkg"};
        tables.UpdateURL = "http://example.invalid/patch";
    }
    static void Write(const std::string& name, const std::string& text) {
        FileUtils::ensureFolder(Data(name));
        FileUtils::SaveStringFile(Data(name), text);
    }
    // The names asked for, in order, with `ending` cut off where present: "b.gz" gives "b". The
    // table patcher asks for plain names, so its tests pass an empty ending.
    std::vector<std::string> Fetched(const char* ending = ".gz") const {
        std::vector<std::string> names;
        for (const std::string& url : server.urls) {
            std::string name = url.substr(url.find("/patch/") + 7);
            if (name.ends_with(ending)) name.resize(name.size() - std::string(ending).size());
            names.push_back(name);
        }
        return names;
    }

    FakeServer server;
    UpdateManager& resources = UpdateManager::Instance();
    UpdataDataManger& tables = UpdataDataManger::Instance();
};

TEST_F(PatcherTest, OnlyMissingOrChangedResourcesAreFetchedAndListed) {
    Write("Version/ResourceData.bytes", "a:1");
    // a has the same version in both lists and its file exists, so only b is fetched. "bad" has no
    // version and is dropped from the saved list too.
    Write("server.txt", "a:1#b:2#bad");
    Write("a", "old a");
    resources.CheckClientWithServerAssetBundle(Data("server.txt"));
    EXPECT_EQ(Fetched(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(FileUtils::LoadStringFile(Data("Version/ResourceData.bytes")), "a:1#b:2");
    EXPECT_EQ(FileUtils::LoadStringFile(Data("b")), "content of http://example.invalid/patch/b.gz");

    server.urls.clear();
    // The client list still says that both are current, but a listed resource whose file is gone
    // is fetched again.
    FileUtils::DeleteFile(Data("a"));
    FileUtils::DeleteFile(Data("b"));
    resources.CheckClientWithServerAssetBundle(Data("server.txt"));
    EXPECT_EQ(Fetched(), (std::vector<std::string>{"a", "b"}));
}

// Names that climb out of the folder, or that are the player's own files, never become paths.
TEST_F(PatcherTest, HostileResourceNamesAreSkipped) {
    Write("gamedata5_", "the player's town");
    // Eight of the nine entries are refused: climbing, absolute, with a backslash, empty, or named
    // like a save, also inside a subfolder. An ordinary name in nested folders passes.
    Write("server.txt",
          "../gamedata5_:1#/etc/passwd:1#sub\\x:1#:1#x/../../y:1#sub/gamedata5_b:1#teamdata2:1#farm5_1:1#ok/sub/f:1");
    resources.CheckClientWithServerAssetBundle(Data("server.txt"));
    EXPECT_EQ(Fetched(), (std::vector<std::string>{"ok/sub/f"}));
    EXPECT_EQ(log.Count("may not be patched"), 8);
    EXPECT_EQ(FileUtils::LoadStringFile(Data("gamedata5_")), "the player's town");
    // The place where the climbing "../gamedata5_" would have landed.
    EXPECT_FALSE(std::filesystem::exists(data_folder / "gamedata5_"));
}

TEST_F(PatcherTest, AFailedDownloadStopsThePatchAndAnEmptyOneDoesNothing) {
    // The slash keeps the match to the file b alone.
    server.failing = "/b.gz";
    Write("server.txt", "a:1#b:2#c:3");
    resources.CheckClientWithServerAssetBundle(Data("server.txt"));
    EXPECT_EQ(Fetched(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(
        log.Contains("CheckAssetBundleResourceFromServer   server data error http://example.invalid/patch/b.gz"));
    // The saved list holds what arrived before the failure. c was never asked for, and neither b
    // nor c is marked as present, so a later comparison can still find them missing.
    EXPECT_EQ(FileUtils::LoadStringFile(Data("Version/ResourceData.bytes")), "a:1");

    server.urls.clear();
    resources.DownLoadGZFile(PatchList());
    EXPECT_TRUE(server.urls.empty());

    Write("server.txt", "z:1#z:2");
    resources.CheckClientWithServerAssetBundle(Data("server.txt"));  // a name twice cannot be compared
    EXPECT_TRUE(server.urls.empty());
    EXPECT_TRUE(log.Contains("listed twice"));
}

TEST_F(PatcherTest, TheServerListComesFirst) {
    // The list is requested under its .gz name and saved with "server" added to its name, apart
    // from the client's own list. Its two entries then decide what is fetched next.
    server.files["Version/ResourceData.bytes.gz"] = "r1:9#r2:8";
    resources.CheckAssetBundleResourceFromServer();
    EXPECT_EQ(Fetched(), (std::vector<std::string>{"Version/ResourceData.bytes", "r1", "r2"}));
    EXPECT_EQ(FileUtils::LoadStringFile(Data("Version/ResourceData.bytesserver")), "r1:9#r2:8");
}

// Stands in for the platform's copying of packed files: whatever name is asked for, it delivers
// the test's archive. copy_file throws if the target exists, so a second copy to the same path
// would not pass unnoticed.
struct ArchiveCopy : AssetCopy {
    bool copyFile(const std::string& name, const std::string& path) override {
        copied.push_back(name);
        std::filesystem::copy_file(archive, path);
        return true;
    }
    float GetPercent() override { return 0.5f; }
    std::filesystem::path archive;
    std::vector<std::string> copied;
};

void MakeArchive(const std::filesystem::path& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, content] : entries) {
        // The last argument, 0, leaves the buffer with the caller. libzip reads it only when the
        // archive is closed, so `entries` must live until then.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    // The archive is written to disk here, so a failure to write shows up at this call.
    ASSERT_EQ(zip_close(archive), 0);
}

// The first run copies the packed archive; a later run reads the list and checks the version.
TEST_F(PatcherTest, TheStagesOfTheFirstAndALaterRun) {
    TimerManager::Instance().Init();
    TemporaryFolder outside;
    ArchiveCopy copy;
    copy.archive = outside / "packed.zip";
    MakeArchive(copy.archive, {{"Version/ResourceData.bytes", "good/inner.txt:1"},
                               {"good/inner.txt", "inside"},
                               {"../escape.txt", "out"},
                               {"good/../../escape2.txt", "out"},
                               {"/abs.txt", "out"},
                               {"gamedata5_", "a forged save"}});
    // Installs a pointer to a local object, so the last line of the test has to take it out again
    // before `copy` goes.
    AssetCopy::Install(&copy);
    Write("gamedata5_", "the player's town");

    resources.CheckResource("http://example.invalid/patch");
    // Runs 30 rounds for a second and one more, so that a timer due right at the end still fires:
    // 0.6 s gives 18 + 1 = 19 rounds. Each round moves the engine first and the timers after it.
    const auto tick = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30) + 1; ++i) {
            Frames();
            TimerManager::Instance().OnUpdate();
        }
    };
    tick(0.6f);
    EXPECT_EQ(copy.copied, (std::vector<std::string>{"Resource.zip"}));
    EXPECT_TRUE(log.Contains("DoAndroidPreDeCompression end"));
    // Unpacking does nothing: no entry of the archive, hostile or not, reaches the data folder.
    DownLoadHelper::GetInstance().startUnZip("");
    EXPECT_FALSE(std::filesystem::exists(Data("good/inner.txt")));
    EXPECT_EQ(FileUtils::LoadStringFile(Data("gamedata5_")), "the player's town");
    EXPECT_FALSE(std::filesystem::exists(data_folder / "escape.txt"));

    // A later run finds the resource list that an earlier patch left.
    Write("Version/ResourceData.bytes", "good/inner.txt:1");
    resources.CheckResource("http://example.invalid/patch");
    tick(0.6f);
    // The stages come one after another: the preload flag is set within the first 0.6 s, and the
    // version check reports only in the 1.1 s after that. No timer may be left at the end.
    EXPECT_TRUE(resources.bPreLoad);
    EXPECT_FALSE(log.Contains("backInfo"));
    tick(1.1f);
    EXPECT_TRUE(log.Contains("backInfo"));
    EXPECT_EQ(TimerManager::Instance().Count(), 0);
    AssetCopy::Install(nullptr);
}

TEST_F(PatcherTest, TheVersionAnswer) {
    resources.CheckBack(R"({"ret":3,"version":12,"url":"u"})");
    EXPECT_EQ(resources.clientRet, 3);
    EXPECT_EQ(resources.serverResVersion, 12);
    EXPECT_EQ(resources.serverUrl, "u");
    EXPECT_FALSE(UpdateManager::isShowSuggestUpdata);
    // An answer without a version sets it to 0 and does not keep the 12 from the answer before.
    resources.CheckBack(R"({"ret":4})");
    EXPECT_EQ(resources.serverResVersion, 0);
    EXPECT_TRUE(log.Contains("clientRet=4"));
}

TEST_F(PatcherTest, GetInstanceAddsOneMoreAndNothingIsFetched) {
    DownLoadHelper& first = DownLoadHelper::GetInstance();
    DownLoadHelper& second = DownLoadHelper::GetInstance();
    // Each call gives a different object, so state set through one reference is not seen through
    // the next.
    EXPECT_NE(&first, &second);
    bool called = false;
    // The completion is not called, with success or with failure, so a caller that waits for it
    // would wait for ever.
    first.StartDownload(
        "http://example.invalid/x", Data("x"), Data("x"), [&](bool) { called = true; }, nullptr);
    Frames(3);
    EXPECT_FALSE(called);
    EXPECT_FALSE(FileUtils::FileExists(Data("x")));
    EXPECT_EQ(first.mStaPercentAndroid(), 0);
}

TEST_F(PatcherTest, TheTablePatcherComparesWithTheLocalList) {
    tables.StartCheckDataUpdate("http://example.invalid/patch");
    EXPECT_TRUE(log.Contains(" httperror   url=http://example.invalid/patch"));

    Write("ResTxt/x.lua", "same");
    // The first argument is the server's list, the second the local one. ItemConfig has changed
    // and new.lua is missing, so both are fetched. Foo is not among the table names, x.lua matches
    // and its file exists, and the climbing name is refused. The local entry "broken" has no
    // version and is ignored.
    tables.CheckUpdataFile("ItemConfig_txtpkg.bytes:5#Foo.bytes:2#x.lua:3#../gamedata5_:4#new.lua:1#",
                           "ItemConfig_txtpkg.bytes:0#broken#x.lua:3");
    EXPECT_EQ(Fetched(""), (std::vector<std::string>{"ItemConfig_txtpkg.bytes", "new.lua"}));
    EXPECT_EQ(tables.maxDataNum, 2);
    // Only the fetched script is listed here, without its ending; the fetched table is not.
    EXPECT_EQ(tables.updateDataNameList, (std::vector<std::string>{"new"}));
    EXPECT_EQ(FileUtils::LoadStringFile(Data("ResTxt/md5_list.txt")), "ItemConfig_txtpkg.bytes:5#x.lua:3#new.lua:1");
    EXPECT_TRUE(log.Contains("may not be patched: ../gamedata5_"));

    server.urls.clear();
    server.failing = "/HeroConfig_txtpkg.bytes";
    tables.CheckUpdataFile("HeroConfig_txtpkg.bytes:7:extra", "");  // only entries of two parts
    EXPECT_TRUE(server.urls.empty());
    tables.CheckUpdataFile("HeroConfig_txtpkg.bytes:7", "");
    EXPECT_TRUE(log.Contains("DownLoadData   error http://example.invalid/patch/HeroConfig_txtpkg.bytes"));
    // After a failed download the local entry holds the placeholder, not the server's 7, so the
    // table is not taken for current.
    EXPECT_EQ(tables.localVersionData.Find("HeroConfig_txtpkg.bytes"), UpdataDataManger::kPlaceholderMd5);
}

}  // namespace
}  // namespace foothill
