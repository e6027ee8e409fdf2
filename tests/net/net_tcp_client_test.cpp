/*
 * Drives a real client against a loopback server inside the test process. The client's network
 * thread fires three events; the recorder writes each one down under a lock, and the test thread
 * waits on that record with a time limit instead of assuming when things happen. Byte counts
 * expected at the server add six bytes of header to each body. Tests that need writes or connects
 * to overlap park the network thread inside a data handler and release it later. Stopping the
 * client must come before the record is destroyed, because its handlers point into it.
 */
#include "net/net_tcp_client.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "frames.h"
#include "loopback_server.h"

namespace foothill::tolm {
namespace {

using namespace std::chrono_literals;

// What the socket reported, as the network thread reports it.
class Recorder {
public:
    // Installs handlers that hold `this`, so the recorder must stay where it is for as long as the
    // client can raise an event.
    explicit Recorder(NetTcpClient& client) {
        client.OnConnectEvent =
            Callback<std::int32_t>::Fresh([this](std::int32_t result) { Change([&] { connects.push_back(result); }); });
        client.OnDataRecevieEvent = Callback<std::uint16_t, const char*, std::int32_t, std::int32_t>::Fresh(
            [this](std::uint16_t id, const char* buffer, std::int32_t offset, std::int32_t size) {
                // The body is copied out as a string here, so the record does not depend on the
                // client's buffer once the handler returns.
                Change([&] { frames.push_back({id, std::string(buffer + offset, static_cast<std::size_t>(size))}); });
            });
        client.OnDisconnectEvent = Callback<>::Fresh([this] { Change([&] { ++disconnects; }); });
    }

    // Waits at most a few seconds for `condition` over the record.
    bool Await(const std::function<bool()>& condition) {
        // `condition` runs with the lock held, so it reads the fields directly. Calling Get inside
        // it would lock the same non-recursive mutex twice.
        std::unique_lock guard(lock);
        return changed.wait_for(guard, 10s, condition);
    }
    // Runs `read` under the lock and returns its result by value, so what the test compares cannot
    // change while the network thread goes on recording.
    template <class Read>
    auto Get(Read read) {
        std::lock_guard guard(lock);
        return read();
    }

    std::vector<std::int32_t> connects;
    std::vector<ParsedFrame> frames;
    int disconnects = 0;

private:
    template <class Edit>
    void Change(Edit edit) {
        {
            std::lock_guard guard(lock);
            edit();
        }
        // Notifies after the lock is released, so a woken waiter does not block at once on a mutex
        // that is still held.
        changed.notify_all();
    }

    std::mutex lock;
    std::condition_variable changed;
};

class NetTcpClientTest : public testing::Test {
protected:
    // The network thread ends before the record that it writes to.
    ~NetTcpClientTest() override { client.Stop(); }

    // Result 0 means connected. The client's report and the server's accept come from different
    // threads, so both are awaited before a test sends anything.
    void ConnectNow() {
        ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
        ASSERT_TRUE(record.Await([&] { return !record.connects.empty(); }));
        ASSERT_EQ(record.Get([&] { return record.connects.back(); }), 0);
        ASSERT_TRUE(server.AwaitConnections(1));
    }

