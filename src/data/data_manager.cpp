/*
 * Requests each table by name from the resource manager, parses the delivered bytes into the
 * loader with the same index, and answers typed row lookups from those loaders. A delivery carries
 * the table's name, which becomes an index and then a loader. The last successful parse builds the
 * language dictionaries and then runs the caller's callback, so lookups belong after that point.
 * The loader tuple, the enum and the name array have to keep one shared order, because position
 * alone ties a name to its parser.
 */
#include "data/data_manager.h"

#include <filesystem>
#include <stdexcept>
#include <tuple>

#include "core/file_path.h"
#include "core/file_utils.h"
#include "core/resource_manager.h"
#include "data/language.h"
#include "data/tables/data_base.h"
#include "engine/base/log.h"

namespace foothill {
namespace {

// In the order of ETXT_NAME.
using LoaderTuple = std::tuple<ItemDataBase, HeroDataBase, SkillDataBase, BuffDataBase, LevelDataBase, LanguageDataBase,
                               SceneDataBase, NameDataBase, MonsterDataBase, ActionDataBase, CropsDataBase, NpcDataBase,
                               TalkDataBase, BuildDataBase, FishingDatabase, MineDatabase, ZhizuoDatabase, PetDataBase,
                               TaskDataBase, HouseDataBase, WeaponDataBase, WeaponActionDataBase, CreateConfigDatabase>;
// Checks the number of loaders only: two swapped entries still compile, but each would then
// receive the other's bytes.
static_assert(std::tuple_size_v<LoaderTuple> == DataManager::kTableCount);

// Walks the tuple at compile time until a loader's RecordType is T; a record without a loader runs
// past the end and does not compile.
template <class T, std::size_t Index = 0>
auto& LoaderOf(LoaderTuple& loaders) {
    if constexpr (std::same_as<typename std::tuple_element_t<Index, LoaderTuple>::RecordType, T>) {
        return std::get<Index>(loaders);
    } else {
        return LoaderOf<T, Index + 1>(loaders);
    }
}

// The span borrows the string's memory, so the string must outlive the parse. Absent bytes stay
// nullopt, distinct from an empty span.
AssetBytes BytesOf(const std::optional<std::string>& bytes) {
    if (!bytes) return std::nullopt;
    return std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
}

}  // namespace

// Holds each loader once, reachable by type through the tuple and by run-time index through the
// pointers. The pointers aim into this very object, so a copy would still point at the original's
// loaders.
struct DataManager::Loaders {
    Loaders() {
        std::apply([&](auto&... loader) { byTable = {&loader...}; }, all);
    }

