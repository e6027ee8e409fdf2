/*
 * Reveals one more building kind after a pause. Awake starts a timer whose tick leads to
 * CreateNew, which has ChooseID pick a kind and record it in the player's NewLifeIDList, then
 * shows its picture. A second, shorter timer brings up the box with the name and the closing
 * button, so the panel cannot be closed by that button before the reveal.
 */
#include "screens/hero/new_life_ui.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/audio_tools.h"
#include "core/battle_funcion.h"
#include "core/timer.h"
#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "data/tables/town_records.h"
#include "screens/town/build_ui.h"
#include "screens/town/main_ui.h"
#include "ui/framework/panel_manager.h"
#include "widgets/frame_animation_widget.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

constexpr char kPicturePrefix[] = "new_";
constexpr char kRevealSound[] = "ui_levelup1_soundpkg";

bool Revealed(int id) {
    const auto& revealed = GameData::Instance().NewLifeIDList;
    return std::find(revealed.begin(), revealed.end(), id) != revealed.end();
}

// The picture number is the id's place in kCandidates, so reordering that array changes which
// picture an id gets: 24 stands third and gives "new_2".
int PictureOf(int id) {
    const auto& candidates = NewLifeUI::kCandidates;
    return static_cast<int>(std::find(candidates.begin(), candidates.end(), id) - candidates.begin());
}

}  // namespace

void NewLifeUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::NewLifeUI);
}

void NewLifeUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Language::ChangLanguage(&*transform);
    OnClick("info/tip/Button", &NewLifeUI::Close);
    TimerManager::Instance().Schedule(kRevealDelay, TimerTickCallback::Of(*this, &NewLifeUI::Reveal), true);
    SetShown("info/tip", false);
    MainUI::Instance().Hide();
}

void NewLifeUI::Reveal(Timer& timer) {
    // Disposed of first, whether or not the panel is still there; the test below then keeps a late
    // tick from working on a panel that is gone.
    TimerManager::Instance().Dispose(timer.onTimerTick);
    if (transform) CreateNew();
}

// With every kind revealed no new one is left: the last one revealed is shown again, so that the panel still closes.
int NewLifeUI::ChooseID() {
    auto& revealed = GameData::Instance().NewLifeIDList;
    // The very first reveal is fixed, not drawn: it is the first candidate, 40.
    if (revealed.empty()) {
        revealed.push_back(kCandidates[0]);
        return kCandidates[0];
    }
    std::vector<int> left;
    for (const int id : kCandidates) {
        if (!Revealed(id)) left.push_back(id);
    }
    // This must come before the draw, whose upper bound would be -1 for an empty list. Nothing is
    // added to the player's list in this case.
    if (left.empty()) return revealed.back();
    const int id = left[BattleFuncion::GetRandom(0, static_cast<int>(left.size()) - 1)];
    revealed.push_back(id);
    return id;
}

void NewLifeUI::CreateNew() {
    // The waiting animation is stopped before the picture is set, so that its frames do not
    // replace it. A node without the animation is accepted.
    if (const Ref<FrameAnimationWidget> waiting = TryFind<FrameAnimationWidget>("info/model")) waiting->Pause();
    const int id = ChooseID();
    auto& model = Find<Sprite>("info/model");
    model.SetColor(colors::kWhite);
    model.SetSprite(kPicturePrefix + std::to_string(PictureOf(id)));
    TimerManager::Instance().Schedule(kCloseButtonDelay, TimerTickCallback::Of(*this, &NewLifeUI::ShowTip), true);
    // The building panel is closed only if it is up, which its transform tells.
    if (BuildUI::Instance().transform) BuildUI::Instance().CloseUI();
    const auto build = DataManager::Instance().GetBuildConfig(id);
    SetText("info/tip/name", build ? build->name : "");
    AudioTools::PlaySound(kRevealSound, 1, 1, false);
}

void NewLifeUI::ShowTip(Timer& timer) {
    TimerManager::Instance().Dispose(timer.onTimerTick);
    if (transform) SetShown("info/tip", true);
}

void NewLifeUI::Close() {
    MainUI::Instance().Show();
    CloseUI();
}

}  // namespace foothill
