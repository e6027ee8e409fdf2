/*
 * Plays a coin burst as a small state machine driven by OnUpdate: burst, rest, collect, then idle
 * again. BoombToCollectCurrency sets the places and timing and Burst makes the coins; BeginPhase
 * restarts the clock for each phase, and Advance moves the coins. The vectors coins_, from_ and
 * to_ run in parallel, so one index means the same coin in all three.
 */
#include "ui/framework/ui_currency_collect.h"

#include <algorithm>

#include "engine/platform/clock.h"
#include "engine/platform/device.h"

namespace foothill {

namespace {

constexpr char kCoinParent[] = "parentOfCurrency";
constexpr char kCoinTemplate[] = "gold";

Ref<UICurrencyCollect>& Latest() {
    static Ref<UICurrencyCollect> latest;
    return latest;
}

}  // namespace

void UICurrencyCollect::Describe(Schema& schema) {
    schema.Add("maxIcon", &UICurrencyCollect::maxIcon)
        .Add("minIcon", &UICurrencyCollect::minIcon)
        .Add("range", &UICurrencyCollect::range)
        .Add("timeToBoom", &UICurrencyCollect::timeToBoom)
        .Add("timeToStop", &UICurrencyCollect::timeToStop)
        .Add("timeToCollect", &UICurrencyCollect::timeToCollect)
        .Add("currency", &UICurrencyCollect::currency);
}

Ref<UICurrencyCollect> UICurrencyCollect::Instance() {
    return Latest();
}

void UICurrencyCollect::OnCreate() {
    if (!currency) currency = Owner().Find(kCoinTemplate);
}

void UICurrencyCollect::OnStart() {
    Latest() = *this;
    startPos = Owner().WorldPosition();
    // The template stays hidden, which is why Burst has to show each clone.
    if (currency) currency->Hide();
}

void UICurrencyCollect::BoombToCollectCurrency(int count, Vec2 start, Vec2 to, float _range, float _timestop) {
    if (isPlaying() || !currency) return;
    startPos = start;
    target = to;
    // Burst places the coins at the owner's position, so the owner must move first.
    Owner().SetWorldPosition(start);
    range = _range;
    timeToStop = _timestop;
    // Each burst gets its own parent node, so StopAni can remove all its coins by destroying that
    // one node.
    Node& coins = Node::Create(kCoinParent, Owner());
    coins.SetWorldPosition(start);
    parentOfCurrency = coins;
    // With the default limits, 2 becomes 5 and 100 becomes 30. std::clamp requires minIcon to be
    // no greater than maxIcon.
    Burst(std::clamp(count, minIcon, maxIcon));
}

void UICurrencyCollect::Burst(int count) {
    coins_.clear();
    from_.clear();
    to_.clear();
    for (int i = 0; i < count; ++i) {
        Node& coin = currency->Clone(parentOfCurrency);
        coin.Show();
        coin.SetScale(1);
        coin.SetWorldPosition(Owner().WorldPosition());
        coins_.emplace_back(coin);
        from_.push_back(coin.WorldPosition());
        to_.push_back(from_.back() + EngineRandom::InsideUnitCircle() * range);
    }
    BeginPhase(Phase::kBurst);
}

void UICurrencyCollect::BeginPhase(Phase phase) {
    phase_ = phase;
    elapsed_ = 0;
    if (phase != Phase::kCollect) return;
    for (std::size_t i = 0; i < coins_.size(); ++i) {
        // A coin that is gone still gets an entry, which keeps the indices aligned; Advance skips
        // it.
        from_[i] = coins_[i] ? coins_[i]->WorldPosition() : Vec2(0);
        to_[i] = target;
    }
}

// The burst moves each coin from where it stands now, so that it slows as it spreads; the collect moves it from
// where the rest left it, so that it flies at one pace.
bool UICurrencyCollect::Advance(float length) {
    elapsed_ += Clock::Delta();
    // A length of zero gives a share of 1, so the phase ends in its first frame instead of
    // dividing by zero.
    const float share = length > 0 ? Clamp01(elapsed_ / length) : 1;
    for (std::size_t i = 0; i < coins_.size(); ++i) {
        if (!coins_[i]) continue;
        // With a length of 0.3 and frames of 0.1, a bursting coin covers a third of its way, then
        // two thirds of what remains (7/9 in all), then the rest.
        const Vec2 from = phase_ == Phase::kBurst ? coins_[i]->WorldPosition() : from_[i];
        coins_[i]->SetWorldPosition(from + (to_[i] - from) * share);
    }
    return elapsed_ >= length;
}

void UICurrencyCollect::OnUpdate() {
    switch (phase_) {
        case Phase::kIdle:
            return;
        case Phase::kBurst:
            if (Advance(timeToBoom)) BeginPhase(Phase::kRest);
            return;
        case Phase::kRest:
            elapsed_ += Clock::Delta();
            if (elapsed_ >= timeToStop) BeginPhase(Phase::kCollect);
            return;
        case Phase::kCollect:
            if (Advance(timeToCollect)) StopAni();
            return;
    }
}

// A hidden collector stops at once, so that it never hangs in the middle of a burst.
void UICurrencyCollect::StopAni() {
    // Going idle is what lets the next burst start. Stopping while already idle does no harm, as
    // the parent is checked before it is destroyed.
    phase_ = Phase::kIdle;
    coins_.clear();
    if (parentOfCurrency) parentOfCurrency->Destroy();
    parentOfCurrency = nullptr;
}

}  // namespace foothill