    LoaderTuple all;
    std::array<AbstractDataBase*, kTableCount> byTable{};
};

DataManager::DataManager() : m_TxtDic(std::make_unique<Loaders>()) {}
// Defined here because unique_ptr can only delete Loaders where the type is complete.
DataManager::~DataManager() = default;

// A missing table is never delivered, so start-up then waits on its loading panel: the log says which.
void DataManager::LoadAllData(std::function<void()> callBack) {
    FileUtils::ensureFolder(FilePath::GetDataFilePath("", false));
    m_LoadAllDataCallBack = std::move(callBack);
    // The callback and the count are set before the first request, so a table delivered during the
    // loop is already counted correctly.
    m_iLoadCount = 0;
    for (const std::string_view table : TXT_NAME_ARRAY) {
        const std::string name(table);
        // The name is passed twice: once as the asset to fetch, once as the parameter by which
        // LoadTxtCallBack recognises the table.
        const int request = ResourceManager::Instance().CreateResource(
            name, AssetLoadFinish::Of(*this, &DataManager::LoadTxtCallBack), name);
        if (request == 0) Log::Error("the table {} is missing", name);
    }
}

// One bad table is only logged: the others still load, and start-up then waits on its loading panel for ever.
void DataManager::LoadTxtCallBack(int /*resid*/, const std::any& param) {
    // This form of any_cast gives null on a type mismatch instead of throwing; the parameter must
    // hold exactly a std::string.
    const auto* name = std::any_cast<std::string>(&param);
    if (!name || name->empty()) {
        Log::Error("Load txtname is null!");
        return;
    }
    try {
        const std::optional<std::string> bytes = ResourceManager::Instance().GetBytesResource(*name);
        // An unknown name becomes Max, for which Loader throws, so it ends in the catch below
        // without being counted.
        AbstractDataBase& loader = Loader(FindEnum(*name));
        if (!bytes) Log::Error("the table {} has no bytes, so it has no rows", *name);
        loader.ParseData(BytesOf(bytes));
        // Counted only after ParseData returns. For the last table this also builds the
        // dictionaries and runs the start-up callback, so exceptions from those are caught and
        // logged here too.
        CountParsedTable();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

void DataManager::CountParsedTable() {
    // With 23 tables the first 22 calls return here. The 23rd fills the dictionaries before the
    // callback, which may therefore look up texts.
    if (++m_iLoadCount < kTableCount) return;
    Language::InitLanguageDic();
    if (m_LoadAllDataCallBack) m_LoadAllDataCallBack();
}

ETXT_NAME DataManager::FindEnum(std::string_view name) {
    for (int index = 0; index < kTableCount; ++index) {
        if (TXT_NAME_ARRAY[index] == name) return static_cast<ETXT_NAME>(index);
    }
    return ETXT_NAME::Max;
}

AbstractDataBase& DataManager::Loader(ETXT_NAME table) {
    const int index = ToInt(table);
    if (index < 0 || index >= kTableCount)
        throw std::out_of_range("no table is registered as " + std::to_string(index));
    return *m_TxtDic->byTable[index];
}

// The body is visible in this file only, so other files can use just the records instantiated
// explicitly below.
template <class T>
ConfigTable<T>& DataManager::Table() {
    return LoaderOf<T>(m_TxtDic->all).Contents();
}

// One line per table defines its lookup by id and instantiates Table for its record. MineConfig
// stands apart because its rows are found by type and layer.
#define FOOTHILL_LOOKUP(Operation, Record)                      \
    template ConfigTable<Record>& DataManager::Table<Record>(); \
    Row<Record> DataManager::Operation(int id) {                \
        return LoaderOf<Record>(m_TxtDic->all).GetData(id);     \
    }

FOOTHILL_LOOKUP(GetItemConfig, ItemConfig)
FOOTHILL_LOOKUP(GetHeroData, HeroConfig)
FOOTHILL_LOOKUP(GetSkillConfig, SkillConfig)
FOOTHILL_LOOKUP(GetBuffData, BuffConfig)
FOOTHILL_LOOKUP(GetLevelConfig, LevelConfig)
FOOTHILL_LOOKUP(GetLanguageConfig, LanguageConfig)
FOOTHILL_LOOKUP(GetSceneConfig, SceneConfig)
FOOTHILL_LOOKUP(GetNameConfig, NameConfig)
FOOTHILL_LOOKUP(GetMonsterConfig, MonsterConfig)
FOOTHILL_LOOKUP(GetActionConfig, ActionConfig)
FOOTHILL_LOOKUP(GetCropsConfig, CropsConfig)
FOOTHILL_LOOKUP(GetNpcConfig, NpcConfig)
FOOTHILL_LOOKUP(GetTalkConfig, TalkConfig)
FOOTHILL_LOOKUP(GetBuildConfig, BuildConfig)
FOOTHILL_LOOKUP(GetFishingConfig, FishingConfig)
FOOTHILL_LOOKUP(GetZhizuoConfig, ZhizuoConfig)
FOOTHILL_LOOKUP(GetPetConfig, PetConfig)
FOOTHILL_LOOKUP(GetTaskConfig, TaskConfig)
FOOTHILL_LOOKUP(GetHouseConfig, HouseConfig)
FOOTHILL_LOOKUP(GetWeaponConfig, WeaponConfig)
FOOTHILL_LOOKUP(GetWeaponActionConfig, WeaponActionConfig)
FOOTHILL_LOOKUP(GetCreateConfig, CreateConfig)
#undef FOOTHILL_LOOKUP

template ConfigTable<MineConfig>& DataManager::Table<MineConfig>();

// Scans in file order, so the first row wins if a type and layer pair occurs twice.
Row<MineConfig> DataManager::GetMineConfig(int type, int layer) {
    for (const MineConfig& row : Table<MineConfig>().Data) {
        if (row.type == type && row.layer == layer) return row;
    }
    return nullptr;
}

}  // namespace foothill
