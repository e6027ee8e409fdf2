// Selling by holding a button, as the bag and the merchants' counter both sell: one piece at a time, then in batches
// that grow with the stack, each paid a moment later while a coin flies to the top bar's gold.
#pragma once

#include "engine/scene/node.h"

namespace foothill {

struct HoldSale {
    static constexpr float kFirstSaleSpacing = 0.2f;
    static constexpr float kLaterSaleSpacing = 0.1f;
    static constexpr int kSalesBeforeBatches = 3;
    static constexpr int kBatchDivisor = 15;
    static constexpr float kPayDelay = 0.3f;
    static constexpr float kFlyingCoinLife = 0.4f;
    // Frame times are summed in floats, so a wait that ends on a frame may be left a rounding short of zero.
    static constexpr float kCountdownSlack = 1e-4f;

    // True once the countdown to the next sale has run out.
    static bool Due(float countdown) { return countdown <= kCountdownSlack; }

    // The wait after the `sale`th sale of a hold, counted from 1.
    static float Spacing(int sale) { return sale <= 2 ? kFirstSaleSpacing : kLaterSaleSpacing; }
    // How many of a stack of `count` the `sale`th sale takes: one at first, then a fifteenth, at least one.
    static int Amount(int sale, int count) {
        return sale > kSalesBeforeBatches && count >= kBatchDivisor ? count / kBatchDivisor : 1;
    }
    // A copy of the hidden coin `coin` starts under `panel` at `from` and flies to the top bar's gold.
    static void FlyCoin(const Node& coin, const Node& from, const Ref<Node>& panel);
};

}  // namespace foothill
