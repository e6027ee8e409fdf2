/*
 * Runs the web request service against a local HTTP server and checks what its callbacks receive.
 * A test starts loads, then runs engine frames until the expected answers are in, because
 * callbacks arrive during frames while the transfers run on other threads. The fixture's server
 * echoes method and body, replies 404 or stays silent depending on the path, and its recorder
 * collects each callback in order.
 */
#include "net/http_service.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "http_loopback.h"
#include "net/http_help_mono.h"
#include "support/engine_test.h"

namespace foothill {
namespace {

// What one callback was given, copied out so that a test can check it after the callback has
// returned. had_request stays false when the request pointer was null, as after a timeout.
struct Answered {
    std::string param;
    bool had_request = false;
    std::string text;
    std::string error;
};

class HttpServiceTest : public EngineTest {
protected:
    // The service depends on this node: destroying it ends the requests, as a test below shows.
    HttpServiceTest() { Node::Create("AppMain"); }

    // Runs frames until `done` or a bound; the web requests finish on their own threads meanwhile.
    bool FramesUntil(const std::function<bool()>& done) {
        // At most 500 rounds with 5 ms of sleep each, so a request that never ends fails the test
        // after some seconds and does not hang it.
        for (int i = 0; i < 500 && !done(); ++i) {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Asked once more, since the last frame may have brought the answer.
        return done();
    }

    HttpFinishCallback Recorder() {
        return HttpFinishCallback::Fresh([this](const WebRequest* request, const std::any& param) {
            Answered answer;
            // The recorder expects a string or nothing as the parameter; another type would make
            // any_cast throw.
            answer.param = param.has_value() ? std::any_cast<std::string>(param) : "";
            answer.had_request = request != nullptr;
            if (request) {
                answer.text = request->Text();
                answer.error = request->Error();
            }
            answers.push_back(answer);
        });
    }

    HttpLoopback server{[](const HttpExchange& exchange) -> std::optional<HttpAnswer> {
        if (exchange.path == "/silent") return std::nullopt;
        if (exchange.path == "/missing") return HttpAnswer{404, "gone"};
        // Echoing lets a test tell which request an answer belongs to: a GET gives "GET:", a
        // posted form "POST:a=1".
        return HttpAnswer{200, exchange.method + ":" + exchange.body};
    }};
    std::vector<Answered> answers;
};

TEST_F(HttpServiceTest, RequestsForOneUrlShareOneRequestAndAreAnsweredInOrder) {
    HttpService& service = HttpService::Singleton();
    EXPECT_EQ(&service, &HttpService::Singleton());
    service.Load(server.Url("/news"), Recorder(), std::string("first"), 0);
    // No frame runs between the two loads, so the second meets the first one unfinished and joins
    // it.
    service.Load(server.Url("/news"), Recorder(), std::string("second"), 0);
    ASSERT_TRUE(FramesUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(answers[0].param, "first");
    EXPECT_EQ(answers[1].param, "second");
    EXPECT_EQ(answers[1].text, "GET:");
    EXPECT_TRUE(service.DownloadList().empty());
}

TEST_F(HttpServiceTest, AnErrorStatusReachesTheCallbackAndTheLog) {
    HttpService::Singleton().Load(server.Url("/missing"), Recorder(), std::string("p"), 5);
    ASSERT_TRUE(FramesUntil([&] { return answers.size() == 1; }));
    EXPECT_TRUE(answers[0].had_request);
    // The body of an error reply is still handed over, next to the error text.
    EXPECT_EQ(answers[0].text, "gone");
    EXPECT_EQ(answers[0].error, "HTTP status 404");
    EXPECT_TRUE(log.Contains("HttpService : HTTP status 404 , " + server.Url("/missing")));
}

TEST_F(HttpServiceTest, ATimedOutRequestPassesItsUrlAndLeavesTheList) {
    HttpService& service = HttpService::Singleton();
    int progress_calls = 0;
    service.Load(server.Url("/silent"), Recorder(),
                 HttpProgressCallback::Fresh([&](const WebRequest&) { ++progress_calls; }), std::string("mine"), 30);
    Frames();
    // Waits until the request has reached the server, so the progress calls and the timeout below
    // concern a transfer that has really begun.
    ASSERT_TRUE(server.Server().AwaitReceived(1));
    Frames(3);
    EXPECT_GT(progress_calls, 0);
    EXPECT_TRUE(answers.empty());
    // Moves the platform's clock half a second past the limit of 30, so the test need not wait
    // that long.
    platform.Pass(30.5);
    Frames();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].had_request);
    // After a timeout the callback gets the URL as its parameter, in place of the "mine" passed to
    // Load().
    EXPECT_EQ(answers[0].param, server.Url("/silent"));
    EXPECT_TRUE(log.Contains("[Http Service]" + server.Url("/silent") + ", TIMEOUT"));
    EXPECT_TRUE(service.DownloadList().empty());
}

TEST_F(HttpServiceTest, AnEmptyUrlStartsNothing) {
    HttpService::Singleton().Load("", Recorder(), std::string("p"), 0);
    Frames(3);
    EXPECT_TRUE(log.Contains("[Http Service] URL is NULL"));
    EXPECT_TRUE(HttpService::Singleton().DownloadList().empty());
}

// A POST of another form to a running URL is sent on its own once that URL is done, and answered with its own reply.
TEST_F(HttpServiceTest, APostOfAnotherFormWaitsForTheRunningOne) {
    HttpService& service = HttpService::Singleton();
    const std::string url = server.Url("/post");
    service.Load(url, Recorder(), WebForm{{"a", "1"}}, std::string("one"), 0);
    service.Load(url, Recorder(), WebForm{{"a", "1"}}, std::string("same"), 0);
    // The first two forms are equal and share one request; this one differs, so three loads make
    // two requests.
    service.Load(url, Recorder(), WebForm{{"a", "2 & 3"}}, std::string("other"), 0);
    ASSERT_TRUE(FramesUntil([&] { return answers.size() == 3; }));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, "a=1");
    // A space becomes %20 and the ampersand %26; sent as it stands, the ampersand would begin a
    // new field.
    EXPECT_EQ(requests[1].body, "a=2%20%26%203");
    EXPECT_EQ(answers[0].param, "one");
    EXPECT_EQ(answers[1].param, "same");
    EXPECT_EQ(answers[1].text, "POST:a=1");
    EXPECT_EQ(answers[2].param, "other");
    EXPECT_EQ(answers[2].text, "POST:a=2%20%26%203");
}

TEST_F(HttpServiceTest, AFailingCallbackDoesNotStopTheOthers) {
    HttpService& service = HttpService::Singleton();
    // Throws before the recorder's turn on the same shared request. Only the recorder adds an
    // answer, so the test waits for one, not two.
    service.Load(server.Url("/x"), HttpFinishCallback::Fresh([](const WebRequest*, const std::any&) {
                     throw std::runtime_error("broken");
                 }),
                 std::string("a"), 0);
    service.Load(server.Url("/x"), Recorder(), std::string("b"), 0);
    ASSERT_TRUE(FramesUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0].param, "b");
    EXPECT_TRUE(log.Contains("broken"));
}

