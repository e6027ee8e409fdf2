// The planting screen: the seed, a 3 x 3 grid of the tiles around the avatar, and planting one seed or every free
// tile at once.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "ui/framework/ui_logic_base.h"

namespace foothill {

class ItemData;

class PlantSeedUI final : public UILogic<PlantSeedUI> {
public:
    static constexpr int kSide = 3;
    static constexpr int kCells = kSide * kSide;
    static constexpr float kCellStep = 125;
    static constexpr float kCloseDelay = 0.25f;

    void Awake(UIBindingBase& uibase) override;
    void Open(int uid);
    // After the avatar has planted: offers the next tile, or plants the rest, or closes.
    void HeroPlantBack();
    void Hide();

    // The crop that a seed grows: the first crop row whose second produce is the seed, else crop 1.
    static int CropOfSeed(int seedId);
    // The map tile of a grid cell, around the avatar's tile now.
    static Vec2 CellTile(int index);
    static bool BPlantable(Vec2 tile);

    int SeedUID = 0;
    std::shared_ptr<ItemData> Idata;
    std::vector<int> plantposlist;
    int ClickIndex = 0;
    bool ball = false;

private:
    void AddCell(int column, int row);
    void ItemClick(Node& go);
    void Choose(int index);
    void ClickOK();
    void AllClick();
    void PlantChosen();
    void MarkUsed(int index);
    void PlantRest();
    int SeedsLeft() const;
    void ShowCount();
    void ClickCancel();
    void Close();
};

}  // namespace foothill
