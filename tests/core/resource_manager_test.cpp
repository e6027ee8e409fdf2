/*
 * Follows a resource from request to unloading. CreateResource takes a name and its callbacks, the
 * next AssetManager update delivers them, and ReleaseResource gives up a reference until a sweep
 * unloads the asset. Both managers are singletons that keep their state between tests. The last
 * test runs two engines in turn to see that nothing requested under the first reaches the second.
 */
#include "core/resource_manager.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/timer.h"
#include "support/engine_test.h"

namespace foothill {
namespace {

class ResourceManagerTest : public EngineTest {
protected:
    // Names of their own, so that the tests can also share one process.
    ResourceManagerTest() {
        // Counts across fixtures: the first test gets t1a_txtpkg, t1b_txtpkg and t1c_txtpkg, the
        // second t2a_txtpkg and so on.
        static int test = 0;
        const std::string prefix = "t" + std::to_string(++test);
        for (std::string* name : {&a, &b, &c}) {
            *name = prefix + (name == &a ? "a" : name == &b ? "b" : "c") + "_txtpkg";
            Assets::Provide("ResTxt/" + *name, std::make_shared<TextAsset>("bytes of " + *name));
        }
    }

    // Records each delivery as "name:id:parameter".
    AssetLoadFinish Recording(const std::string& name) {
        // The id is recorded relative to first_id, which is read at delivery, so a test may set it
        // from the result of CreateResource as long as it does so before the pass.
        return AssetLoadFinish::Fresh([this, name](int id, const std::any& param) {
            // A parameter that is empty or not a std::string is recorded as empty text.
            const auto* text = std::any_cast<std::string>(&param);
            calls.push_back(name + ":" + std::to_string(id - first_id) + ":" + (text ? *text : ""));
        });
    }
    void Pass() { assets.Update(); }

    ResourceManager& resources = ResourceManager::Instance();
    AssetManager& assets = AssetManager::Instance();
    std::vector<std::string> calls;
    int first_id = 0;
    std::string a, b, c;
};

TEST_F(ResourceManagerTest, JoinedRequestsAreDeliveredTogetherWithTheFirstIdAndParameter) {
    first_id = resources.CreateResource(a, Recording("first"), std::string("p1"));
    EXPECT_GE(first_id, 1);
    // A request that joins a pending one still gets an id of its own, the next in line, though its
    // callback will hear the first one's.
    EXPECT_EQ(resources.CreateResource(a, Recording("second"), std::string("p2")), first_id + 1);
    // Until the pass has delivered it, a requested asset reads as null.
    EXPECT_EQ(resources.GetResource(a), nullptr);
    EXPECT_TRUE(calls.empty());
    Pass();
    EXPECT_EQ(calls, (std::vector<std::string>{"first:0:p1", "second:0:p1"}));
    // Both requests hold a reference even though they share one load and one delivery, so it takes
    // two releases to let the asset go.
    EXPECT_EQ(assets.GetLocalAssetFinsishInfo(a)->RefCount(), 2);
    EXPECT_EQ(resources.GetBytesResource(a), "bytes of " + a);
    // Delivered callbacks are spent; another pass calls nobody.
    Pass();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ResourceManagerTest, ARequestMadeInADeliveryIsDeliveredInTheSamePass) {
    first_id = resources.CreateResource(a, AssetLoadFinish::Fresh([&](int, const std::any&) {
                                            calls.push_back("a");
                                            // Both requests are made while the pass is delivering
                                            // a: one adds to the name in hand, the other brings in
                                            // a new name.
                                            resources.CreateResource(a, Recording("a again"));
                                            resources.CreateResource(b, Recording("b"));
                                        }));
    Pass();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], "a");
    // The repeated request for a joined the delivery under way, so it hears the first id, which
    // makes the difference 0.
    EXPECT_EQ(calls[1], "a again:0:");
    EXPECT_EQ(calls[2].substr(0, 2), "b:");
}

