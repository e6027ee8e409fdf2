// What the town's screens ask of the town map, the camera and screens that live in other folders. Every operation
// does nothing, or answers a neutral value, until the application installs its own.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "ui/framework/ui_logic_type.h"

namespace foothill {

class BuildItem;
class HeroData;
class ItemData;
struct HeroMsgData;

// A hero inside a building, as its screen shows it: queued at a shop, or asleep in an inn bed.
struct BuildGuest {
    std::shared_ptr<HeroData> heroData;  // none for an empty bed
    float SleepCurrentTime = 0;          // seconds slept
    float SleepMaxTime = 0;              // seconds to sleep
};

class TownLink {
public:
    // The states of the town map.
    static constexpr int kNormal = 0;
    static constexpr int kArrange = 3;

    virtual ~TownLink() = default;

    static TownLink& Current();
    // The link stays until another is installed; none puts back the one that does nothing.
    static void Install(TownLink* link);

    // The town map.
    virtual void Init() {}
    virtual void Tick() {}
    virtual int FarmState() { return kNormal; }
    virtual void ChangeState(int /*state*/) {}
    // Saves the town with the player file, which goes down with it.
    virtual void Save() {}
    virtual void BianjiEnd() {}
    virtual void BianjiDelItemClick() {}
    virtual void ZhengPL() {}
    virtual void BianjiItemChangeShow() {}
    virtual void CheckBackGold(int /*backtime*/) {}
    virtual void ZhuaQiBtnClick() {}
    virtual void FangxiaBtnClick() {}
    virtual void FishingClick() {}
    // The pulse of the icons over ready crops and goods.
    virtual bool ReadyIconsPulse() { return false; }
    virtual void StopReadyIconsPulse() {}

    // What the town and the house hold, as the shop counts it.
    virtual int GetBuildIDNum(int /*id*/) { return 0; }
    virtual int GetAnimalNum(int /*kind*/) { return 0; }
    virtual int AnimalCount() { return 0; }
    virtual int PlotCount() { return 0; }
    // Spirits of that build id, 500 counted as 50 and 501 as 51.
    virtual int JinglingNum(int /*id*/) { return 0; }
    virtual int HouseBuildIDNum(int /*id*/) { return 0; }
    virtual int HouseDibanID() { return 0; }
    virtual void ForceCropsReady() {}
    virtual void ForceAnimalsReady() {}
    // A shop's queue, the one served first at the front, or the inn's beds in order.
    virtual std::vector<BuildGuest> WaitHeroes(const BuildItem& /*build*/) { return {}; }

    // Placing a bought piece.
    virtual void AddEditStart(int /*id*/) {}
    virtual void EditCheckPos() {}
    virtual bool EditCanAdd() { return false; }
    virtual void EditOK() {}
    virtual void EditCan() {}

    // The town camera.
    virtual void SetCameraSize(float /*size*/) {}
    virtual void ReSetNormalSize() {}

    // Screens of other folders.
    virtual void OpenStory() {}
    virtual void OpenTutorial() {}
    virtual void OpenExpeditionBoard() {}
    virtual void OpenExpeditionNotice(int /*id*/) {}
    virtual void OpenSettings() {}
    virtual void OpenHeroList() {}
    virtual void OpenHeroMessage(const std::shared_ptr<HeroMsgData>& /*message*/) {}
    virtual void DrawPortrait(Node& /*model*/, const std::shared_ptr<HeroData>& /*hero*/) {}
    virtual void ShowOtherHud() {}
    virtual void BackFromMine() {}
    virtual void OpenEquipInfo(int /*uid*/) {}
    virtual void OpenHatch(const std::shared_ptr<ItemData>& /*egg*/, bool /*ten*/) {}
    virtual void OpenPlanting(int /*uid*/) {}
    virtual void OpenFishTank(int /*id*/) {}
    // The reel game's outcome, for the town's avatar.
    virtual void FishingUIOK() {}
    virtual void FishFail() {}
    virtual void CloseFishTank() {}
};

// Whether the panel of that screen is there, also while it is hidden or fading out.
bool PanelExists(EUILogicType type);
Ref<Node> FindPanel(EUILogicType type);
// Whether the panel is in its closing fade, after which it goes.
bool PanelFadesOut(EUILogicType type);

}  // namespace foothill
