/*
 * Keeps a boss's health, level and return time in step with its kills. Each kill adds five levels
 * to the base level, and the maximum health is worked out from that sum, so it is never stored.
 * The remaining wait is computed from the clock on demand; no timer runs.
 */
#include "data/player/boss_data.h"

#include <algorithm>
#include <cstdint>

#include "engine/engine.h"

namespace foothill {
namespace {

constexpr std::int64_t kEpoch2010 = 1'262'304'000;
constexpr int kLevelsPerKill = 5;
constexpr int kRespawnSeconds = 1800;

int SecondsSince2010() {
    return static_cast<int>(Engine::Current().GetPlatform().UnixMilliseconds() / 1000 - kEpoch2010);
}

int MaxHPAt(int level) {
    // Level 1 gives 1 * 61 * 62 + 1000 = 4782.
    return level * (level + 60) * (level + 61) + 1000;
}

}  // namespace

void BossData::Init() {
    killTime = 0;
    killNum = 0;
    HP = MaxHPAt(Level);
}

int BossData::GetLevel() const {
    return Level + kLevelsPerKill * killNum;
}

int BossData::GetBossMaxHP() const {
    return MaxHPAt(GetLevel());
}

float BossData::GetHossHpBarValue() const {
    return static_cast<float>(HP) / static_cast<float>(GetBossMaxHP());
}

void BossData::KillBoss() {
    ++killNum;
    killTime = SecondsSince2010();
    // Must follow the increment of killNum, which GetBossMaxHP reads: a boss of base level 10
    // returns at level 15 with 86500.
    HP = GetBossMaxHP();
}

// A kill time ahead of the clock counts as long past.
int BossData::GetBossLefeCDTime() const {
    const int left = killTime - SecondsSince2010() + kRespawnSeconds;
    return left < 0 || left > kRespawnSeconds ? 0 : left;
}

void BossData::Save(BinaryWriter& writer) const {
    for (const int field : {ID, Level, Index, killNum, killTime, HP}) writer.WriteInt(field);
}

void BossData::Load(BinaryReader& reader) {
    ID = reader.ReadInt();
    Level = reader.ReadInt();
    Index = reader.ReadInt();
    killNum = reader.ReadInt();
    killTime = reader.ReadInt();
    // Read last, because the cap depends on the Level and killNum just loaded.
    HP = std::min(reader.ReadInt(), GetBossMaxHP());
}

}  // namespace foothill
