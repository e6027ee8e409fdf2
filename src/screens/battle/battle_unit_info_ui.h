// The detail of one battle unit, with its pet's skills and equipment when it stands for a pet.
#pragma once

#include <memory>

#include "battle/battle_types.h"
#include "engine/base/ref.h"
#include "ui/framework/ui_logic_base.h"

namespace foothill {

class PetData;
class Sprite;

class BattleUnitInfoUI final : public UILogic<BattleUnitInfoUI> {
public:
    void Open(const UnitPtr& unit);

    // Both read the shown pet; without one, or without that entry, they do nothing.
    void SkillItemClick(Node& clicked);
    void EquipItemClick(Node& clicked);
    void Close();

    UnitPtr Unit;
    float stateTime = 0;
    int spIndex = 0;
    Ref<Sprite> PetModelSp;
    std::shared_ptr<PetData> petData;
};

}  // namespace foothill
