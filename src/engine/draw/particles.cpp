/*
 * Keeps a list of live particles that each update moves and ages, drops when their time is up and
 * tops up with new ones. `Play` starts the emitting, and `Emit` can also add particles without it.
 * Whatever changes the list ends in `Measure`, because the bounds are stored and not worked out
 * when asked for.
 */
#include "engine/draw/particles.h"

#include "engine/draw/atlas.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/scene/schema.h"

namespace foothill::inline engine {

void Particles::Describe(Schema& schema) {
    schema.Add("sprite", &Particles::sprite_name_, Names::kSprite)
        .Add("rate", &Particles::rate)
        .Add("burst", &Particles::burst)
        .Add("duration", &Particles::duration)
        .Add("lifetime", &Particles::lifetime)
        .Add("speed", &Particles::speed)
        .Add("direction", &Particles::direction)
        .Add("spread", &Particles::spread)
        .Add("gravity", &Particles::gravity)
        .Add("startSize", &Particles::startSize)
        .Add("endSize", &Particles::endSize)
        .Add("startColor", &Particles::startColor)
        .Add("endColor", &Particles::endColor)
        .Add("maxParticles", &Particles::maxParticles)
        .Add("playOnStart", &Particles::playOnStart)
        .Choice("blend", &Particles::blend, {"alpha", "add"});
}

void Particles::OnCreate() {
    if (!sprite_name_.empty()) SetSprite(sprite_name_);
}

void Particles::SetSprite(const std::string& name) {
    sprite_name_ = name;
    sprite_ = name.empty() ? nullptr : Atlas::FindSprite(name);
}

void Particles::OnStart() {
    if (playOnStart) Play();
}

// Particles still alive from an earlier run stay and count towards the limit.
void Particles::Play() {
    emitting_ = true;
    emitted_for_ = 0;
    owed_ = 0;
    Emit(burst);
}

// Drawn from the engine's own source of chance, so that an effect never changes the game's draws.
void Particles::Emit(int count) {
    // Births beyond `maxParticles` are lost, not put off: `OnUpdate` has already taken them from
    // what is owed.
    for (int i = 0; i < count && Count() < maxParticles; ++i) {
        const float degrees = direction + EngineRandom::Range(-spread / 2, spread / 2);
        const Vec2 heading(std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree));
        alive_.push_back({Vec2(0), heading * speed, 0});
    }
    Measure();
}

void Particles::OnUpdate() {
    const float seconds = Clock::Delta();
    // Moving comes before the births, so new particles are first drawn at the node's origin with
    // an age of 0. It also runs when emitting has stopped, to let the rest live out their time.
    Move(seconds);
    if (!emitting_) return;
    emitted_for_ += seconds;
    owed_ += rate * seconds;
    // Only whole particles are born and the fraction is kept: at 10 per second and 60 frames per
    // second, one comes about every six frames. Without the remainder none would ever come.
    const int born = static_cast<int>(owed_);
    owed_ -= static_cast<float>(born);
    Emit(born);
    if (duration > 0 && emitted_for_ >= duration) emitting_ = false;
}

void Particles::Move(float seconds) {
    for (Particle& particle : alive_) {
        particle.age += seconds;
        // Velocity changes before position, so gravity already counts in the step in which it is
        // applied.
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // The survivors keep their order, on which the drawing order rests.
    std::erase_if(alive_, [this](const Particle& particle) { return particle.age >= lifetime; });
    Measure();
}

void Particles::Measure() {
    // The larger of the two sizes is used for every particle, whatever its age.
    const float largest = std::max(startSize, endSize) / 2;
    bounds_ = {};
    for (std::size_t i = 0; i < alive_.size(); ++i) {
        const Rect around = Rect::Around(alive_[i].position, Vec2(largest * 2));
        bounds_ = i == 0 ? around : bounds_.Union(around);
    }
}

void Particles::Draw(DrawList& list) const {
    const Rect texels = sprite_ ? sprite_->texels : Rect{};
    const Texture* page = sprite_ ? sprite_->page : nullptr;
    for (const Particle& particle : alive_) {
        // With a lifetime of 0, particles just emitted are still here until the next move; they
        // take the end look instead of dividing by 0.
        const float t = lifetime > 0 ? particle.age / lifetime : 1;
        const float size = Lerp(startSize, endSize, t);
        list.AddQuad(page, Rect::Around(particle.position, Vec2(size)), texels, Lerp(startColor, endColor, t), blend);
    }
}

}  // namespace foothill::inline engine
