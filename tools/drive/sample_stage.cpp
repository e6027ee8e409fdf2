#include "app/game.h"
#include "drive/driver.h"
#include "drive/stages.h"
#include "engine/scene/scene.h"

namespace foothill {
namespace {

// The layout with every widget, alone on the screen.
const StageEntry kWidgetGallery("WidgetGallery", [](Driver& driver) {
    Scene::Current().Top().DestroyChildren();
    driver.Frames(1);
    if (!ShowSampleLayout()) throw DriveFailure("the sample layout cannot be opened");
    driver.Frames(1);
});

}  // namespace
}  // namespace foothill
