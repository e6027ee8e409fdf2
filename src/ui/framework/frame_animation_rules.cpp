/*
 * Reads the game's state each time it is asked, so a change of mode needs no notice to the
 * animations.
 */
#include "ui/framework/frame_animation_rules.h"

#include "data/player/game_data.h"
#include "ui/framework/framework_port.h"

namespace foothill {

bool GameFrameAnimationRules::IsHeld() {
    return FrameworkPort::Current().IsTownEditing();
}

bool GameFrameAnimationRules::BlanksAtEnd() {
    return GameData::LogicType == EGameLogicType::battlemap;
}

void UseGameFrameAnimationRules() {
    // Static, because the port is handed its address.
    static GameFrameAnimationRules rules;
    FrameAnimationPort::Set(&rules);
}

}  // namespace foothill
