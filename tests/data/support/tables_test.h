// A headless engine whose asset folder holds a copy of the packed tables, which a test may replace or remove.
#pragma once

#include <filesystem>
#include <utility>

#include <gtest/gtest.h>

#include "core/asset_manager.h"
#include "core/resource_manager.h"
#include "data/data_manager.h"
#include "data/tables/thrift_serialize.h"
#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/fresh_start.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/headless_platform.h"
#include "support/temporary_folder.h"

namespace foothill {

class TablesTest : public testing::Test {
protected:
    TablesTest() {
        StartAfresh();
        std::filesystem::copy(Assets::LocateFolder() / "ResTxt", assets / "ResTxt");
    }

    static std::filesystem::path AssetFile(std::string_view table) {
        return std::filesystem::path("ResTxt") / (std::string(table) + "_txtpkg.bytes");
    }

    void Remove(std::string_view table) { std::filesystem::remove(assets / AssetFile(table)); }

    void Replace(std::string_view table, std::string_view bytes) { ReplaceWholeFile(assets / AssetFile(table), bytes); }

    template <class T>
    void Replace(const ConfigTable<T>& rows) {
        const std::vector<std::uint8_t> bytes = *ThriftSerialize::Serialize(&rows);
        Replace(T::TypeName(), std::string(bytes.begin(), bytes.end()));
    }

    std::string Packed(std::string_view table) const { return ReadWholeFile(assets / AssetFile(table)); }

    // Loads every table; answers how often the completion has run since the fixture began.
    int Load() {
        tables.LoadAllData([this] { ++done; });
        AssetManager::Instance().Update();
        Release();
        return std::exchange(done, 0);
    }

    // A delivery of that table, whether or not its asset was loaded.
    int Deliver(std::string_view table) {
        tables.LoadTxtCallBack(0, std::string(table) + "_txtpkg");
        return std::exchange(done, 0);
    }

    // So that the next load reads the files again.
    void Release() {
        for (const std::string_view table : DataManager::TXT_NAME_ARRAY) {
            const std::string name(table);
            ResourceManager::Instance().ReleaseResource(name);
            AssetManager::Instance().ForceRemoveResource(name);
        }
    }

    int done = 0;
    TemporaryFolder assets;
    TemporaryFolder data;
    LogCapture log;
    HeadlessPlatform platform{{.data_folder = data.Path(), .asset_folder = assets.Path()}};
    Engine engine{platform};
    DataManager& tables = DataManager::Instance();
};

}  // namespace foothill
