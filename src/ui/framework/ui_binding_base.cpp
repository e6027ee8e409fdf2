/*
 * Ties a panel's node to its screen logic and keeps account of the assets requested for it.
 * OnCreate hands the panel to the logic, or wires the marked close controls when there is none;
 * OnUpdate then runs whatever action the screen has set. The texture and asset methods put each
 * name in resourceList before they ask for it, and OnDestroy gives back one release per entry.
 * Loads finish through callbacks, so the ones that touch a widget or quad first check that it
 * still exists.
 */
#include "ui/framework/ui_binding_base.h"

#include <memory>
#include <utility>

#include "core/depend_resource_manager.h"
#include "core/resource_manager.h"
#include "core/timer.h"
#include "engine/base/log.h"
#include "engine/draw/material.h"
#include "engine/draw/texture.h"
#include "engine/platform/clock.h"
#include "engine/scene/node_template.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/ui_logic_base.h"
#include "ui/framework/ui_logic_manager.h"
#include "ui/framework/ui_timing.h"
#include "widgets/button.h"
#include "widgets/event_listener.h"
#include "widgets/ui_texture.h"

namespace foothill {

namespace {

// The check comes later than the least hold, so a finger still down at 0.5 s has passed the 0.4 s
// limit.
constexpr float kLongPressCheck = 0.5f;
constexpr float kLongPressLeast = 0.4f;

// One long-press wiring: its timer is keyed by the wiring, so a second press restarts it.
struct LongPress {
    Ref<UIBindingBase> binding;
    Ref<Node> go;
    UIBindingBase::BoolDelegate func;
    TimerTickCallback tick;

