// One entry of a reward pop-up.
#pragma once

namespace foothill {

struct RewardData {
    // The values of `type`, and the `id` of the one currency that is given as a reward.
    static constexpr int kCurrency = 1;
    static constexpr int kItem = 2;
    static constexpr int kDiamonds = 2;

    int type = 0;
    int id = 0;
    int num = 0;

    bool operator==(const RewardData&) const = default;
};

}  // namespace foothill
