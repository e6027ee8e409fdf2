/*
 * Opens and closes screens by name under one UI parent, and tip panels under another. An open goes
 * through Open, which asks for the layout to be loaded, and then Create, which builds the node
 * when the load calls back. Since a close can come in between, openListPanel holds the names still
 * wanted, and Create consults it to decide whether the new panel is shown. Callbacks that may
 * outlive a node or the manager hold a Ref and test it first.
 */
#include "ui/framework/panel_manager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/depend_resource_manager.h"
#include "core/resource_manager.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"
#include "ui/framework/effect_tweens.h"
#include "ui/framework/ui_binding_base.h"
#include "ui/framework/ui_logic_manager.h"
#include "ui/framework/ui_scale_size_for_pad.h"
#include "ui/framework/ui_timing.h"
#include "widgets/tween.h"

namespace foothill {

namespace {

// Holds a Ref, not the object, so Instance sees when the component has gone and adds a new one.
Ref<PanelManager>& TheManager() {
    static Ref<PanelManager> manager;
    return manager;
}

// Four of these name no screen; they are kept so that the list reads as it always has.
const std::vector<std::string> kFadingScreens = {
    "GameSetUI",   "HelpUI",        "HeroTipUI",        "GetAdBuffUI", "MonsterTipUI",  "CardUI",
    "LoadGameUI",  "ChengJiuUI",    "CardAttUI",        "LanguageUI",  "TeachUI",       "BagUI",
    "FarmDataUI",  "MapUI",         "BuildUI",          "ZhizuoUI",    "NewLifeUI",     "JiaoyiUI",
    "AboutUI",     "MineInTipUI",   "BallUI",           "CangkuUI",    "AttInfoUI",     "UnPetUI",
    "SkillAddUI",  "SkillupUI",     "ItemInfoUI",       "PetUI",       "BigMapUI",      "TujianUI",
    "EquipInfoUI", "PiaoliupingUI", "BattleUnitInfoUI", "GuajiUI",     "WeaponBuildUI", "HeroInfoUI",
    "GushiUI",     "LichengbeiUI",  "TongjiUI",         "FubenUI",     "FubenInfoUI",   "HeroMsgUI",
};

constexpr char kWaitLoading[] = "WaitLoadingUI";
constexpr char kLoading[] = "LoadingUI";

void Invoke(const Action& func) {
    if (func) {
        // The copy runs even when the call drops the action it was handed.
        const Action call = func;  // NOLINT(performance-unnecessary-copy-initialization)
        call();
    }
}

}  // namespace

PanelManager& PanelManager::Instance() {
    Ref<PanelManager>& manager = TheManager();
    if (!manager) manager = Scene::Get(kAppMain).Add<PanelManager>();
    return *manager;
}

PanelManager::PanelManager() : EffectList(kFadingScreens) {}

bool PanelManager::Fades(std::string_view name) const {
    return std::ranges::find(EffectList, name) != EffectList.end();
}

Ref<Node> PanelManager::Parent() {
    if (parent) return parent;
    const Ref<Node> found = Scene::Find(kUIParentPath);
    if (found) {
        // Kept until the node goes. Children already there are cleared on this first find, so the
        // screens start from an empty parent.
        parent = found;
        found->DestroyChildren();
    }
    // Reached only while no parent is cached, so the tweens are looked up again together with a
    // new parent.
    FindEffectTweens();
    return parent;
}

void PanelManager::FindEffectTweens() {
    const Ref<Node> effect = Scene::Find(kEffectPath);
    if (effect) {
        for (const Ref<TweenScale>& tween : effect->GetAll<TweenScale>()) {
            // The group number tells the two scale tweens of the effect node apart: 0 opens, 1
            // closes.
            if (tween->group == 0) normalUIScaleOpen = tween;
            if (tween->group == 1) normalUIScaleClose = tween;
        }
        normalTweenPosition = effect->TryGet<TweenPosition>();
    }
    // The log is the only sign here; without this tween no panel slides, because AddSlideTween
    // gives none.
    if (!normalTweenPosition) Log::Error("PanelManager normalTweenPosition ==null ");
    if (!normalUIScaleOpen) Log::Error("PanelManager normalUIScale ==null ");
}

Ref<Node> PanelManager::ChildNamed(const Ref<Node>& parent, std::string_view name) {
    if (!parent || name.empty() || name.find('/') != std::string_view::npos) return nullptr;
    // Asking whether a panel is open is no lookup of a node that should be there.
    return parent->FindOptional(name);
}

void PanelManager::CreatePanel(EUILogicType uitype) {
    CreatePanel(UILogicManager::GetUIName(uitype), nullptr, nullptr, 0);
}

void PanelManager::CreatePanel(const std::string& name, const Action& func) {
    CreatePanel(name, func, nullptr, 0);
}

void PanelManager::CreatePanel(const std::string& name, const Action& func, const Ref<Node>& lastobj, int effecttype) {
    Open({name, func, effecttype, nullptr}, lastobj);
}

void PanelManager::CreatePanelBound(const std::string& name, UILogicBase& logic, const Action& func) {
    // The given logic travels with the request, and Create hands it to the new panel's binding.
    Open({name, func, 0, &logic}, nullptr);
}

// An open of a panel that exists only shows it again: the screen keeps its widgets and its state.
void PanelManager::Open(Request request, const Ref<Node>& lastobj) {
    if (const Ref<Node> existing = ChildNamed(Parent(), request.name)) {
        Guarded("PanelManager CreatePanel ", [&] {
            // Neither the fade nor the slide is played for a panel that is already there, but the
            // caller's function still runs.
            existing->Show();
            Invoke(request.func);
        });
        return;
    }
    // Listed before the load is asked for, because Create takes a missing name to mean that the
    // screen was closed meanwhile.
    openListPanel.push_back(request.name);
    const std::string layout = request.name + kLayoutSuffix;
    DependResourceManager::Instance().CreateResource(layout, Action::Fresh([self = Ref<PanelManager>(*this), request] {
                                                         if (self) self->Create(request);
                                                     }));
    // The old object starts to leave at once, without waiting for the new layout, and is destroyed
    // when its slide ends.
    if (lastobj && request.effecttype > 0) {
        if (TweenPosition* tween = AddSlideTween(*lastobj)) {
            // Must come before SetEffect, which lengthens the duration of a downward slide; copied
            // afterwards, the timing would undo that.
            TakeSlideTiming(*tween);
            SetEffect(tween, request.effecttype, false, *lastobj);
            tween->on_finished = [target = lastobj] {
                if (target) target->Destroy();
            };
            tween->PlayForward();
        }
    }
}

std::shared_ptr<NodeTemplate> PanelManager::LayoutOf(const std::string& name) {
    return ResourceManager::Instance().GetResource<NodeTemplate>(name + kLayoutSuffix);
}

Node& PanelManager::Place(const NodeTemplate& layout, const std::string& name, Node& parent) {
    Node& panel = layout.Instantiate(parent);
    panel.Show();
    panel.SetName(name);
    panel.SetLayer(Layer::kUI);
    panel.SetScale(1);
    panel.SetPosition(Vec2(0));
    return panel;
}

void PanelManager::Create(const Request& request) {
    const auto layout = LayoutOf(request.name);
    const Ref<Node> ui_parent = Parent();
    if (!layout || !ui_parent) return;
    // Looked for once more, because another open of the same name may have finished while this
    // layout loaded. The panel is then shown, not built twice.
    if (const Ref<Node> existing = ChildNamed(ui_parent, request.name)) {
        existing->Show();
        return;
    }
    Node& panel = Place(*layout, request.name, *ui_parent);
    if (request.logic) {
        panel.Add<UIBindingBase>(*request.logic);
    } else {
        panel.Add<UIBindingBase>();
    }
    // Follows Place, which sets the scale to 1 and would undo the pad's scale.
    ScaleForPad(panel);
    // Runs once the binding is on the panel, and before the fade and the slide are added.
    Invoke(request.func);
    if (Fades(request.name)) FadeAlpha(panel, 0, 1, kFadeInTime);
    if (request.effecttype > 0) {
        if (TweenPosition* tween = AddSlideTween(panel)) {
            SetEffect(tween, request.effecttype, true, panel);
            TakeSlideTiming(*tween);
            tween->PlayForward();
        }
    }
    if (std::ranges::find(openListPanel, request.name) != openListPanel.end()) {
        RemoveFromOpenList(request.name);
    } else {
        // The name was taken off the list during the load, by a close or a hide; the panel is kept
        // but arrives hidden.
        panel.Hide();
    }
}

void PanelManager::ScaleForPad(Node& panel) const {
    const Ref<UIScaleSizeForPad> pad = panel.TryGet<UIScaleSizeForPad>();
    const Vec2 screen = Display::Size();
    // Height over width, within 0.01: a screen 768 wide and 1024 high gives about 1.333. Panels
    // without the pad component keep their scale.
    if (pad && std::abs(screen.y / screen.x - kPadAspect) < 0.01f) panel.SetScale(pad->PadScaleSize);
}

void PanelManager::RemoveFromOpenList(std::string_view name) {
    if (const auto found = std::ranges::find(openListPanel, name); found != openListPanel.end()) {
        openListPanel.erase(found);
    }
}

void PanelManager::ClosePanel(EUILogicType uitype) {
    ClosePanel(UILogicManager::GetUIName(uitype));
}

void PanelManager::ClosePanel(const std::string& name) {
    if (name.empty()) return;
    const Ref<Node> ui_parent = Parent();
    const Ref<Node> panel = ChildNamed(ui_parent, name);
    // Done before the test for the panel, since a screen that is still loading has no node and can
    // be called off only through the list.
    RemoveFromOpenList(name);
    if (!panel) return;
    // The closing scale tween is not played here; its presence merely allows the fade, and without
    // it the panel goes at once.
    if (Fades(name) && normalUIScaleClose) {
        FadeAlpha(*panel, 1, 0, kFadeOutTime);
        After(kFadeOutTime, [this, name] {
            // Looked up again by name when the fade is over, as the panel may have been destroyed
            // in the meantime.
            if (const Ref<Node> fading = ChildNamed(parent, name)) fading->Destroy();
        });
    } else if (name == kWaitLoading) {
        // The waiting overlay is hidden, not destroyed, so that its next showing needs no load.
        panel->Hide();
    } else {
        panel->Destroy();
    }
}

void PanelManager::CreateTipPanel(EUILogicType type, const Action& func) {
    CreateTipPanel(UILogicManager::GetUIName(type), func);
}

// Tip panels stay out of the loading list, the fades and the pad scaling.
void PanelManager::CreateTipPanel(const std::string& name, const Action& func) {
    // A tip that is already there is left as it is, and just the function runs.
    if (ChildNamed(Scene::Find(kUITipsPath), name)) {
        Invoke(func);
        return;
    }
    DependResourceManager::Instance().CreateResource(
        name + kLayoutSuffix, Action::Fresh([self = Ref<PanelManager>(*this), request = Request{name, func}] {
            if (self) self->CreateTip(request);
        }));
}

void PanelManager::CreateTip(const Request& request) {
    const auto layout = LayoutOf(request.name);
    const Ref<Node> tips = Scene::Find(kUITipsPath);
    if (!layout || !tips) return;
    // Covers two requests for the same tip made before its layout arrived: the later one finds the
    // first one's node.
    if (const Ref<Node> existing = ChildNamed(tips, request.name)) {
        existing->Show();
        return;
    }
    Node& panel = Place(*layout, request.name, *tips);
    panel.Add<UIBindingBase>();
    Invoke(request.func);
}

void PanelManager::CloseTipPanel(const std::string& name) {
    if (const Ref<Node> panel = ChildNamed(Scene::Find(kUITipsPath), name)) panel->Destroy();
}

void PanelManager::ShowObjWithEff(Node& go) {
    FadeAlpha(go, 0, 1, kFadeOutTime);
    go.Show();
}

void PanelManager::HideObjWithEff(Node& go) {
    FadeAlpha(go, 1, 0, kFadeOutTime);
    // The object is hidden, not destroyed, and the Ref is tested because it may be gone before the
    // delay ends.
    RunOnceAfter(kHideTime, [target = Ref<Node>(go)] {
        if (target) target->Hide();
    });
}

void PanelManager::ShowPanel(const std::string& name) {
    if (const Ref<Node> panel = ChildNamed(Parent(), name)) panel->Show();
}

void PanelManager::HidePanel(const std::string& name) {
    if (const Ref<Node> panel = ChildNamed(Parent(), name)) panel->Hide();
    // For a screen that is still loading this is what counts: Create then finds no name on the
    // list and keeps the panel hidden.
    RemoveFromOpenList(name);
}

void PanelManager::ForceCLosePanel(const std::string& name) {
    // Unlike ClosePanel this plays no fade, and it destroys the waiting overlay too.
    RemoveFromOpenList(name);
    if (const Ref<Node> panel = ChildNamed(Parent(), name)) panel->Destroy();
}

// Screens go last child first, so that the newest is torn down before what it was opened over.
void PanelManager::DestroyScreens(std::string_view spared) {
    const Ref<Node> ui_parent = Parent();
    if (!ui_parent) return;
    const auto children = ui_parent->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Each handle is tested, since tearing one screen down may take another with it. An empty
        // spared name spares none.
        if (*child && (spared.empty() || (*child)->Name() != spared)) (*child)->Destroy();
    }
}

