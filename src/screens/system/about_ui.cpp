/*
 * Shows the about text and counts the taps on it. Awake starts the count at 0 and replaces the
 * layout's text when TextFor has one for the current language; Click acts on the count.
 */
#include "screens/system/about_ui.h"

#include "core/ad_manager.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"

namespace foothill {
namespace {

constexpr int kFreeRewardsOnText = 1147;
constexpr char kTextPath[] = "setting/ScrollView/Label";

}  // namespace

void AboutUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::AboutUI);
}

void AboutUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Language::ChangLanguage(&*transform);
    OnClick("bg", &AboutUI::Close);
    clickNum = 0;
    // With bPjGame set, the text gets no tap handler.
    if (!GameData::bPjGame) OnClick(kTextPath, &AboutUI::Click);
    if (std::string text = TextFor(Language::Type); !text.empty()) SetText(kTextPath, std::move(text));
}

void AboutUI::Click() {
    // Taps 1 to 4 end here; the fifth and later ones go on.
    if (++clickNum < kTapsToFree) return;
    if (AdManager::Instance()) AdManager::Instance()->bFree = true;
    PopWordUI::Instance().Pop(Language::GetLanguage(kFreeRewardsOnText), colors::kWhite, 0);
}

void AboutUI::Close() {
    CloseUI();
}

}  // namespace foothill