    // Pressed at 10.0, this is false at 10.3 and true at 10.5; it is also false once the panel is
    // gone.
    bool HeldLongEnough() const { return binding && Clock::Time() - binding->longPressTime > kLongPressLeast; }
};

}  // namespace

void UIBindingBase::OnCreate() {
    // Logic given to the constructor wins over the registry, which is searched by the node's name.
    logic_ = bound_ ? bound_ : UILogicManager::GetUILogic(Owner().Name());
    if (logic_) {
        logic_->Awake(*this);
    } else {
        WireCloseControls();
    }
}

void UIBindingBase::OnUpdate() {
    if (!UpdateAction) return;
    // The action may clear or replace UpdateAction while it runs, as CloseUI does. Running a copy
    // keeps its captures alive until it returns.
    const auto action = UpdateAction;
    action();
}

void UIBindingBase::OnDestroy() {
    const std::string& name = Owner().Name();
    DependResourceManager::Instance().ReleaseResource(name + "_uipkg");
    // The list is emptied before the loop, which walks a detached copy. A name requested twice
    // stands in it twice and is released twice.
    for (const std::string& resource : std::exchange(resourceList, {})) {
        ResourceManager::Instance().ReleaseResource(resource);
    }
    // Picks the logic by the same rule as OnCreate, so the node's name must not change while the
    // panel lives.
    UILogicBase* logic = bound_ ? bound_ : UILogicManager::GetUILogic(name);
    if (logic) logic->Destroy();
}

void UIBindingBase::WireCloseControls() {
    for (const Ref<ClosesPanel>& mark : Owner().GetAllBelow<ClosesPanel>()) {
        AddClick(mark->Owner(), [panel = Ref<Node>(Owner())](Node&) {
            if (panel) PanelManager::Instance().ClosePanel(panel->Name());
        });
    }
}

void UIBindingBase::AddClick(Node& go, VoidDelegate luafunc) {
    // An empty handler leaves the present wiring alone; any other replaces it, since a node's
    // listener holds one handler per event. The other Add methods follow the same rule.
    if (!luafunc) return;
    EventListener::Get(go).on_click = std::move(luafunc);
}

void UIBindingBase::AddPress(Node& go, BoolDelegate luafunc) {
    if (!luafunc) return;
    EventListener::Get(go).on_press = std::move(luafunc);
}

void UIBindingBase::AddHover(Node& go, BoolDelegate luafunc) {
    if (!luafunc) return;
    EventListener::Get(go).on_hover = std::move(luafunc);
}

void UIBindingBase::AddDragOut(Node& go, VoidDelegate luafunc) {
    if (!luafunc) return;
    EventListener::Get(go).on_drag_out = std::move(luafunc);
}

void UIBindingBase::AddDragEnd(Node& go, VoidDelegate luafunc) {
    if (!luafunc) return;
    EventListener::Get(go).on_drag_end = std::move(luafunc);
}

void UIBindingBase::AddOnDrag(Node& go, VoidDelegate luafunc) {
    if (!luafunc) return;
    EventListener::Get(go).on_drag_start = std::move(luafunc);
}

void UIBindingBase::AddLongPress(Node& go, BoolDelegate func) {
    if (!func) return;
    auto wiring = std::make_shared<LongPress>(LongPress{*this, go, std::move(func), {}});
    // The wiring owns the tick, so the tick holds it only weakly; a strong pointer would form a
    // cycle and neither would be freed.
    wiring->tick = TimerTickCallback::Fresh([weak = std::weak_ptr<LongPress>(wiring)](Timer& timer) {
        // Disposing comes before the checks, so the timer goes even when the press turns out too
        // short.
        TimerManager::Instance().Dispose(timer.onTimerTick);
        const auto self = weak.lock();
        if (!self || !self->HeldLongEnough() || !self->binding->longPressState || !self->go) return;
        const auto func = self->func;
        func(*self->go, true);
    });
    // Long press uses the same on_press slot as AddPress, so on one node the later of the two
    // calls wins.
    EventListener::Get(go).on_press = [wiring](Node& pressed, bool down) {
        if (!wiring->binding) return;
        UIBindingBase& binding = *wiring->binding;
        if (down) {
            binding.longPressState = true;
            binding.longPressTime = Clock::Time();
            TimerManager::Instance().Schedule(kLongPressCheck, wiring->tick, true);
            return;
        }
        // Cleared before the time check, so that a timer still pending after a short tap finds the
        // state false and reports no hold.
        binding.longPressState = false;
        if (!wiring->HeldLongEnough()) return;
        // The handler may rewire this node, which destroys this lambda and perhaps the wiring with
        // it; the copy outlives both.
        const auto func = wiring->func;
        func(pressed, false);
    };
}

void UIBindingBase::SetButtonID(Node& btnobj, int id) {
    if (const Ref<Button> button = btnobj.TryGet<Button>()) button->ButtonDataID = id;
}

int UIBindingBase::GetButtonID(const Node& btnobj) {
    const Ref<Button> button = btnobj.TryGet<Button>();
    return button ? button->ButtonDataID : -1;
}

void UIBindingBase::ShowTexture(UITexture* tex, const std::string& resource, bool perfect) {
    if (!tex) {
        Log::Warning("SetUITexture  UITexture=null ");
        return;
    }
    if (resource.empty()) {
        tex->SetTexture(nullptr);
        return;
    }
    // A texture already showing under this name is neither requested nor recorded again.
    if (tex->GetTexture() && tex->GetTexture()->name == resource) return;
    // The old picture goes at once, so the widget stays blank until the new one arrives.
    tex->SetTexture(nullptr);
    resourceList.push_back(resource);
    ResourceManager::Instance().CreateResource(
        resource, AssetLoadFinish::Fresh([widget = Ref<UITexture>(tex), resource, perfect](int, const std::any&) {
            if (!widget) return;
            widget->SetTexture(ResourceManager::Instance().GetResource<Texture>(resource));
            if (perfect) widget->SnapToTextureSize();
        }));
}

// A material shared by several quads changes for all of them, as a main texture would.
void UIBindingBase::SetRenderMainTexture(Node& obj, const std::string& resource) {
    resourceList.push_back(resource);
    ResourceManager::Instance().CreateResource(
        resource, AssetLoadFinish::Fresh([quad = obj.TryGet<MaterialQuad>(), resource](int, const std::any&) {
            if (!quad) return;
            quad->material->texture = ResourceManager::Instance().GetResource<Texture>(resource);
        }));
}

void UIBindingBase::LoadAsset(const std::string& _name, const ResourceLoadFinish& loadfinish) {
    resourceList.push_back(_name);
    // The marker may stand anywhere in the name. Such names go through DependResourceManager and
    // arrive as a NodeTemplate; the rest arrive as plain assets.
    if (_name.find("_uipkg") != std::string::npos) {
        DependResourceManager::Instance().CreateResource(
            _name, Action::Fresh([_name, loadfinish] {
                if (loadfinish) loadfinish(ResourceManager::Instance().GetResource<NodeTemplate>(_name));
            }));
        return;
    }
    ResourceManager::Instance().CreateResource(
        _name, AssetLoadFinish::Fresh([self = Ref<UIBindingBase>(*this), _name, loadfinish](int, const std::any&) {
            if (self && loadfinish) loadfinish(ResourceManager::Instance().GetResource(_name));
        }));
}

void UIBindingBase::BehaviourInvoke(std::function<void()> action, float time) {
    if (action) RunOnceAfter(time, std::move(action));
}

}  // namespace foothill
