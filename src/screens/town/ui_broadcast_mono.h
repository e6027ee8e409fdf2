// The news ticker of the top bar: queued messages scroll through one label from right to left, one at a time, and a
// quiet ticker now and then offers one of its hints.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace foothill {

class LabelWidget;

class UIBroadcastMono : public Component {
public:
    static constexpr float kSpeed = 80;
    static constexpr float kStartX = 350;
    static constexpr float kLeftEdge = -350;
    static constexpr float kQuietSeconds = 30;
    static constexpr int kHintChance = 49;
    static const std::array<const char*, 16> broadcastMsg;

    static void Describe(Schema& schema);

    void AddBroadcastMsg(std::string info, bool btop);
    static bool BMove() { return bMove; }

    Ref<LabelWidget> label;
    // The strip behind the text, shown only while a message scrolls so that an idle ticker leaves no empty bar.
    std::vector<Ref<Node>> backing;
    float width = 0;
    float speed = kSpeed;
    float startx = kStartX;
    float movex = 0;
    std::deque<std::string> msgList;

    // Shared by every ticker: one destroyed mid-message leaves its successor to scroll out first.
    static inline bool bMove = false;
    static inline float MoveEndTime = 0;

private:
    void OnUpdate() override;
    void NextMsg();
    void Scroll();
    void OfferHint();
    void ShowBacking(bool shown);
};

}  // namespace foothill
