// The prepared scenes that "stage NAME" sets up. Any layer's file in the driver adds its own at namespace scope:
//
//     const StageEntry kBattle("battle", [](Driver& driver) { ... });
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace foothill {

class Driver;

using StageSetup = std::function<void(Driver& driver)>;

// Registers on construction. A second stage of the same name is a mistake of the build and stops the program.
struct StageEntry {
    StageEntry(std::string name, StageSetup setup);
};

// In order of name.
std::vector<std::string> StageNames();
// None when there is no such stage.
const StageSetup* FindStage(std::string_view name);

}  // namespace foothill
