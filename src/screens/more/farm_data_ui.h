// The town's book of producers: four tabs of what the town grows and raises, with the honey time its flowers give
// now and the player's progress with each fish. It reads and changes nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "ui/framework/ui_logic_base.h"

namespace foothill {

class Timer;

class FarmDataUI final : public UILogic<FarmDataUI> {
public:
    static constexpr int kTabs = 4;
    static constexpr int kFishTab = 4;

    void Awake(UIBindingBase& uibase) override;
    void Open();
    void InitTag(int tag);
    void InitFish();
    void InitFarm(Node& row, int cropId);
    void CheckAniYongji();
    // A row's click handler that no row is bound to; it does nothing.
    void ItemClick(Node& /*object*/) {}

    // Whether animals at these map positions are crowded: more than five, with over three neighbours past the
    // fifth counted over all of them.
    static bool Crowded(const std::vector<Vec3>& animals);
    // The honey time label: the hive's time less what the flowers give, never below its floor. Empty without hives.
    static std::string HoneyTime(int flowers, int hives);
    // A fish's name: its item's name up to the first hyphen.
    static std::string FishName(int itemId);

    bool bYongji = false;
    int lasttag = -1;
    int currenttag = 1;
    bool binitfish = false;

private:
    void TagClick(Node& go);
    void ResetList(Timer& timer);
    void AddBuildRow(int tag, int id);
    void ShowAnimal(Node& row, int farmid);
    void ShowHiveOrBed(Node& row, const char* sprite, Vec2 size);
    void AddFishRow(int id);
    void ShowFishInfo(Node& go);
    void HideFishTip();
    void Close();
};

}  // namespace foothill
