// The loaders: each turns the bytes of one asset into its table, and keeps it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "data/tables/records.h"
#include "data/tables/reserved_records.h"
#include "data/tables/thrift_serialize.h"

namespace foothill {

class AbstractDataBase {
public:
    virtual ~AbstractDataBase() = default;
    // Throws on malformed bytes; the rows that were read by then stay.
    virtual void ParseData(AssetBytes bytes) = 0;
};

template <class Table>
class TableLoader : public AbstractDataBase {
public:
    void ParseData(AssetBytes bytes) override {
        m_Data = std::make_unique<Table>();
        ThriftSerialize::DeSerialize(m_Data.get(), bytes);
    }

    // None until the first parse.
    Table* GetData() { return m_Data.get(); }

    // The table, which is empty until the first parse.
    Table& Contents() {
        if (!m_Data) m_Data = std::make_unique<Table>();
        return *m_Data;
    }

protected:
    std::unique_ptr<Table> m_Data;
};

template <class T>
class DataBase : public TableLoader<ConfigTable<T>> {
public:
    using RecordType = T;
    using TableLoader<ConfigTable<T>>::GetData;

    // The first row with that id.
    Row<T> GetData(int id) const {
        if (this->m_Data) {
            for (const T& row : this->m_Data->Data) {
                if (row.id == id) return row;
            }
        }
        return Row<T>::Missing(id);
    }

protected:
    // The rows, for work after the read, which an asset without bytes cannot go through.
    RowList<T>& ParsedRows() {
        ConfigTable<T>& table = this->Contents();
        RequireField(table, table.Data);
        return table.Data;
    }
};

// A loader that also maps the ids to their first rows.
template <class T>
class MappedDataBase : public DataBase<T> {
public:
    void ParseData(AssetBytes bytes) override {
        m_DataEx.clear();
        DataBase<T>::ParseData(bytes);
        for (const T& row : this->ParsedRows()) m_DataEx.emplace(row.id, row);
    }

    RowList<T>& GetDataList() { return this->Contents().Data; }
    const std::map<int, Row<T>>& GetDataMap() const { return m_DataEx; }

private:
    std::map<int, Row<T>> m_DataEx;
};

// Turns the steps of the hands, which the asset holds, into positions.
class WeaponActionDataBase : public DataBase<WeaponActionConfig> {
public:
    void ParseData(AssetBytes bytes) override;
};

class SkillBaseDataBase : public TableLoader<SkillBaseConfigTable> {
public:
    using TableLoader::GetData;
    // The row under that key.
    Row<SkillBaseConfig> GetData(int nID) const;
};

using ItemDataBase = DataBase<ItemConfig>;
using HeroDataBase = MappedDataBase<HeroConfig>;
using SkillDataBase = DataBase<SkillConfig>;
using BuffDataBase = DataBase<BuffConfig>;
using LevelDataBase = DataBase<LevelConfig>;
using LanguageDataBase = DataBase<LanguageConfig>;
using SceneDataBase = DataBase<SceneConfig>;
using NameDataBase = DataBase<NameConfig>;
using MonsterDataBase = MappedDataBase<MonsterConfig>;
using ActionDataBase = DataBase<ActionConfig>;
using CropsDataBase = DataBase<CropsConfig>;
using NpcDataBase = DataBase<NpcConfig>;
using TalkDataBase = DataBase<TalkConfig>;
using BuildDataBase = DataBase<BuildConfig>;
using FishingDatabase = DataBase<FishingConfig>;
using MineDatabase = DataBase<MineConfig>;
using ZhizuoDatabase = DataBase<ZhizuoConfig>;
using PetDataBase = DataBase<PetConfig>;
using TaskDataBase = DataBase<TaskConfig>;
using HouseDataBase = DataBase<HouseConfig>;
using WeaponDataBase = DataBase<WeaponConfig>;
using CreateConfigDatabase = DataBase<CreateConfig>;

// The loaders of tables that the game does not load.
using BattleSkillDataBase = DataBase<BattleSkillConfig>;
using ChengjiuDataBase = MappedDataBase<ChengjiuConfig>;
using ConstDataBase = DataBase<ConstConfig>;
using LimitDataBase = DataBase<LimitConfig>;
using MapDataBase = DataBase<MapConfig>;
using ShilianDataBase = DataBase<ShiLianConfig>;
using WeaponSuitDataBase = DataBase<WeaponSuitConfig>;

}  // namespace foothill
