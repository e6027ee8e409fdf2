// A game on the headless platform with a fresh data folder, driven by the same commands as foothill-drive.
#pragma once

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "support/temporary_folder.h"

namespace foothill {

class PlayTest : public testing::Test {
protected:
    explicit PlayTest(bool start_game = true) : driver({.data_folder = data.Path(), .start_game = start_game}) {}

    // Runs the commands, one a line, and answers what they printed. `status` is the exit status so far.
    std::string Script(const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream out;
        status = driver.RunScript(script, out);
        return out.str();
    }

    TemporaryFolder data;
    Driver driver;
    int status = -1;
};

}  // namespace foothill
