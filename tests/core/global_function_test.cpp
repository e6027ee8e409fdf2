/*
 * Checks the free-standing helpers of GlobalFunction, and the shared-node lookup of GlobalScripts,
 * against literal expected values. Number text, geometry and parsing need no engine and run as
 * plain tests. The others run on an EngineTest fixture that installs a CorePort with a fixed town
 * level; the GlobalScripts test swaps in a port that counts camera attachments. HTTP requests are
 * tried first on file addresses and then against a small server thread on the loopback.
 */
#include "core/global_function.h"

#include <cstdlib>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/core_port.h"
#include "core/file_utils.h"
#include "core/global_scripts.h"
#include "core/global_variable.h"
#include "engine/platform/prefs.h"
#include "support/engine_test.h"
#include "widgets/widget_components.h"

namespace foothill {
namespace {

// Digits past the first decimal are cut, not rounded: 123456789 gives 123.4M where rounding would
// give 123.5M. Numbers from 1000 to 9999 get a comma, K starts at 10000 and M at 10000000, so
// 9999999 is still 9999.9K. A negative number gets neither comma nor suffix.
TEST(FunctionTest, GetNumShowStrShortensLargeNumbersByTruncating) {
    const std::pair<int, const char*> cases[] = {
        {999, "999"},         {1000, "1,000"},     {9999, "9,999"},       {10000, "10.0K"}, {12345, "12.3K"},
        {9999999, "9999.9K"}, {10000000, "10.0M"}, {123456789, "123.4M"}, {-5000, "-5000"}, {0, "0"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(Function::GetNumShowStr(number), text) << number;
}

TEST(GlobalFunctionTest, GeometryAsTheGameUsesIt) {
    // The height is left out and the root is taken: 3 along x and 4 along z give 5, not 25, and
    // the y values 5 and -7 play no part.
    EXPECT_EQ(GlobalFunction::XZSqrMagnitude({0, 5, 0}, {3, -7, 4}), 5);
    // This call and the next differ just in the fifth argument: at 1 the rectangles still overlap,
    // at 2 they no longer do. The last call shows that a rectangle wholly inside another counts as
    // overlapping.
    EXPECT_TRUE(GlobalFunction::BRectOverLap(0, 0, 1, 1, 1, 0, 1, 1));
    EXPECT_FALSE(GlobalFunction::BRectOverLap(0, 0, 1, 1, 2, 0, 1, 1));
    EXPECT_TRUE(GlobalFunction::BRectOverLap(0, 0, 4, 4, 1, 1, 1, 1));
}

TEST(GlobalFunctionTest, TryParseTakesTheTextFormsOfColoursAndVectors) {
    Color colour{0, 0, 0, 0};
    // A failed parse still writes its output. The colour goes in as transparent black and comes
    // back white, so a caller cannot count on keeping its old value.
    EXPECT_FALSE(GlobalFunction::TryParse("RGBA(", colour));
    EXPECT_EQ(colour, colors::kWhite);
    EXPECT_TRUE(GlobalFunction::TryParse("RGBA(1.000, 0.500, 0.000, 1.000)", colour));
    EXPECT_EQ(colour, (Color{1, 0.5f, 0, 1}));
    // Three components are too few. The colour held the orange parsed above, so finding white
    // shows that it was reset.
    EXPECT_FALSE(GlobalFunction::TryParse("RGBA(1, 0, 0)", colour));
    EXPECT_EQ(colour, colors::kWhite);
    Vec3 vector{1, 1, 1};
    EXPECT_TRUE(GlobalFunction::TryParse("(1.5, -2, 3)", vector));
    EXPECT_EQ(vector, Vec3(1.5f, -2, 3));
    // One bad component fails the whole vector, which becomes zero instead of keeping the 1 or 3
    // that could be read.
    EXPECT_FALSE(GlobalFunction::TryParse("(1, x, 3)", vector));
    EXPECT_EQ(vector, Vec3(0));
}

// Answers the town level from a plain field, so a test needs no town. The level gift test relies
// on the 3.
class TownLevelPort : public CorePort {
public:
    int TownLevel() override { return level; }
    int level = 3;
};

class GlobalFunctionSceneTest : public EngineTest {
protected:
    GlobalFunctionSceneTest() { CorePort::Install(&port); }
    // Uninstalls the port while it still exists: this body runs before the member is destroyed,
    // and the base fixture's teardown then finds no pointer to a dead port.
    ~GlobalFunctionSceneTest() override { CorePort::Install(nullptr); }

    TownLevelPort port;
};

TEST_F(GlobalFunctionSceneTest, ALevelGiftWaitsWhileTheStoredLevelIsBelowTheTowns) {
    EXPECT_TRUE(GlobalFunction::BHaveLevelGift());
    GlobalFunction::AddLevelGiftTag();
    GlobalFunction::AddLevelGiftTag();
    EXPECT_FALSE(GlobalFunction::BHaveLevelGift());
    // The query also writes. A stored 5 lies above the town's 3, so BHaveLevelGift reports no gift
    // and brings the stored level down to 3.
    Prefs::SetInt("LevelGifttag", 5);
    EXPECT_FALSE(GlobalFunction::BHaveLevelGift());
    EXPECT_EQ(Prefs::GetInt("LevelGifttag"), 3);
}

TEST_F(GlobalFunctionSceneTest, TreeHelpers) {
    Node& unit = Build(R"(<node name="unit"><node name="a"><node name="deep"/></node><node name="b"/></node>)");
    // The search goes below the direct children, as deep sits under a.
    EXPECT_EQ(GlobalFunction::FindChild(unit, "deep").Pointer(), &unit.Child("a/deep"));
    EXPECT_EQ(GlobalFunction::FindChild(unit, "none"), nullptr);
    GlobalFunction::SetLayerRecurrence(unit, Layer::kUI);
    EXPECT_EQ(unit.Child("a/deep").OwnLayer(), Layer::kUI);
    GlobalFunction::ClearChild(unit);
    EXPECT_EQ(unit.AllChildren().size(), 2u);  // still there until the frame ends
    Frames();
    EXPECT_TRUE(unit.AllChildren().empty());
    // A null node is accepted; the call just has to return.
    GlobalFunction::ClearChild(nullptr);
}

TEST_F(GlobalFunctionSceneTest, InitSettingReadsTheShakeSwitch) {
    GlobalFunction::InitSetting();
    EXPECT_TRUE(GlobalVariable::BShake);
    Prefs::SetText("shake", "0");
    GlobalFunction::InitSetting();
    EXPECT_FALSE(GlobalVariable::BShake);
    // The switch is global and outlives the fixture, so it is turned on again for the tests that
    // follow in the same process.
    GlobalVariable::BShake = true;
}

TEST_F(GlobalFunctionSceneTest, HttpRequestGivesTheBodyOrNothing) {
    const std::string path = (data_folder / "answer.txt").string();
    FileUtils::SaveStringFile(path, "答案");
    EXPECT_EQ(GlobalFunction::httpRequest("file://" + path, 1000), "答案");
    // A missing file gives an empty body instead of an exception. The two requests leave one log
    // line between them.
    EXPECT_EQ(GlobalFunction::httpRequest("file://" + path + ".missing", 1000), "");
    EXPECT_EQ(log.Count("httpRequest file://"), 1);
}

TEST_F(GlobalFunctionSceneTest, WidgetInfoGivesAWidgetsBoxAPanelsClipOrTheWidgetsBelow) {
    RegisterWidgetComponents();
    Node& screen = Build(R"(
<node name="screen">
  <node name="tip" at="10 20"><UITexture size="100 50"/></node>
  <node name="list"><Panel clip="200 80" clipCentre="5 0"/><node at="300 0"><UITexture size="20 20"/></node></node>
  <node name="group">
    <node at="-50 0"><UITexture size="20 20"/></node>
    <node at="50 0" active="0"><UITexture size="20 20"/></node>
  </node>
</node>)");
    Rect box;
    // A widget's box is centred on its node: 10 ± 50 across and 20 ± 25 up give -40 to 60 and -5
    // to 45.
    GlobalFunction::GetWidgetInfo(screen.Find("tip"), box, false);
    EXPECT_EQ(box, (Rect{{-40, -5}, {60, 45}}));
    // The panel's clip decides here, shifted by its own centre: 5 ± 100 gives -95 to 105. The
    // widget at 300 does not widen it.
    GlobalFunction::GetWidgetInfo(screen.Find("list"), box, false);
    EXPECT_EQ(box, (Rect{{-95, -40}, {105, 40}}));
    // With true the clip is passed over and the widget below is measured instead: 300 ± 10.
    GlobalFunction::GetWidgetInfo(screen.Find("list"), box, true);
    EXPECT_EQ(box, (Rect{{290, -10}, {310, 10}}));
    // The group has neither widget nor panel, so its box spans the widgets below, from -50 - 10 to
    // 50 + 10. The inactive one counts too.
    GlobalFunction::GetWidgetInfo(screen.Find("group"), box, false);
    EXPECT_EQ(box, (Rect{{-60, -10}, {60, 10}}));
    EXPECT_TRUE(GlobalFunction::GatherMaterials(screen, "").empty());
}

// A one-request HTTP server on the loopback, which keeps the request it got.
class OneRequestServer {
public:
    OneRequestServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0, which lets the system choose a free one; getsockname then reads back
        // which it was. A fixed number could clash with another process.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Started after listen, so a client that connects before the thread reaches accept waits
        // in the queue and is not turned away.
        serving_ = std::thread([this] { Serve(); });
    }
    ~OneRequestServer() {
        // Waits for Serve, which itself waits in accept, so a request has to be made before the
        // server goes out of scope.
        serving_.join();
        ::close(listener_);
    }

    int port = 0;
    // Serve has filled this before it sends the answer, so it is complete once a client has the
    // body.
    std::string request;

private:
    void Serve() {
        const int client = ::accept(listener_, nullptr, nullptr);
        char buffer[4096];
        // TCP may deliver the request in pieces, so they are gathered until the blank line that
        // ends the headers. A closed or failed connection ends the loop as well.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const auto got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        const std::string answer = "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok";
        ::send(client, answer.data(), answer.size(), 0);
        ::close(client);
    }

    int listener_ = -1;
    std::thread serving_;
};

// Whatever address it is given, the request carries no credentials, not even those a netrc file holds for it.
TEST_F(GlobalFunctionSceneTest, HttpRequestSendsNoCredentials) {
    OneRequestServer server;
    const std::string home = data_folder.Path().string();
    FileUtils::SaveStringFile(home + "/.netrc", "machine 127.0.0.1 login player password secret\n");
    const char* old_home = std::getenv("HOME");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string kept_home = old_home ? old_home : "";
    ::setenv("HOME", home.c_str(), 1);
    const std::string body = GlobalFunction::httpRequest("http://127.0.0.1:" + std::to_string(server.port) + "/", 5000);
    ::setenv("HOME", kept_home.c_str(), 1);
    EXPECT_EQ(body, "ok");
    // Proves that a request really arrived; without it, the check for a missing Authorization
    // header would also pass on an empty string.
    EXPECT_NE(server.request.find("GET / HTTP"), std::string::npos);
    EXPECT_EQ(server.request.find("Authorization"), std::string::npos);
}

// Counts how often the game camera is attached and hands back a component, which GlobalScripts
// needs for its mGameCamera.
class CameraPort : public CorePort {
public:
    Ref<Component> AttachGameCamera(Node& camera) override {
        ++attached;
        return camera.GetOrAdd<NewBehaviourScript>();
    }
    int attached = 0;
};

TEST_F(GlobalFunctionSceneTest, GlobalScriptsFindsTheSharedNodesAtItsFirstUse) {
    CameraPort cameras;
    CorePort::Install(&cameras);
    Node& effects = Build(R"(<node name="UIRoot_uipkg"><node name="Camera"><node name="EffectObject"/></node></node>)");
    Build(R"(<node name="MapRoot"><node name="Camera"/></node>)");
    // The nodes must be built and the port installed by now, because this first call looks them
    // up.
    GlobalScripts& scripts = GlobalScripts::Instance();
    EXPECT_EQ(scripts.mUIEffectRoot.Pointer(), &effects.Child("Camera/EffectObject"));
    EXPECT_TRUE(scripts.mGameCamera);
    EXPECT_EQ(cameras.attached, 1);
    EXPECT_EQ(GlobalScripts::ScreenWidth(), Display::kWidth);
    EXPECT_EQ(GlobalScripts::ScreenHeight(), Display::kHeight);
    EXPECT_FLOAT_EQ(GlobalScripts::GetScreenScale(), 1334.0f / 750);
    GlobalScripts::SetScreenWidth(100);
    EXPECT_EQ(GlobalScripts::ScreenWidth(), 100);
}

}  // namespace
}  // namespace foothill
