/*
 * Drives the client session against a loopback server that plays the other side, with real sockets
 * and a controlled clock. Network traffic lands in an inbound queue, and client.Update works
 * through it, so tests wait for the queue or the server and then step. A connection goes from
 * ESS_Connect through ESS_Connecting to ESS_Gaming; after the server's key arrives, bodies are
 * encrypted in both directions. Both ciphers carry running state, so bodies must be sealed and
 * opened in the order they travel. The client is one shared instance, and each test ends by
 * removing its handlers and stopping it.
 */
#include "net/client_session.h"

#include <chrono>
#include <thread>

#include <google/protobuf/wrappers.pb.h>
#include <gtest/gtest.h>

#include "frames.h"
#include "http_loopback.h"
#include "loopback_server.h"
#include "net/rc4.h"
#include "support/engine_test.h"

namespace foothill::tolm {
namespace {

using namespace std::chrono_literals;

// The server's side of the body encryption: the client's receive half is the server's send half.
struct ServerCipher {
    // The 32 bytes are two separate keys: the first 16 for bodies to the client, the last 16 for
    // bodies from it.
    explicit ServerCipher(const std::string& keys) {
        to_client.set_key(reinterpret_cast<const unsigned char*>(keys.data()), 16);
        from_client.set_key(reinterpret_cast<const unsigned char*>(keys.data()) + 16, 16);
    }
    // RC4 works in place and moves its key stream on by the length of the body, so a sealed body
    // must be sent exactly once and in its turn.
    std::string Seal(std::string body) {
        to_client.process(reinterpret_cast<unsigned char*>(body.data()), body.size());
        return body;
    }
    std::string Open(std::string body) {
        from_client.process(reinterpret_cast<unsigned char*>(body.data()), body.size());
        return body;
    }
    RC4 to_client;
    RC4 from_client;
};

std::string Keys(char first) {
    std::string keys(32, '\0');
    // Keys(1) gives the bytes 1 to 32 and Keys(40) gives 40 to 71. No byte repeats, so swapped
    // halves or a key kept from an earlier connection would garble the text.
    for (int i = 0; i < 32; ++i) keys[i] = static_cast<char>(first + i);
    return keys;
}

class ClientSessionTest : public EngineTest {
protected:
    ClientSessionTest() {
        static bool wired = false;
        // The client outlives the fixtures, so the static flag keeps Init to one call for the
        // whole run.
        if (!wired) client.Init();
        wired = true;
    }
    ~ClientSessionTest() override {
        // The handlers made by Record capture this fixture and must not stay behind in the client.
        for (const auto& [id, handler] : handlers_) client.Unregister(id, handler);
        client.Stop();
    }

    // One frame of the game with the client's step, repeated until `done` or a bound.
    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 1000 && !done(); ++i) {
            Frames();
            client.Update();
            if (!done()) std::this_thread::sleep_for(1ms);
        }
        return done();
    }
    void Step() {
        Frames();
        client.Update();
    }
    // Waits for `count` messages in the inbound queue, so that the next step handles them together.
    bool AwaitQueued(std::size_t count) {
        for (int i = 0; i < 5000 && client.QueuedCount() < count; ++i) std::this_thread::sleep_for(1ms);
        return client.QueuedCount() >= count;
    }
    void Record(std::uint16_t id) {
        const auto handler = MsgHandler::Fresh([this, id](NetStream& stream) {
            received.push_back({id, stream.Bytes()});
        });
        client.Register(id, handler);
        // Kept because Unregister needs the same handler that was registered, not just the id.
        handlers_.push_back({id, handler});
    }
    void Connect(int port) { client.Connect("127.0.0.1", port, "player", "secret-key", "pc", "ch", 7); }

    // Connects; the server sends the key in the same write as a first encrypted message, right after accepting.
    void ConnectWithKey(int connection, const std::string& keys, ServerCipher& cipher) {
        // The assertions here end only this helper, not the calling test. The first step takes the
        // client from ESS_Connect to ESS_Connecting.
        Step();
        ASSERT_EQ(client.Status(), ESS_Connecting);
        ASSERT_TRUE(server.AwaitConnections(connection + 1));
        // The key itself travels in plain form and the next body is already sealed, so the client
        // must take the key before it reads that message, even when one step handles both.
        server.Send(Frame(Proto::S2C_Code, keys) + Frame(60, cipher.Seal("welcome")), connection);
        // Two of the three come from the server; the client queues the third itself on connecting.
        ASSERT_TRUE(AwaitQueued(3));
        Step();
        ASSERT_EQ(client.Status(), ESS_Gaming);
        ASSERT_TRUE(client.Crypt().inited());
    }

