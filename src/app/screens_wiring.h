// The hero and system screens' port: the town's heroes and the other map modes, which those screens cannot see.
#pragma once

#include "screens/system/screens_port.h"

namespace foothill {

class ScreensWiring : public ScreensPort {
public:
    void OpenHeroDetail(int uid) override;
    void SetHeroIdle(int uid) override;
    void LeaveForTown(EGameLogicType mode) override;
};

}  // namespace foothill
