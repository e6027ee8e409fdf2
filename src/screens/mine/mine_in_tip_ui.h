// The mine's entry dialog: the layer to go down to, among those reached, how many of the town's elves come along, and
// the reset that makes the mine new.
#pragma once

#include "data/tables/row.h"
#include "data/tables/town_records.h"
#include "ui/framework/ui_logic_base.h"
#include "widgets/progress_bar.h"

namespace foothill {

class MineInTipUI final : public UILogic<MineInTipUI> {
public:
    static constexpr int kEnterTitle = 1190;
    static constexpr int kEnterText = 1191;
    static constexpr int kLeaveText = 1192;
    static constexpr int kResetTooEarly = 1144;
    static constexpr int kResetConfirm = 1145;
    static constexpr int kNotEnoughGold = 1225;
    static constexpr int kResetLayer = 10;
    static constexpr int kResetFrom = 9;
    static constexpr int kResetGold = 500;

    static void Open(int id, int uid);
    void Awake(UIBindingBase& uibase) override;

    void InitLayer();
    void LayerClick(Node& button);
    void ConfimClick();
    void CancleClick();
    // The number of elves that the slider's place stands for.
    int ElfCount() const;

    int ID = 0;
    int UID = 0;
    Row<BuildConfig> bc;
    Ref<Slider> slider;
    int curLayer = 1;
    Ref<Node> SelectT;
    int maxLayer = 1;
    int elfSteps = 0;

private:
    void Reset();
};

}  // namespace foothill
