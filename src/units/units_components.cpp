/*
 * Binds component types to the string names they are registered under, in one pass that keeps no
 * state of its own.
 */
#include "units/units_components.h"

#include "engine/scene/schema.h"
#include "units/animation_player.h"
#include "units/camera_controls.h"
#include "units/game_camera.h"
#include "units/hero_ani_mono.h"
#include "units/hero_sprite_animation.h"
#include "units/joystick.h"
#include "units/normall_sprite_ani.h"
#include "units/test_a_star.h"
#include "units/unit.h"

namespace foothill {

// Each name is a separate string literal, so renaming a class leaves its registered name as it
// was, and a new component needs its own line here. UnitOwnerTag and UnitHeadText are declared in
// unit.h, which is why that header is included.
void RegisterUnitComponents() {
    RegisterComponent<AnimationPlayer>("AnimationPlayer");
    RegisterComponent<UnitOwnerTag>("UnitOwnerTag");
    RegisterComponent<UnitHeadText>("UnitHeadText");
    RegisterComponent<GameCamera>("GameCamera");
    RegisterComponent<CameraMove>("CameraMove");
    RegisterComponent<FollowTarget>("FollowTarget");
    RegisterComponent<LookAtCamera>("LookAtCamera");
    RegisterComponent<LookAtCameraY>("LookAtCameraY");
    RegisterComponent<HeroAniMono>("HeroAniMono");
    RegisterComponent<HeroSpriteAnimation>("HeroSpriteAnimation");
    RegisterComponent<NormallSpriteAni>("NormallSpriteAni");
    RegisterComponent<Joystick>("Joystick");
    RegisterComponent<JoystickBall>("JoystickBall");
    RegisterComponent<SceneGrid>("SceneGrid");
    RegisterComponent<TestAStar>("TestAStar");
}

}  // namespace foothill
