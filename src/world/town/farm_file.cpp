#include "world/town/farm_file.h"

#include <map>
#include <stdexcept>

#include "engine/base/log.h"
#include "world/town/map_manager.h"

namespace foothill {

namespace {

constexpr int kBedKinds[] = {1, 2};
constexpr int kBlockRows = 20;
constexpr int kBlockColumns = 20;
constexpr int kBlockIdRow = 100;
// Far beyond any map.
constexpr int kFarTile = 1 << 20;

// The fewest integers that one record of each list takes, so that a count the bytes cannot hold is known at once.
constexpr std::size_t kSpriteInts = 5;
constexpr std::size_t kBuildingInts = 6;
constexpr std::size_t kAnimalInts = 7;
constexpr std::size_t kGrowerInts = 7;
constexpr std::size_t kLootInts = 5;
constexpr std::size_t kIntBytes = 4;

// A building without a row carries none, one (a lamp's look) or two (a forge's product and count) more fields.
constexpr int kExtraFieldChoices[] = {0, 1, 2};
// How many of the following buildings are looked at to tell how long one without a row is, and how many times at most
// the whole rest of a file is read for it.
constexpr int kLookAhead = 4;
constexpr int kMostProbes = 12;

// A record whose length is known but which cannot be used: it is left out and the next one is read.
struct BadRecord : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Damage found while looking ahead: that way of reading the bytes is not the right one.
struct WrongGuess : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool InTown(int x, int y) {
    return x >= 0 && x < kTownColumns && y >= 0 && y < kTownRows;
}

// Reads the town file record by record. Every record whose length is known is read to its end even when it cannot be
// used, so that one bad record costs only itself; what is left out or mended is noted as damage.
class TownReader {
public:
    TownReader(std::string bytes, const FarmFileRows& rows, FarmFileRead& read, bool strict = false)
        : reader_(std::move(bytes)), rows_(rows), read_(read), strict_(strict) {}

    void ReadAll() {
        FarmFile& file = read_.file;
        ReadOwnedBlocks();
        read_.reached = FarmRecord::kMuid;
        file.MUID = reader_.ReadInt();
        read_.reached = FarmRecord::kHeroX;
        file.HeroX = reader_.ReadInt();
        read_.reached = FarmRecord::kHeroY;
        file.HeroY = reader_.ReadInt();
        if (!InTown(file.HeroX, file.HeroY)) {
            Damage(fmt::format("the avatar at tile ({}, {}), read as ({}, {})", file.HeroX, file.HeroY, kLostTileX,
                               kLostTileY));
            file.HeroX = kLostTileX;
            file.HeroY = kLostTileY;
        }
        read_.reached = FarmRecord::kSaveTime;
        file.LastTime = reader_.ReadInt();
        read_.reached = FarmRecord::kSprites;
        ReadList("elves", kSpriteInts, [this](int, int) { ReadSprite(); });
        ReadRest();
    }

    // From the buildings to the end.
    void ReadRest() {
        read_.reached = FarmRecord::kBuildings;
        ReadList("buildings", kBuildingInts, [this](int index, int count) { ReadBuilding(index, count); });
        read_.reached = FarmRecord::kAnimals;
        ReadList("animals", kAnimalInts, [this](int, int) { ReadAnimal(); });
        read_.reached = FarmRecord::kGrowers;
        ReadList("growers", kGrowerInts, [this](int, int) { ReadGrower(); });
        read_.reached = FarmRecord::kLoot;
        ReadList("loot", kLootInts, [this](int, int) { ReadLoot(); });
        read_.reached = FarmRecord::kDone;
        if (reader_.Remaining() > 0) Damage(fmt::format("{} bytes after the last record", reader_.Remaining()));
    }

    // `buildings` more buildings and all that follows them, read without a fault, where a building whose id has no
    // row carries the extra fields that `guessed` holds for its id.
    static bool ReadsCleanly(std::string rest, const FarmFileRows& rows, int buildings, std::map<int, int> guessed) {
        FarmFileRead read;
        TownReader reader(std::move(rest), rows, read, true);
        reader.guessed_ = std::move(guessed);
        try {
            for (int index = 0; index < buildings; ++index) reader.ReadBuilding(index, buildings);
            read.reached = FarmRecord::kAnimals;
            reader.ReadList("animals", kAnimalInts, [&reader](int, int) { reader.ReadAnimal(); });
            reader.ReadList("growers", kGrowerInts, [&reader](int, int) { reader.ReadGrower(); });
            reader.ReadList("loot", kLootInts, [&reader](int, int) { reader.ReadLoot(); });
            return reader.reader_.Remaining() == 0;
        } catch (const std::exception&) {
            return false;
        }
    }

private:
    void Damage(const std::string& what) {
        if (strict_) throw WrongGuess(what);
        Log::Error("farm file: " + what);
        read_.damage.push_back(what);
    }

