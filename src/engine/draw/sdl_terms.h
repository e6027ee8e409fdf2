// The engine's colours and blends in SDL's terms, for the files that talk to SDL.
#pragma once

#include <cstdint>

#include "engine/draw/draw_list.h"

namespace foothill::inline engine {

// A channel from 0 to 1 as a byte; outside that range it is held at the end.
std::uint8_t ColorByte(float channel);
// The SDL_BlendMode of a blend. Only the built-in modes, which every renderer has.
int SdlBlendMode(Blend blend);

}  // namespace foothill::inline engine
