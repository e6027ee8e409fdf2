/*
 * Tests loading through downloads that the test itself finishes or fails. Request starts a load
 * and records what its callbacks hear, DownloadOf reaches the pending download, and AssetManager's
 * Update then delivers or drops it. No frames are run, so each call to Update stands for one
 * frame.
 */
#include <gtest/gtest.h>

#include "core/asset_manager.h"
#include "core/service_stand_ins.h"
#include "support/engine_test.h"

namespace foothill {
namespace {

// The branch that loads from bundle files, driven by hand: nothing in the game starts it.
class AssetBundleTest : public EngineTest {
protected:
    std::shared_ptr<AssetLoadRet> Request(const std::string& name) {
        return assets.LoadLocalAsset(
            FilePath::GetAssetType(name), name,
            LoadLocalAssetCallback::Fresh([this](EAssetType, const std::string& asset, const Download& www, int,
                                                 const std::any&) { finished.push_back(asset + ":" + *www->bytes()); }),
            LoadLocalProgress::Fresh([this](EAssetType, const std::string&, float progress, int, const std::any&) {
                heard.push_back(progress);
            }),
            {});
    }
    // Valid only while the asset is loading: once it is delivered or dropped, the loading info is
    // null.
    Download DownloadOf(const std::string& name) const { return assets.GetLocalAssetLoadingInfo(name)->www(); }

    AssetManager& assets = AssetManager::Instance();
    std::vector<std::string> finished;
    std::vector<float> heard;
};

// Three requests make two downloads, because the second request for the same text joins the first.
// It adds a reference, giving a count of 2, but no second delivery. Text is read from the asset
// folder, the panel from a bundle in the data folder.
TEST_F(AssetBundleTest, ADownloadIsDeliveredWhenItFinishesOnePerFrame) {
    Request("TaskConfig_txtpkg");
    Request("TaskConfig_txtpkg");  // joins the download
    Request("MainUI_uipkg");
    EXPECT_EQ(DownloadOf("TaskConfig_txtpkg")->url,
              Assets::LocateFolder().string() + "/ResTxt/TaskConfig_txtpkg.bytes");
    EXPECT_TRUE(log.Contains("LoadFromStreaming  strPath="));
    EXPECT_EQ(DownloadOf("MainUI_uipkg")->url,
              "file:///" + data_folder.Path().string() + "/android/ResBundle/MainUI_uipkg.assetBundle");
    EXPECT_EQ(ServiceStandIns::CallsTo("download").size(), 2u);

    assets.Update();
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(heard, (std::vector<float>{0, 0}));
    DownloadOf("TaskConfig_txtpkg")->Finish("rows", nullptr);
    DownloadOf("MainUI_uipkg")->Finish("layout", std::make_shared<AssetBundle>("MainUI_uipkg"));
    assets.Update();
    // Both downloads are complete, yet one update delivers only the first; the panel waits for the
    // next.
    EXPECT_EQ(finished, std::vector<std::string>{"TaskConfig_txtpkg:rows"});
    EXPECT_EQ(assets.GetLocalAssetFinsishInfo("TaskConfig_txtpkg")->RefCount(), 2);
    EXPECT_EQ(assets.GetLocalAssetFinsishInfo("TaskConfig_txtpkg")->LoadStatus(), ELoadStatus::Finish);
    assets.Update();
    EXPECT_EQ(finished.size(), 2u);
    EXPECT_EQ(assets.GetLocalAssetLoadingInfo("MainUI_uipkg"), nullptr);
}

// A failure shows only in the log: the asset ends up neither loading nor finished, and the finish
// callback is not called. An empty name is refused at once with a null result.
TEST_F(AssetBundleTest, AFailedDownloadIsLoggedAndDropped) {
    Request("ShopUI_uipkg");
    DownloadOf("ShopUI_uipkg")->Fail("404");
    assets.Update();
    EXPECT_EQ(log.Count("load asset error name is ShopUI_uipkg  error : 404"), 1);
    EXPECT_EQ(assets.GetLocalAssetLoadingInfo("ShopUI_uipkg"), nullptr);
    EXPECT_EQ(assets.GetLocalAssetFinsishInfo("ShopUI_uipkg"), nullptr);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(assets.LoadLocalAsset(EAssetType::UI, "", nullptr, nullptr, {}), nullptr);
    EXPECT_TRUE(log.Contains("LoadlocalAsset failed asset name is null"));
}

}  // namespace
}  // namespace foothill
