// A hero's record in the save file: 26 integers, its shopping list, and where its unit stood.
#include "data/data_port.h"
#include "data/player/hero_data.h"
#include "engine/base/log.h"

namespace foothill {
namespace {

constexpr int kReservedFields = 4;
// Far beyond any map, as for the town's own records: the pixel arithmetic on a tile beyond it would overflow.
constexpr int kFarTile = 1 << 20;

// A stat below minus its most or above twice its most is none that play could give.
bool Bound(int& stat, int most, std::string_view what, int uid) {
    if (stat >= -most && stat <= 2 * most) return false;
    Log::Error("the save file: hero {} with {} {}, read as {}", uid, what, stat, most);
    stat = most;
    return true;
}

}  // namespace

int HeroData::BoundValues() {
    int mended =
        Bound(HP, GetMaxHP(), "HP", UID) + Bound(TL, GetMaxTL(), "stamina", UID) + Bound(JL, GetMaxJL(), "energy", UID);
    if (ToInt(HealthState) < 0 || ToInt(HealthState) >= kHealthTexts.Count()) {
        Log::Error("the save file: hero {} in state {}, read as well", UID, ToInt(HealthState));
        HealthState = EHeroState_normal;
        ++mended;
    }
    if (PosX < -kFarTile || PosX > kFarTile || PosY < -kFarTile || PosY > kFarTile) {
        Log::Error("the save file: hero {} at tile ({}, {}), read as (0, 0)", UID, PosX, PosY);
        PosX = 0;
        PosY = 0;
        ++mended;
    }
    return mended;
}

void HeroData::Save(BinaryWriter& writer) const {
    for (const int field : {ID, UID, Level}) writer.WriteInt(field);
    for (const int gear : EquipIDS) writer.WriteInt(gear);
    for (const int field : {ToInt(profession), nameid1, nameid2, HP, TL, JL, Gold, ToInt(HealthState),
                            Special_preferences, FoodLikeID, WineLikeID, AniBaseID, LeftWeaponType, RightWeaponType}) {
        writer.WriteInt(field);
    }
    writer.WriteInt(buyIDList.Count());
    for (int i = 0; i < buyIDList.Count(); ++i) {
        writer.WriteInt(buyIDList[i]);
        writer.WriteInt(buyNumList[i]);
        writer.WriteInt(buyStateList[i]);
    }
    const HeroWhereabouts unit = DataPort::Current().LocateHero(UID);
    writer.WriteInt(unit.tile.x);
    writer.WriteInt(unit.tile.y);
    writer.WriteInt(unit.outOfTown ? 1 : 0);
    for (int i = 0; i < kReservedFields; ++i) writer.WriteInt(0);
}

// The list is read entry by entry, so a damaged count costs no memory: the file runs out first.
void HeroData::Load(BinaryReader& reader) {
    ID = reader.ReadInt();
    UID = reader.ReadInt();
    Level = reader.ReadInt();
    init();
    for (int& gear : EquipIDS) gear = reader.ReadInt();
    profession = static_cast<EProfession>(reader.ReadInt());
    nameid1 = reader.ReadInt();
    nameid2 = reader.ReadInt();
    HP = reader.ReadInt();
    TL = reader.ReadInt();
    JL = reader.ReadInt();
    Gold = reader.ReadInt();
    HealthState = static_cast<EHeroState>(reader.ReadInt());
    Special_preferences = reader.ReadInt();
    FoodLikeID = reader.ReadInt();
    WineLikeID = reader.ReadInt();
    AniBaseID = reader.ReadInt();
    LeftWeaponType = reader.ReadInt();
    RightWeaponType = reader.ReadInt();
    const int wishes = reader.ReadInt();
    buyIDList.clear();
    buyNumList.clear();
    buyStateList.clear();
    for (int i = 0; i < wishes; ++i) {
        buyIDList.push_back(reader.ReadInt());
        buyNumList.push_back(reader.ReadInt());
        buyStateList.push_back(reader.ReadInt());
    }
    PosX = reader.ReadInt();
    PosY = reader.ReadInt();
    BOutMap = reader.ReadInt();
    for (int i = 0; i < kReservedFields; ++i) reader.ReadInt();
}

}  // namespace foothill
