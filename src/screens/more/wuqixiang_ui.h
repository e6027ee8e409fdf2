// The weapon chest: the chest shows, then opens on a piece of equipment of the top quality with one strong
// attribute, already put in the bag when the chest appeared.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "ui/framework/ui_logic_base.h"

namespace foothill {

class WuqixiangUI final : public UILogic<WuqixiangUI> {
public:
    static constexpr float kRevealAfter = 1.7f;
    static constexpr float kSkillPause = 3.1f;
    static constexpr int kStrongLowest = 70;
    static constexpr int kStrongHighest = 80;

    void Awake(UIBindingBase& uibase) override;
    void Open();
    void Step(float dt);
    // An attribute value in tenths, written without trailing zeros: 73 is "7.3", 80 is "8".
    static std::string Tenths(int value);
    // The tint of a random attribute by its value.
    Color Tint(int value) const;

    int ID = 0;
    int state = 0;
    float stime = 0;
    Color blue = Color::Bytes(11, 200, 255);
    Color zise = Color::Bytes(255, 0, 255);
    int uid = 0;

private:
    void ShowItem();
    void close();
};

}  // namespace foothill