    std::vector<ParsedFrame> ServerFrames(int connection, std::size_t count) {
        std::vector<ParsedFrame> frames;
        for (int i = 0; i < 5000; ++i) {
            // Parses everything received on the connection from the start each time, so count is a
            // total and not the number of new frames. When time runs out the short list is
            // returned, and callers have to check its size.
            frames = ParseFrames(server.Received(connection));
            if (frames.size() >= count) break;
            std::this_thread::sleep_for(1ms);
        }
        return frames;
    }

    ClientSession& client = ClientSession::Instance();
    LoopbackServer server;
    std::vector<ParsedFrame> received;

private:
    std::vector<std::pair<std::uint16_t, MsgHandler>> handlers_;
};

TEST_F(ClientSessionTest, ConnectsTakesTheKeyAndExchangesEncryptedFrames) {
    Record(60);
    Connect(server.Port());
    // The key handed to Connect must not show up in the log.
    EXPECT_FALSE(log.Contains("secret-key"));
    ServerCipher cipher(Keys(1));
    ConnectWithKey(0, Keys(1), cipher);
    EXPECT_TRUE(log.Contains("Connect 127.0.0.1:" + std::to_string(server.Port()) + " OK!"));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].body, "welcome");

    EXPECT_TRUE(client.Send(70, std::string("first"), false));
    EXPECT_TRUE(client.SendFromLua(71, "second"));
    const auto frames = ServerFrames(0, 2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].id, 70);
    // Opened in the order sent. The three ways of sending share one key stream, so opening the
    // second body first would garble both.
    EXPECT_EQ(cipher.Open(frames[0].body), "first");
    EXPECT_EQ(cipher.Open(frames[1].body), "second");

    auto message = std::make_shared<google::protobuf::StringValue>();
    message->set_value("城镇");
    EXPECT_TRUE(client.Send(72, std::shared_ptr<const google::protobuf::MessageLite>(message)));
    const auto with_message = ServerFrames(0, 3);
    ASSERT_EQ(with_message.size(), 3u);
    google::protobuf::StringValue arrived;
    ASSERT_TRUE(arrived.ParseFromString(cipher.Open(with_message[2].body)));
    EXPECT_EQ(arrived.value(), "城镇");

    server.Send(Frame(60, cipher.Seal("again")));
    ASSERT_TRUE(StepUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received[1].body, "again");
}

TEST_F(ClientSessionTest, TheHeartbeatIsSentEveryThirtySecondsAndItsSilenceReturnsToIdle) {
    Connect(server.Port());
    ServerCipher cipher(Keys(1));
    ConnectWithKey(0, Keys(1), cipher);
    // More than two heartbeat intervals pass at once, yet a single step sends a single heartbeat.
    platform.Pass(61);
    Step();
    EXPECT_EQ(client.Status(), ESS_Gaming);  // no reply has come yet, so none is overdue
    auto frames = ServerFrames(0, 1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], (ParsedFrame{Proto::C2S_HeartBeat, ""}));

    platform.Pass(0.5);
    server.Send(Frame(Proto::S2C_HeartBeat, cipher.Seal("x")));
    ASSERT_TRUE(AwaitQueued(1));
    Step();
    // The lag covers the half second passed by hand plus the short frame of the step.
    EXPECT_GT(client.LagTime(), 0.5f);
    EXPECT_LT(client.LagTime(), 1.0f);
    platform.Pass(20);
    Step();
    EXPECT_EQ(client.Status(), ESS_Gaming);
    // 20 seconds after the reply the client was still content; these 41 bring the silence to 61,
    // which is too long.
    platform.Pass(41);
    Step();
    EXPECT_EQ(client.Status(), ESS_None);
    EXPECT_EQ(server.Connections(), 1);  // the socket is left open
}

// After a drop, a reconnect takes a new key and sends the request that was waiting for its reply.
TEST_F(ClientSessionTest, ReconnectsAndSendsThePendingRequestAgain) {
    Record(81);
    // Pairs request 80 with reply 81: a sent 80 counts as pending until an 81 arrives.
    client.RegisterMsgPair(80, 81);
    Connect(server.Port());
    ServerCipher first(Keys(1));
    ConnectWithKey(0, Keys(1), first);
    // Sent under the first key and left unanswered, so that the drop finds it pending.
    EXPECT_TRUE(client.Send(80, std::string("request"), false));
    EXPECT_TRUE(client.BHavePairMsg());
    ASSERT_EQ(ServerFrames(0, 1).size(), 1u);

    server.Close(0);
    ASSERT_TRUE(StepUntil([&] { return client.Status() == ESS_None; }));
    EXPECT_TRUE(log.Contains("Disconnect!"));
    EXPECT_FALSE(client.IsConnected());
    client.Reconnect();
    EXPECT_TRUE(client.WaitingSend());
    // Both ciphers start over with the new connection, from a different key.
    ServerCipher second(Keys(40));
    ConnectWithKey(1, Keys(40), second);
    Step();
    auto frames = ServerFrames(1, 1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 80);
    // Readable with the new cipher, so the client must have kept the plain body and sealed it
    // again; bytes stored as first sent would not open.
    EXPECT_EQ(second.Open(frames[0].body), "request");

    // Only the reply clears the pending request; sending it again did not.
    server.Send(Frame(81, second.Seal("reply")), 1);
    ASSERT_TRUE(StepUntil([&] { return !received.empty(); }));
    EXPECT_EQ(received[0].body, "reply");
    EXPECT_FALSE(client.BHavePairMsg());
    // With nothing pending, the call logs the request id as 0.
    client.ReSendPair();
    EXPECT_TRUE(log.Contains("ReSendPair requestMsgID=0 "));
}

