/*
 * Animates materials in place, frame by frame. The colour effect is a small state machine: each
 * enable stamps the start time, and each update compares the time since then with the ends of the
 * phases, moving on by at most one state. The overlay builds a second quad under its node at start
 * and from then on only shifts its material's offset. Both do nothing in their updates when no
 * material was found.
 */
#include "ui/framework/material_effects.h"

#include "core/timer.h"
#include "engine/draw/material.h"
#include "engine/platform/clock.h"

namespace foothill {

namespace {

// Each axis on its own: past 1 it starts again at 0, below 0 at 1.
float Wrapped(float value) {
    // The overshoot is dropped, not carried: 1.02 becomes 0, not 0.02.
    if (value > 1) return 0;
    if (value < 0) return 1;
    return value;
}

}  // namespace

void ChangeMatColor::Describe(Schema& schema) {
    schema.Add("StartColor", &ChangeMatColor::StartColor)
        .Add("MaxColor", &ChangeMatColor::MaxColor)
        .Add("StayColor", &ChangeMatColor::StayColor)
        .Add("EndColor", &ChangeMatColor::EndColor)
        .Add("StartTiling", &ChangeMatColor::StartTiling)
        .Add("StartOffset", &ChangeMatColor::StartOffset)
        .Add("StayTiling", &ChangeMatColor::StayTiling)
        .Add("StayOffset", &ChangeMatColor::StayOffset)
        .Add("EndTiling", &ChangeMatColor::EndTiling)
        .Add("EndOffset", &ChangeMatColor::EndOffset)
        .Add("FadeInTime", &ChangeMatColor::FadeInTime)
        .Add("Durtime", &ChangeMatColor::Durtime)
        .Add("FadeOutTime", &ChangeMatColor::FadeOutTime)
        .Add("MaxStayTime", &ChangeMatColor::MaxStayTime)
        .Add("MaxFadeStayTime", &ChangeMatColor::MaxFadeStayTime);
}

void ChangeMatColor::OnStart() {
    const Ref<MaterialQuad> quad = Owner().TryGet<MaterialQuad>();
    if (!quad) return;
    // Comes before the pointer is taken, so that m_ChangeMat is the material the quad holds
    // afterwards.
    quad->OwnMaterial();
    m_ChangeMat = quad->material;
    // Read before the first Show overwrites it; later blends add this stored colour, so it does
    // not pile up from frame to frame.
    oldColor = m_ChangeMat->color;
    Show(StartColor + oldColor, StartTiling, StartOffset);
    m_StartTime = TimeControl::GetTime();
    m_eState = ChangeMatState::FadeIn;
}

void ChangeMatColor::OnEnable() {
    // Restarts the timeline from the fade in while the material and its stored colour are kept, so
    // enabling the component again replays the effect.
    m_StartTime = TimeControl::GetTime();
    m_eState = ChangeMatState::FadeIn;
}

void ChangeMatColor::OnDisable() {
    m_StartTime = 0;
    m_eState = ChangeMatState::None;
}

void ChangeMatColor::Show(Color colour, Vec2 tiling, Vec2 offset) {
    m_ChangeMat->color = colour;
    m_ChangeMat->tiling = tiling;
    m_ChangeMat->offset = offset;
}

void ChangeMatColor::Blend(Color from, Color to, Vec2 tiling_from, Vec2 tiling_to, Vec2 offset_from, Vec2 offset_to,
                           float k) {
    // The colour's k is held to 0..1 before blending; the sum with oldColor may still go above 1.
    Show(LerpUnclamped(from, to, Clamp01(k)) + oldColor, Lerp(tiling_from, tiling_to, k),
         Lerp(offset_from, offset_to, k));
}

void ChangeMatColor::OnUpdate() {
    if (!m_ChangeMat || m_eState == ChangeMatState::None) return;
    const float t = TimeControl::GetTime() - m_StartTime;
    // Running ends of the phases, in seconds since the start. With the default of 1 for each, they
    // are 1, 2, 3, 4 and 5.
    const float t1 = FadeInTime;
    const float t2 = t1 + MaxStayTime;
    const float t3 = t2 + MaxFadeStayTime;
    const float t4 = t3 + Durtime;
    const float t5 = t4 + FadeOutTime;
    switch (m_eState) {
        case ChangeMatState::None:
            return;
        case ChangeMatState::FadeIn:
            // A fade of length 0 fails this test, so its division is not reached; the other two
            // blends are guarded in the same way.
            if (t < t1) {
                Blend(StartColor, MaxColor, StartTiling, StayTiling, StartOffset, StayOffset, t / t1);
            } else {
                Show(MaxColor, StayTiling, StayOffset);
                m_eState = ChangeMatState::Max;
            }
            return;
        case ChangeMatState::Max:
            if (t <= t2) {
                Show(MaxColor, StayTiling, StayOffset);
            } else {
                m_eState = ChangeMatState::MaxInStay;
            }
            return;
        case ChangeMatState::MaxInStay:
            if (t < t3) {
                // Progress within this phase alone: with the defaults, t = 2.25 gives 0.25.
                const float k = (t - t1 - MaxStayTime) / MaxFadeStayTime;
                Blend(MaxColor, StayColor, StartTiling, StayTiling, StartOffset, StayOffset, k);
            } else {
                Show(StayColor + oldColor, StayTiling, StayOffset);
                m_eState = ChangeMatState::Stay;
            }
            return;
        case ChangeMatState::Stay:
            // Nothing is drawn while waiting, since the lasting colour was set on entering this
            // state.
            if (t >= t4) m_eState = ChangeMatState::FadeOut;
            return;
        case ChangeMatState::FadeOut:
            if (t < t5) {
                Blend(StayColor, EndColor, StayTiling, EndTiling, StayOffset, EndOffset, (t - t4) / FadeOutTime);
            } else {
                Show(EndColor + oldColor, EndTiling, EndOffset);
                m_eState = ChangeMatState::None;
                // The state is already None here, so the end look stays on the material until the
                // component is enabled again.
                SetEnabled(false);
            }
            return;
    }
}

void MeshOverlay::Describe(Schema& schema) {
    schema.Add("overlayMaterial", &MeshOverlay::overlayMaterial)
        .Add("scrollUVSpeed", &MeshOverlay::scrollUVSpeed)
        .Add("meshScaleOffest", &MeshOverlay::meshScaleOffest);
}

void MeshOverlay::OnStart() {
    Node& copy = Node::Create(Owner().Name() + "(Overlay)", Owner());
    copy.SetLayer(Owner().EffectiveLayer());
    // An offset of 50 on an axis gives a scale of 1.05 there, and 0 leaves the copy at the same
    // size.
    copy.SetScale(Vec2(1) + meshScaleOffest * 0.001f);
    overlayObject = copy;
    const Ref<MaterialQuad> own = Owner().TryGet<MaterialQuad>();
    if (!own) return;
    MaterialQuad& quad = copy.Add<MaterialQuad>();
    quad.size = own->size;
    quad.SetDepth(own->Depth());
    // The material is shared, not copied, so the scrolling also shows on other quads that draw
    // with it.
    if (overlayMaterial) quad.material = overlayMaterial->material;
    overlayRenders.emplace_back(quad);
}

void MeshOverlay::OnUpdate() {
    for (const Ref<MaterialQuad>& quad : overlayRenders) {
        if (!quad || !quad->material) continue;
        Vec2& offset = quad->material->offset;
        offset += scrollUVSpeed * Clock::Delta();
        offset = {Wrapped(offset.x), Wrapped(offset.y)};
    }
}

}  // namespace foothill