void PanelManager::CloseAllPanel() {
    // Emptied so that screens still loading arrive hidden instead of appearing after everything
    // was closed.
    openListPanel.clear();
    DestroyScreens({});
}

void PanelManager::CloseAllPanelNotLoading() {
    DestroyScreens(kLoading);
    // Noted before the list is cleared, then put back, so that a loading screen still on its way
    // is shown when it arrives.
    const bool loading = std::ranges::find(openListPanel, kLoading) != openListPanel.end();
    openListPanel.clear();
    if (loading) openListPanel.emplace_back(kLoading);
}

bool PanelManager::GetPanelState(const std::string& panelName) {
    const Ref<Node> panel = ChildNamed(Parent(), panelName);
    // A hidden panel counts as closed here, while one in its closing fade can still count as open.
    return panel && panel->IsActive();
}

Ref<Node> PanelManager::GetActionParent() const {
    return Scene::Find(kActionPath);
}

// Builds the node outside the UI parent and without the open list, so the closing of screens does
// not reach it; CloseOther finds it by name.
void PanelManager::CreateCameraRender(const std::string& name, const Action& func) {
    if (const Ref<Node> found = Scene::FindActive(name)) {
        found->Show();
        Invoke(func);
        return;
    }
    DependResourceManager::Instance().CreateResource(
        name + kLayoutSuffix, Action::Fresh([self = Ref<PanelManager>(*this), name, func] {
            const auto layout = LayoutOf(name);
            if (!self || !layout) return;
            if (const Ref<Node> existing = ChildNamed(self->Parent(), name)) {
                existing->Show();
                return;
            }
            Node& panel = layout->Instantiate();
            panel.SetName(name);
            panel.SetScale(1);
            panel.Add<UIBindingBase>();
            Invoke(func);
        }));
}

