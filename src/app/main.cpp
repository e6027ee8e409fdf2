// foothill: the game in a window of the desktop.
#include "app/game_main.h"
#include "engine/platform/sdl_platform.h"

int main(int argc, char** argv) {
    return foothill::GameMain(argc, argv, [](const foothill::PlatformFolders& folders) {
        return std::make_unique<foothill::SdlPlatform>(folders);
    });
}
