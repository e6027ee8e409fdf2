/*
 * Keeps stages by name in one map, which StageEntry constructors fill and the two lookups read.
 */
#include "drive/stages.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace foothill {
namespace {

// Built on first use, so entries at namespace scope in other files can register in whatever order
// their statics are initialised.
std::map<std::string, StageSetup, std::less<>>& Registry() {
    static std::map<std::string, StageSetup, std::less<>> stages;
    return stages;
}

}  // namespace

StageEntry::StageEntry(std::string name, StageSetup setup) {
    // The name is copied, not moved, because the message below still reads it.
    if (!Registry().emplace(name, std::move(setup)).second) {
        std::fprintf(stderr, "foothill-drive: the stage \"%s\" is registered twice\n", name.c_str());
        std::abort();
    }
}

std::vector<std::string> StageNames() {
    std::vector<std::string> names;
    for (const auto& entry : Registry()) names.push_back(entry.first);
    return names;
}

// The answer stays valid while more stages register, since map insertions do not move entries.
const StageSetup* FindStage(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second;
}

}  // namespace foothill
