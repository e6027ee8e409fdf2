/*
 * Lets the player drag the camera freely while the map's own HUD is hidden. Awake hides the HUD
 * and hooks Pan into the panel's update; Pan turns pointer movement into camera offsets, and
 * EndClick closes the screen, shows the HUD and clears those offsets. Which panel counts as the
 * HUD depends on the current logic type, asked anew on both occasions.
 */
#include "screens/town/yulan_ui.h"

#include <cmath>

#include "data/language.h"
#include "data/player/game_data.h"
#include "engine/platform/input.h"
#include "ui/framework/panel_lookup.h"
#include "ui/framework/panel_manager.h"
#include "units/game_camera.h"
#include "widgets/progress_bar.h"
#include "widgets/ui_camera.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

constexpr float kSliderRest = 0.5f;

}  // namespace

void YulanUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::YulanUI);
}

Ref<Node> YulanUI::MapHud() {
    switch (GameData::LogicType) {
        case EGameLogicType::farm:
            return FindPanel(EUILogicType::MainUI);
        case EGameLogicType::mine:
            return FindPanel(EUILogicType::MineMainUI);
        case EGameLogicType::house:
            return FindPanel(EUILogicType::HouseMainUI);
        default:
            return FindPanel(EUILogicType::BattleMainUI);
    }
}

void YulanUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Language::ChangLanguage(&*transform);
    // The HUD may not exist, in which case there is nothing to hide.
    if (const Ref<Node> hud = MapHud()) hud->Hide();
    Find<Slider>("B/info/Slider").SetValue(kSliderRest);
    OnClick("B/info/Button", &YulanUI::EndClick);
    panning = false;
    mono->UpdateAction = [this] { Pan(); };
}

// A press that began on a widget never pans, or the camera would jump when the finger slid off it.
void YulanUI::Pan() {
    const Ref<UICamera> ui = UICamera::Current();
    const bool overWidget = ui && ui->IsOverWidget();
    if (Input::WentDown()) {
        panning = !overWidget;
        // The press sets the starting point and moves nothing, so the first step is measured from
        // here and not from the previous drag's end.
        lastpos = FarmLogic::Instance().ScreenPos_to_KivPos(Input::Position());
        return;
    }
    if (!Input::IsHeld()) {
        panning = false;
        return;
    }
    // Over a widget the drag pauses but stays armed. lastpos is kept, so the next step off the
    // widget covers the whole distance since the pause.
    if (!panning || overWidget) return;
    const Vec2 p = FarmLogic::Instance().ScreenPos_to_KivPos(Input::Position());
    const float dx = (p.x - lastpos.x) * kDragFactor;
    const float dy = (p.y - lastpos.y) * kDragFactor;
    if (dx == 0 && dy == 0) return;
    if (const Ref<GameCamera> camera = GameCamera::Instance) {
        // The offsets are whole numbers, and trunc rounds toward zero so that both directions
        // behave alike: a move of 3 gives 4.5 and shifts by 4, a move of -3 shifts by 4 the other
        // way.
        camera->OffX -= static_cast<int>(std::trunc(dx));
        camera->OffY -= static_cast<int>(std::trunc(dy));
    }
    lastpos = p;
}

void YulanUI::EndClick() {
    CloseUI();
    if (const Ref<Node> hud = MapHud()) hud->Show();
    if (const Ref<GameCamera> camera = GameCamera::Instance) {
        camera->OffX = 0;
        camera->OffY = 0;
        camera->ReSetNormalSize();
    }
}

}  // namespace foothill
