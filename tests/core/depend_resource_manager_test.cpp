/*
 * Covers loads counted by name and the table of asset dependencies read from a file. A load takes
 * its reference when it is created, but its callback waits for the next update of the asset
 * manager, so a release in between can still cancel it. The table test writes its own file and
 * reads it back.
 */
#include "core/depend_resource_manager.h"

#include <gtest/gtest.h>

#include "core/file_path.h"
#include "core/file_utils.h"
#include "core/resource_manager.h"
#include "engine/scene/node_template.h"
#include "support/engine_test.h"

namespace foothill {
namespace {

class DependResourceTest : public EngineTest {
protected:
    DependResourceTest() {
        Assets::Provide("BuildResData/ResUI/UIPKG/ShopUI_uipkg",
                        std::make_shared<NodeTemplate>("<node name=\"ShopUI\"/>"));
    }
    // Has no answer for an unknown asset, so it may be asked only while a load is held.
    int Refs() const { return AssetManager::Instance().GetLocalAssetFinsishInfo("ShopUI_uipkg")->RefCount(); }

    DependResourceManager& depends = DependResourceManager::Instance();
};

TEST_F(DependResourceTest, EachLoadHoldsItsOwnReferenceAndIsCalledOnDelivery) {
    int arrived = 0;
    depends.CreateResource("ShopUI_uipkg", Action::Fresh([&] { ++arrived; }));
    // A load without a callback counts just like one with it.
    depends.CreateResource("ShopUI_uipkg", nullptr);
    EXPECT_EQ(depends.LoadCount(), 2);
    EXPECT_EQ(Refs(), 2);
    AssetManager::Instance().Update();
    EXPECT_EQ(arrived, 1);
    depends.ReleaseResource("ShopUI_uipkg");
    EXPECT_EQ(depends.LoadCount(), 1);
    EXPECT_EQ(Refs(), 1);
    // Releasing an unknown name leaves the other loads as they were.
    depends.ReleaseResource("NoSuchUI_uipkg");
    EXPECT_EQ(depends.LoadCount(), 1);
}

TEST_F(DependResourceTest, AReleasedLoadIsNotCalledBack) {
    int arrived = 0;
    depends.CreateResource("ShopUI_uipkg", Action::Fresh([&] { ++arrived; }));
    depends.CreateResource("ShopUI_uipkg", nullptr);
    // Of two loads with the same name the older is released; it was the one with the callback, so
    // nothing arrives.
    depends.ReleaseResource("ShopUI_uipkg");
    AssetManager::Instance().Update();
    EXPECT_EQ(arrived, 0);
}

TEST_F(DependResourceTest, TheTableNamesEachAssetOnce) {
    depends.InitDependInfo();
    EXPECT_EQ(log.Count("DependResourceManager   data==null"), 1);
    const std::string file = FilePath::GetDataFilePath("ResBundle/Depends.assetBundle", false);
    // A $ ends an entry, a colon parts the name from its dependencies and a # parts those. Odd
    // keeps x and drops the y after the second colon, and the empty piece behind the last $ is
    // entered under an empty name.
    FileUtils::SaveStringFile(file, "MainUI_uipkg:atlas_a#font_b$LoadingUI_uipkg$Odd:x:y$");
    depends.InitDependInfo();
    const auto& table = depends.DependsData();
    EXPECT_EQ(table.at("MainUI_uipkg"), (std::vector<std::string>{"atlas_a", "font_b"}));
    EXPECT_TRUE(table.at("LoadingUI_uipkg").empty());
    EXPECT_EQ(table.at("Odd"), std::vector<std::string>{"x"});
    EXPECT_TRUE(table.at("").empty());
    // Reading does not clear the table first, so a second pass meets names it already holds and
    // throws.
    EXPECT_THROW(depends.InitDependInfo(), std::runtime_error);  // every name again
}

}  // namespace
}  // namespace foothill