    LogCapture log;
    LoopbackServer server;
    NetTcpClient client;
    // Declared after `client`, which its constructor needs. Members are destroyed in reverse
    // order, so the record goes first, and that is why the destructor above stops the client
    // itself.
    Recorder record{client};
};

TEST_F(NetTcpClientTest, FramesSplitOrJoinedAnywhereArriveWholeAndInOrder) {
    ConnectNow();
    const std::vector<ParsedFrame> sent = {{60, "a"}, {61, ""}, {62, std::string(300, 'z')}, {63, "end"}};
    std::string stream;
    for (const ParsedFrame& frame : sent) stream += Frame(frame.id, frame.body);

    std::vector<ParsedFrame> expected;
    // Sends the whole stream cut into pieces, then waits for all frames up to now. Each round
    // therefore starts with nothing pending, and a failure prints the piece size. Five rounds of
    // four frames make 20 in the end.
    const auto send_in_pieces = [&](std::size_t piece) {
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            server.Send(stream.substr(at, piece));
            if (piece < 8) std::this_thread::sleep_for(200us);  // lets small pieces arrive as reads of their own
        }
        expected.insert(expected.end(), sent.begin(), sent.end());
        ASSERT_TRUE(record.Await([&] { return record.frames.size() == expected.size(); })) << piece;
    };
    send_in_pieces(stream.size());
    // One byte at a time, even the length field of a header comes in parts, so the client has to
    // keep an unfinished header between reads.
    send_in_pieces(1);
    send_in_pieces(5);
    send_in_pieces(7);
    // The bodies alone are 1 + 0 + 300 + 3 = 304 bytes, so 301 still needs a second piece, and the
    // first one carries several frames at once.
    send_in_pieces(301);
    EXPECT_EQ(record.Get([&] { return record.frames; }), expected);
    EXPECT_EQ(record.Get([&] { return record.disconnects; }), 0);
}

TEST_F(NetTcpClientTest, TheLargestFrameFitsBothWays) {
    ConnectNow();
    const std::string largest(NetTcpClient::kMaxBodySize, 'q');
    server.Send(Frame(70, largest));
    ASSERT_TRUE(record.Await([&] { return record.frames.size() == 1; }));
    EXPECT_EQ(record.Get([&] { return record.frames[0].body.size(); }), largest.size());

    // One byte over the limit is refused whole. Nothing of it may stay in the buffer, or the first
    // frame parsed below would not be the valid one and the count would not be 51.
    EXPECT_FALSE(client.Send(71, largest.data(), NetTcpClient::kMaxBodySize + 1));
    EXPECT_TRUE(client.Send(71, largest.data(), NetTcpClient::kMaxBodySize));
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(client.Send(72, "ab", 2));
    // Six bytes of header and the largest body, then 50 frames of 6 + 2 = 8 bytes.
    ASSERT_TRUE(server.AwaitReceived(6 + largest.size() + 50 * 8));
    const auto frames = ParseFrames(server.Received());
    ASSERT_EQ(frames.size(), 51u);
    EXPECT_EQ(frames[0], (ParsedFrame{71, largest}));
    EXPECT_EQ(frames[50], (ParsedFrame{72, "ab"}));
}

// While a write is in flight, frames gather in the other buffer, which takes no more than it holds.
TEST_F(NetTcpClientTest, TheWaitingBufferRefusesWhatWouldOverflowIt) {
    std::mutex gate;
    std::unique_lock held(gate);
    // Replaces the recorder's data handler before there is a connection, so the first frame
    // already meets the gate. Frames are not recorded in this test.
    client.OnDataRecevieEvent = Callback<std::uint16_t, const char*, std::int32_t, std::int32_t>::Fresh(
        [&](std::uint16_t, const char*, std::int32_t, std::int32_t) { std::lock_guard wait(gate); });
    ConnectNow();
    server.Send(Frame(60, "hold"));  // the network thread now waits in the handler, so no write completes
    std::this_thread::sleep_for(50ms);
    const std::string full(NetTcpClient::kMaxBodySize, 'f');
    EXPECT_TRUE(client.Send(80, "in flight", 9));
    // The first frame is in flight, so this one goes to the empty buffer and fills it. Even a
    // one-byte body then finds no room and is refused.
    EXPECT_TRUE(client.Send(81, full.data(), NetTcpClient::kMaxBodySize));
    EXPECT_FALSE(client.Send(82, "x", 1));
    // The network thread has to leave the handler before it can finish a write, so the gate opens
    // before the wait on the server.
    held.unlock();
    // 15 is the 6-byte header and the 9 bytes of "in flight". The 11 awaited at the end is 6 + 5
    // for "later", which shows that a drained buffer takes frames again.
    ASSERT_TRUE(server.AwaitReceived(15 + 6 + full.size()));
    const auto frames = ParseFrames(server.Received());
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], (ParsedFrame{80, "in flight"}));
    EXPECT_EQ(frames[1].id, 81);
    EXPECT_TRUE(client.Send(83, "later", 5));
    ASSERT_TRUE(server.AwaitReceived(15 + 6 + full.size() + 11));
}

