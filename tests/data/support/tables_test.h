// A headless engine whose asset folder holds a copy of the packed tables, which a test may replace or remove.
#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/tables/thrift_serialize.h"
#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/headless_platform.h"
#include "support/temporary_folder.h"

namespace foothill {

class TablesTest : public testing::Test {
protected:
    TablesTest() { std::filesystem::copy(Assets::LocateFolder() / "ResTxt", assets / "ResTxt"); }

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

    // Loads every table; answers how often the completion ran.
    int Load() {
        int done = 0;
        tables.LoadAllData([&] { ++done; });
        return done;
    }

    TemporaryFolder assets;
    TemporaryFolder data;
    LogCapture log;
    HeadlessPlatform platform{{.data_folder = data.Path(), .asset_folder = assets.Path()}};
    Engine engine{platform};
    DataManager& tables = DataManager::Instance();
};

}  // namespace foothill
