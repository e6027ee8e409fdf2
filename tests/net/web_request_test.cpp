/*
 * Checks how the time limit of a web request is applied, against a loopback server that accepts
 * the connection but gives no answer of its own. One test then sends the answer by hand in two
 * parts, the other leaves the request in silence.
 */
#include "net/web_request.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "http_loopback.h"

namespace foothill {
namespace {

using namespace std::chrono_literals;

constexpr long kStepMilliseconds = 400;

// Polls for at least four seconds, 400 times 10 ms, and then gives up without a word, so callers
// check IsDone themselves.
void AwaitDone(const WebRequest& request) {
    for (int i = 0; i < 400 && !request.IsDone(); ++i) std::this_thread::sleep_for(10ms);
}

// The limit is on each step, not on the whole request: an answer that has begun in time may take longer.
TEST(WebRequestTest, AnAnswerThatBeginsInTimeMayTakeLongerThanOneStep) {
    std::thread late_body;
    HttpLoopback server([&](const HttpExchange&) -> std::optional<HttpAnswer> { return std::nullopt; });
    WebRequestOptions options{.url = server.Url("/slow"), .timeout_ms = kStepMilliseconds};
    const auto request = WebRequest::Start(options);
    ASSERT_TRUE(server.Server().AwaitConnections(1));
    std::this_thread::sleep_for(100ms);
    server.Server().Send("HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\nsl");
    // The headers and "sl" went out after 100 ms, inside the 400 ms step. This pause of 700 ms is
    // longer than a step, yet the request must live on until "ow" completes the four bytes
    // promised.
    std::this_thread::sleep_for(std::chrono::milliseconds(kStepMilliseconds + 300));
    server.Server().Send("ow");
    AwaitDone(*request);
    ASSERT_TRUE(request->IsDone());
    EXPECT_FALSE(request->TimedOut());
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Text(), "slow");
}

TEST(WebRequestTest, AnAnswerThatNeverBeginsEndsTheRequestAfterOneStep) {
    HttpLoopback server([](const HttpExchange&) -> std::optional<HttpAnswer> { return std::nullopt; });
    // Taken before the request starts, so the time measured at the end cannot come out shorter
    // than the request's own wait.
    const auto started = std::chrono::steady_clock::now();
    const auto request = WebRequest::Start({.url = server.Url("/silent"), .timeout_ms = kStepMilliseconds});
    AwaitDone(*request);
    ASSERT_TRUE(request->IsDone());
    EXPECT_TRUE(request->TimedOut());
    EXPECT_FALSE(request->Responded());
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(kStepMilliseconds));
}

}  // namespace
}  // namespace foothill
