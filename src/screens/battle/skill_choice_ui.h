// The screens that would teach and raise a pet's skills: the upgrade, the learning choice of three, and the
// three-card pick during a battle.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "data/tables/row.h"
#include "engine/base/ref.h"
#include "ui/framework/ui_logic_base.h"

namespace foothill {

class PetData;
struct SkillConfig;
struct BattleSkillConfig;

class SkillupUI final : public UILogic<SkillupUI> {
public:
    static constexpr char kPanelName[] = "SkillupUI";

    void Open(std::shared_ptr<PetData> pd, int sid, int level);

    std::shared_ptr<PetData> petData;
    int SkillID = 0;
    int Level = 0;
    Row<SkillConfig> sconfig;
};

class SkillAddUI final : public UILogic<SkillAddUI> {
public:
    static constexpr char kPanelName[] = "SkillAddUI";
    static constexpr int kChoices = 3;

    void Open(std::shared_ptr<PetData> pdata);
    void Awake(UIBindingBase& uibase) override;

    // Opens the tooltip of the offered skill of the clicked slot; nothing when no skill is offered there.
    void SkillInfoClick(Node& clicked);
    void SkillSeClick(Node& clicked);
    void Close();
    void BtnClick() {}
    void ItemClick() {}

    std::shared_ptr<PetData> petdata;
    int seIndex = 0;
    int seUID = 0;
    Ref<Node> lastItem;
    std::vector<int> seSkillList;
};

class SelectSkillUI final : public UILogic<SelectSkillUI> {
public:
    static constexpr int kChoices = 3;

    void Awake(UIBindingBase& uibase) override;
    void Open() {}
    void ResetSkill() {}
    void movieBack() {}
    void ClickItem() {}
    void close() {}

    std::array<int, kChoices> sid{};
    int lastshowtype = 0;
    std::vector<Row<BattleSkillConfig>> configList;

private:
    void WatchAd();
};

}  // namespace foothill
