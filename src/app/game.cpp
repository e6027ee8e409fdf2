#include "app/game.h"

#include "app/components.h"
#include "engine/base/log.h"
#include "engine/scene/node_template.h"

namespace foothill {
namespace {

// Every widget on one screen, with its own root and camera, for as long as the game has no start-up of its own.
constexpr char kSampleLayout[] = "BuildResData/ResUI/UIPKG/WidgetGallery_uipkg";

}  // namespace

void StartGame() {
    RegisterComponents();
    ShowSampleLayout();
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
