#include <memory>
#include <string>

#include "core/battle_funcion.h"
#include "engine/base/fresh_start.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"

namespace foothill {
namespace {

std::unique_ptr<MersenneTwister>& Shared() {
    static std::unique_ptr<MersenneTwister> generator;
    return generator;
}

// A new run makes the generator again on its first use, from the seed of the platform it runs on.
const bool kStartsAfresh = AtEveryFreshStart([] { Shared().reset(); });

}  // namespace

MersenneTwister& BattleFuncion::seedRandom() {
    if (!Shared()) Shared() = std::make_unique<MersenneTwister>(Device::RandomSeed());
    return *Shared();
}

void BattleFuncion::SetRandomSeed(int Seed) {
    Shared() = std::make_unique<MersenneTwister>(static_cast<std::uint32_t>(Seed));
}

// Negations and spans are unsigned, so that the widest bounds neither overflow nor lose a value.
int BattleFuncion::GetRandom(int min, int max) {
    if (min == max) return max;
    const auto umin = static_cast<std::uint32_t>(min);
    auto umax = static_cast<std::uint32_t>(max);
    if (min < 0 && max < 0) return static_cast<int>(0u - seedRandom().rand(0u - umax, 0u - umin));
    if (max < 0) {
        Log::Error("GetRandom max <0 " + std::to_string(max));
        umax = 0;
    }
    if (min >= 0) return static_cast<int>(seedRandom().rand(umin, umax));
    return static_cast<int>(umin + seedRandom().rand(0, umax - umin));
}

int BattleFuncion::GetRandomPCT() {
    return static_cast<int>(seedRandom().rand(1, 100));
}

}  // namespace foothill
