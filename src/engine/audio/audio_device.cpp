#include "engine/audio/audio_device.h"

#include <cstdlib>

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/headless_platform.h"

namespace foothill::inline engine {
namespace {

ALCdevice* open_device = nullptr;

using SoundErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                                   ...);

void IgnoreSoundError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                      const char* /*format*/, ...) {}

// A machine without a sound card makes the sound libraries write a page of their own complaints before the game's
// one warning: their log level is set to nothing, unless the player set one, and the card library's error writer,
// found where it is installed, is given one that writes nothing.
void QuietenSoundLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    using SetHandler = int (*)(SoundErrorHandler);
    if (const auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
        set(IgnoreSoundError);
    }
}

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
    QuietenSoundLibraries();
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
