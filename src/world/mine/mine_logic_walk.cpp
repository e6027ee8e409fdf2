// The joystick walk of the mine, and the pick strikes of a player held against rock.
#include <cmath>

#include "core/audio_tools.h"
#include "core/global_variable.h"
#include "engine/platform/clock.h"
#include "units/joystick.h"
#include "units/player.h"
#include "world/mine/mine_logic.h"
#include "world/mine/mine_map_manager.h"
#include "world/objects/map_item_base.h"

namespace foothill {

namespace {

constexpr float kDegrees = 0.0174532924F;
constexpr float kStepSoundSpacing = 0.4F;
// Compared with a squared distance, so it stands for 3 units.
constexpr float kTrailSpacing = 9;
constexpr const char* kStepSound = "5_zoulu_wakuang_soundpkg";

// Pulls a nearly straight or diagonal push onto the exact angle: 8 becomes 0, 50 becomes 45 and
// 175 becomes 180, while 20 stays as it is. Zero is up and positive angles turn to the right.
float SnapAngle(float a) {
    if (a > -10 && a < 10) return 0;
    if (a > 35 && a < 55) return 45;
    if (a > -55 && a < -35) return -45;
    if (a < -170 || a > 170) return 180;
    return a;
}

EfaceType FacingOf(float a) {
    // The ranges share their ends and the first match wins, so exactly 45 is up and 135 is right.
    // As SnapAngle turns 35 to 55 into 45, a push at 50 also faces up.
    if (a >= -45 && a <= 45) return EfaceType_up;
    if (a >= 45 && a <= 135) return EfaceType_right;
    if (a <= -135 || a >= 135) return EfaceType_down;
    return EfaceType_left;
}

// The order in which a standing player looks for rock to dig, by facing.
std::array<EfaceType, 4> DigOrder(EfaceType facing) {
    switch (facing) {
        case EfaceType_right:
            return {EfaceType_right, EfaceType_down, EfaceType_up, EfaceType_left};
        case EfaceType_down:
            return {EfaceType_down, EfaceType_left, EfaceType_right, EfaceType_up};
        case EfaceType_up:
            return {EfaceType_up, EfaceType_left, EfaceType_right, EfaceType_down};
        default:
            return {EfaceType_left, EfaceType_down, EfaceType_up, EfaceType_right};
    }
}

}  // namespace

void MineLogic::JoyHolding(Joystick& stick) {
    Walk(stick.GetAngle(), Clock::Delta());
}

void MineLogic::JoyEnd(Joystick& /*stick*/) {
    Release();
}

void MineLogic::Walk(float angle, float seconds) {
    if (!myPlayer || myPlayer->CurrentState == EAIState_die) return;
    const float a = SnapAngle(angle);
    const EfaceType facing = FacingOf(a);
    const float speed = static_cast<float>(GlobalVariable::PlayerMoveSpeed) * seconds;
    // Sine gives x and cosine y because the angle is measured from up. At speed 200 and a frame of
    // 0.05 s the step is 10 units long.
    const Vec2 wanted{std::sin(a * kDegrees) * speed, std::cos(a * kDegrees) * speed};
    StepOnce(wanted, facing);
}

void MineLogic::StepOnce(Vec2 wanted, EfaceType facing) {
    MineMapManager& map = MineMapManager::Instance();
    const float longest = std::max(std::abs(wanted.x), std::abs(wanted.y));
    // A step whose longer axis is 25 is walked in 3 parts of about 8.3. The minimum of 1 keeps a
    // zero step from dividing by zero.
    const int parts = std::max(1, static_cast<int>(std::ceil(longest / static_cast<float>(kMaxStep))));
    const Vec2 part = wanted / static_cast<float>(parts);
    Vec3 moved{0};
    for (int i = 0; i < parts; ++i) {
        // Asked again for each part, from where the last one ended; only the allowed share of the
        // step is applied.
        const Vec3 allowed = map.BCouldReach(myPlayer->Position(), Vec3(part, 0));
        moved += allowed;
        myPlayer->SetPosition(myPlayer->Position() + allowed);
    }
    if (moved.x != 0 || moved.y != 0) myPlayer->UpdateDepth();
    myPlayer->ChangeFace(facing);
    // Held means the step came to at most 1 unit and the facing is the same as last time. On the
    // first frame of a new facing the avatar therefore still walks, and mining can start on the
    // next. lastJoyFaceType must be updated after this test.
    const bool held = moved.x * moved.x + moved.y * moved.y <= 1 && static_cast<int>(facing) == lastJoyFaceType;
    const EAIState state = held && map.BCanDig(myPlayer->Position(), facing) ? EAIState_Mine : EAIState_walk;
    if (state != playerState) {
        playerState = state;
        myPlayer->ChangeState(state);
    }
    miningFace = facing;
    lastJoyFaceType = static_cast<int>(facing);
    const float now = Clock::Time();
    if ((moved.x != 0 || moved.y != 0) && (footTime < 0 || now - footTime > kStepSoundSpacing)) {
        AudioTools::PlaySound(kStepSound, 0.5F, 1, false);
        footTime = now;
    }
    Trail();
}

void MineLogic::Trail() {
    const Vec3 at = myPlayer->Position();
    const Vec3 delta = at - lastHeroPos;
    // Shorter moves are not lost: lastHeroPos stays put until a point is recorded, so they add up.
    // New points go in front, the order GetPetPos counts on.
    if (delta.x * delta.x + delta.y * delta.y <= kTrailSpacing) return;
    heroPostList.insert(heroPostList.begin(), at);
    lastHeroPos = at;
    if (heroPostList.size() > static_cast<std::size_t>(footNum)) heroPostList.resize(static_cast<std::size_t>(footNum));
}

void MineLogic::Release() {
    if (!myPlayer || myPlayer->CurrentState == EAIState_die) return;
    if (playerState != EAIState_idle) {
        playerState = EAIState_idle;
        myPlayer->ChangeState(EAIState_idle);
    }
    CheckDoing(true);
}

void MineLogic::CheckDoing(bool act) {
    if (!myPlayer) return;
    if (playerState != EAIState_idle) {
        playerState = EAIState_idle;
        myPlayer->ChangeState(EAIState_idle);
    }
    if (act) {
        const Vec2 tile = GetTile(PlayerPosition());
        for (const auto& spot : ExItemList) {
            // An active spot underfoot goes before digging, and the return follows its action at
            // once, so the list is not walked any further.
            if (spot->PosTile == tile && spot->BDoing()) {
                myPlayer->DoAction(*spot);
                return;
            }
        }
    }
    const auto facing = static_cast<EfaceType>(lastJoyFaceType);
    if (facing == EfaceType_null) return;
    const MineMapManager& map = MineMapManager::Instance();
    // The first side with rock wins. Facing right with rock only below and to the left, the avatar
    // turns down.
    for (const EfaceType way : DigOrder(facing)) {
        if (!map.BCanDig(PlayerPosition(), way)) continue;
        myPlayer->ChangeFace(way);
        miningFace = way;
        if (playerState != EAIState_Mine) {
            playerState = EAIState_Mine;
            myPlayer->ChangeState(EAIState_Mine);
        }
        return;
    }
}

// The avatar does not act by itself, so the controller swings the pick for it while it is mining.
void MineLogic::StrikeAhead(float seconds) {
    if (!myPlayer || playerState != EAIState_Mine) {
        // Starting from zero makes the first strike land a full kStrikeSeconds after mining
        // begins.
        strikeTime = 0;
        return;
    }
    strikeTime += seconds;
    if (strikeTime < kStrikeSeconds) return;
    // Extra time is dropped, not carried over, so a frame of 1.2 s still gives one strike.
    strikeTime = 0;
    MineMapManager& map = MineMapManager::Instance();
    if (map.BCanDig(PlayerPosition(), miningFace)) map.AddDamage(PlayerPosition(), miningFace, false);
    // Tested again after the blow, so mining ends in the same frame the rock gives way, and also
    // when something else has removed it.
    if (!map.BCanDig(PlayerPosition(), miningFace)) {
        playerState = EAIState_idle;
        myPlayer->ChangeState(EAIState_idle);
    }
}

}  // namespace foothill
