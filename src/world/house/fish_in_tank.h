// What lives in a house's fish tank: fish that swim to and fro and eat, and the pellets that sink to the bottom.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"

namespace foothill {

class HouseBuildItem;
struct FishTankItem;

class FishInTankMono {
public:
    static constexpr float kSwimFrameSeconds = 0.2F;
    static constexpr int kSwimFrames = 4;
    static constexpr float kBiteSeconds = 0.6F;

    // The swim frame that every tank fish shows.
    static inline int Cindex = 0;
    static inline float Ctime = 0;
    static void FrameUpdate();

    FishInTankMono(const std::shared_ptr<HouseBuildItem>& tank, std::shared_ptr<FishTankItem> fish);

    // Answers false, having logged, when the fish's item has no row.
    bool Init(Node& item);
    void Update();
    void ChangeFace(int type);

    std::weak_ptr<HouseBuildItem> parent;
    std::shared_ptr<FishTankItem> fishItem;
    Ref<Node> FishTrans;
    int TankType = 0;
    int x1 = 0;
    int x2 = 0;
    int y1 = 0;
    int y2 = 0;
    Ref<Sprite> sp;
    int facetype = 0;
    float px = 0;
    float py = 0;
    int ySpeed = 0;
    int speed = 100;
    int state = 1;
    float stateTime = 1;
    int ccIndex = -1;
    std::string spres;
    float eattime = 0;
    Ref<TweenWidth> tw;
    int w = 0;
    int h = 0;

private:
    void Replan();
    void Swim(float dt);
    void Eat(HouseBuildItem& tank, float dt);
};

class FishFoodMono {
public:
    static constexpr int kW = 10;
    static constexpr int kH = 9;

    FishFoodMono(const std::shared_ptr<HouseBuildItem>& tank, int uid);

    void Init(Node& item, int x, int y);
    void Update();
    Vec2 Position() const { return {px, py}; }

    std::weak_ptr<HouseBuildItem> parent;
    int UID = 0;
    Ref<Node> FishTrans;
    int TankType = 0;
    int x1 = 0;
    int x2 = 0;
    int y1 = 0;
    int y2 = 0;
    Ref<Sprite> sp;
    int facetype = 0;
    float px = 0;
    float py = 0;
    int speed = 5;
    int bY = 0;
};

// Lets a decorative fish of a layout wander within `range` of its place.
class YuMono : public Component {
public:
    static void Describe(Schema& schema);

    int range = 0;
    int speed = 40;
    Vec2 aim{0};

private:
    void OnStart() override;
    void OnUpdate() override;
    void NewAim();
};

}  // namespace foothill
