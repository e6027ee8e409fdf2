/*
 * Writes and reads a talk record as two integers, the id first in both.
 */
#include "data/player/tallies.h"

namespace foothill {

void NpcData::Save(BinaryWriter& writer) const {
    writer.WriteInt(ID);
    writer.WriteInt(TalkNum);
}

void NpcData::Load(BinaryReader& reader) {
    ID = reader.ReadInt();
    TalkNum = reader.ReadInt();
}

}  // namespace foothill
