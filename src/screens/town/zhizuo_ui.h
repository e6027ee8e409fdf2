// The recipe screen of a producing building: a recipe of one family is picked, an amount from 1 to 99 chosen, and
// the materials leave the bag as the building starts making it. Nothing opens it in this edition.
#pragma once

#include "engine/scene/node.h"
#include "ui/framework/ui_logic_base.h"

namespace foothill {

class LabelWidget;

class ZhizuoUI final : public UILogic<ZhizuoUI> {
public:
    static constexpr int kNotEnoughText = 1153;

    void Awake(UIBindingBase& uibase) override;
    void Open(int uid, int t);

    int UID = 0;
    int type = 1;
    Ref<Node> selectTrans;
    Ref<LabelWidget> NumLabel;
    int aimID = 0;
    int aimNum = 1;
    int maxnum = 99;
    Ref<Node> bagTrans;

private:
    void Close();
    void AddNum();
    void DecNum();
    void MinClick();
    void MaxClick();
    void ZhizuoBtnClick();
    void LeftItemClick(Node& row);
    void ItemClick(Node& cell);
    void InitItem();
    void InitLeft();
    void UpdateRightCl();
    // The amount buttons act only on a recipe.
    bool HasRecipe() const;
};

}  // namespace foothill
