// A lit bomb on a mine cell: a three-second countdown, a flash, a blast that clears the rock around it, and the smoke.
#pragma once

#include <string>

#include "widgets/label_widget.h"
#include "world/objects/map_item_base.h"

namespace foothill {

class BombItem : public MapItemBase {
public:
    static constexpr int kFuse = 0;
    static constexpr int kFlash = 1;
    static constexpr int kAfterFlash = 2;
    static constexpr int kAftermath = 3;
    static constexpr int kDone = 111;

    BombItem(int id, int uid);

    void LoadAndInstance() override;
    void SetZ() override;
    void Update() override;
    void Instance();

    // One decimal, halves to the even digit, and no ".0".
    static std::string CountdownText(float seconds);

    Ref<LabelWidget> timelabel;
    float currentTime = 3;

private:
    void Blast();
    void HideChild(const char* name);
};

}  // namespace foothill
