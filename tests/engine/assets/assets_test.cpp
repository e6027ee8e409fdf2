#include "engine/assets/assets.h"

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/node_template.h"
#include "support/temporary_folder.h"

namespace foothill {
namespace {

// The engine is declared last so that it is destroyed first, while the platform and both folders
// still exist.
class AssetsTest : public testing::Test {
protected:
    void Write(const std::string& file, const std::string& content) {
        std::filesystem::create_directories((assets / file).parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and can be loaded at once.
        std::ofstream(assets / file) << content;
    }

    LogCapture log;
    TemporaryFolder assets;
    TemporaryFolder data;
    HeadlessPlatform platform{{.data_folder = data.Path(), .asset_folder = assets.Path()}};
    Engine engine{platform};
};

TEST_F(AssetsTest, AnAssetIsSharedWhileHeldAndFoundByItsExactPath) {
    Write("BuildResData/ResUI/UIPKG/MaskUI_uipkg.xml", R"(<node name="MaskUI"/>)");
    Write("ResTxt/names_txtpkg.bytes", "名字");

    auto layout = Assets::Load<NodeTemplate>("BuildResData/ResUI/UIPKG/MaskUI_uipkg");
    ASSERT_TRUE(layout);
    // The asset is named after the last part of its path, its root node after the name in the XML.
    EXPECT_EQ(layout->name, "MaskUI_uipkg");
    EXPECT_EQ(layout->Root().Name(), "MaskUI");
    EXPECT_EQ(Assets::Load("BuildResData/ResUI/UIPKG/MaskUI_uipkg"), layout);
    EXPECT_EQ(Assets::Load<TextAsset>("ResTxt/names_txtpkg")->bytes, "名字");

    const int missing = Assets::MissingCount();
    EXPECT_FALSE(Assets::Load<TextAsset>("BuildResData/ResUI/UIPKG/MaskUI_uipkg")) << "another kind is none";
    EXPECT_FALSE(Assets::Load("BuildResData/ResUI/UIPKG/maskui_uipkg")) << "paths are case-sensitive";
    EXPECT_FALSE(Assets::Exists("BuildResData/Resfont/none_fontpkg"));
    // Three lookups found nothing, yet the count rises by one: not each failed lookup counts as a
    // missing asset.
    EXPECT_EQ(Assets::MissingCount(), missing + 1);

    // While layout is held, a load returns that same object, so it must be let go before the
    // changed file can show.
    layout.reset();
    Write("BuildResData/ResUI/UIPKG/MaskUI_uipkg.xml", R"(<node name="MaskUI2"/>)");
    EXPECT_EQ(Assets::Load<NodeTemplate>("BuildResData/ResUI/UIPKG/MaskUI_uipkg")->Root().Name(), "MaskUI2")
        << "a released asset is read again";
}

TEST_F(AssetsTest, AnUnreadableAssetIsNoneAndLoggedAndAProvidedOneWins) {
    Write("scenes/Broken.xml", "<node name=");
    const int missing = Assets::MissingCount();
    EXPECT_FALSE(Assets::Load("scenes/Broken"));
    EXPECT_EQ(Assets::MissingCount(), missing + 1);
    EXPECT_TRUE(log.Contains("scenes/Broken"));

    // The path has just failed to load and its broken file is still there; the provided asset is
    // returned all the same.
    Assets::Provide("scenes/Broken", std::make_shared<TextAsset>("stand-in"));
    EXPECT_EQ(Assets::Load<TextAsset>("scenes/Broken")->bytes, "stand-in");
}

// A stand-in belongs to the engine it was provided under; the next engine in the process reads the file again.
TEST(ProvidedAssetTest, StandsInOnlyUntilItsEngineEnds) {
    TemporaryFolder assets;
    TemporaryFolder data;
    std::ofstream(assets / "names.bytes") << "from the file";
    HeadlessPlatform platform{{.data_folder = data.Path(), .asset_folder = assets.Path()}};
    std::shared_ptr<TextAsset> kept;
    {
        Engine first{platform};
        Assets::Provide("names", std::make_shared<TextAsset>("stand-in"));
        kept = Assets::Load<TextAsset>("names");
        EXPECT_EQ(kept->bytes, "stand-in");
    }
    Engine second{platform};
    EXPECT_EQ(Assets::Load<TextAsset>("names")->bytes, "from the file") << "even while the stand-in is still held";
}

}  // namespace
}  // namespace foothill
