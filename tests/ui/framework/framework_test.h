// A headless engine with the objects that the screen framework finds by name, and layouts that tests provide.
#pragma once

#include <memory>
#include <string>

#include "core/asset_manager.h"
#include "core/battle_funcion.h"
#include "core/core_components.h"
#include "core/timer.h"
#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/farm_data.h"
#include "data/player/fuben_data.h"
#include "data/player/game_data.h"
#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "ui/framework/framework_components.h"
#include "ui/framework/panel_manager.h"
#include "widgets/touch.h"
#include "widgets/tween.h"
#include "widgets/ui_root.h"
#include "widgets/widget_components.h"

namespace foothill {

class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() {
        RegisterWidgetComponents();
        RegisterCoreComponents();
        RegisterFrameworkComponents();
        TimerManager::Instance().Init();
        Node::Create("AppMain");
        // The UI root of the first scene, with its camera, its tweens and the coin collector.
        Assets::Load<NodeTemplate>("scenes/Boot")->Root().Child("UIRoot_uipkg").Clone(nullptr);
        ui_parent = Scene::Find(PanelManager::kUIParentPath);
        tips = Scene::Find(PanelManager::kUITipsPath);
        effect = Scene::Find(PanelManager::kEffectPath);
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

    // A real tap: the finger comes down on the node's touch area, at its middle unless told otherwise, and is lifted
    // in the next frame.
    void Tap(const Node& node, std::optional<Vec2> local = std::nullopt) {
        const Rect area = node.Get<Touch>().Area().value_or(Rect{});
        const Vec2 canvas = UIRoot::Current()->CanvasOf(node, local.value_or(area.Centre()));
        platform.Post({Kind::kDown, Display::CanvasToScreen(canvas)});
        Frame();
        platform.Post({Kind::kUp, Display::CanvasToScreen(canvas)});
        Frame();
    }
    void Tap(std::string_view panel_path) {
        Tap(Scene::Get(std::string(PanelManager::kUIParentPath) + "/" + std::string(panel_path)));
    }

    // The tables and the texts, once for the process.
    void LoadTexts() {
        static bool loaded = false;
        if (loaded) return;
        DataManager::Instance().LoadAllData([] {
            Language::InitLanguageDic();
            loaded = true;
        });
        for (int frame = 0; frame < 30 && !loaded; ++frame) Frame();
        ASSERT_TRUE(loaded);
    }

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
