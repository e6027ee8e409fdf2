#include "screens/system/teach_ui.h"

#include "core/audio_tools.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "screens/system/screens_port.h"
#include "ui/framework/coin_burst.h"
#include "ui/framework/panel_manager.h"
#include "widgets/typewriter_widget.h"

namespace foothill {
namespace {

constexpr char kText[] = "info/infoLabel";

}  // namespace

void TeachUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::TeachUI);
}

void TeachUI::Awake(UIBindingBase& binding) {
    UILogicBase::Awake(binding);
    Language::ChangLanguage(&*transform);
    OnClick("info/next", &TeachUI::Next);
    tipindex = 0;
    SetText(kText, "");
    inittip(tipindex);
    ScreensPort::Current().HideHud();
}

void TeachUI::inittip(int index) {
    const std::string page(Language::tipinfo[index]);
    SetText(kText, page);
    auto& typewriter = Find<TypewriterWidget>(kText);
    typewriter.SetFullText(page);
    typewriter.Finish();
    typewriter.ResetToBeginning();
    typewriter.Step();
}

void TeachUI::Next() {
    auto& typewriter = Find<TypewriterWidget>(kText);
    if (typewriter.IsTyping()) {
        typewriter.Finish();
        return;
    }
    if (++tipindex < static_cast<int>(Language::tipinfo.size())) {
        inittip(tipindex);
        return;
    }
    Finish();
}

void TeachUI::Finish() {
    GameData& game = GameData::Instance();
    game.AddGold(kGiftGold);
    if (const Ref<Node> gold = ScreensPort::Current().GoldTarget()) BurstCoins(kGiftCoins, Child("info"), *gold);
    AudioTools::PlaySound(kGiftSound, 1, 1, false);
    game.TeachIndex = GameData::kTutorialDone;
    TrySave([&game] { game.Save(); });
    SetShown("info/next", false);
    ScreensPort::Current().UpdateTaskUI();
    ScreensPort::Current().ShowHud();
    CloseUI();
}

void LichengbeiUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::LichengbeiUI);
}

void LichengbeiUI::Awake(UIBindingBase& binding) {
    UILogicBase::Awake(binding);
    OnClick("bg", &LichengbeiUI::Close);
}

void LichengbeiUI::Close() {
    CloseUI();
}

}  // namespace foothill
