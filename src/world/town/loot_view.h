// Keeps a model on the town's lying loot only near what the map camera sees: a town left alone drops loot all day,
// and the items far from the view keep their place without nodes of their own.
#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace foothill {

class LootView : public Component {
public:
    // An item is built again within this many pixels of the view and put away beyond the second margin, so that one
    // lying near the edge is not made and destroyed over and over.
    static constexpr float kNear = 200;
    static constexpr float kFar = 400;
    // The loot is looked at again once the view has moved or grown by this much. Twice this stays within `kNear`,
    // so that nothing in sight lacks its model between two looks.
    static constexpr float kStep = 64;
    // Items that came to lie since are looked at this many frames later at the latest, even when the view stays.
    static constexpr int kLookEvery = 30;

    // What the map camera sees, grown by `margin`, in the space of the town's unit layer; none without that camera.
    static std::optional<Rect> Seen(float margin);

private:
    void OnLateUpdate() override;
    // After the map camera has taken its place for the frame.
    int UpdateOrder() const override { return 1000; }

    std::optional<Rect> looked_;
    int frames_ = 0;
};

}  // namespace foothill