TEST_F(ClientSessionTest, ConnectCallsAndReconnectFollowTheState) {
    Connect(server.Port());
    Step();
    ASSERT_EQ(client.Status(), ESS_Connecting);
    Connect(server.Port());
    EXPECT_EQ(client.Status(), ESS_Connecting);  // the same parameters change nothing
    ServerCipher cipher(Keys(1));
    ASSERT_TRUE(server.AwaitConnections(1));
    // No key is sent in this test: the connection alone is enough to reach ESS_Gaming.
    ASSERT_TRUE(StepUntil([&] { return client.Status() == ESS_Gaming; }));
    // Reconnecting is for a dropped session; in the middle of one it is refused with a log line.
    client.Reconnect();
    EXPECT_TRUE(log.Contains("Reconnect error, status = ESS_Gaming"));

    LoopbackServer other;
    // A different port is a new target, so the state goes back to ESS_Connect at once and the old
    // socket gets closed.
    Connect(other.Port());
    EXPECT_EQ(client.Status(), ESS_Connect);
    ASSERT_TRUE(StepUntil([&] { return client.Status() == ESS_Gaming; }));
    EXPECT_TRUE(other.AwaitConnections(1));
    EXPECT_TRUE(server.AwaitClosedByPeer(0));

    client.Connect("", 1, "", "", "", "", 0);
    EXPECT_TRUE(log.Contains("host is empty"));
}

TEST_F(ClientSessionTest, AConnectThatNobodyAnswersEndsInNone) {
    // The port is read while the server still listens, then listening ends, so the address is one
    // where nobody answers.
    const int refused = server.Port();
    server.StopListening();
    std::this_thread::sleep_for(20ms);
    Connect(refused);
    ASSERT_TRUE(StepUntil([&] { return client.Status() == ESS_None; }));
    EXPECT_TRUE(log.Contains("Connect 127.0.0.1:" + std::to_string(refused) + " Failed!"));
}

// The client's own ids from the server are dropped, a bad frame ends the connection with one disconnect, and a
// failing handler neither skips nor reorders the messages after it.
TEST_F(ClientSessionTest, AHostilePeerIsCutOffWithoutHarm) {
    Record(61);
    Record(62);
    // Needs four bytes: "welcome" has seven, but the "ab" sent later has two and makes the read
    // throw. Not made by Record, so the test unregisters it itself at the end.
    const auto broken = MsgHandler::Fresh([](NetStream& stream) { stream.ReadInt32(); });
    client.Register(60, broken);
    Connect(server.Port());
    ServerCipher cipher(Keys(1));
    ConnectWithKey(0, Keys(1), cipher);  // 60 "welcome" is long enough to read from
    expected_exceptions = 0;

    // These two bodies are not sealed, so the client must drop them without moving its key stream
    // on, or "after" and "last" would come out garbled.
    std::string bytes = Frame(Proto::C2C_Connect, std::string(4, '\1')) + Frame(Proto::C2C_Disconnect, "");
    bytes += Frame(60, cipher.Seal("ab"));  // one at a time: the key stream runs in the order of sealing
    bytes += Frame(61, cipher.Seal("after"));
    bytes += Frame(62, cipher.Seal("last"));
    server.Send(bytes);
    ASSERT_TRUE(StepUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received[0], (ParsedFrame{61, "after"}));
    EXPECT_EQ(received[1], (ParsedFrame{62, "last"}));
    EXPECT_EQ(log.Count("the client's own id"), 2);
    EXPECT_EQ(client.Status(), ESS_Gaming);
    expected_exceptions = 1;

    // A length of -1 cannot be framed. The valid frame right behind it must not be delivered
    // either, which is why received stays at two.
    server.Send(Frame(61, "", -1) + Frame(61, "never"));
    ASSERT_TRUE(StepUntil([&] { return client.Status() == ESS_None; }));
    EXPECT_TRUE(server.AwaitClosedByPeer(0));
    // Extra steps give a second disconnect, if one were queued, the chance to show in the log.
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(log.Count("Disconnect!"), 1);
    EXPECT_EQ(received.size(), 2u);
    client.Unregister(60, broken);
}

}  // namespace
}  // namespace foothill::tolm
