/*
 * Picks the interface language, shows the loading panel and hands over to the Main step. OnStart
 * creates the panel before setting the language, then schedules StartMain, which requests the step
 * and destroys the component, so it serves one start.
 */
#include "core/game_start_logic.h"

#include <string_view>

#include "core/core_port.h"
#include "core/game_manager.h"
#include "core/timer.h"
#include "engine/platform/device.h"
#include "engine/platform/prefs.h"

namespace foothill {
namespace {

constexpr int kSimplifiedChinese = 1;
constexpr int kEnglish = 3;
constexpr int kLanguageCount = 7;

struct LocaleLanguage {
    std::string_view prefix;
    int language;
};

// Traditional Chinese before the other Chinese locales, which are Simplified.
constexpr LocaleLanguage kLocales[] = {{"zh_TW", 2}, {"zh_HK", 2}, {"zh_MO", 2}, {"zh_Hant", 2}, {"zh", 1},
                                       {"en", 3},    {"ja", 4},    {"ko", 5},    {"de", 6},      {"fr", 7}};

int ChosenLanguage() {
    // Outside the Pj game neither the stored choice nor the locale is consulted.
    if (!CorePort::Current().IsPjGame()) return kSimplifiedChinese;
    const int stored = Prefs::GetInt("Language", 0);
    // With nothing stored GetInt gives 0, which fails this check as 8 would, and the locale
    // decides.
    if (stored >= 1 && stored <= kLanguageCount) return stored;
    return GameStartLogic::LanguageOfLocale(Device::Locale());
}

}  // namespace

int GameStartLogic::LanguageOfLocale(const std::string& locale) {
    for (const LocaleLanguage& known : kLocales) {
        // The first matching prefix wins: "zh_TW" gives 2, while "zh_CN" passes the four longer
        // entries and gives 1.
        if (locale.starts_with(known.prefix)) return known.language;
    }
    return kEnglish;
}

void GameStartLogic::OnStart() {
    CorePort::Current().CreatePanel("LoadingUI");
    CorePort::Current().SetLanguageType(ChosenLanguage());
    TimerManager::Instance().Schedule(kStartDelay, TimerTickCallback::Of(*this, &GameStartLogic::StartMain), true);
}

void GameStartLogic::StartMain(Timer& timer) {
    TimerManager::Instance().Dispose(timer.onTimerTick);
    GameManager::Instance().RequestChangeLogic(eLogicStep::Logic_Main, true);
    Destroy();
}

}  // namespace foothill
