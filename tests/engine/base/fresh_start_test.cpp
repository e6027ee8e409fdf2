#include "engine/base/fresh_start.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/headless_platform.h"
#include "support/temporary_folder.h"

namespace foothill {
namespace {

// What the resets of this file did, in order. Their registrations last for the process, as every reset's does.
std::vector<std::string>& Done() {
    static std::vector<std::string> done;
    return done;
}

bool throw_once = false;

// A reset that a reset registers, as a singleton made by another's reset does.
void RegisterLate() {
    static const bool registered = AtEveryFreshStart([] { Done().push_back("late"); });
    static_cast<void>(registered);
}

const bool kRegistered = [] {
    AtEveryFreshStart([] { Done().push_back("first"); });
    AtEveryFreshStart([] {
        if (std::exchange(throw_once, false)) throw std::runtime_error("half reset");
    });
    AtEveryFreshStart([] {
        Done().push_back("second");
        RegisterLate();
    });
    return true;
}();

TEST(FreshStartTest, AnEngineEndRunsEveryResetInOrderGuardedEachAndOnesRegisteredOnTheWay) {
    ASSERT_TRUE(kRegistered);
    const LogCapture capture;
    const int caught_before = Log::ExceptionCount();
    Done().clear();
    throw_once = true;
    {
        const TemporaryFolder data;
        HeadlessPlatform platform({.data_folder = data.Path()});
        const Engine engine(platform);
        Done().clear();
    }
    EXPECT_EQ(Done(), (std::vector<std::string>{"first", "second", "late"}))
        << "a reset that throws stops none after it, and one registered during the run also runs";
    EXPECT_EQ(Log::ExceptionCount(), caught_before + 1);

    Done().clear();
    StartAfresh();
    EXPECT_EQ(Done(), (std::vector<std::string>{"first", "second", "late"})) << "each reset is registered once";
}

}  // namespace
}  // namespace foothill