TEST_F(HttpServiceTest, DestroyingTheServiceEndsRequestsInFlight) {
    HttpService::Singleton().Load(server.Url("/silent"), Recorder(), std::string("p"), 0);
    Frames();
    ASSERT_TRUE(server.Server().AwaitReceived(1));
    Scene::Get("AppMain").Destroy();
    Frames();
    // The silent path never closes the connection from the server's side, so the close shows that
    // the client gave up the transfer.
    EXPECT_TRUE(server.Server().AwaitClosedByPeer());
    EXPECT_TRUE(answers.empty());
}

TEST_F(HttpServiceTest, TheOneShotRoutinesGetTextAndPostForms) {
    HttpHelpMono& mono = HttpHelpMono::GetInstance();
    std::string text;
    std::string error;
    mono.HttpRequest(
        server.Url("/hello"), [&](const std::string& got) { text = got; }, nullptr);
    // Each of these calls leaves out one callback, so a null one must be accepted for the outcome
    // it would handle.
    mono.HttpRequest(server.Url("/missing"), nullptr, [&](const std::string& got) { error = got; });
    mono.SendPostMsg(server.Url("/report"), "k", "满 100");
    // An empty URL must start nothing; its callback would set the text to "called", which the
    // check of the text would catch.
    mono.HttpRequest(
        "", [&](const std::string&) { text = "called"; }, nullptr);
    // The post has no callback, so its arrival is seen only in the server's count: hello, missing
    // and report make three.
    ASSERT_TRUE(FramesUntil([&] { return !text.empty() && !error.empty() && server.Requests().size() == 3; }));
    EXPECT_EQ(text, "GET:");
    EXPECT_EQ(error, "HTTP status 404");
    EXPECT_TRUE(log.Contains("error is :HTTP status 404 url==" + server.Url("/missing")));
    // The three requests run side by side and may arrive in any order, so the report is found by
    // its path.
    for (const HttpExchange& exchange : server.Requests()) {
        if (exchange.path == "/report") {
            // Text is sent as UTF-8: the Chinese character becomes the three bytes E6 BB A1, each
            // percent-encoded.
            EXPECT_EQ(exchange.body, "key=k&msg=%E6%BB%A1%20100");
        }
    }
}

}  // namespace
}  // namespace foothill