// A hostile or broken peer gets one disconnect and a closed socket; nothing after the bad frame is delivered.
TEST_F(NetTcpClientTest, BadLengthsAndAnEarlyCloseEndTheConnectionOnce) {
    struct Case {
        const char* what;
        std::string bytes;
        bool close_after;
    };
    // Every case starts with a good frame that must still be delivered. In the noise, six 0xff
    // bytes fill a header, so the length reads as -1 in either byte order. The early close sends
    // nine bytes of a frame whose body alone has nine, so it can never be complete.
    const std::vector<Case> cases = {
        {"negative length", Frame(60, "ok") + Frame(61, "", -5) + Frame(62, "never"), false},
        {"too long", Frame(60, "ok") + Frame(61, "", NetTcpClient::kMaxBodySize + 1), false},
        {"noise", Frame(60, "ok") + std::string("\xff\xff\xff\xff\xff\xff\x01\x02", 8), false},
        {"early close", Frame(60, "ok") + Frame(61, "cut short").substr(0, 9), true},
    };
    int connection = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears frames and disconnects for the next case but leaves `connects` growing, since the
        // wait below counts connects over all the cases.
        record.Get([&] {
            record.frames.clear();
            record.disconnects = 0;
            return 0;
        });
        ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
        ASSERT_TRUE(server.AwaitConnections(connection + 1));
        ASSERT_TRUE(record.Await([&] { return record.connects.size() == static_cast<std::size_t>(connection + 1); }));
        server.Send(c.bytes, connection);
        if (c.close_after) server.Close(connection);
        ASSERT_TRUE(record.Await([&] { return record.disconnects == 1; }));
        // Only a bad length makes the client close first. In the other case the server has closed
        // already.
        if (!c.close_after) {
            EXPECT_TRUE(server.AwaitClosedByPeer(connection));
        }
        EXPECT_EQ(record.Get([&] { return record.frames; }), (std::vector<ParsedFrame>{{60, "ok"}}));
        EXPECT_FALSE(client.IsConnected());
        EXPECT_FALSE(client.Send(1, "x", 1));
        ++connection;
    }
    // The log gathers over the whole loop: three bad lengths, then one close by the server. The
    // disconnect count was reset for each case, so it stands at the last one's single event.
    EXPECT_EQ(log.Count("the connection is closed"), 3);
    EXPECT_EQ(log.Count("the server closed the connection"), 1);
    EXPECT_EQ(record.Get([&] { return record.disconnects; }), 1);
}

TEST_F(NetTcpClientTest, CloseEndsTheSocketAndARefusedConnectIsReported) {
    ConnectNow();
    client.Close();
    ASSERT_TRUE(record.Await([&] { return record.disconnects == 1; }));
    EXPECT_TRUE(server.AwaitClosedByPeer());

    const int refused = server.Port();
    server.StopListening();
    std::this_thread::sleep_for(20ms);
    // Connect returns true even here, as it only starts the attempt. The refusal comes later
    // through the event, as result 1.
    ASSERT_TRUE(client.Connect("127.0.0.1", refused));
    ASSERT_TRUE(record.Await([&] { return record.connects.size() == 2; }));
    EXPECT_EQ(record.Get([&] { return record.connects[1]; }), 1);
}

// Close leaves a connecting socket alone; when a newer connect has replaced it, its result is nobody's.
TEST_F(NetTcpClientTest, AReplacedConnectingSocketReportsNothing) {
    std::mutex gate;
    std::unique_lock held(gate);
    client.OnDataRecevieEvent = Callback<std::uint16_t, const char*, std::int32_t, std::int32_t>::Fresh(
        [&](std::uint16_t, const char*, std::int32_t, std::int32_t) { std::lock_guard wait(gate); });
    ConnectNow();
    server.Send(Frame(60, "hold"));  // the network thread now waits in the handler
    std::this_thread::sleep_for(50ms);
    client.Close();
    ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));  // still connecting when closed and replaced
    client.Close();
    ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
    held.unlock();
    // The server sees three connections: 0 is the first, 1 the replaced one and 2 the live one.
    // The client reports only two results, for 0 and 2.
    ASSERT_TRUE(server.AwaitConnections(3));
    ASSERT_TRUE(record.Await([&] { return record.connects.size() == 2; }));
    EXPECT_TRUE(server.AwaitClosedByPeer(1));
    // Gives a stray report time to arrive; without the pause the checks below could pass before it
    // did.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(record.Get([&] { return record.connects; }), (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(record.Get([&] { return record.disconnects; }), 0);
    EXPECT_TRUE(client.IsConnected());
    EXPECT_TRUE(client.Send(73, "new", 3));
    ASSERT_TRUE(server.AwaitReceived(9, 2));
}

TEST_F(NetTcpClientTest, StoppingWithWritesInFlightIsClean) {
    ConnectNow();
    const std::string big(NetTcpClient::kMaxBodySize, 'w');
    // The results are ignored on purpose: with the largest body four times in a row, some sends
    // may be refused while a write is pending.
    for (int i = 0; i < 4; ++i) client.Send(74, big.data(), static_cast<int>(big.size()));
    client.Stop();
    EXPECT_TRUE(server.AwaitClosedByPeer());
    EXPECT_FALSE(client.IsConnected());
    ConnectNow();  // the network thread starts again
}

}  // namespace
}  // namespace foothill::tolm
