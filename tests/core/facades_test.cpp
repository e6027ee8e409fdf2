/*
 * Tests the wrappers around ads, analytics and local notifications, with recorded calls in place
 * of the real services. ClockPort supplies a clock that moves only when a test moves it, and keeps
 * the toasts it is asked to show. Start puts the ad and analytics components on AppMain, so what
 * happens before it shows how the static analytics functions behave with no component there. Calls
 * are then read back by service, in the order they were made.
 */
#include <gtest/gtest.h>

#include "core/ad_manager.h"
#include "core/analytics_mono.h"
#include "core/core_port.h"
#include "core/local_push_manager.h"
#include "core/service_stand_ins.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace foothill {
namespace {

class ClockPort : public CorePort {
public:
    std::int64_t CurrentSecond() override { return second; }
    bool IsGM() override { return gm; }
    void PopWord(int lid) override { toasts.push_back(lid); }

    std::int64_t second = 1000;
    bool gm = false;
    std::vector<int> toasts;
};

class FacadeTest : public EngineTest {
protected:
    // The port is a member and is installed by address, so the destructor has to uninstall it
    // before the member goes.
    FacadeTest() { CorePort::Install(&port); }
    ~FacadeTest() override { CorePort::Install(nullptr); }

    void Start() {
        Node& main = Node::Create("AppMain");
        ads = main.Add<AdManager>();
        main.Add<AnalyticsMono>();
        Frames();
    }
    Action Paying() {
        return Action::Fresh([this] { ++paid; });
    }

    ClockPort port;
    Ref<AdManager> ads;
    int paid = 0;
};

TEST_F(FacadeTest, AdsPayOnlyWhileFreeAndNeverWhenForced) {
    Start();
    // True does not mean paid: the call only notes the time of the showing, and the reward waits
    // for ShowAdBack.
    EXPECT_TRUE(ads->ShowAd(Paying(), false));
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(port.toasts.empty());
    EXPECT_EQ(ads->showAdTime, 1000);

    ads->bFree = true;
    EXPECT_TRUE(ads->ShowAd(Paying(), false));
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(port.toasts, std::vector<int>{1139});
    // A forced ad returns true and pays nothing even while ads are free; the GM flag below lifts
    // that.
    EXPECT_TRUE(ads->ShowAd(Paying(), true));
    EXPECT_EQ(paid, 1);
    port.gm = true;
    EXPECT_TRUE(ads->ShowAd(Paying(), true));
    EXPECT_EQ(paid, 2);
    EXPECT_TRUE(ads->ShowAd(nullptr, false));
    EXPECT_EQ(port.toasts.size(), 2u);
    EXPECT_TRUE(ads->bADAvaliable());
}

TEST_F(FacadeTest, AWatchedAdPaysAfterSixSecondsAndMayPayTwice) {
    Start();
    ads->ShowAd(Paying(), false);
    // The ad was shown at second 1000: at 1005 five seconds have passed and nothing is paid, at
    // 1006 it is six and the reward comes.
    port.second += 5;
    ads->ShowAdBack();
    EXPECT_EQ(paid, 0);
    port.second += 1;
    ads->ShowAdBack();
    // The first payment does not use up the reward, so a second return pays again.
    ads->ShowAdBack();
    EXPECT_EQ(paid, 2);
    const auto charges = ServiceStandIns::CallsTo("analytics");
    ASSERT_FALSE(charges.empty());
    EXPECT_EQ(charges.back().operation, "ChargeSuccess");
    EXPECT_EQ(charges.back().arguments, (std::vector<std::string>{"0" + Device::Id(), "ad", "100", "CNY", ""}));
}

TEST_F(FacadeTest, AnalyticsHearsNothingBeforeItStarts) {
    AnalyticsMono::SetLevel(2);
    AnalyticsMono::AddAD("");
    EXPECT_TRUE(ServiceStandIns::Calls().empty());
    Start();
    // The order id starts with the whole seconds of running time: 12.7 becomes 12, and in the ad
    // test, which passes no such time, it is 0.
    Seconds(12.7f);
    AnalyticsMono::SetLevel(3);
    AnalyticsMono::AddAD("x");
    const auto calls = ServiceStandIns::CallsTo("analytics");
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[1].operation, "Start");
    EXPECT_EQ(calls[1].arguments[0].size(), 16u);
    EXPECT_EQ(calls[2].arguments, std::vector<std::string>{Device::Id()});
    // The level 2 set before the start is not sent later; 3 is the first level heard.
    EXPECT_EQ(calls[3].arguments, std::vector<std::string>{"3"});
    EXPECT_EQ(calls[4].arguments[0], "12" + Device::Id());
}

TEST(DelayTimeTest, CountsToTheNextTimeTheClockShowsTheHour) {
    const LocalMoment half_past_nine{9, 30, 0, 2};
    // The present moment itself does not count as the next one, so the wait is a full day and not
    // zero.
    EXPECT_EQ(LocalPushManager::DelayTime(9, 30, 0, half_past_nine), 86'400'000);
    EXPECT_EQ(LocalPushManager::DelayTime(9, 30, 0, {9, 29, 30, 2}), 30'000);
    EXPECT_EQ(LocalPushManager::DelayTime(10, 0, 0, half_past_nine), 1'800'000);
    // Eight o'clock was 5400 s ago, which leaves 81,000 s until tomorrow's.
    EXPECT_EQ(LocalPushManager::DelayTime(8, 0, 0, half_past_nine), (86400 - 5400) * 1000LL);
    // Tuesday, already past: next Tuesday.
    EXPECT_EQ(LocalPushManager::DelayTime(9, 0, 2, half_past_nine), (86400 - 1800 + 6 * 86400) * 1000LL);
    // From Tuesday (2) to Thursday (4): half an hour to ten o'clock plus two days, 174,600 s.
    EXPECT_EQ(LocalPushManager::DelayTime(10, 0, 4, half_past_nine), (1800 + 2 * 86400) * 1000LL);
}

TEST_F(FacadeTest, NotificationsReachThePluginOnlyWhereThereIsOne) {
    Start();
    LocalPushManager& push = LocalPushManager::GetInstance();
    // Start did not add this component, yet it is found on AppMain, so AppMain must exist before
    // the manager is asked for.
    EXPECT_EQ(&push, &Scene::Get("AppMain").Get<LocalPushManager>());
    push.RegisterLocalPush(1, "体力", "满了", 9, 0);
    push.SetLocalPush(100, false);
    EXPECT_TRUE(ServiceStandIns::CallsTo("com.qelt.push").empty());

    // The flag is static, so it is set back below before the checks; an ASSERT that ends the test
    // early then cannot leave it on for others.
    NotificationManager::HasPlugin = true;
    push.SetLocalPush(100, true);
    push.RegisterLocalPush(1, "体力", "满了", 9, 0);
    push.SetLocalPush(100, false);
    NotificationManager::HasPlugin = false;
    const auto calls = ServiceStandIns::CallsTo("com.qelt.push");
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[3].operation, "setLights");
    // The colour travels as unsigned decimal text, 4294901760; read as a signed number it would be
    // -65536.
    EXPECT_EQ(calls[3].arguments[1], std::to_string(0xFFFF0000u));
    EXPECT_EQ(calls[6].operation, "showNotification");
    EXPECT_EQ(calls[6].arguments.back(), "-1");
    EXPECT_EQ(calls[7].operation, "cancelAll");
    push.SetLocalPush(2, false);
    EXPECT_FALSE(push.physical_full);
}

}  // namespace
}  // namespace foothill
