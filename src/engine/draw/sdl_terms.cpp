/*
 * Turns engine colour channels and blends into the values SDL takes, keeping no state.
 */
#include "engine/draw/sdl_terms.h"

#include <cmath>

#include <SDL.h>

namespace foothill::inline engine {

std::uint8_t ColorByte(float channel) {
    // Clamping first keeps the cast in range; 0.5 gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

int SdlBlendMode(Blend blend) {
    switch (blend) {
        case Blend::kAdd:
            return SDL_BLENDMODE_ADD;
        case Blend::kMultiply:
            return SDL_BLENDMODE_MUL;
        case Blend::kNone:
            return SDL_BLENDMODE_NONE;
        case Blend::kAlpha:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

}  // namespace foothill::inline engine
