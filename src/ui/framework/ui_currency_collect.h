// The coin burst: coins fly out from a place, rest, then fly to a counter and vanish. Positions are in world units.
#pragma once

#include <vector>

#include "engine/scene/schema.h"

namespace foothill {

class UICurrencyCollect : public Component {
public:
    static void Describe(Schema& schema);

    // The one that started last and still lives; none before.
    static Ref<UICurrencyCollect> Instance();

    // Ignored while a burst runs. The spread and the pause stay for later bursts.
    void BoombToCollectCurrency(int count, Vec2 start, Vec2 to, float _range, float _timestop);
    void StopAni();
    bool isPlaying() const { return phase_ != Phase::kIdle; }

    int maxIcon = 30;
    int minIcon = 5;
    float range = 0.2f;
    float timeToBoom = 0.3f;
    float timeToStop = 0.5f;
    float timeToCollect = 0.5f;
    // The hidden coin that each burst copies, the child "gold" unless the layout names another.
    Ref<Node> currency;

private:
    enum class Phase { kIdle, kBurst, kRest, kCollect };

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { StopAni(); }
    void OnUpdate() override;
    void Burst(int count);
    // Moves every coin a share of its way; answers whether the phase is over.
    bool Advance(float length);
    void BeginPhase(Phase phase);

    Ref<Node> parentOfCurrency;
    Vec2 startPos{0};
    Vec2 target{0};
    Phase phase_ = Phase::kIdle;
    float elapsed_ = 0;
    std::vector<Ref<Node>> coins_;
    std::vector<Vec2> from_;
    std::vector<Vec2> to_;
};

}  // namespace foothill
