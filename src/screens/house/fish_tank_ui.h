// The fish-tank editor: the tank's colour, water and bottom, decorations from two sets and fish from the bag, in a
// live preview where they are dragged about. It designs a new tank before it is placed, or edits a placed one.
#pragma once

#include <memory>
#include <vector>

#include "data/player/fish_tank_data.h"
#include "ui/framework/ui_logic_base.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"
#include "widgets/touch.h"

namespace foothill {

class ItemData;

class FishTankUI final : public UILogic<FishTankUI> {
public:
    static constexpr int kStartColour = 2;
    static constexpr int kStartWater = 1;
    static constexpr int kStartBottom = 3;
    static constexpr int kBagPage = 24;
    static constexpr int kFirstFishTab = 4;
    static constexpr int kPreviewDepth = 2200;

    void Awake(UIBindingBase& uibase) override;
    // The generic close: the fish of a new tank that was never placed go back to the bag.
    void CloseUI() override;

    static void Open(int id);
    static void OpenBianji(const std::shared_ptr<FishTankData>& data);
    std::shared_ptr<FishTankData> GetTankData() const { return tankdata; }
    // The house takes the record of a new tank as its piece is placed; its fish are the tank's from then on.
    std::shared_ptr<FishTankData> TakeTankData();
    void Close();
    void BuildClick();
    void UpdateBagAdd(int id) { UpdateItem(id); }
    void UpdateItem(int id);
    void UpdateBagdel(int uid);
    int TankKind() const { return tankid - FishTankData::kFirstTankId; }

    int tankid = 0;
    bool bBuild = true;
    std::shared_ptr<FishTankData> tankdata;
    std::vector<FishTankItem> ZSList;
    std::vector<FishTankItem> fishList;
    int seZsID = 0;
    std::shared_ptr<FishTankItem> seItem;
    std::shared_ptr<FishTankItem> seFishItem;
    int FishUID = 0;
    int tag = -1;
    Ref<Node> TankTrans;
    Ref<Sprite> tankbg;
    int CbgColorIndex = kStartColour;
    int CwaterColorIndex = kStartWater;
    int CBottonColorIndex = kStartBottom;
    Ref<Node> selectTrans;
    Ref<LabelWidget> colorLabel1;
    Ref<LabelWidget> colorLabel2;
    Ref<LabelWidget> colorLabel3;
    // Fish that left the bag for a new tank and would be lost if it is never placed.
    bool fishOwed = false;

private:
    static int NameNumber(const Node& node);
    void TagClick(Node& tab);
    void ShowTab(int chosen);
    void ColorLClick(Node& arrow);
    void ColorRClick(Node& arrow);
    void StepStyle(int row, int step);
    void ApplyStyles();
    void StartStyles();
    void PreviewArrived();
    Node* AddPreviewItem(const FishTankItem& item, bool fish, Vec2 at);
    void PreparePalette(const char* path, int pad, void (FishTankUI::*handler)(Node&));
    void Zs1Click(Node& node);
    void Zs2Click(Node& node);
    void InitBag();
    std::vector<std::shared_ptr<ItemData>> BagFish() const;
    void DressBagCell(Node& cell, const ItemData& entry);
    void ItemClick(Node& cell);
    void ItemBgClick(Node& slot);
    void TankItemClick(Node& node);
    void TankFishItemClick(Node& node);
    void ShowItemInfo(int uid);
    void ShowFishDetail(int id);
    void ShowZsInfo(int id);
    void HideDetail();
    void UpdateDes();
    void ItemBtnClick();
    void AddZsItem();
    void AddFish();
    void RemoveNode(int uid);
    int FreshUid(const List<std::shared_ptr<FishTankItem>>& items, int low, int high) const;
    Ref<Node> Mpos() const;
    void GiveFishBack();
    void Bind(Node& node, void (FishTankUI::*handler)(Node&));
};

// On each decoration and fish of the preview: keeps it inside the tank while it is dragged, nearer ones in front.
class FishItemMono : public PointerReceiver {
public:
    int TankType = 0;
    bool mDragging = false;
    bool btouch = false;

    void Clamp();
    void OnPointerPress(bool pressed, Vec2 canvas) override;
    void OnPointerDragStart(Vec2 canvas) override;
    void OnPointerDrag(Vec2 canvas, Vec2 delta) override;

private:
    void OnStart() override;
    void SetDepth();
};

void RegisterHouseScreenComponents();

}  // namespace foothill
