/*
 * Sends a short-lived copy of the coin from the sold goods to the gold count, without touching any
 * balance.
 */
#include "screens/town/hold_sale.h"

#include "screens/town/top_menu_ui.h"
#include "widgets/tween.h"

namespace foothill {

void HoldSale::FlyCoin(const Node& coin, const Node& from, const Ref<Node>& panel) {
    Node& flying = coin.Clone(panel);
    flying.Show();
    flying.SetScale(1);
    flying.SetWorldPosition(from.WorldPosition());
    if (const Ref<TweenPosition> flight = flying.TryGet<TweenPosition>()) {
        // Read after SetWorldPosition, so this is the same spot expressed under the panel.
        flight->from = flying.Position();
        flight->to = TopMenuUI::Instance().GetGoldPosition();
        flight->ResetToBeginning();
        flight->PlayForward();
    }
    flying.DestroyAfter(kFlyingCoinLife);
}

}  // namespace foothill
