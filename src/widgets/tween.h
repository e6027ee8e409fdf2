// Tweens: a value of the node that runs from one end to the other over a time, once, looping or back and forth.
//
// A tween that a layout gives enabled="0" waits for the code to play it. Tweens run on scaled game time.
#pragma once

#include <functional>

#include "engine/base/curve.h"
#include "engine/scene/node.h"
#include "engine/scene/schema.h"

namespace foothill {

enum class TweenStyle { kOnce, kLoop, kPingPong };

class Tween : public Component {
public:
    static void Describe(Schema& schema);

    // Starts each tween of `node` in `group` from its beginning.
    static void PlayGroup(Node& node, int group, bool forward = true);

    // Back to the start of the direction of play (after the delay again), showing the value there.
    void ResetToBeginning();
    // Runs on from where it stands, in that direction, and enables the tween.
    void Play(bool forward = true);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    bool IsForward() const { return forward_; }
    // Shows the value at `factor` (0 the start, 1 the end, before the curve).
    void Sample(float factor);
    // Where the tween stands, from 0 to 1, before the curve.
    float Factor() const { return FactorAt(elapsed_); }
    // Where it would stand after `elapsed` seconds of play, its delay included.
    float FactorAt(float elapsed) const;

    float duration = 1;
    float delay = 0;
    TweenStyle style = TweenStyle::kOnce;
    Curve curve;
    int group = 0;
    // Called when a tween that plays once reaches its end, after it has disabled itself.
    std::function<void()> on_finished;

protected:
    // `eased` is the curve's value: 0 at `from`, 1 at `to`, and beyond them where the curve overshoots.
    virtual void Apply(float eased) = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Finish();

    float elapsed_ = 0;  // from the start of play, delay included, in the direction of play
    bool forward_ = true;
    bool applied_start_ = false;
};

// A tween between two values of one kind.
template <class Value>
class TweenOf : public Tween {
public:
    static void Describe(Schema& schema) {
        Tween::Describe(schema);
        schema.Add("from", &TweenOf::from).Add("to", &TweenOf::to);
    }

    Value from{};
    Value to{};

protected:
    Value At(float eased) const { return LerpUnclamped(from, to, eased); }
};

// Gives the node a tween of that kind, or takes the one it has, and plays it from the present value to `to`.
template <class T, class Value>
T& BeginTween(Node& node, float duration, Value to) {
    T& tween = node.GetOrAdd<T>();
    tween.from = tween.Current();
    tween.to = to;
    tween.duration = duration;
    tween.style = TweenStyle::kOnce;
    tween.Play(true);
    tween.ResetToBeginning();
    return tween;
}

// The node's alpha, which fades everything below it.
class TweenAlpha : public TweenOf<float> {
public:
    float Current() const { return Owner().Alpha(); }

private:
    void Apply(float eased) override { Owner().SetAlpha(At(eased)); }
};

class TweenPosition : public TweenOf<Vec2> {
public:
    Vec2 Current() const { return Owner().Position(); }

private:
    void Apply(float eased) override { Owner().SetPosition(At(eased)); }
};

class TweenScale : public TweenOf<Vec2> {
public:
    Vec2 Current() const { return Owner().Scale(); }

private:
    void Apply(float eased) override { Owner().SetScale(At(eased)); }
};

// In degrees, anticlockwise.
class TweenRotation : public TweenOf<float> {
public:
    float Current() const { return Owner().Rotation(); }

private:
    void Apply(float eased) override { Owner().SetRotation(At(eased)); }
};

// The colour of the node's widget.
class TweenColor : public TweenOf<Color> {
public:
    Color Current() const;

private:
    void Apply(float eased) override;
};

// The width of the node's widget.
class TweenWidth : public TweenOf<float> {
public:
    float Current() const;

private:
    void Apply(float eased) override;
};

}  // namespace foothill
