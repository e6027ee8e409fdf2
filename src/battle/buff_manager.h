// A unit's buffs: timed and permanent states read from the buff table, and the rules for taking a new one.
#pragma once

#include <memory>
#include <vector>

#include "battle/battle_types.h"
#include "data/tables/row.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace foothill {

class BuffBase {
public:
    explicit BuffBase(int id);
    virtual ~BuffBase() = default;

    virtual void UpdateRound();
    virtual void TickBuffLogic() {}
    virtual void addBuffLogic() {}
    virtual void RemoveBuffLogic() {}

    void ReInit() { currentBuffLayer = BuffLayer; }
    int GetBuffValue() const;
    bool BPermanent() const { return BuffLayer == -1; }

    int BuffID = 0;
    Row<BuffConfig> buffConfig;
    EBuffType BuffType = BuffType_Null;
    int BuffLayer = 0;         // rounds it lasts, or -1 for good
    int currentBuffLayer = 0;  // rounds left; a shield's points
    int Priority = 0;
    int Level = 1;
};

class Buff : public BuffBase, public std::enable_shared_from_this<Buff> {
public:
    Buff(const UnitPtr& unit, int id, int lv);
    // The start logic needs the buff shared, so it runs here rather than in the constructor.
    static BuffPtr Make(const UnitPtr& unit, int id, int lv);

    void TickBuffLogic() override;
    void addBuffLogic() override;
    // Ends the buff once: the end hit of a curse or a freeze may kill the carrier, whose death ends its buffs again.
    void RemoveBuffLogic() override;

    void changeAttribute(int plusMinus);
    bool BEnded() const { return ended_; }

    UnitWeak carrier;
    UnitWeak addunit;
    UnitWeak tempUnit;  // the combo buff's remembered target
    int tempNum = 0;    // and its hit counter
    Ref<Node> buffeffect;

private:
    void ShowEffect();
    void EndHits(const UnitPtr& unit, const UnitPtr& giver);
    bool ended_ = false;
};

class BuffManager {
public:
    explicit BuffManager(BUnitbase& unit) : carrier(unit) {}

    BuffPtr AddBuff(int buffID, const UnitPtr& addunit, int level, bool bre);
    BuffPtr AddHuDun(int buffID, int value);
    void UpdateRound();

    std::vector<BuffPtr> GetBuffbyType(EBuffType type) const;
    BuffPtr GetABuffbyType(EBuffType type) const;
    BuffPtr GetABuffbyID(int id) const;
    bool BHaveBuffByID(int id) const { return GetABuffbyID(id) != nullptr; }
    bool BHaveBuffType(EBuffType btype) const { return GetABuffbyType(btype) != nullptr; }
    int GetZYNum() const;
    std::vector<BuffPtr> GetShowBuffList() const;

    void RemoveBuff(const BuffPtr& buff);
    void RemoveBuff(EBuffType type);
    void RemovcDeBuff();
    void RemoveCDBuff();
    void RemoveNotCDBuff() {}
    void EnmeyRemoveAllBuff() { buffList.clear(); }

    BUnitbase& carrier;
    std::vector<BuffPtr> buffList;

private:
    bool BRefused(const BuffConfig& row) const;
    void EndEach(const std::vector<BuffPtr>& buffs);
};

}  // namespace foothill
