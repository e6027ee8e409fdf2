// The expedition board: the fifty stages, which are passed, which is next, and the pick that opens its notice.
#pragma once

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class FubenUI final : public UILogic<FubenUI> {
public:
    static constexpr int kStageCount = 50;
    // From this row on a box stage shows the golden box.
    static constexpr int kGoldenBoxRow = 20;
    static constexpr int kLeastBounty = 500;

    void Awake(UIBindingBase& uibase) override;
    void Open();

    // The bounty first proposed for a stage, with `r` of 5 or 6.
    static int ProposedBounty(int minigold, int r);

private:
    void FillStages();
    void DrawStage(Node& row, int k);
    void ItemClick(Node& row);
    void Close();
};

}  // namespace foothill
