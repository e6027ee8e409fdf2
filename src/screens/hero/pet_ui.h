// The battle side's pet screens: the overview, one pet's detail with its skills and equipment, and the release
// confirmation that lists what the pet gives back. None is bound in this edition.
#pragma once

#include <memory>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class PetData;

class PetUI final : public UILogic<PetUI> {
public:
    void Open();
};

class PetInfoUI final : public UILogic<PetInfoUI> {
public:
    void Awake(UIBindingBase& uibase) override;
    void Open(int uid, int t);

    // Handlers that nothing binds. A pet record that was never filled, or an entry that its lists lack, does nothing.
    void OutClick();
    void SkillItemClick(Node& item);
    void EquipItemClick(Node& item);

    int UID = 0;
    int type = 0;
    std::shared_ptr<PetData> petData;

private:
    void Close();
};

class UnPetUI final : public UILogic<UnPetUI> {
public:
    void Awake(UIBindingBase& uibase) override;
    void Open(const std::shared_ptr<PetData>& pd);

    std::shared_ptr<PetData> pdata;

private:
    void Close();
    // Releasing is not offered in this edition: confirming releases nothing.
    void OkClick() {}
    void ItemClick(Node& row);
};

}  // namespace foothill
