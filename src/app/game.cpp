#include "app/game.h"

#include "app/components.h"
#include "app/ports.h"
#include "engine/base/log.h"
#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"

namespace foothill {
namespace {

// Holds the boot object, the UI root and the sound players; the boot goes on into the town's scene by itself.
constexpr char kFirstScene[] = "Boot";

// Every widget on one screen, with its own root and camera.
constexpr char kSampleLayout[] = "BuildResData/ResUI/UIPKG/WidgetGallery_uipkg";

}  // namespace

void StartGame() {
    RegisterComponents();
    InstallPorts();
    Scene::Load(kFirstScene);
}

bool ShowSampleLayout() {
    const auto layout = Assets::Load<NodeTemplate>(kSampleLayout);
    if (!layout) {
        Log::Error("the layout {} is missing", kSampleLayout);
        return false;
    }
    layout->Instantiate();
    return true;
}

}  // namespace foothill
