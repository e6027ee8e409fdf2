// The reel game of fishing: the fish swims along a track and the player keeps the catch bar under it with two
// buttons until the fish is landed or gets away.
#pragma once

#include "data/tables/place_records.h"
#include "data/tables/row.h"
#include "ui/framework/ui_logic_base.h"
#include "widgets/progress_bar.h"
#include "widgets/sprite.h"

namespace foothill {

// Only CloseLater names Timer, and by reference, so this declaration is enough and the header need
// not include the timer's own.
class Timer;

class FishingUI final : public UILogic<FishingUI> {
public:
    static constexpr float kStartWait = 0.5F;
    static constexpr float kEndWait = 0.5F;
    static constexpr float kStartValue = 0.3F;
    static constexpr float kShrinkSeconds = 0.3F;
    static constexpr int kLevelCap = 18;

    void Awake(UIBindingBase& uibase) override;

    static void Open(int id);
    void Close();

    void LeftClick();
    void RightClick();
    // pressed carries both states, so one handler serves press and release, whereas LeftClick is
    // told nothing.
    void LeftPress(Node& button, bool pressed);
    void RightPress(Node& button, bool pressed);

    // These initial values apply only when the object is constructed. A game started later on the
    // same object finds what the last one left, except where a value is assigned again.
    int ID = 0;
    Row<FishingConfig> fishingConfig;
    int fishingLevel = 1;
    float waitTime = 0.6F;
    // With these defaults the span from barleft to barright is 175 - (-240) = 415, a little over
    // five bar widths of 80.
    int barleft = -240;
    int barright = 175;
    int barwidth = 80;
    int barleftoff = 0;
    int barrightoff = 0;
    int pressoff = 200;
    int off = 10;
    // Starts at 0, not at kStartValue, which has to be assigned separately.
    float fishValue = 0;
    float fishTime = 4;
    int fishWidth = 80;
    float fishMoveSpeed = 100;
    float currentFishMoveSpeed = 0;
    float fishMoveFace = 1;
    float fishMoveTime = 0;
    int fishMoveIndex = 0;
    int findex = 0;
    float FinishTime = 0;
    float pressBarTime = 0.1F;
    int yuganbarIndex = 0;
    bool bLeftPress = false;
    bool bRightPress = false;
    Ref<Node> fBar;
    Ref<Sprite> fBarSprite;
    Ref<Node> fish;
    Ref<Sprite> yuganBar;
    Ref<ProgressBar> jdSlider;
    Ref<Sprite> jdSliderSprite;

private:
    void Step();
    bool Finishing(bool caught);
    void UpdateFishMove(float dt);
    void think();
    void MoveBar(float dt);
    void StepRod(float dt, int step);
    void Score(float dt);
    void SetBarX(float x);
    void CloseLater(Timer& timer);
};

}  // namespace foothill
