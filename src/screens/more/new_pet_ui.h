// The hatch reveal: an egg from the bag cracks open into a pet, one at a time or up to ten at once, and confirming
// adopts the pets and uses the eggs.
#pragma once

#include <memory>
#include <vector>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class ItemData;

class NewPetUI final : public UILogic<NewPetUI> {
public:
    static constexpr int kMostAtOnce = 10;
    // The reveal's states: the egg, the crack, the pet, its quality, waiting, and the ten-egg grid.
    static constexpr int kEgg = 1;
    static constexpr int kCrack = 2;
    static constexpr int kPet = 3;
    static constexpr int kQuality = 4;
    static constexpr int kWaiting = 5;
    static constexpr int kTen = 110;
    static constexpr int kTenWaiting = 111;

    void Awake(UIBindingBase& uibase) override;
    void Open(const std::shared_ptr<ItemData>& egg, bool ten);
    // Takes the egg and the mode for the next build; a stack of one egg hatches alone.
    void SetEgg(const std::shared_ptr<ItemData>& egg, bool ten);
    // One step of the reveal, run every frame.
    void Step(float dt);
    static int GetQuality(int petId);
    // A pet of the pet table, each as likely as another.
    static int RollPet();

    std::shared_ptr<ItemData> idata;
    bool bTen = false;
    int tenNum = 0;
    int petID = 1;
    int quality = 0;
    int state = kEgg;
    float stateTime = 0;
    bool bjumpTen = false;
    std::vector<int> petIDList;
    std::vector<int> petQualityList;

private:
    void Enter(int next);
    void ShowPet(Node& model, int pet, int petQuality);
    void ShowTen();
    void UpdateSP();
    void OKClick();
    void TenOkClick();
    void JumpClick();
    void JumpTenClick();
    void HideTip();
    void Adopt(int pet, int petQuality);
    void Finish(int eggs);
};

}  // namespace foothill
