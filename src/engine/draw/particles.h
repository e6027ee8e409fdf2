// Simple particles: sprites thrown out from the node, which move, fall, grow and fade until their time is up.
// They live in the node's space and draw in the order in which they were born.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/draw/drawable.h"

namespace foothill::inline engine {

struct AtlasSprite;

class Particles : public Drawable {
public:
    static void Describe(Schema& schema);

    Rect Bounds() const override { return bounds_; }
    void Draw(DrawList& list) const override;

    // Starts emitting again from the beginning, burst included.
    void Play();
    // No more are born; those alive live out their time.
    void Stop() { emitting_ = false; }
    void Emit(int count);
    bool IsEmitting() const { return emitting_; }
    int Count() const { return static_cast<int>(alive_.size()); }
    void SetSprite(const std::string& name);

    float rate = 10;       // born per second
    int burst = 0;         // born at once on Play
    float duration = 0;    // seconds of emitting; 0 emits until stopped
    float lifetime = 1;    // seconds
    float speed = 100;     // units per second
    float direction = 90;  // degrees, anticlockwise from the right
    float spread = 360;    // degrees, around the direction
    Vec2 gravity{0};       // units per second, per second
    float startSize = 16;
    float endSize = 16;
    Color startColor = colors::kWhite;
    Color endColor = colors::kWhite.WithAlpha(0);
    int maxParticles = 200;
    bool playOnStart = true;
    Blend blend = Blend::kAlpha;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void Move(float seconds);
    void Measure();

    std::string sprite_name_;
    const AtlasSprite* sprite_ = nullptr;
    std::vector<Particle> alive_;
    Rect bounds_;
    bool emitting_ = false;
    float emitted_for_ = 0;
    float owed_ = 0;  // parts of a particle not yet born
};

}  // namespace foothill::inline engine
