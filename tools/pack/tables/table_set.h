// The tables as the packer reads them from their text sources, each row with the line that it came from.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "data/tables/records.h"
#include "data/tables/reserved_records.h"
#include "pack/catalogue.h"
#include "pack/content_error.h"
#include "pack/files.h"

namespace foothill::pack {

template <class T>
struct SourceTable {
    std::string file;  // as the error messages name it
    ConfigTable<T> table;
    std::vector<int> lines;  // one for each row

    const RowList<T>& Rows() const { return table.Data; }
    int LineOf(const T& row) const;
    // The first row with that id, or none.
    const T* Find(int id) const;
    // A mistake in that row.
    ContentError Error(const T& row, std::string_view message) const;
};

// The registered tables, in the order in which the game loads them.
using TableTuple =
    std::tuple<SourceTable<ItemConfig>, SourceTable<HeroConfig>, SourceTable<SkillConfig>, SourceTable<BuffConfig>,
               SourceTable<LevelConfig>, SourceTable<LanguageConfig>, SourceTable<SceneConfig>, SourceTable<NameConfig>,
               SourceTable<MonsterConfig>, SourceTable<ActionConfig>, SourceTable<CropsConfig>, SourceTable<NpcConfig>,
               SourceTable<TalkConfig>, SourceTable<BuildConfig>, SourceTable<FishingConfig>, SourceTable<MineConfig>,
               SourceTable<ZhizuoConfig>, SourceTable<PetConfig>, SourceTable<TaskConfig>, SourceTable<HouseConfig>,
               SourceTable<WeaponConfig>, SourceTable<WeaponActionConfig>, SourceTable<CreateConfig>>;

struct TableSet {
    TableTuple tables;

    template <class T>
    const SourceTable<T>& Of() const {
        return std::get<SourceTable<T>>(tables);
    }
    template <class T>
    SourceTable<T>& Of() {
        return std::get<SourceTable<T>>(tables);
    }
};

// Reads `<Name>.csv` for every table; a table without a file is an error. Mistakes go to `errors`.
TableSet ReadTables(const Path& folder, ErrorList& errors);

// The rules between tables, the ids that the code names (`sources` is the game's source folder) and the assets
// that rows name.
void CheckTables(const TableSet& tables, const Path& sources, const Catalogue& catalogue, ErrorList& errors);

template <class T>
int SourceTable<T>::LineOf(const T& row) const {
    for (int index = 0; index < table.Data.Count(); ++index) {
        if (&table.Data[index] == &row) return lines[static_cast<std::size_t>(index)];
    }
    return 0;
}

template <class T>
const T* SourceTable<T>::Find(int id) const {
    for (const T& row : table.Data) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

template <class T>
ContentError SourceTable<T>::Error(const T& row, std::string_view message) const {
    return ContentError(file, LineOf(row), message);
}

}  // namespace foothill::pack
