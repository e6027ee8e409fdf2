// A unit's head display: its floating texts, which follow its head on the map, its name and title labels, and the
// life of one head text.
#include <algorithm>

#include "core/resource_manager.h"
#include "engine/base/log.h"
#include "engine/draw/camera.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "ui/framework/panel_manager.h"
#include "units/camera_controls.h"
#include "units/game_camera.h"
#include "units/unit.h"
#include "widgets/ui_root.h"

namespace foothill {
namespace {

constexpr char kHudTextAsset[] = "eff_ui_HudText_effectpkg";
constexpr char kHeadBone[] = "point_tou";
constexpr float kNameOutline = 2;

// Keeps a screen-space holder over a point of the map, as the game camera sees it.
class HeadFollow : public Component {
public:
    // While this is null, as when the head's bind point was not found, the holder stays where it
    // is.
    Ref<Node> target;

private:
    void OnLateUpdate() override {
        const Ref<GameCamera> game = GameCamera::Instance;
        const Ref<UIRoot> ui = UIRoot::Current();
        if (!target || !game || !game->GetCamera() || !ui) return;
        // The point goes from the map's world to the screen, then to the canvas, then to the UI's
        // world, because the holder hangs in the UI tree and not under the unit.
        const Vec2 screen = game->GetCamera()->WorldToScreen(target->WorldPosition());
        Owner().SetWorldPosition(ui->CanvasToWorld(Display::ScreenToCanvas(screen)));
    }
};

void Look(const Ref<LabelWidget>& label, Color color, std::optional<Color> outline) {
    if (!label) return;
    label->SetColor(color);
    // With no outline given, the label keeps the one it has.
    if (outline) label->SetOutline(kNameOutline, *outline);
}

void Face(const Ref<LabelWidget>& label, bool look) {
    if (!label) return;
    if (const Ref<LookAtCamera> facing = label->Owner().TryGet<LookAtCamera>()) facing->SetEnabled(look);
    // The label can still hold the angle it was last turned to, so it is set upright here once the
    // turning is off.
    if (!look) label->Owner().SetRotation(0);
}

}  // namespace

// Builds the holder and its text on the first call that finds the asset, and later calls return
// early. A missing asset returns false before any node is made, so the next call can try again.
bool Unit::EnsureHeadText() {
    if (m_HudTextComponent) return true;
    const auto asset = ResourceManager::Instance().GetResource<NodeTemplate>(kHudTextAsset);
    if (!asset) return false;
    Node& holder = Node::Create(std::to_string(m_iUniqueID) + "_blood", Scene::Find(PanelManager::kUIParentPath));
    Node& text = asset->Instantiate(holder);
    // The text rests at the holder's origin, since HeadFollow moves only the holder.
    text.SetPosition(Vec2(0));
    holder.SetLayer(text.EffectiveLayer());
    m_HudTextObj = text;
    m_HudTextHolder = holder;
    m_HudTextComponent = text.TryGet<FloatingTextWidget>();
    const Ref<Node> head = getBindPoint(kHeadBone);
    if (!head) Log::Info("AddHeadTextInfo   getBindPoint==null ");
    holder.Add<HeadFollow>().target = head;
    return static_cast<bool>(m_HudTextComponent);
}

void Unit::ShowTitle(bool on) {
    if (m_TitleLab) m_TitleLab->Owner().SetActive(on);
}

void Unit::SetTitle(const std::string& text) {
    if (m_TitleLab) m_TitleLab->SetText(text);
}

void Unit::SetNameColor(Color color, std::optional<Color> outline) {
    Look(m_NameLab, color, outline);
}

void Unit::SetTitleColor(Color color, std::optional<Color> outline) {
    Look(m_TitleLab, color, outline);
}

void Unit::SetNameSize(int size) {
    if (m_NameLab) m_NameLab->SetFontSize(static_cast<float>(size));
}

void Unit::SetTitleSize(int size) {
    if (m_TitleLab) m_TitleLab->SetFontSize(static_cast<float>(size));
}

void Unit::SetNameTitleLookCam(bool look) {
    Face(m_NameLab, look);
    Face(m_TitleLab, look);
}

void UnitHeadText::Describe(Schema& schema) {
    // Of `duration`, only the share 1 - m_TS1Prop is spent swelling.
    schema.Add("scale", &UnitHeadText::m_fScale)
        .Add("alive", &UnitHeadText::Alivetime)
        .Add("fadeOut", &UnitHeadText::fadeOutTime)
        .Add("duration", &UnitHeadText::Durtime);
}

void UnitHeadText::Active(bool on) {
    Owner().SetActive(on);
}

void UnitHeadText::OnStart() {
    // OnUpdate computes each scale from this one and not from the last frame's, so steps do not
    // build up.
    startScale = Owner().Scale();
    elapsed = 0;
}

// Swell, stay, then shrink and fade together; a moment after the fade it is gone.
void UnitHeadText::OnUpdate() {
    // With the default values the swell ends at 0.3 * (1 - 0.6) = 0.12, the stay at 0.32 and the
    // fade at 0.82, and the node is destroyed from 1.02 on.
    elapsed += Clock::Delta();
    const float swell = Durtime * (1 - m_TS1Prop);
    const float fadeFrom = swell + Alivetime;
    const float fadeTo = fadeFrom + fadeOutTime;
    // A swell time of zero makes this test fail, so the division by it is not reached; a zero
    // fadeOutTime is kept from its division the same way.
    if (elapsed < swell) {
        Owner().SetScale(glm::mix(startScale, startScale * m_fScale, elapsed / swell));
    } else if (elapsed < fadeFrom) {
        Owner().SetScale(startScale * m_fScale);
    } else if (elapsed < fadeTo) {
        // With the defaults, at 0.57 t is 0.25 / 0.5 = 0.5: the scale is 0.65 of the start,
        // halfway from 1 to 0.3, and alpha is 0.5.
        const float t = (elapsed - fadeFrom) / fadeOutTime;
        Owner().SetScale(glm::mix(startScale * m_fScale, startScale * ScaleFromFactor, t));
        Owner().SetAlpha(1 - t);
    } else if (elapsed < fadeTo + Alivetime) {
        // A frame can step past the end of the fade, so the final values are set outright.
        Owner().SetScale(startScale * ScaleFromFactor);
        Owner().SetAlpha(0);
    } else {
        Owner().Hide();
        Owner().Destroy();
    }
}

}  // namespace foothill