TEST_F(ResourceManagerTest, AReleaseBeforeDeliveryCancelsItAndARequestRevivesTheCachedAsset) {
    resources.CreateResource(a, Recording("lost"));
    resources.ReleaseResource(a);
    Pass();
    EXPECT_TRUE(calls.empty());
    const auto info = assets.GetLocalAssetFinsishInfo(a);
    ASSERT_NE(info, nullptr);
    // The released asset is not dropped at once: its record stays cached, marked Delete, until a
    // sweep takes it.
    EXPECT_EQ(info->LoadStatus(), ELoadStatus::Delete);
    resources.ReleaseResource(a);  // released already: nothing
    // A second release must not push the count below zero, or the next request would not bring it
    // back to one.
    EXPECT_EQ(info->RefCount(), 0);

    resources.CreateResource(a);
    // The same record is taken up again, without a new load. Its status is Finish at once, yet
    // GetResource gives null until the pass.
    EXPECT_EQ(info->LoadStatus(), ELoadStatus::Finish);
    EXPECT_EQ(resources.GetResource(a), nullptr);
    Pass();
    EXPECT_NE(resources.GetResource(a), nullptr);
}

TEST_F(ResourceManagerTest, RefusedAndMissingNames) {
    int called = 0;
    const auto counting = AssetLoadFinish::Fresh([&](int, const std::any&) { ++called; });
    // An empty name is refused with -1 and without a word in the log, while the refused music name
    // below is logged.
    EXPECT_EQ(resources.CreateResource("", counting), -1);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(resources.CreateResource("z_battlebg_musicpkg", counting), -1);
    EXPECT_EQ(log.Count("资源加载出错  name=z_battlebg_musicpkg"), 1);
    // Here the name is accepted but its asset cannot be found. That gives 0, not -1, and logs the
    // path that was tried.
    EXPECT_EQ(resources.CreateResource("nothing_modelpkg", counting), 0);
    EXPECT_EQ(log.Count("BuildResData/ResModel/ModelPKG/nothing_modelpkg: Load resource error!!!"), 1);
    Pass();
    // Neither refusal nor a failed load calls back, so a caller has to look at the returned id.
    EXPECT_EQ(called, 0);
    resources.ReleaseResource("z_battlebg_musicpkg");
    EXPECT_EQ(log.Count("ReleaseResource   type null  name=z_battlebg_musicpkg"), 1);
}

// A failing callback costs its own name the later callbacks, in either step, and every other name is still served.
TEST_F(ResourceManagerTest, AFailingCallbackDropsOnlyTheRestOfItsName) {
    // One exception comes from the finish callback of a, the other from the progress callback of
    // b.
    expected_exceptions = 2;
    const auto failing = AssetLoadFinish::Fresh([](int, const std::any&) { throw std::runtime_error("broken"); });
    const auto failing_progress =
        AssetLoadProgress::Fresh([](int, const std::any&, float) { throw std::runtime_error("no progress"); });
    resources.CreateResource(a, failing);
    resources.CreateResource(a, Recording("after a"));
    resources.CreateResource(b, Recording("b"), {}, failing_progress);
    resources.CreateResource(c, Recording("c"));
    Pass();
    ASSERT_EQ(calls.size(), 1u);
    // The second callback of a was lost to the first one's exception, and that of b to its
    // progress callback, which runs earlier. The one for c is served as usual.
    EXPECT_EQ(calls[0].substr(0, 2), "c:");
    EXPECT_EQ(log.Count("资源加载回调出错 name=" + a + "broken"), 1);
    EXPECT_EQ(log.Count("资源加载回调出错 name=" + b + "no progress"), 1);
    // The exception cost b its callback, not its asset.
    EXPECT_NE(resources.GetResource(b), nullptr);
    // What was dropped is not tried again in a later pass.
    Pass();
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ResourceManagerTest, ProgressCallbacksHearOfTheWholeLoad) {
    std::vector<float> heard;
    const auto progress = AssetLoadProgress::Fresh([&](int, const std::any&, float value) { heard.push_back(value); });
    // A request may come without a finish callback and still report progress.
    resources.CreateResource(a, nullptr, {}, progress);
    Pass();
    // Progress is reported twice within the one pass, both times as complete.
    EXPECT_EQ(heard, (std::vector<float>{1, 1}));
}

