#include "engine/audio/audio_device.h"

#include <cstdlib>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/headless_platform.h"

namespace foothill::inline engine {
namespace {

ALCdevice* open_device = nullptr;

// At exit, once the game has stopped sounding; later releases of sources and buffers then do nothing.
void Close() {
    ALCcontext* const context = alcGetCurrentContext();
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (open_device) alcCloseDevice(open_device);
}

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
    open_device = device;
    std::atexit(Close);
    return true;
}

}  // namespace

bool AudioDevice::Available() {
    static const bool available = Open();
    return available;
}

}  // namespace foothill::inline engine
