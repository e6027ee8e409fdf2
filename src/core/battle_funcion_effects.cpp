/*
 * Shows effects made from node templates and reuses them by name. ShowEffect first takes a hidden
 * node from EffectObjList, else instantiates a template already loaded, else requests the asset
 * and finishes in its delivery callback. HideLater ends a showing through a timer, and HideObj
 * parks the node, still listed, under one inactive parent where GetEffectObj can find it again.
 * The list therefore holds shown and hidden nodes alike, and the node's name is the key that joins
 * these steps.
 */
#include "core/battle_funcion.h"
#include "core/global_function.h"
#include "core/resource_manager.h"
#include "core/timer.h"
#include "engine/base/log.h"
#include "engine/scene/node_template.h"

namespace foothill {
namespace {

constexpr char kEffectParentName[] = "EffectParent";

std::shared_ptr<NodeTemplate> TemplateOf(const std::string& name) {
    return ResourceManager::Instance().GetResource<NodeTemplate>(name);
}

}  // namespace

void BattleFuncion::ShowEffect(const std::string& effectname, const Ref<Node>& parent, Vec2 position, float time) {
    if (!parent || effectname.empty()) return;
    if (const Ref<Node> reused = GetEffectObj(effectname)) {
        reused->SetParent(parent);
        // The reset comes before SetPosition; the other way round it would move the node back to
        // 0.
        InitializeTransform(*reused);
        reused->SetPosition(position);
        reused->SetActive(true);
        HideLater(reused, time);
        return;
    }
    if (TemplateOf(effectname)) {
        ShowAt(parent, effectname, position, time);
        return;
    }
    // The parent may be gone by the time the effect arrives; then there is nothing to show it on.
    ResourceManager::Instance().CreateResource(
        effectname, AssetLoadFinish::Fresh([effectname, parent, position, time](int, const std::any&) {
            // Delivery does not mean success, so the template is looked up again and a null one is
            // logged.
            if (!TemplateOf(effectname)) {
                Log::Error("ShowAddackedEffect  null  effectname=" + effectname);
                return;
            }
            if (parent) ShowAt(parent, effectname, position, time);
        }));
}

// The template must already be loaded, since the lookup is used unchecked.
void BattleFuncion::ShowAt(const Ref<Node>& parent, const std::string& effectname, Vec2 position, float time) {
    Node& made = TemplateOf(effectname)->Instantiate(parent);
    // Later searches of the pool and the release in RemoveAllEffect go by this name.
    made.SetName(effectname);
    InitializeTransform(made);
    made.SetPosition(position);
    EffectObjList.emplace_back(made);
    HideLater(made, time);
}

void BattleFuncion::ShowEffect(const std::string& effectname, Vec2 pos, bool isSpecial, float time) {
    if (effectname.empty()) return;
    // Captures copies, because the closure may run after this call has returned.
    const auto show = [effectname, pos, isSpecial, time] {
        Node& made = TemplateOf(effectname)->Instantiate();
        if (isSpecial) GlobalFunction::SetLayerRecurrence(made, Layer::kSpecialEffect);
        InitializeTransform(made);
        made.SetWorldPosition(pos);
        made.SetName(effectname);
        EffectObjList.emplace_back(made);
        HideLater(made, time);
    };
    if (const Ref<Node> reused = GetEffectObj(effectname)) {
        reused->SetParent(nullptr);
        reused->SetWorldPosition(pos);
        reused->SetActive(true);
        HideLater(reused, time);
    } else if (TemplateOf(effectname)) {
        show();
    } else {
        ResourceManager::Instance().CreateResource(
            effectname, AssetLoadFinish::Fresh([effectname, show](int, const std::any&) {
                if (TemplateOf(effectname)) {
                    show();
                } else {
                    Log::Error("ShowAddackedEffect  null  effectname=" + effectname);
                }
            }));
    }
}

// Each showing has a timer of its own.
void BattleFuncion::HideLater(const Ref<Node>& obj, float time) {
    // A time of 0 or less leaves the effect shown until something else hides or destroys it.
    if (time <= 0) return;
    // Fresh gives each timer its own key; with Shared, scheduling a second effect would restart
    // the first one's timer.
    TimerManager::Instance().Schedule(time, TimerTickCallback::Fresh([obj](Timer& timer) {
                                          TimerManager::Instance().Dispose(timer.onTimerTick);
                                          if (obj) HideObj(obj);
                                      }),
                                      true);
}

void BattleFuncion::HideObj(const Ref<Node>& obj) {
    if (!obj) return;
    obj->SetActive(false);
    // Made on first use, and made again once the reference has become empty.
    if (!EffectParent) {
        Node& parking = Node::Create(kEffectParentName);
        parking.SetActive(false);
        EffectParent = parking;
    }
    obj->SetParent(EffectParent);
}

Ref<Node> BattleFuncion::GetEffectObj(const std::string& key) {
    // Dropping the references to destroyed nodes first lets the loop use each entry unchecked.
    std::erase_if(EffectObjList, [](const Ref<Node>& effect) { return !effect; });
    for (const Ref<Node>& effect : EffectObjList) {
        if (effect->Name() == key && !effect->IsActive()) return effect;
    }
    return nullptr;
}

void BattleFuncion::InitializeTransform(Node& trans) {
    trans.SetPosition(Vec2(0));
    trans.SetRotation(0);
    trans.SetScale(1);
}

void BattleFuncion::CreateEffectObj(const std::string& effectRes, Vec2 pos, float rotation, const std::string& key,
                                    bool active) {
    if (effectRes.empty()) return;
    ResourceManager::Instance().CreateResource(
        effectRes, AssetLoadFinish::Fresh([effectRes, pos, rotation, key, active](int, const std::any&) {
            const auto made_from = TemplateOf(effectRes);
            if (!made_from) {
                Log::Error("CreateEffectObj  null  effectname=" + effectRes);
                return;
            }
            Node& made = made_from->Instantiate();
            made.SetWorldPosition(pos);
            made.SetRotation(rotation);
            // Named after key, not the resource, so GetEffectObj and DestroyEffect find it under
            // key.
            made.SetName(key);
            if (!active) HideObj(made);
            EffectObjList.emplace_back(made);
        }));
}

void BattleFuncion::DestroyEffect(const std::string& key) {
    for (auto effect = EffectObjList.begin(); effect != EffectObjList.end(); ++effect) {
        if (*effect && (*effect)->Name() == key) {
            (*effect)->Destroy();
            EffectObjList.erase(effect);
            // Only the first match goes. The erase invalidates the iterator, so the loop must not
            // continue.
            return;
        }
    }
}

void BattleFuncion::RemoveAllEffect() {
    for (const Ref<Node>& effect : EffectObjList) {
        if (!effect) continue;
        // The release needs the node's name, so it is read before Destroy.
        ResourceManager::Instance().ReleaseResource(effect->Name());
        effect->Destroy();
    }
    EffectObjList.clear();
}

}  // namespace foothill
