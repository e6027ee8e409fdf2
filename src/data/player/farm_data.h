// The town's level, its experience and its statistics.
#pragma once

#include <array>

#include "core/singleton.h"
#include "engine/base/binary.h"

namespace foothill {

class FarmData : public Singleton<FarmData> {
public:
    static constexpr int kCounterCount = 25;
    // The counters that are not named by a good's `tj`.
    static constexpr int kArrivalsCounter = 0;
    static constexpr int kInnStaysCounter = 21;

    // Back to level 1; the counters stay.
    void Init();
    // Raises the level by one at most: a surplus waits for the next call.
    void AddExp(int num);
    float GetExpBarValue() const;

    // An id outside the counters is ignored.
    void AddCreateItemNum(int id);
    int GetCreateItemNum(int id) const { return CreateItemNumList.at(id); }
    bool BDoubleLoot(int /*id*/) const { return false; }

    void Save(BinaryWriter& writer) const;
    // Throws when the stored level has no row.
    void Load(BinaryReader& reader);

    int Level = 0;
    int Exp = 0;
    std::array<int, kCounterCount> CreateItemNumList{};
    int MaxExp = 0;

private:
    friend class Singleton<FarmData>;
    FarmData();

    void LevelUp();
};

}  // namespace foothill
