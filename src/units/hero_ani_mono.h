// The animated hero portrait of screens: the idle sheet in a loop, with both hands and their gear bobbing along.
#pragma once

#include <string>

#include "data/tables/hero_records.h"
#include "data/tables/row.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "widgets/sprite.h"

namespace foothill {

class HeroData;

class HeroAniMono : public Component {
public:
    // Sets the portrait up for one hero; none leaves it as it was.
    void Init(const HeroData* heroData);

    Row<WeaponActionConfig> weaponLActionConfig;
    Row<WeaponActionConfig> weaponRActionConfig;
    Row<WeaponActionConfig> ActionConfig;
    Ref<Node> HandLTrans;
    Ref<Node> HandRTrans;
    std::string modelstr;
    Ref<Sprite> modelSprite;
    float currentTime = 0;
    float FixTime = 0.2F;
    int CIndex = 0;
    int MaxIndex = 4;

private:
    void OnUpdate() override;
    void SetHand(bool left, int weaponId, int handtype);
    void PlaceHands(int frame);
};

// The sprite shown at twice its atlas size, as hero art is drawn.
void ShowDoubled(Sprite& sprite, std::string name);

}  // namespace foothill
