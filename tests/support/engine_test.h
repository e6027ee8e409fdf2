// A headless engine with an empty scene, an empty data folder and the built assets.
#pragma once

#include <gtest/gtest.h>

#include "engine/base/fresh_start.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/node_template.h"
#include "support/temporary_folder.h"

namespace foothill {

class EngineTest : public testing::Test {
protected:
    using Kind = PlatformEvent::Kind;

    // Whatever a test before this one left in the process is gone, as the engine's end would have done.
    EngineTest() { StartAfresh(); }
    // A test fails when a guard caught something that it did not ask for.
    ~EngineTest() override { EXPECT_EQ(Log::ExceptionCount() - exceptions_before_, expected_exceptions); }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.Frame();
    }
    void Seconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds * Clock::kMaxFramesPerSecond))); }

    // Sends one pointer event at a canvas position and runs the frame that sees it.
    void Pointer(Kind kind, Vec2 canvas) {
        platform.Post({kind, Display::CanvasToScreen(canvas)});
        Frames();
    }

    // Copies a tree in the packed form into the scene.
    static Node& Build(std::string_view xml, const Ref<Node>& parent = nullptr) {
        return NodeTemplate(xml).Instantiate(parent);
    }

    LogCapture log;
    TemporaryFolder data_folder;
    HeadlessPlatform platform{{.data_folder = data_folder.Path(), .asset_folder = Assets::LocateFolder()}};
    Engine engine{platform};
    int expected_exceptions = 0;

private:
    int exceptions_before_ = Log::ExceptionCount();
};

}  // namespace foothill
