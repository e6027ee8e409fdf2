// A step that a camera's picture goes through once the scene is drawn into it, before it reaches the screen.
// Effects are components on the camera's node and apply in the order in which they were added.
#pragma once

#include "engine/scene/node.h"

struct SDL_Texture;

namespace foothill::inline engine {

class Passes;
struct PixelRows;

class ImageEffect : public Component {
public:
    // `picture` is the camera's whole picture, a render target that the effect changes in place, or none for the
    // output itself when the effect works on that.
    virtual void Apply(Passes& passes, SDL_Texture* picture) const = 0;
    // Whether the effect can be given the output itself (no texture) where the passes reach its pixels, which spares
    // drawing the camera into a picture of its own and copying that over.
    virtual bool WorksOnOutput() const { return false; }
};

// Bright parts glow. A picture multiplied by itself keeps its bright parts and loses its dark ones; a higher
// `threshold` multiplies more often. The result, tinted by `colorMix`, is blurred by `BlurSize` and added back
// `intensity` times over.
class Bloom : public ImageEffect {
public:
    static void Describe(Schema& schema);
    void Apply(Passes& passes, SDL_Texture* picture) const override;
    bool WorksOnOutput() const override { return true; }
    // The same steps on pixels in memory, for a software renderer whose output they are.
    void GlowOver(const PixelRows& picture) const;

    Color colorMix = colors::kWhite;
    float threshold = 0.25f;
    float intensity = 0.75f;
    float BlurSize = 2;  // in pixels of a quarter-size picture

private:
    int Multiplications() const;
    int BlurRadius() const;
};

// The picture streaks outwards from its centre: it is averaged with copies of itself zoomed in and out by up to
// `SampleDist` tenths, and the average covers it by `SampleStrength` halves.
class RadialBlur : public ImageEffect {
public:
    static void Describe(Schema& schema);
    void Apply(Passes& passes, SDL_Texture* picture) const override;

    float SampleDist = 0.2f;
    float SampleStrength = 2;
};

}  // namespace foothill::inline engine
