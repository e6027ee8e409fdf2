/*
 * Runs the client's HTTP calls against a loopback server and checks the exact bytes of each
 * result. A request is started on the client, and its outcome arrives as a message with the id
 * passed in, handed to the registered handler while StepUntil runs frames and client updates. The
 * client is a single shared instance, so each test must remove its handler and stop it. Failures
 * are delivered as messages too, so that a caller is not left waiting.
 */
#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "http_loopback.h"
#include "net/client_session.h"
#include "support/engine_test.h"

namespace foothill::tolm {
namespace {

using namespace std::chrono_literals;

class ClientSessionHttpTest : public EngineTest {
protected:
    ClientSessionHttpTest() {
        client.Register(kResult, handler);
        // A key is set, as after a connect: results of our own requests must still be read as they came.
        std::string keys(32, '\7');
        NetStream key(keys);
        client.HandleCode(key);
    }
    ~ClientSessionHttpTest() override {
        // The handler captures this fixture while the client outlives it, so it has to be removed
        // before the members go.
        client.Unregister(kResult, handler);
        client.Stop();
    }

    // The sleep gives the sockets real time between rounds: 5000 rounds allow at least 25 seconds.
    // Done is asked once more at the end, so the last round counts as well.
    bool StepUntil(const std::function<bool()>& done, int bound = 5000) {
        for (int i = 0; i < bound && !done(); ++i) {
            Frames();
            client.Update();
            if (!done()) std::this_thread::sleep_for(5ms);
        }
        return done();
    }

