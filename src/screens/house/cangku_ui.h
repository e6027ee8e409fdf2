// A storage chest of the house: a page of the bag beside what the chest holds, with items moved one at a time while
// the button is held, or all at once.
#pragma once

#include <memory>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class ItemData;

class CangkuUI final : public UILogic<CangkuUI> {
public:
    static constexpr int kBagPage = 24;
    static constexpr int kChestCells = 20;
    static constexpr int kPages = 5;
    static constexpr int kSortTab = 6;

    void Awake(UIBindingBase& uibase) override;

    static void Open(int uid);
    void Close();
    static bool BCanAddCangku(int id, int tag, bool bequip);
    // The detail's buttons: held to move one at a time, clicked to move all.
    void SellClick(Node& button, bool pressed);
    void SellAllClick();

    int CTag = 1;
    int tag = 1;
    Ref<Node> selectTrans;
    Ref<Node> selectObj;
    bool bBagItem = true;
    int selectUID = 0;
    int selectUUID = 0;
    float setTime = 0;
    int sellindex = 0;
    int pressFrame = -1;  // the frame of the press, whose sale is made by the press itself

private:
    void TagClick(Node& tab);
    void ZhengLiClick();
    void ItemClick(Node& cell);
    void CangkuItemClick(Node& cell);
    void ItemBgClick(Node& slot);
    void InitItem();
    void InitCangkuItem();
    void Dress(Node& cell, const ItemData& entry, bool chestLook);
    void ShowItemInfo(int uid, const Ref<Node>& cell, bool bag, int uuid);
    void MoveMarker(Node& to);
    std::shared_ptr<ItemData> Selected() const;
    bool sellItem();
    void SellUpdate();
    void StopHold();
    void UpdateCangkuItem(int id, int uid);
    void UpdateItem(const std::shared_ptr<ItemData>& idata);
    Node& AddCell(Node& grid, const std::string& name, int cap, bool& made);
    void Bind(Node& node, void (CangkuUI::*handler)(Node&));
};

}  // namespace foothill
