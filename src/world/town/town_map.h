// The town as its screens drive it: the map's tick and states, its save, the shop's counts and placing, the guests of a
// building and the town camera. The town answers it itself; a test of the screens alone puts its own in place.
#pragma once

#include <memory>
#include <vector>

namespace foothill {

class BuildItem;
class HeroData;
enum class EFarmState;

// A hero inside a building, as its screen shows it: queued at a shop, or asleep in an inn bed.
struct BuildGuest {
    std::shared_ptr<HeroData> heroData;  // none for an empty bed
    float SleepCurrentTime = 0;          // seconds slept
    float SleepMaxTime = 0;              // seconds to sleep
};

class TownMap {
public:
    virtual ~TownMap() = default;

    // The one in use: a test's, or else the town's own.
    static TownMap& Current();
    // The caller keeps `map` alive while it is in place; none puts the town's own back.
    static void Replace(TownMap* map);

    // The town map.
    virtual void Init();
    virtual void Tick();
    virtual EFarmState FarmState();
    virtual void ChangeState(EFarmState state);
    // Saves the town with the player file, which goes down with it.
    virtual void Save();
    virtual void BianjiEnd();
    virtual void CheckBackGold(int backtime);
    // The pulse of the icons over ready crops and goods.
    virtual bool ReadyIconsPulse();
    virtual void StopReadyIconsPulse();
    // Fainting in the mine sends the player home without saving the layer.
    virtual void BackFromMine();

    // What the town and the house hold, as the shop counts it.
    virtual int GetBuildIDNum(int id);
    virtual int PlotCount();
    virtual void ForceCropsReady();
    // A shop's queue, the one served first at the front, or the inn's beds in order.
    virtual std::vector<BuildGuest> WaitHeroes(const BuildItem& build);

    // Placing a bought piece.
    virtual void AddEditStart(int id);
    virtual bool EditCanAdd();
    virtual void EditOK();
    virtual void EditCan();

    // The town camera.
    virtual void SetCameraSize(float size);
    virtual void ReSetNormalSize();
};

}  // namespace foothill
