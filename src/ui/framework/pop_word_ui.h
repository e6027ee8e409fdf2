// The toasts: short texts that rise or stay, fade and go by themselves, in three looks, and one hero tip line.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "ui/framework/ui_logic_base.h"

namespace foothill {

class PopWordUI final : public UILogic<PopWordUI> {
public:
    static constexpr float kLifetime = 4;
    static constexpr float kNormalRise = 190;
    static constexpr float kLevelRise = 300;
    static constexpr float kRiseHeight = 300;
    static constexpr float kTownTipHeight = 500;

    void Awake(UIBindingBase& uibase) override;
    // Forgets the templates and leaves the rest: once the panel is gone, its handles read as none.
    void Destroy() override;

    // Asks for the toast panel on the tips layer. Toasts sent before it exists are dropped.
    void Open();
    void Pop(std::string info, int offy);
    void Pop(std::string info, Color color, int offy);
    void Pop(int lid);
    void PopLevel(std::string info);
    void PopBattleTip(std::string info);
    void HeroTip(std::string info);

    // Only grows: each toast draws above the one before it.
    int depth = 10;
    Ref<Node> itemObj3;
    Ref<Node> itemObj2;
    Ref<Node> itemObj;

private:
    // A copy of the template, shown, its label set; none when the panel does not exist yet.
    Ref<Node> Show(const Ref<Node>& templ, std::string info, std::string_view sprite);
    static void Rise(Node& toast, float from);
};

}  // namespace foothill
