// A headless engine with the widget components known, a UI root and its camera.
#pragma once

#include "support/engine_test.h"
#include "widgets/ui_camera.h"
#include "widgets/ui_root.h"
#include "widgets/widget_components.h"

namespace foothill {

class WidgetTest : public EngineTest {
protected:
    // Builds `xml` under the UI root.
    Node& BuildUI(std::string_view xml) { return Build(xml, ui_root); }

    void Tap(Vec2 canvas) {
        Pointer(Kind::kDown, canvas);
        Pointer(Kind::kUp, canvas);
    }
    void DragAlong(Vec2 from, Vec2 to, int steps = 4) {
        Pointer(Kind::kDown, from);
        for (int i = 1; i <= steps; ++i) Pointer(Kind::kMove, from + (to - from) * (static_cast<float>(i) / steps));
        Pointer(Kind::kUp, to);
    }

    bool registered = (RegisterWidgetComponents(), true);
    Node& ui_root = Build(R"(<node name="UIRoot"><UIRoot/><node name="Camera"><UICamera/></node></node>)");
    UICamera& camera = ui_root.Get<UICamera>("Camera");
};

}  // namespace foothill
