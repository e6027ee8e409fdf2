#include "core/core_components.h"

#include "core/audio_tools.h"
#include "core/global_scripts.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"

namespace foothill {

void RegisterCoreComponents() {
    RegisterComponent<AudioSource>("AudioSource");
    RegisterComponent<AudioTools>("AudioTools");
    RegisterComponent<DoNotDestory>("DoNotDestory");
    RegisterComponent<NewBehaviourScript>("NewBehaviourScript");
}

}  // namespace foothill
