// Effects that models and effects carry on their quads' materials: a timed colour and tiling animation, and a
// slightly larger copy whose picture scrolls, as a sheen over a model.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/schema.h"

namespace foothill {

inline namespace engine {
struct Material;
class MaterialQuad;
}  // namespace engine

// Fades in to a peak colour, holds it, eases to a lasting colour, holds that, fades out to an end colour, then turns
// itself off. Colours add to the material's own, without clamping. The peak is shown without the material's own
// colour, and the ease from the peak runs the tiling from its start once more.
class ChangeMatColor : public Component {
public:
    enum class ChangeMatState { None, FadeIn, Max, MaxInStay, Stay, FadeOut };

    static void Describe(Schema& schema);

    std::shared_ptr<Material> m_ChangeMat;
    float m_StartTime = 0;
    ChangeMatState m_eState = ChangeMatState::None;
    Color StartColor = colors::kWhite;
    Color MaxColor = colors::kWhite;
    Color StayColor = colors::kWhite;
    Color EndColor = colors::kWhite;
    Vec2 StartTiling{1};
    Vec2 StartOffset{0};
    Vec2 StayTiling{1};
    Vec2 StayOffset{0};
    Vec2 EndTiling{1};
    Vec2 EndOffset{0};
    float FadeInTime = 1;
    float Durtime = 1;
    float FadeOutTime = 1;
    float MaxStayTime = 1;
    float MaxFadeStayTime = 1;
    Color oldColor = colors::kWhite;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Show(Color colour, Vec2 tiling, Vec2 offset);
    void Blend(Color from, Color to, Vec2 tiling_from, Vec2 tiling_to, Vec2 offset_from, Vec2 offset_to, float k);
};

// A copy of the node's quad, a little larger, drawn with `overlayMaterial`'s material, whose picture scrolls and wraps.
class MeshOverlay : public Component {
public:
    static void Describe(Schema& schema);

    // The quad whose material the overlay draws with.
    Ref<MaterialQuad> overlayMaterial;
    Vec2 scrollUVSpeed{0.3f};
    // Thousandths to add to the size, per axis.
    Vec2 meshScaleOffest{0};
    Ref<Node> overlayObject;
    std::vector<Ref<MaterialQuad>> overlayRenders;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace foothill
