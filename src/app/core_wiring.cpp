#include "app/core_wiring.h"

#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"

namespace foothill {

void CoreWiring::CreatePanel(const std::string& name) {
    PanelManager::Instance().CreatePanel(name, nullptr);
}

void CoreWiring::ClosePanel(const std::string& name) {
    PanelManager::Instance().ClosePanel(name);
}

void CoreWiring::OpenPopWord() {
    PopWordUI::Instance().Open();
}

void CoreWiring::PopWord(int lid) {
    PopWordUI::Instance().Pop(lid);
}

// The table loader calls back through a copy, so the step's callback stays whole while it runs.
void CoreWiring::LoadAllData(const Action& done) {
    DataManager::Instance().LoadAllData([done] {
        if (done) done();
    });
}

int CoreWiring::LanguageType() {
    return Language::Type;
}

void CoreWiring::SetLanguageType(int type) {
    Language::Type = type;
}

void CoreWiring::ChangeTableLanguage() {
    Language::ChangeTableLanguage();
}

void CoreWiring::LoadGame() {
    GameData::Instance().Load();
}

void CoreWiring::NewGame() {
    GameData::Instance().Init();
}

int CoreWiring::TownLevel() {
    return FarmData::Instance().Level;
}

std::int64_t CoreWiring::CurrentSecond() {
    return GameData::GetCurrentSecond();
}

bool CoreWiring::IsGM() {
    return GameData::bGM;
}

bool CoreWiring::IsPjGame() {
    return GameData::bPjGame;
}

}  // namespace foothill
