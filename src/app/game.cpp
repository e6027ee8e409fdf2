#include "app/game.h"

#include "app/components.h"
#include "engine/base/log.h"
#include "engine/scene/node_template.h"
#include "widgets/ui_root.h"

namespace foothill {
namespace {

// Every widget on one screen, for as long as the game has no start-up of its own.
constexpr char kSampleLayout[] = "BuildResData/ResUI/UIPKG/WidgetGallery_uipkg";

// The screens' root and their camera, which the first scene will bring once there is one.
constexpr char kUIRoot[] = R"(
<node name="UIRoot_uipkg" layer="UI"><UIRoot/>
  <node name="Camera"><Camera size="1" layers="UI"/><UICamera/></node>
</node>)";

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
    const Ref<UIRoot> root = UIRoot::Current();
    layout->Instantiate(root ? Ref<Node>(root->Owner()) : NodeTemplate(kUIRoot).Instantiate());
    return true;
}

}  // namespace foothill
