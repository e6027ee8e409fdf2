/*
 * Checks that log calls reach a LogCapture in order with their levels, that Guarded turns an
 * exception into a log line and a false result, and that checked access throws instead of reading
 * out of range.
 */
#include "engine/base/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/checked.h"

namespace foothill {
namespace {

TEST(LogTest, ACaptureSeesEachLevelAndAGuardCountsWhatItCaught) {
    const LogCapture capture;
    // The count may already be above zero from earlier tests, so its growth is what is checked.
    const int before = Log::ExceptionCount();

    Log::Info("save {}", 1);
    Log::Warning("slow");
    Log::Error("gamedata not find");
    const bool went_through = Guarded("[timer] ", [] { throw std::out_of_range("index 3"); });
    EXPECT_TRUE(Guarded("[timer] ", [] {}));

    EXPECT_FALSE(went_through);
    EXPECT_EQ(Log::ExceptionCount(), before + 1);
    const auto lines = capture.Lines();
    // Three direct calls and one caught exception make four; the guard that ran through adds
    // nothing.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].level, LogLevel::kInfo);
    EXPECT_EQ(lines[0].text, "save 1");
    EXPECT_EQ(lines[1].level, LogLevel::kWarning);
    EXPECT_EQ(lines[2].level, LogLevel::kError);
    EXPECT_EQ(lines[3].level, LogLevel::kException);
    EXPECT_EQ(lines[3].text, "[timer] index 3");
}

TEST(CheckedTest, NoneAndBadIndicesThrow) {
    const std::vector<int> list = {1, 2};
    const int* none = nullptr;
    EXPECT_EQ(At(list, 1), 2);
    EXPECT_THROW(At(list, 2), std::out_of_range);
    EXPECT_THROW(At(list, -1), std::out_of_range);
    EXPECT_THROW(Require(none, "hero"), std::logic_error);

    // Two by three cells, all 7, so the last valid pair is (1, 2).
    Array2D<int> grid(2, 3, 7);
    EXPECT_EQ(grid(1, 2), 7);
    EXPECT_THROW(grid(2, 0), std::out_of_range);
    EXPECT_THROW(grid(0, 3), std::out_of_range);
}

}  // namespace
}  // namespace foothill
