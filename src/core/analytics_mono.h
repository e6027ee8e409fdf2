// Tells the analytics service of the town's level and of watched ads.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace foothill {

class AnalyticsMono : public Component {
public:
    static constexpr char kAppId[] = "fh7q2m9x4k1c8v3b";
    static constexpr char kChannel[] = "all";

    static inline Ref<AnalyticsMono> Instance;

    // Both do nothing before the component has started.
    static void SetLevel(int level);
    static void AddAD(const std::string& info);

protected:
    void OnStart() override;
};

}  // namespace foothill
