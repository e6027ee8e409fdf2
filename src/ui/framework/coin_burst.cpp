/*
 * Passes the world positions of both nodes to the shared collector, and drops the request while
 * there is no collector.
 */
#include "ui/framework/coin_burst.h"

#include "ui/framework/ui_currency_collect.h"

namespace foothill {

void BurstCoins(int count, const Node& from, const Node& to, float spread, float pause) {
    if (const Ref<UICurrencyCollect> collect = UICurrencyCollect::Instance()) {
        collect->BoombToCollectCurrency(count, from.WorldPosition(), to.WorldPosition(), spread, pause);
    }
}

}  // namespace foothill
