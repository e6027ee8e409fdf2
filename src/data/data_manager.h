// The registry of the configuration tables: it loads them at start-up, and everyone looks rows up through it.
#pragma once

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "data/ids.h"
#include "data/tables/records.h"

namespace foothill {

class AbstractDataBase;

// The tables that are loaded, in the order in which they are asked for.
enum class ETXT_NAME {
    ItemConfig,
    HeroConfig,
    SkillConfig,
    BuffConfig,
    LevelConfig,
    LanguageConfig,
    SceneConfig,
    NameConfig,
    MonsterConfig,
    ActionConfig,
    CropsConfig,
    NpcConfig,
    TalkConfig,
    BuildConfig,
    FishingConfig,
    MineConfig,
    ZhizuoConfig,
    PetConfig,
    TaskConfig,
    HouseConfig,
    WeaponConfig,
    WeaponActionConfig,
    CreateConfig,
    Max,
};

class DataManager : public Singleton<DataManager> {
public:
    static constexpr int kTableCount = ToInt(ETXT_NAME::Max);
    static constexpr std::array<std::string_view, kTableCount> TXT_NAME_ARRAY{
        "ItemConfig_txtpkg",    "HeroConfig_txtpkg",         "SkillConfig_txtpkg",   "BuffConfig_txtpkg",
        "LevelConfig_txtpkg",   "LanguageConfig_txtpkg",     "SceneConfig_txtpkg",   "NameConfig_txtpkg",
        "MonsterConfig_txtpkg", "ActionConfig_txtpkg",       "CropsConfig_txtpkg",   "NpcConfig_txtpkg",
        "TalkConfig_txtpkg",    "BuildConfig_txtpkg",        "FishingConfig_txtpkg", "MineConfig_txtpkg",
        "ZhizuoConfig_txtpkg",  "PetConfig_txtpkg",          "TaskConfig_txtpkg",    "HouseConfig_txtpkg",
        "WeaponConfig_txtpkg",  "WeaponActionConfig_txtpkg", "CreateConfig_txtpkg",
    };

    DataManager();
    ~DataManager();

    // Asks for every table. `callBack` runs once all are parsed, and so never when one is malformed.
    void LoadAllData(std::function<void()> callBack);
    // `param` is the asset's name.
    void LoadTxtCallBack(int resid, const std::any& param);
    static ETXT_NAME FindEnum(std::string_view name);
    // Throws for `Max`.
    AbstractDataBase& Loader(ETXT_NAME table);

    // The first row with that id, or none.
    Row<ItemConfig> GetItemConfig(int id);
    Row<HeroConfig> GetHeroData(int id);
    Row<SkillConfig> GetSkillConfig(int id);
    Row<BuffConfig> GetBuffData(int id);
    Row<LevelConfig> GetLevelConfig(int id);
    Row<LanguageConfig> GetLanguageConfig(int id);
    Row<SceneConfig> GetSceneConfig(int id);
    Row<NameConfig> GetNameConfig(int id);
    Row<MonsterConfig> GetMonsterConfig(int id);
    Row<ActionConfig> GetActionConfig(int id);
    Row<CropsConfig> GetCropsConfig(int id);
    Row<NpcConfig> GetNpcConfig(int id);
    Row<TalkConfig> GetTalkConfig(int id);
    Row<BuildConfig> GetBuildConfig(int id);
    Row<FishingConfig> GetFishingConfig(int id);
    Row<ZhizuoConfig> GetZhizuoConfig(int id);
    Row<PetConfig> GetPetConfig(int id);
    Row<TaskConfig> GetTaskConfig(int id);
    Row<HouseConfig> GetHouseConfig(int id);
    Row<WeaponConfig> GetWeaponConfig(int id);
    Row<WeaponActionConfig> GetWeaponActionConfig(int id);
    Row<CreateConfig> GetCreateConfig(int id);
    Row<MineConfig> GetMineConfig(int type, int layer);

    // The rows in file order.
    RowList<HeroConfig>& GetHeroList() { return Table<HeroConfig>().Data; }
    RowList<BuffConfig>& GetBuffData() { return Table<BuffConfig>().Data; }
    RowList<SceneConfig>& GetSceneList() { return Table<SceneConfig>().Data; }
    RowList<NameConfig>& GetNameConfigList() { return Table<NameConfig>().Data; }
    RowList<CropsConfig>& GetCropsConfigList() { return Table<CropsConfig>().Data; }
    RowList<BuildConfig>& GetBuildList() { return Table<BuildConfig>().Data; }
    RowList<FishingConfig>& GetFishingConfigList() { return Table<FishingConfig>().Data; }
    RowList<ZhizuoConfig>& GetZhizuoConfigList() { return Table<ZhizuoConfig>().Data; }
    RowList<PetConfig>& GetPetConfigList() { return Table<PetConfig>().Data; }
    RowList<WeaponConfig>& GetWeaponConfigList() { return Table<WeaponConfig>().Data; }

    // Whole tables, whose rows are in `Data`.
    ItemConfigTable& GetItemTable() { return Table<ItemConfig>(); }
    SkillConfigTable& GetSkillConfigTable() { return Table<SkillConfig>(); }
    LanguageConfigTable& GetLanguageTable() { return Table<LanguageConfig>(); }
    TalkConfigTable& GetTalkTable() { return Table<TalkConfig>(); }
    TaskConfigTable& GetTaskTable() { return Table<TaskConfig>(); }
    // Any of the loaded tables, by its record.
    template <class T>
    ConfigTable<T>& Table();

    // These tables are not loaded.
    Row<BattleSkillConfig> GetBattleSkillConfig(int id) { return Row<BattleSkillConfig>::Missing(id); }
    BattleSkillConfigTable* GetBattleSkillConfigTable() { return nullptr; }
    Row<ChengjiuConfig> GetChengjiuConfig(int id) { return Row<ChengjiuConfig>::Missing(id); }

private:
    struct Loaders;

    void CountParsedTable();

    std::unique_ptr<Loaders> m_TxtDic;
    int m_iLoadCount = 0;
    std::function<void()> m_LoadAllDataCallBack;
};

}  // namespace foothill
