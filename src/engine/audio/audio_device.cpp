#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/headless_platform.h"

namespace foothill::inline engine {
namespace {

// Kept for the whole run: sources and buffers may be released until the process ends.
bool Open() {
    if (dynamic_cast<const HeadlessPlatform*>(&Engine::Current().GetPlatform())) return false;
    ALCdevice* const device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Warning("no sound device: the game is silent");
        return false;
    }
    ALCcontext* const context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Warning("the sound device cannot be used: the game is silent");
        return false;
    }
    return true;
}

}  // namespace

bool AudioDevice::Available() {
    static const bool available = Open();
    return available;
}

}  // namespace foothill::inline engine
