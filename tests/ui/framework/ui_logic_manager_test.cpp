/*
 * Checks how screen ids, names and logics are tied together: ids turn into names, a set of entries
 * supplies the logics, and lookups by name or id find them. The entries are shared by the whole
 * program, so a test that looks up logics sets its own first. Which screens may have a logic is a
 * fixed matter, checked both by asking for it and by handing in entries that break it.
 */
#include "ui/framework/ui_logic_manager.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "recording_logic.h"

namespace foothill {
namespace {

TEST(UILogicManagerTest, NamesFollowTheIdsAndOtherNumbersGiveTheirDigits) {
    const std::pair<int, std::string> cases[] = {
        {0, "LoginUI"}, {43, "TopMenuUI"}, {68, "FarmBackUI2"}, {80, "HeroMsgUI"}, {81, "Max"}, {99, "99"}, {-1, "-1"},
    };
    for (const auto& [id, name] : cases) {
        EXPECT_EQ(UILogicManager::GetUIName(static_cast<EUILogicType>(id)), name) << id;
    }
}

TEST(UILogicManagerTest, TheFirstLookupMakesEveryRegisteredLogic) {
    // Static, so that the lambdas below can use it without a capture; a lambda with a capture
    // would not convert to a plain function pointer.
    static int made = 0;
    struct Counted : UILogicBase {};
    static constexpr std::array<UILogicEntry, 2> kEntries = {{
        {EUILogicType::MainUI,
         []() -> UILogicBase& {
             ++made;
             static Counted main;
             return main;
         }},
        {EUILogicType::BagUI,
         []() -> UILogicBase& {
             ++made;
             static Counted bag;
             return bag;
         }},
    }};
    UILogicManager::SetEntries(kEntries);
    // Setting the entries makes nothing yet.
    EXPECT_EQ(made, 0);
    // Asking for BagUI alone also makes MainUI, which brings the count to 2; later lookups, by id
    // or by name, reuse both.
    ASSERT_NE(UILogicManager::GetUILogic("BagUI"), nullptr);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(UILogicManager::GetUILogic(EUILogicType::MainUI), UILogicManager::GetUILogic("MainUI"));
    EXPECT_EQ(made, 2);
    EXPECT_EQ(UILogicManager::Count(), 2);
}

TEST(UILogicManagerTest, MissingNamesAreLoggedExceptTheMask) {
    UseRecordingRegistry();
    LogCapture log;
    EXPECT_EQ(UILogicManager::GetUILogic("PackageUI"), nullptr);
    // Lookups are case-sensitive, so this does not find MainUI and is logged with the spelling it
    // was asked with.
    EXPECT_EQ(UILogicManager::GetUILogic("mainui"), nullptr);
    EXPECT_EQ(UILogicManager::GetUILogic(""), nullptr);
    EXPECT_EQ(UILogicManager::GetUILogic("MaskUI"), nullptr);
    EXPECT_EQ(log.Count("UILogicManager GetUILogic notfindPackageUI"), 1);
    EXPECT_EQ(log.Count("UILogicManager GetUILogic notfindmainui"), 1);
    EXPECT_EQ(log.Count("UILogicManager GetUILogic name =null"), 1);
    EXPECT_FALSE(log.Contains("MaskUI"));
}

}  // namespace
}  // namespace foothill

namespace foothill {
namespace {

TEST(UILogicManagerTest, FortyNineScreensBindByNameAndTheOthersNever) {
    int registered = 0;
    // The loop includes Max, which is not a registered screen and adds nothing to the count.
    for (int id = 0; id <= static_cast<int>(EUILogicType::Max); ++id) {
        if (UILogicManager::IsRegistered(static_cast<EUILogicType>(id))) ++registered;
    }
    EXPECT_EQ(registered, 49);
    for (auto type : {EUILogicType::GetItemPopUI, EUILogicType::HeroMsgUI, EUILogicType::CangkuUI}) {
        EXPECT_TRUE(UILogicManager::IsRegistered(type)) << UILogicManager::GetUIName(type);
    }
    for (auto type : {EUILogicType::FarmDataUI, EUILogicType::EmailUI, EUILogicType::FishTankUI,
                      EUILogicType::SkillAddUI, EUILogicType::Max}) {
        EXPECT_FALSE(UILogicManager::IsRegistered(type)) << UILogicManager::GetUIName(type);
    }
}

TEST(UILogicManagerTest, AnUnregisteredOrRepeatedEntryIsRefused) {
    static constexpr std::array<UILogicEntry, 1> kFarmData = {{
        {EUILogicType::FarmDataUI, &RecordingInstance<EUILogicType::FarmDataUI>},
    }};
    // BagUI is a screen that may be registered, so it is the repetition that gets this pair
    // refused.
    static constexpr std::array<UILogicEntry, 2> kTwice = {{
        {EUILogicType::BagUI, &RecordingInstance<EUILogicType::BagUI>},
        {EUILogicType::BagUI, &RecordingInstance<EUILogicType::BagUI>},
    }};
    EXPECT_THROW(UILogicManager::SetEntries(kFarmData), std::logic_error);
    EXPECT_THROW(UILogicManager::SetEntries(kTwice), std::logic_error);
}

}  // namespace
}  // namespace foothill
