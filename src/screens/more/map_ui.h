// The land map: the town's 20 x 20 blocks, the ones that may be bought with their price, and in edit mode the
// sale of an owned block for half of what the last one cost.
#pragma once

#include "engine/base/checked.h"
#include "engine/base/math.h"
#include "ui/framework/ui_logic_base.h"

namespace foothill {

class TweenColor;

class MapUI final : public UILogic<MapUI> {
public:
    static constexpr int kBlocks = 20;
    static constexpr int kCellWidth = 146;
    static constexpr int kCellHeight = 126;

    void Awake(UIBindingBase& uibase) override;
    void Open();
    void UpdateHero() {}

    // The price of the next block with `owned` blocks owned, and the refund of the last of them.
    static int Price(int owned);
    static int Refund(int owned);
    // Where the centre of tile (x, y) lies on the map: 20 px a tile and a 6 px seam between blocks.
    static Vec2 TilePoint(int x, int y);
    // Whether the block (r, c), which is not owned, is offered: it touches an owned block that has another owned
    // neighbour. Asked only for blocks inside the outer ring.
    static bool bCanBuy(const Array2D<int>& open, int r, int c);
    // Owned (any mark of 1 or more), and inside the outer ring; blocks beyond the grid are not owned.
    static bool BDataOpen(const Array2D<int>& open, int r, int c);

    int usegold = 500;
    int smapw = 7;
    int smaph = 6;
    int wh = 20;
    bool bBianji = false;
    int bianjistate = 0;
    int lastSelectMid = 0;
    Ref<TweenColor> lastTC;
    // A purchase closes the map, so the tags of its fading panel buy nothing more.
    bool bBought = false;

private:
    Vec2 ClipSize() const;
    void AddCell(int row, int column, bool owned);
    void PlacePlayer();
    void ShowBuildings();
    void BianjiClick();
    void BuyMap(Node& go);
    void BianjiMapClick(Node& go);
    void Select(Node& frame, int id);
    void CancelSelect();
    void Sell(int id);
    void CloseMap();
};

}  // namespace foothill
