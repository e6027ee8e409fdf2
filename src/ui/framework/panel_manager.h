// Opens, re-shows, fades and closes the screen panels under the UI parent, and the tip panels above them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/callback.h"
#include "engine/scene/node.h"
#include "ui/framework/ui_logic_type.h"

namespace foothill {

inline namespace engine {
class NodeTemplate;
}
class TweenPosition;
class TweenScale;
class UILogicBase;

enum class EUIMoveType : std::int32_t { UIMoveType_none, UIMoveType_left, UIMoveType_right, UIMoveType_down };

class PanelManager : public Component {
public:
    static constexpr char kAppMain[] = "AppMain";
    static constexpr char kUIParentPath[] = "UIRoot_uipkg/Camera/UIParent";
    static constexpr char kUITipsPath[] = "UIRoot_uipkg/Camera/UITips";
    static constexpr char kEffectPath[] = "UIRoot_uipkg/Camera/normalUIEffect";
    static constexpr char kActionPath[] = "UIRoot_uipkg/Camera/action";
    static constexpr char kLayoutSuffix[] = "_uipkg";
    static constexpr float kFadeInTime = 0.4f;
    static constexpr float kFadeOutTime = 0.25f;
    static constexpr float kHideTime = 0.24f;
    static constexpr float kPadAspect = 0.75f;
    static constexpr float kDropExtra = 0.2f;

    // Made on "AppMain" at its first use.
    static PanelManager& Instance();

    PanelManager();

    // The UI parent; its first finding clears whatever the scene left in it. None while it does not exist.
    Ref<Node> Parent();

    void CreatePanel(EUILogicType uitype);
    void CreatePanel(const std::string& name, const Action& func);
    void CreatePanel(const std::string& name, const Action& func, const Ref<Node>& lastobj, int effecttype);
    // Opens a panel bound to `logic` whether or not the registry knows its name: for screens without an id.
    void CreatePanelBound(const std::string& name, UILogicBase& logic, const Action& func = nullptr);
    void ClosePanel(EUILogicType uitype);
    void ClosePanel(const std::string& name);

    void CreateTipPanel(EUILogicType type, const Action& func);
    void CreateTipPanel(const std::string& name, const Action& func);
    void CloseTipPanel(const std::string& name);

    void ShowObjWithEff(Node& go);
    void HideObjWithEff(Node& go);
    void ShowPanel(const std::string& name);
    void HidePanel(const std::string& name);
    void ForceCLosePanel(const std::string& name);
    void CloseAllPanel();
    void CloseAllPanelNotLoading();
    bool GetPanelState(const std::string& panelName);
    Ref<Node> GetActionParent() const;
    void CreateCameraRender(const std::string& name, const Action& func);
    void CloseOther(const std::string& name);

    const std::vector<std::string>& OpenList() const { return openListPanel; }
    const std::vector<std::string>& FadeList() const { return EffectList; }
    bool Fades(std::string_view name) const;

private:
    // Destroys every screen but the one named `spared` (none when empty).
    void DestroyScreens(std::string_view spared);
    struct Request {
        std::string name;
        Action func;
        int effecttype = 0;
        UILogicBase* logic = nullptr;
    };

    void Open(Request request, const Ref<Node>& lastobj);
    void Create(const Request& request);
    void CreateTip(const Request& request);
    void FindEffectTweens();
    void RemoveFromOpenList(std::string_view name);
    static Ref<Node> ChildNamed(const Ref<Node>& parent, std::string_view name);
    static std::shared_ptr<NodeTemplate> LayoutOf(const std::string& name);
    static Node& Place(const NodeTemplate& layout, const std::string& name, Node& parent);
    // Aims a slide: `bnew` for the arriving panel, else for `obj`, the object that leaves.
    void SetEffect(TweenPosition* tw, int effecttype, bool bnew, Node& obj);
    TweenPosition* AddSlideTween(Node& node) const;
    void TakeSlideTiming(TweenPosition& tween) const;
    void ScaleForPad(Node& panel) const;

    Ref<Node> parent;
    Ref<TweenScale> normalUIScaleOpen;
    Ref<TweenScale> normalUIScaleClose;
    Ref<TweenPosition> normalTweenPosition;
    std::vector<std::string> openListPanel;
    std::vector<std::string> EffectList;
};

}  // namespace foothill