TEST_F(ResourceManagerTest, ASweepUnloadsOneAssetThatWaitedLongEnough) {
    Seconds(31);  // lets what earlier tests released go first
    // A sweep unloads one asset at most, so it is repeated until the count stands still. The -1
    // matches no real count and makes the loop run at least once.
    for (int count = -1; count != assets.LoadedCount();) {
        count = assets.LoadedCount();
        assets.UpdateNullRefAsset();
    }
    resources.CreateResource(a);
    resources.CreateResource(b);
    Pass();
    const int loaded = assets.LoadedCount();
    resources.ReleaseResource(a);
    resources.ReleaseResource(b);
    // Both assets have just been released and have not waited long enough, so this sweep leaves
    // them alone.
    assets.UpdateNullRefAsset();
    EXPECT_EQ(assets.LoadedCount(), loaded);
    Seconds(31);
    assets.UpdateNullRefAsset();
    // Both are due by now, but a sweep takes just one: a goes here, and b has to wait for the
    // next.
    EXPECT_EQ(assets.LoadedCount(), loaded - 1);
    EXPECT_EQ(assets.GetLocalAssetFinsishInfo(a), nullptr);
    assets.UpdateNullRefAsset();
    EXPECT_EQ(assets.GetLocalAssetFinsishInfo(b), nullptr);
}

// What one engine asked for calls back into its own scene; the next engine in the process hears nothing of it.
TEST(ResourceLifetimeTest, LoadsAndTimersOfAnEngineThatEndedAreNeverDelivered) {
    TemporaryFolder data;
    HeadlessPlatform platform{{.data_folder = data.Path(), .asset_folder = Assets::LocateFolder()}};
    ResourceManager& resources = ResourceManager::Instance();
    // The counters are declared outside both engines because the callbacks hold references to
    // them.
    int delivered = 0;
    int fired = 0;
    const auto provide = [] { Assets::Provide("ResTxt/lifetime_txtpkg", std::make_shared<TextAsset>("rows")); };
    {
        Engine first{platform};
        provide();
        ASSERT_GT(resources.CreateResource("lifetime_txtpkg",
                                           AssetLoadFinish::Fresh([&delivered](int, const std::any&) { ++delivered; })),
                  0);
        TimerManager::Instance().Init();
        // An interval of 0 would fire in the first pass with any time gone by, so a timer that
        // outlived its engine would soon show.
        TimerManager::Instance().Schedule(0, TimerTickCallback::Fresh([&fired](Timer&) { ++fired; }), true);
    }
    Engine second{platform};
    // Provided again so that the null below means that nothing was requested here, not that the
    // asset is absent.
    provide();
    EXPECT_FALSE(resources.GetResource("lifetime_txtpkg"));
    EXPECT_EQ(TimerManager::Instance().Count(), 0);
    AssetManager::Instance().Update();
    TimerManager::Instance().OnUpdate();
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(fired, 0);

    // The name is still usable after the first engine's request was dropped: a new request gets
    // its delivery, and delivered goes from 0 to 1.
    resources.CreateResource("lifetime_txtpkg",
                             AssetLoadFinish::Fresh([&delivered](int, const std::any&) { ++delivered; }));
    AssetManager::Instance().Update();
    EXPECT_EQ(delivered, 1) << "a request of its own is delivered once";
    EXPECT_TRUE(resources.GetResource("lifetime_txtpkg"));
}

}  // namespace
}  // namespace foothill