    // A negative count leaves the rest of the file unknown. A count larger than the bytes can hold is read until they
    // run out, so that the records of a cut file are kept, unless `bounded`.
    int Count(std::string_view what, std::size_t leastInts, bool bounded = false) {
        const int count = reader_.ReadInt();
        const bool fits = static_cast<std::size_t>(count) <= reader_.Remaining() / (leastInts * kIntBytes);
        if (count < 0 || (bounded && !fits)) {
            throw std::length_error(fmt::format("{} {} in {} bytes", count, what, reader_.Remaining()));
        }
        return count;
    }

    template <class ReadOne>
    void ReadList(std::string_view what, std::size_t leastInts, ReadOne readOne) {
        const int count = Count(what, leastInts);
        for (int index = 0; index < count; ++index) {
            try {
                readOne(index, count);
            } catch (const BadRecord& bad) {
                Damage(fmt::format("{}, left out", bad.what()));
            }
        }
    }

    // Buildings and growers stand on the town's grid. Elves and animals walk, so only a tile far beyond any map is
    // refused for them: the pixel arithmetic on it would overflow.
    static void RequireInTown(std::string_view what, int x, int y) {
        if (!InTown(x, y)) throw BadRecord(fmt::format("{} at tile ({}, {})", what, x, y));
    }
    static void RequireNear(std::string_view what, int x, int y) {
        const auto near = [](int tile) { return tile >= -kFarTile && tile <= kFarTile; };
        if (!near(x) || !near(y)) throw BadRecord(fmt::format("{} at tile ({}, {})", what, x, y));
    }

    bool IsBlock(int id) const { return id >= 0 && id / kBlockIdRow < kBlockRows && id % kBlockIdRow < kBlockColumns; }

    // The blocks are stored in row order, so when their count is damaged they are still told from what follows them.
    void ReadOwnedBlocks() {
        FarmFile& file = read_.file;
        file.blocks = Array2D<int>(kBlockRows, kBlockColumns);
        const int count = reader_.ReadInt();
        if (count < 0 || count > kBlockRows * kBlockColumns) {
            Damage(fmt::format("{} land blocks, read up to the first that is not one", count));
            for (int last = -1; reader_.Remaining() >= kIntBytes;) {
                const std::size_t at = reader_.Offset();
                const int id = reader_.ReadInt();
                if (!IsBlock(id) || id <= last) {
                    reader_.SeekTo(at);
                    break;
                }
                file.blocks(id / kBlockIdRow, id % kBlockIdRow) = 1;
                last = id;
            }
            return;
        }
        for (int i = 0; i < count; ++i) {
            const int id = reader_.ReadInt();
            if (IsBlock(id)) {
                file.blocks(id / kBlockIdRow, id % kBlockIdRow) = 1;
            } else {
                Damage(fmt::format("land block {}, left out", id));
            }
        }
    }

    void ReadSprite() {
        FarmFileSprite sprite;
        sprite.id = reader_.ReadInt();
        sprite.uid = reader_.ReadInt();
        const int x = reader_.ReadInt();
        const int y = reader_.ReadInt();
        const int carried = Count("carried items", 1, true);
        for (int k = 0; k < carried; ++k) {
            const int item = reader_.ReadInt();
            if (rows_.hasItem(item)) {
                sprite.carried.push_back(item);
            } else {
                Damage(fmt::format("carried item {} has no row", item));
            }
        }
        if (sprite.id != kElfId && sprite.id != kDroneId) throw BadRecord(fmt::format("sprite id {}", sprite.id));
        RequireNear("sprite", x, y);
        sprite.x = x;
        sprite.y = y;
        read_.file.sprites.push_back(std::move(sprite));
    }

    static int ExtraFields(int type) {
        if (type == kForgeType || type == kWorkstationType) return 2;
        return type == kLampType ? 1 : 0;
    }

    void ReadBuilding(int index, int count) {
        FarmFileBuilding building;
        building.id = reader_.ReadInt();
        building.uid = reader_.ReadInt();
        const int x = reader_.ReadInt();
        const int y = reader_.ReadInt();
        building.Level = reader_.ReadInt();
        building.WaitHeroNum = reader_.ReadInt();
        const auto type = rows_.buildType(building.id);
        if (!type) {
            const int extra = GuessExtraFields(building.id, count - index - 1);
            for (int k = 0; k < extra; ++k) reader_.ReadInt();
            // While guessing, a building of the id that is being tried is no fault.
            if (strict_) return;
            throw BadRecord(fmt::format("build id {} has no row", building.id));
        }
        if (ExtraFields(*type) == 2) {
            building.ZhizuoID = reader_.ReadInt();
            building.ZhizuoNum = reader_.ReadInt();
            if (building.ZhizuoID != 0 && !rows_.hasRecipe(building.ZhizuoID)) {
                Damage(fmt::format("recipe {} has no row, read as none", building.ZhizuoID));
                building.ZhizuoID = 0;
            }
        }
        if (ExtraFields(*type) == 1) building.LudengType = reader_.ReadInt();
        RequireInTown("building", x, y);
        building.x = x;
        building.y = y;
        read_.file.buildings.push_back(building);
    }

