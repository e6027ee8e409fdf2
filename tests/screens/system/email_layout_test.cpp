#include <gtest/gtest.h>

#include "support/play_test.h"

namespace foothill {
namespace {

// The feedback form has no logic in this edition: it must still close, from its button or beside its window.
class EmailLayoutTest : public PlayTest {};

TEST_F(EmailLayoutTest, ClosesFromItsButtonAndFromBesideTheWindow) {
    Script("stage EmailUI\nclick EmailUI/info/close\nframes 10\n");
    EXPECT_EQ(Script("panels\n"), "Grass\n");
    Script("stage EmailUI\ntap 375 40\nframes 10\n");
    EXPECT_EQ(Script("panels\n"), "Grass\n");
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace foothill
