// The bag: pages of twenty slots over the player's items, a detail pane for the chosen entry with its lock, its use
// and its sale, and the sale of a whole stack or page.
#pragma once

#include <memory>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class ItemData;
struct ItemConfig;
class Sprite;

class BagUI final : public UILogic<BagUI> {
public:
    static constexpr int kSlotsPerPage = 20;
    static constexpr int kPages = 5;
    static constexpr int kLevelForPageSale = 2;
    static constexpr int kEntriesForFilters = 100;
    static constexpr int kMostPets = 200;
    static constexpr int kDecomposeMaterial = 502;
    static constexpr int kHighestDecomposedQuality = 4;
    static constexpr int kBurstCoins = 10;
    static constexpr float kParkedX = -2000;
    static constexpr float kAwayX = 1000;

    void Awake(UIBindingBase& uibase) override;

    static void Open();
    void InitItem();
    void ShowItemInfo(int uid, const Ref<Node>& slot);
    void EggBack();
    void EquipFenjieBack();
    void EquipUpUpdate(int level);
    void UpdateHero() {}

    // Selling; the unit price of an entry, equipment by the quality of its roll.
    static int UnitPrice(ItemData& entry);
    static bool IsLocked(const ItemData& entry);
    void sellItem();
    void SellUpdate();
    void SellAllFun(const std::shared_ptr<ItemData>& entry);
    void SellAll();
    void fenjieall();

    Ref<Node> selectTrans;
    int tagType = 0;
    int tag = 1;
    int selectUID = 0;
    Ref<Node> selectObj;
    float setTime = 0;
    int sellindex = 0;
    int pressFrame = -1;  // the frame of the press, whose sale is made by the press itself

private:
    void BindDetail();
    void BindPages();
    void SetUpFilters();
    bool BuildSlots(const std::vector<std::shared_ptr<ItemData>>& list);
    void FillSlot(Node& slot, ItemData& entry);
    std::vector<std::shared_ptr<ItemData>> FilteredList() const;
    void ParkMarker(float x);
    void TintPages();
    void SetFilterTabs(int chosen);
    void ShowDetailPicture(ItemData& entry);
    void ShowDetailActions(ItemData& entry);
    void ShowSlotCount(int count);
    void ClearSelection();
    void HideSelectedSlot();
    std::vector<Ref<Node>> ShownSlots() const;

    void TagClick(Node& go);
    void ZhengLiClick();
    void Tag1Click();
    void Tag2Click();
    void ItemClick(Node& go);
    void ItemBgClick(Node& go);
    void LockClick();
    void EatClick();
    void Close();
    void SellClick(Node& go, bool pressed);
    void SellAllClick();
    void SellAllTag();
};

// Sizes an item's picture as the bag shows it: four times its atlas size, with the exceptions of a few large or
// small pictures. The detail picture (`inSlot` false) is never turned.
void SizeBagIcon(Sprite& icon, const ItemConfig& item, bool inSlot);

}  // namespace foothill
