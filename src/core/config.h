// Constants of the equipment rules that the game keeps but does not read, and the build's source revision.
#pragma once

#include <array>

#include "engine/base/math.h"

namespace foothill {

struct Config {
    static constexpr std::array<int, 13> XiLianMaxValues = {0, 1000, 1000, 1000, 1000, 20, 20, 500, 20, 500, 0, 6, 6};
    static constexpr std::array<int, 13> XiLianMinValues = {0, 50, 50, 50, 50, 1, 1, 1, 1, 50, 0, 1, 1};
    static constexpr Color XiLianRandomColor{1, 0, 1, 1};
    static constexpr std::array<int, 6> FenjieGetItemNum = {0, 1, 2, 3, 4, 5};
    static constexpr int IronID = 1000;
    static constexpr std::array<int, 5> PointAddAtt = {0, 50, 3, 3, 3};
};

struct SvnVersion {
    static constexpr int SvnVersionID = 18132;
};

}  // namespace foothill
