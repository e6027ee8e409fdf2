/*
 * Runs a TCP server on the loopback address for tests, with one thread of its own for all socket
 * work. Accepting and reading each start their next round from their own handler, which keeps the
 * thread busy until the destructor closes the sockets. Received bytes are stored under a lock and
 * announced, so a test can wait for them, and the responder is then called with the text so far.
 * Sending and closing are posted to the same thread and take effect in the order of the calls.
 */
#include "loopback_server.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <asio.hpp>

namespace foothill {
namespace {

// Bounds each wait, so that an event that never comes gives false and not a hanging test.
constexpr auto kLongestWait = std::chrono::seconds(10);

}  // namespace

struct LoopbackServer::State {
    struct Connection {
        explicit Connection(asio::io_context& io) : socket(io) {}
        asio::ip::tcp::socket socket;
        std::string received;
        bool closed_by_peer = false;
        char buffer[4096];
    };

    asio::io_context io;
    // Port 0 lets the system pick a free port, so servers running at the same time do not collide;
    // the next member reads back which one it was.
    asio::ip::tcp::acceptor acceptor{io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
    int port = acceptor.local_endpoint().port();
    Responder responder;
    mutable std::mutex lock;
    mutable std::condition_variable changed;
    // Only grows: closed connections stay in it, so an index keeps naming the same connection and
    // its received text remains readable.
    std::vector<std::shared_ptr<Connection>> connections;
    std::thread thread;

    // A negative index means the newest connection: with three of them, -1 gives index 2. With
    // none the result is null, whatever the index; past the end, at() throws.
    std::shared_ptr<Connection> At(int index) const {
        std::lock_guard guard(lock);
        if (connections.empty()) return nullptr;
        return connections.at(index < 0 ? connections.size() - 1 : static_cast<std::size_t>(index));
    }

    // The condition runs with the lock held, so it may read the shared fields directly but must
    // not call At() or Connections(), which would lock the same mutex again.
    template <class Condition>
    bool Await(Condition condition) const {
        std::unique_lock guard(lock);
        return changed.wait_for(guard, kLongestWait, condition);
    }

    void Accept(LoopbackServer& server) {
        auto connection = std::make_shared<Connection>(io);
        acceptor.async_accept(connection->socket, [this, &server, connection](const asio::error_code& error) {
            // A closed acceptor ends here without a new accept, which lets the thread run out of
            // work.
            if (error) return;
            int index = 0;
            {
                std::lock_guard guard(lock);
                index = static_cast<int>(connections.size());
                connections.push_back(connection);
            }
            changed.notify_all();
            Read(server, connection, index);
            Accept(server);
        });
    }

    // The handler holds the shared pointer, so socket and buffer outlive the pending read.
    void Read(LoopbackServer& server, const std::shared_ptr<Connection>& connection, int index) {
        connection->socket.async_read_some(
            asio::buffer(connection->buffer),
            [this, &server, connection, index](const asio::error_code& error, std::size_t count) {
                std::string received;
                {
                    std::lock_guard guard(lock);
                    if (error) {
                        connection->closed_by_peer = true;
                    } else {
                        connection->received.append(connection->buffer, count);
                        // Copied under the lock, so the responder gets all bytes since the start:
                        // 10 and then 20 arriving give it a text of 30.
                        received = connection->received;
                    }
                }
                changed.notify_all();
                if (error) return;
                // Called without the lock, because responders call Send() and Close(), which take
                // it through At().
                if (responder) responder(server, index, received);
                Read(server, connection, index);
            });
    }
};

LoopbackServer::LoopbackServer(Responder responder) : state_(std::make_unique<State>()) {
    state_->responder = std::move(responder);
    // Must come before the thread starts: without a pending accept, run() would find no work and
    // return at once. The handlers keep a reference to this object, so it must stay at its
    // address.
    state_->Accept(*this);
    state_->thread = std::thread([this] { state_->io.run(); });
}

LoopbackServer::~LoopbackServer() {
    // The sockets are closed on the thread that uses them. Their pending handlers then end with an
    // error and start nothing new, so run() returns and the join can finish.
    asio::post(state_->io, [this] {
        asio::error_code ignored;
        state_->acceptor.close(ignored);
        // Needs no lock, since the list is changed only on this same thread.
        for (const auto& connection : state_->connections) connection->socket.close(ignored);
    });
    state_->thread.join();
}

int LoopbackServer::Port() const {
    return state_->port;
}

int LoopbackServer::Connections() const {
    std::lock_guard guard(state_->lock);
    return static_cast<int>(state_->connections.size());
}

bool LoopbackServer::AwaitConnections(int count) const {
    return state_->Await([&] { return static_cast<int>(state_->connections.size()) >= count; });
}

bool LoopbackServer::AwaitReceived(std::size_t bytes, int connection) const {
    // Connection 2 needs three accepted ones, and a negative index at least one. After this wait
    // At() cannot return null, as the list never shrinks.
    if (!AwaitConnections(connection < 0 ? 1 : connection + 1)) return false;
    const auto target = state_->At(connection);
    return state_->Await([&] { return target->received.size() >= bytes; });
}

bool LoopbackServer::AwaitClosedByPeer(int connection) const {
    if (!AwaitConnections(connection < 0 ? 1 : connection + 1)) return false;
    const auto target = state_->At(connection);
    return state_->Await([&] { return target->closed_by_peer; });
}

std::string LoopbackServer::Received(int connection) const {
    // At() must finish before the guard below is taken, as both lock the same mutex.
    const auto target = state_->At(connection);
    std::lock_guard guard(state_->lock);
    return target ? target->received : "";
}

// Writes on the server's thread, in the order of the calls.
void LoopbackServer::Send(std::string bytes, int connection) {
    // The target is fixed at the time of the call, so a connection accepted later does not
    // redirect bytes meant for the newest one.
    const auto target = state_->At(connection);
    if (!target) return;
    // Shared with the handler, so the bytes live until they are written, after this call has
    // returned.
    auto data = std::make_shared<std::string>(std::move(bytes));
    asio::post(state_->io, [target, data] {
        asio::error_code ignored;
        asio::write(target->socket, asio::buffer(*data), ignored);
    });
}

void LoopbackServer::Close(int connection) {
    const auto target = state_->At(connection);
    if (!target) return;
    asio::post(state_->io, [target] {
        asio::error_code ignored;
        target->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        target->socket.close(ignored);
    });
}

void LoopbackServer::StopListening() {
    // Only new connections are stopped; those already accepted go on reading and sending.
    asio::post(state_->io, [this] {
        asio::error_code ignored;
        state_->acceptor.close(ignored);
    });
}

}  // namespace foothill
