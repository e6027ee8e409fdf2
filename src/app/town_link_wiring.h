// The town screens' link: the town map, its camera and the screens of other folders that the HUD opens.
#pragma once

#include "screens/town/town_link.h"

namespace foothill {

class TownLinkWiring : public TownLink {
public:
    void Init() override;
    void Tick() override;
    int FarmState() override;
    void ChangeState(int state) override;
    void Save() override;
    void CheckBackGold(int backtime) override;
    bool ReadyIconsPulse() override;
    void StopReadyIconsPulse() override;
    void BianjiEnd() override;
    void BianjiDelItemClick() override;
    void ZhengPL() override;
    void BianjiItemChangeShow() override;
    void ZhuaQiBtnClick() override;
    void FangxiaBtnClick() override;
    void FishingClick() override;

    void AddEditStart(int id) override;
    void EditCheckPos() override;
    bool EditCanAdd() override;
    void EditOK() override;
    void EditCan() override;

    int GetBuildIDNum(int id) override;
    int GetAnimalNum(int kind) override;
    int AnimalCount() override;
    int PlotCount() override;
    int JinglingNum(int id) override;

    void SetCameraSize(float size) override;
    void ReSetNormalSize() override;

    void OpenStory() override;
    void OpenTutorial() override;
    void OpenSettings() override;
    void OpenExpeditionBoard() override;
    void OpenExpeditionNotice(int id) override;
    void OpenHatch(const std::shared_ptr<ItemData>& egg, bool ten) override;
    void OpenPlanting(int uid) override;
    std::vector<BuildGuest> WaitHeroes(const BuildItem& build) override;
    void OpenHeroList() override;
    void OpenEquipInfo(int uid) override;
    void ForceCropsReady() override;
    void ForceAnimalsReady() override;
    void OpenHeroMessage(const std::shared_ptr<HeroMsgData>& message) override;
    void DrawPortrait(Node& model, const std::shared_ptr<HeroData>& hero) override;
    void BackFromMine() override;

    // The house and the water: in house_link_wiring.cpp.
    void ShowOtherHud() override;
    void OpenFishTank(int id) override;
    void CloseFishTank() override;
    void FishingUIOK() override;
    void FishFail() override;
    int HouseBuildIDNum(int id) override;
    int HouseDibanID() override;
};

}  // namespace foothill
