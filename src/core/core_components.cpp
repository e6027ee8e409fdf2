/*
 * Ties each core component type to the name by which scenes and layouts ask for it, so it has to
 * run before one that uses these names is loaded.
 */
#include "core/core_components.h"

#include "core/ad_manager.h"
#include "core/analytics_mono.h"
#include "core/app_main.h"
#include "core/audio_tools.h"
#include "core/debug_manager.h"
#include "core/game_start_logic.h"
#include "core/global_scripts.h"
#include "core/local_push_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"

namespace foothill {

void RegisterCoreComponents() {
    RegisterComponent<AppMain>("AppMain");
    RegisterComponent<GameStartLogic>("GameStartLogic");
    RegisterComponent<AudioSource>("AudioSource");
    RegisterComponent<AudioTools>("AudioTools");
    // The strings are lookup keys: this spelling has to match the scenes and layouts that use it,
    // letter for letter.
    RegisterComponent<DoNotDestory>("DoNotDestory");
    RegisterComponent<NewBehaviourScript>("NewBehaviourScript");
    RegisterComponent<AdManager>("AdManager");
    RegisterComponent<AnalyticsMono>("AnalyticsMono");
    RegisterComponent<LocalPushManager>("LocalPushManager");
    RegisterComponent<DebugManager>("DebugManager");
}

}  // namespace foothill
