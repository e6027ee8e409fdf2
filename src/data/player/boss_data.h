// A boss, which comes back stronger half an hour after each kill.
#pragma once

#include "engine/base/binary.h"

namespace foothill {

class BossData {
public:
    BossData() = default;
    BossData(int id, int lv, int i) : ID(id), Index(i), Level(lv) {}

    // As if it had never been killed.
    void Init();
    void reInit() { HP = GetBossMaxHP(); }
    void KillBoss();
    void SetHP(int value) { HP = value; }

    // The level with what the kills have added.
    int GetLevel() const;
    int GetBossMaxHP() const;
    int getBossCurrentHP() const { return HP; }
    float GetHossHpBarValue() const;
    // Seconds until it is back.
    int GetBossLefeCDTime() const;

    void Save(BinaryWriter& writer) const;
    void Load(BinaryReader& reader);

    int ID = 0;
    int Index = 0;
    int Level = 0;
    int killTime = 0;  // seconds since 2010
    int killNum = 0;
    int HP = 0;
};

}  // namespace foothill
