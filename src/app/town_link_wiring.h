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

    void AddEditStart(int id) override;
    bool EditCanAdd() override;
    void EditOK() override;
    void EditCan() override;

    int GetBuildIDNum(int id) override;
    int PlotCount() override;

    void SetCameraSize(float size) override;
    void ReSetNormalSize() override;

    void OpenStory() override;
    void OpenTutorial() override;
    void OpenExpeditionBoard() override;
    void OpenExpeditionNotice(int id) override;
    std::vector<BuildGuest> WaitHeroes(const BuildItem& build) override;
    void ForceCropsReady() override;
    void OpenHeroMessage(const std::shared_ptr<HeroMsgData>& message) override;
    void BackFromMine() override;

    // The house and the water: in house_link_wiring.cpp.
};

}  // namespace foothill
