// The scene references that many screens share, and the size of the screen in UI units, read once.
#pragma once

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace foothill {

class GlobalScripts {
public:
    // Made on first use, which comes after the scene exists.
    static GlobalScripts& Instance();

    void Reset();

    // The screen in UI units, and UI units per screen pixel; read once and kept.
    static int ScreenWidth();
    static void SetScreenWidth(int width) { m_ScreenWidth = width; }
    static int ScreenHeight();
    static float UIpixelAdjustment();
    // The shape of the screen, height over width.
    static float GetScreenScale();

    Ref<Component> mGameCamera;
    Ref<Node> mUIEffectRoot;

private:
    GlobalScripts() = default;

    static inline int m_ScreenWidth = 0;
    static inline int m_ScreenHeight = 0;
    static inline float m_UIpixelAdjustment = 0;
};

// Marks its node to outlive scene loads.
class DoNotDestory : public Component {
protected:
    void OnStart() override;
};

// Carries nothing; scenes may hold it.
class NewBehaviourScript : public Component {};

}  // namespace foothill