void PanelManager::CloseOther(const std::string& name) {
    if (const Ref<Node> found = Scene::FindActive(name)) found->Destroy();
}

// Positions are local. The leaving object keeps the slide's duration, and takes longer when it drops down.
void PanelManager::SetEffect(TweenPosition* tw, int effecttype, bool bnew, Node& obj) {
    const auto type = static_cast<EUIMoveType>(effecttype);
    if (!tw || type == EUIMoveType::UIMoveType_none) return;
    const Vec2 screen = Display::Size();
    Vec2 side(0);
    // With a screen 1000 wide, left brings the new panel from x = 1000 to 0 and sends the old one
    // to -1000, so both travel the same way.
    if (type == EUIMoveType::UIMoveType_left) side = {screen.x, 0};
    if (type == EUIMoveType::UIMoveType_right) side = {-screen.x, 0};
    if (type == EUIMoveType::UIMoveType_down) side = {0, screen.y};
    if (bnew) {
        tw->from = side;
        tw->to = Vec2(0);
        // Leaves before the extra duration is added, so for an entering panel the order of
        // SetEffect and TakeSlideTiming does not matter.
        return;
    }
    tw->from = obj.Position();
    tw->to = -side;
    if (type == EUIMoveType::UIMoveType_down) tw->duration += kDropExtra;
}

// A slide copies its timing from the root's position tween, and there is none to slide without it.
TweenPosition* PanelManager::AddSlideTween(Node& node) const {
    if (!normalTweenPosition) return nullptr;
    return &node.Add<TweenPosition>();
}

void PanelManager::TakeSlideTiming(TweenPosition& tween) const {
    // Reads the tween untested; callers come here only after AddSlideTween has returned one, which
    // proves that it exists.
    tween.duration = normalTweenPosition->duration;
    tween.curve = normalTweenPosition->curve;
}

}  // namespace foothill
