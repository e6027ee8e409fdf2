// A headless engine with the objects that the screen framework finds by name, and layouts that tests provide.
#pragma once

#include <memory>
#include <string>

#include "core/asset_manager.h"
#include "core/timer.h"
#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "ui/framework/framework_components.h"
#include "ui/framework/panel_manager.h"
#include "widgets/tween.h"
#include "widgets/widget_components.h"

namespace foothill {

class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() {
        RegisterWidgetComponents();
        RegisterFrameworkComponents();
        TimerManager::Instance().Init();
        Node::Create("AppMain");
        Node& camera = Node::Create("Camera", Node::Create("UIRoot_uipkg"));
        ui_parent = Node::Create("UIParent", camera);
        tips = Node::Create("UITips", camera);
        Node::Create("action", camera);
        effect = Node::Create("normalUIEffect", camera);
        effect->Add<TweenScale>().group = 0;
        effect->Add<TweenScale>().group = 1;
        effect->Add<TweenPosition>().duration = 0.3f;
    }

    // A frame as the boot component runs it: the scene, then the asset deliveries, then the timers.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Frames();
            AssetManager::Instance().Update();
            TimerManager::Instance().OnUpdate();
        }
    }

    void Seconds(float seconds) { Frame(static_cast<int>(std::ceil(seconds * Clock::kMaxFramesPerSecond))); }

    static void ProvideLayout(const std::string& name, const std::string& xml) {
        Assets::Provide("BuildResData/ResUI/UIPKG/" + name + "_uipkg", std::make_shared<NodeTemplate>(xml));
    }
    // A bare panel of that name.
    static void ProvidePanel(const std::string& name) { ProvideLayout(name, "<node name=\"" + name + "\"/>"); }

    Ref<Node> Panel(std::string_view name) const { return ui_parent->Find(name); }
    Ref<Node> Tip(std::string_view name) const { return tips->Find(name); }
    static PanelManager& Panels() { return PanelManager::Instance(); }

    Ref<Node> ui_parent;
    Ref<Node> tips;
    Ref<Node> effect;
};

}  // namespace foothill