    // How many of the following buildings read as buildings standing in the town if this one carries `extra` fields.
    int Fit(int unknownId, int extra, int following) {
        const std::size_t start = reader_.Offset();
        const std::size_t skip = static_cast<std::size_t>(extra) * kIntBytes;
        if (reader_.Remaining() < skip) return 0;
        int fits = 0;
        reader_.SeekTo(start + skip);
        try {
            for (; fits < std::min(kLookAhead, following); ++fits) {
                const int id = reader_.ReadInt();
                reader_.ReadInt();
                const int x = reader_.ReadInt();
                const int y = reader_.ReadInt();
                reader_.ReadInt();
                reader_.ReadInt();
                const auto type = rows_.buildType(id);
                if ((!type && id != unknownId) || !InTown(x, y)) break;
                if (!type) {
                    ++fits;
                    break;
                }
                for (int k = ExtraFields(*type); k > 0; --k) reader_.ReadInt();
            }
        } catch (const EndOfFile&) {
        }
        reader_.SeekTo(start);
        return fits;
    }

    // The length of a building without a row is that of its type, which is not known. A row lost from the table
    // costs every building of its id, and all of them have one length: the length is the one after which the rest of
    // the file reads without a fault. Failing that (more damage further on), it is the one after which the next
    // buildings read best.
    int GuessExtraFields(int id, int following) {
        if (const auto known = guessed_.find(id); known != guessed_.end()) return known->second;
        if (strict_) throw WrongGuess(fmt::format("build id {} has no row", id));
        for (const int extra : kExtraFieldChoices) {
            if (probes_ >= kMostProbes) break;
            ++probes_;
            if (RestReadsCleanly(id, extra, following)) {
                guessed_[id] = extra;
                return extra;
            }
        }
        int best = -1;
        int bestFit = 0;
        for (const int extra : kExtraFieldChoices) {
            if (const int fit = Fit(id, extra, following); fit > bestFit) {
                best = extra;
                bestFit = fit;
            }
        }
        if (best < 0) throw std::runtime_error(fmt::format("build id {} has no row", id));
        return best;
    }

    bool RestReadsCleanly(int id, int extra, int following) {
        const std::size_t start = reader_.Offset();
        const std::size_t skip = static_cast<std::size_t>(extra) * kIntBytes;
        if (reader_.Remaining() < skip) return false;
        reader_.SeekTo(start + skip);
        std::string rest;
        rest.reserve(reader_.Remaining());
        while (reader_.Remaining() >= kIntBytes) {
            const auto bits = static_cast<std::uint32_t>(reader_.ReadInt());
            for (int shift = 0; shift < 32; shift += 8) rest.push_back(static_cast<char>(bits >> shift));
        }
        const bool whole = reader_.Remaining() == 0;
        reader_.SeekTo(start);
        auto guessed = guessed_;
        guessed[id] = extra;
        return whole && ReadsCleanly(std::move(rest), rows_, following, std::move(guessed));
    }

    void ReadAnimal() {
        FarmFileAnimal animal;
        animal.id = reader_.ReadInt();
        animal.uid = reader_.ReadInt();
        const int x = reader_.ReadInt();
        const int y = reader_.ReadInt();
        animal.ready = reader_.ReadInt() == 1;
        animal.currentLootCD = reader_.ReadInt();
        animal.LootID = reader_.ReadInt();
        if (!rows_.hasAnimal(animal.id)) throw BadRecord(fmt::format("animal {} has no row", animal.id));
        RequireNear("animal", x, y);
        animal.x = x;
        animal.y = y;
        read_.file.animals.push_back(animal);
    }

    void ReadGrower() {
        FarmFileGrower grower;
        grower.id = reader_.ReadInt();
        grower.uid = reader_.ReadInt();
        grower.owner = reader_.ReadInt();
        if (grower.id == kBedGrower) grower.mType = reader_.ReadInt();
        grower.State = reader_.ReadInt();
        const int x = reader_.ReadInt();
        const int y = reader_.ReadInt();
        grower.currentTime = reader_.ReadInt();
        if (!rows_.hasCrop(grower.id)) throw BadRecord(fmt::format("grower id {} has no row", grower.id));
        RequireInTown("grower", x, y);
        grower.x = x;
        grower.y = y;
        if (grower.id == kBedGrower && grower.mType != kBedKinds[0] && grower.mType != kBedKinds[1]) {
            Damage(fmt::format("mushroom kind {}, read as 1", grower.mType));
            grower.mType = kBedKinds[0];
        }
        read_.file.growers.push_back(grower);
    }

