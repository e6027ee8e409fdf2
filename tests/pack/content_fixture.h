// A content folder written by a test, and the assets that the packer makes of it.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "pack/files.h"
#include "pack/pack.h"
#include "support/temporary_folder.h"

namespace foothill::pack {

class ContentFixture : public testing::Test {
protected:
    void Write(const Path& file, std::string_view text) { WriteFile(content / file, text); }
    std::string Read(const Path& asset) const { return ReadFile(assets / asset); }

    // The number of files that changed.
    int PackAll() { return Pack(content, assets); }

    // The packer's report of the mistakes, or "" when it packed.
    std::string Failure() {
        try {
            PackAll();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    TemporaryFolder folder;
    Path content = folder / "content";
    Path assets = folder / "assets";
};

}  // namespace foothill::pack
