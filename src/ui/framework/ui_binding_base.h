// The component on every panel: binds the panel to its screen logic, runs the screen's per-frame action, wires input,
// and releases the assets that the panel asked for when it goes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/node.h"

namespace foothill {

class UILogicBase;
class UITexture;

class UIBindingBase : public Component {
public:
    using VoidDelegate = std::function<void(Node& go)>;
    using BoolDelegate = std::function<void(Node& go, bool state)>;
    using ResourceLoadFinish = std::function<void(const std::shared_ptr<Asset>& asset)>;

    // Binds the panel to the logic registered under its name.
    UIBindingBase() = default;
    // Binds it to this logic, registered or not, for screens that are opened without the registry.
    explicit UIBindingBase(UILogicBase& logic) : bound_(&logic) {}

    void AddClick(Node& go, VoidDelegate luafunc);
    void AddPress(Node& go, BoolDelegate luafunc);
    void AddHover(Node& go, BoolDelegate luafunc);
    // The same state serves every long press of the panel.
    void AddLongPress(Node& go, BoolDelegate func);
    void AddDragOut(Node& go, VoidDelegate luafunc);
    void AddDragEnd(Node& go, VoidDelegate luafunc);
    void AddOnDrag(Node& go, VoidDelegate luafunc);

    static void SetButtonID(Node& btnobj, int id);
    // -1 for a node without a button.
    static int GetButtonID(const Node& btnobj);

    void SetUITexture(UITexture* tex, const std::string& resource) { ShowTexture(tex, resource, false); }
    void SetUITexturePerfect(UITexture* tex, const std::string& resource) { ShowTexture(tex, resource, true); }
    void SetUITextureNow(UITexture* tex, const std::string& resource) { ShowTexture(tex, resource, false); }
    // The texture becomes the picture of the material of the object's quad, once it has arrived.
    void SetRenderMainTexture(Node& obj, const std::string& resource);
    void LoadAsset(const std::string& _name, const ResourceLoadFinish& loadfinish);
    // Runs `action` once, `time` seconds later, whether or not the panel still exists then.
    static void BehaviourInvoke(std::function<void()> action, float time);

    // The logic that this panel is bound to; none for a panel that shows its layout only.
    UILogicBase* Logic() const { return logic_; }
    const std::vector<std::string>& ResourceList() const { return resourceList; }

    std::function<void()> UpdateAction;
    bool longPressState = false;
    float longPressTime = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void ShowTexture(UITexture* tex, const std::string& resource, bool perfect);
    // A panel without logic still closes from the controls that its layout marks.
    void WireCloseControls();

    std::vector<std::string> resourceList;
    UILogicBase* bound_ = nullptr;
    UILogicBase* logic_ = nullptr;
};

// Marks a control of a layout-only panel that closes the panel.
class ClosesPanel : public Component {};

}  // namespace foothill
