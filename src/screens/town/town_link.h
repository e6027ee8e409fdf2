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
    virtual void CheckBackGold(int /*backtime*/) {}
    // The pulse of the icons over ready crops and goods.
    virtual bool ReadyIconsPulse() { return false; }
    virtual void StopReadyIconsPulse() {}

    // What the town and the house hold, as the shop counts it.
    virtual int GetBuildIDNum(int /*id*/) { return 0; }
    virtual int PlotCount() { return 0; }
    virtual void ForceCropsReady() {}
    // A shop's queue, the one served first at the front, or the inn's beds in order.
    virtual std::vector<BuildGuest> WaitHeroes(const BuildItem& /*build*/) { return {}; }

    // Placing a bought piece.
    virtual void AddEditStart(int /*id*/) {}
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
    virtual void OpenHeroMessage(const std::shared_ptr<HeroMsgData>& /*message*/) {}
    virtual void BackFromMine() {}
};

// Whether the panel of that screen is there, also while it is hidden or fading out.
bool PanelExists(EUILogicType type);
Ref<Node> FindPanel(EUILogicType type);
// Whether the panel is in its closing fade, after which it goes.
bool PanelFadesOut(EUILogicType type);

}  // namespace foothill