    void ReadLoot() {
        FarmFileLoot loot;
        loot.id = reader_.ReadInt();
        loot.uid = reader_.ReadInt();
        loot.Num = reader_.ReadInt();
        loot.x = reader_.ReadInt();
        loot.y = reader_.ReadInt();
        if (!rows_.hasItem(loot.id)) throw BadRecord(fmt::format("loot item {} has no row", loot.id));
        read_.file.loot.push_back(loot);
    }

    BinaryReader reader_;
    const FarmFileRows& rows_;
    FarmFileRead& read_;
    bool strict_;
    // The extra fields taken for each build id without a row, and how many times the whole rest was read to find them.
    std::map<int, int> guessed_;
    int probes_ = 0;
};

// A negative count is read as an empty list; no memory is reserved from a stored count.
int ReadCount(BinaryReader& reader, std::string_view what) {
    const int count = reader.ReadInt();
    if (count >= 0) return count;
    Log::Error(fmt::format("farm file: {} {}, read as none", count, what));
    return 0;
}

}  // namespace

Array2D<int> ReadBlocks(BinaryReader& reader) {
    Array2D<int> open(20, 20);
    const int count = ReadCount(reader, "land blocks");
    for (int i = 0; i < count; ++i) {
        const int id = reader.ReadInt();
        const int row = id / 100;
        const int column = id % 100;
        if (id < 0 || !open.Contains(row, column)) throw std::out_of_range(fmt::format("land block {}", id));
        open(row, column) = 1;
    }
    return open;
}

void WriteBlocks(BinaryWriter& writer, const Array2D<int>& blocks) {
    int count = 0;
    for (int owned : blocks) count += owned == 1 ? 1 : 0;
    writer.WriteInt(count);
    for (int r = 0; r < blocks.Rows(); ++r) {
        for (int c = 0; c < blocks.Columns(); ++c) {
            if (blocks(r, c) == 1) writer.WriteInt(r * 100 + c);
        }
    }
}

FarmFileRead ReadFarmFile(std::string bytes, const FarmFileRows& rows) {
    FarmFileRead read;
    try {
        TownReader(std::move(bytes), rows, read).ReadAll();
    } catch (const std::exception& failure) {
        read.error = failure.what();
    }
    return read;
}

std::string WriteFarmFile(const FarmFile& file, const FarmFileRows& rows) {
    BinaryWriter writer;
    WriteBlocks(writer, file.blocks);
    writer.WriteInt(file.MUID);
    writer.WriteInt(file.HeroX);
    writer.WriteInt(file.HeroY);
    writer.WriteInt(file.LastTime);
    writer.WriteInt(SizeOf(file.sprites));
    for (const auto& sprite : file.sprites) {
        for (int value : {sprite.id, sprite.uid, sprite.x, sprite.y, SizeOf(sprite.carried)}) writer.WriteInt(value);
        for (int item : sprite.carried) writer.WriteInt(item);
    }
    writer.WriteInt(SizeOf(file.buildings));
    for (const auto& b : file.buildings) {
        for (int value : {b.id, b.uid, b.x, b.y, b.Level, b.WaitHeroNum}) writer.WriteInt(value);
        const int type = rows.buildType(b.id).value_or(0);
        if (type == kForgeType || type == kWorkstationType) {
            writer.WriteInt(b.ZhizuoID);
            writer.WriteInt(b.ZhizuoNum);
        }
        if (type == kLampType) writer.WriteInt(b.LudengType);
    }
    writer.WriteInt(SizeOf(file.animals));
    for (const auto& a : file.animals) {
        for (int value : {a.id, a.uid, a.x, a.y, a.ready ? 1 : 0, a.currentLootCD, a.LootID}) writer.WriteInt(value);
    }
    writer.WriteInt(SizeOf(file.growers));
    for (const auto& g : file.growers) {
        for (int value : {g.id, g.uid, g.owner}) writer.WriteInt(value);
        if (g.id == kBedGrower) writer.WriteInt(g.mType);
        for (int value : {g.State, g.x, g.y, g.currentTime}) writer.WriteInt(value);
    }
    writer.WriteInt(SizeOf(file.loot));
    for (const auto& l : file.loot) {
        for (int value : {l.id, l.uid, l.Num, l.x, l.y}) writer.WriteInt(value);
    }
    return writer.Bytes();
}

}  // namespace foothill
