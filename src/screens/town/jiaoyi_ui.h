// A merchant's counter: the fishmonger buys fish and the trader materials, at 1.4 times their value, paged 24 to a
// page, by holding the sell button, by the stack or by the page, where locked kinds stay. Nothing opens it in this
// edition.
#pragma once

#include <memory>
#include <vector>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class ItemData;

class JiaoyiUI final : public UILogic<JiaoyiUI> {
public:
    static constexpr int kFishmonger = 3;
    static constexpr int kPerPage = 24;
    static constexpr int kPages = 4;
    static constexpr int kBurstCoins = 10;

    void Awake(UIBindingBase& uibase) override;
    void Open(int id);

    void InitItem();
    void ShowItemInfo(int uid, const Ref<Node>& cell);
    void SellAll();
    void sellItem();
    // The merchant's price of `num` worth of value: 1.4 times, cut to whole gold.
    static int GetGold(int num);

    int funcType = kFishmonger;
    int smapw = 7;
    int smaph = 6;
    Ref<Node> selectTrans;
    int tag = 1;
    int selectUID = 0;
    Ref<Node> selectObj;
    float setTime = 0;
    int sellindex = 0;
    int pressFrame = -1;  // the frame of the press, whose sale is made by the press itself

private:
    std::vector<std::shared_ptr<ItemData>> Goods() const;
    std::vector<Ref<Node>> Cells() const;
    void ShowMerchant();
    void MoveMarker(Node& onto);
    void ClearSelection();
    void TagClick(Node& tab);
    void ItemClick(Node& cell);
    void ItemBgClick(Node& background);
    void ZhengLiClick();
    void LockClick();
    void SellClick(Node& button, bool pressed);
    void SellUpdate();
    void SellAllClick();
    void SellAllTag();
    void Close();
};

}  // namespace foothill