    static constexpr std::uint16_t kResult = 60;
    ClientSession& client = ClientSession::Instance();
    std::vector<std::string> results;
    MsgHandler handler = MsgHandler::Fresh([this](NetStream& stream) { results.push_back(stream.Bytes()); });
    // The path picks the behaviour: no answer at all, a body without a declared length, one
    // shorter than declared, a 404, or an echo of what was posted.
    HttpLoopback server{[](const HttpExchange& exchange) -> std::optional<HttpAnswer> {
        if (exchange.path == "/silent") return std::nullopt;
        // The length is given because the body contains a zero byte: 19 bytes of header and 7 of
        // body make 26.
        if (exchange.path == "/undeclared")
            return HttpAnswer{.raw = std::string("HTTP/1.1 200 OK\r\n\r\nbin\0ary", 26)};
        if (exchange.path == "/lying")
            return HttpAnswer{.raw = "HTTP/1.1 200 OK\r\nContent-Length: 99999\r\n\r\nshort"};
        if (exchange.path == "/missing") return HttpAnswer{404, "no"};
        return HttpAnswer{200, exchange.method == "POST" ? exchange.body : "ok"};
    }};
};

std::string Int(std::int32_t value) {
    std::string bytes;
    // Lowest byte first: 200 becomes C8 00 00 00 and 503 becomes F7 01 00 00. The cast to unsigned
    // keeps the shifts free of sign bits.
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(static_cast<std::uint32_t>(value) >> shift);
    return bytes;
}

TEST_F(ClientSessionHttpTest, AGetQueuesItsDataTheStatusAndTheText) {
    ASSERT_TRUE(client.HttpGet(server.Url("/text"), kResult, false, std::string("abc")));
    ASSERT_TRUE(StepUntil([&] { return results.size() == 1; }));
    // The caller's own data comes back first behind a four-byte length, then the status, then the
    // text behind a one-byte length.
    EXPECT_EQ(results[0], Int(3) + "abc" + Int(200) + "\x02" + "ok");
    const HttpExchange request = server.Requests().at(0);
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.headers.at("user-agent"), "ma32");
    EXPECT_EQ(request.headers.at("content-type"), "application/x-www-form-urlencoded");
}

TEST_F(ClientSessionHttpTest, ABinaryBodyIsWhatReallyCame) {
    ASSERT_TRUE(client.HttpGet(server.Url("/undeclared"), kResult, true));
    ASSERT_TRUE(StepUntil([&] { return results.size() == 1; }));
    // Without caller data the result begins at the status, and a binary body follows with no
    // length before it.
    EXPECT_EQ(results[0], Int(200) + std::string("bin\0ary", 7));
    ASSERT_TRUE(client.HttpGet(server.Url("/lying"), kResult, true));
    ASSERT_TRUE(StepUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(results[1], "");  // the connection ended before the declared length: an error, nothing read as body
    EXPECT_TRUE(log.Contains("GetResponseCallBack Exception raised!"));
}

TEST_F(ClientSessionHttpTest, APostSendsItsBodyAndAVoiceUploadIsFramed) {
    // Longer than 127, so that its length no longer fits one seven-bit group.
    const std::string long_text(300, 'x');
    ASSERT_TRUE(client.HttpPost(server.Url("/post"), long_text.data(), 300, kResult, false));
    ASSERT_TRUE(StepUntil([&] { return results.size() == 1; }));
    // 300 is 2 * 128 + 44. The low group 44 goes first with its top bit set, giving AC, and then
    // 02.
    EXPECT_EQ(results[0], Int(200) + "\xac\x02" + long_text);  // 300 as two seven-bit groups

    // The sample begins with a zero byte, so code that treated it as a C string would send nothing
    // of it.
    ASSERT_TRUE(client.UploadVoice(server.Url("/voice"), std::string("\0amr", 4), kResult));
    ASSERT_TRUE(StepUntil([&] { return results.size() == 2; }));
    // The delimiter in the body is the boundary from the header with two more dashes in front.
    const std::string framed = "------------ThIs_Is_tHe_bouNdaRY_$\r\nContent-Type:audio/amr\r\n\r\n" +
                               std::string("\0amr", 4) + "\r\n------------ThIs_Is_tHe_bouNdaRY_$\r\n\r\n";
    const HttpExchange voice = server.Requests().at(1);
    EXPECT_EQ(voice.body, framed);
    EXPECT_EQ(voice.headers.at("content-type"), "multipart/form-data; boundary=----------ThIs_Is_tHe_bouNdaRY_$");
    EXPECT_EQ(voice.headers.at("accept"), "*/*");
}

TEST_F(ClientSessionHttpTest, FailuresStillAnswerTheCaller) {
    ASSERT_TRUE(client.HttpGet(server.Url("/missing"), kResult, false, std::string("u")));
    ASSERT_TRUE(StepUntil([&] { return results.size() == 1; }));
    // An HTTP error brings back the caller's data but neither status nor text.
    EXPECT_EQ(results[0], Int(1) + "u");

    // A port held bound but never listened on refuses every connection, and no other test can take it meanwhile.
    const int held = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(held, reinterpret_cast<sockaddr*>(&address), size), 0);
    // The port was left at zero, so bind chose a free one; this reads back which.
    getsockname(held, reinterpret_cast<sockaddr*>(&address), &size);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/post";
    ASSERT_TRUE(client.HttpPost(url, "body", 4, kResult, false));
    ASSERT_TRUE(StepUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(results[1], Int(503));
    EXPECT_TRUE(log.Contains("GetRequestStreamCallBack Exception, msg = "));
    close(held);
}

TEST_F(ClientSessionHttpTest, AnUnansweredPostIsAbortedAfterFifteenSeconds) {
    ASSERT_TRUE(client.HttpPost(server.Url("/silent"), "body", 4, kResult, false));
    // 6000 rounds sleep for at least 30 seconds, well beyond the fifteen the request may take.
    ASSERT_TRUE(StepUntil([&] { return results.size() == 1; }, 6000));
    EXPECT_EQ(results[0], "");
    EXPECT_TRUE(log.Contains("Status:Timeout"));
}

TEST_F(ClientSessionHttpTest, StoppingWithRequestsInFlightIsClean) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(client.HttpGet(server.Url("/silent"), kResult, false));
    // Without this wait Stop could come before the requests have connected, and nothing would be
    // in flight.
    ASSERT_TRUE(server.Server().AwaitConnections(3));
    client.Stop();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(server.Server().AwaitClosedByPeer(i));
    // An update after Stop must not bring out a late result.
    client.Update();
    EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace foothill::tolm
