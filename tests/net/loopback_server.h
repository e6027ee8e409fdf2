// A TCP server on the loopback address for the network tests: it records what each connection sends and answers as
// told.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace foothill {

class LoopbackServer {
public:
    // Runs on the server's thread whenever a connection has received more; `received` is all it has had so far.
    using Responder = std::function<void(LoopbackServer& server, int connection, const std::string& received)>;

    explicit LoopbackServer(Responder responder = nullptr);
    // Closes every connection and waits for the server's thread.
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const;
    int Connections() const;

    // Each waits at most a few seconds and answers whether it happened. Connection -1 is the latest.
    bool AwaitConnections(int count) const;
    bool AwaitReceived(std::size_t bytes, int connection = -1) const;
    bool AwaitClosedByPeer(int connection = -1) const;

    std::string Received(int connection = -1) const;
    void Send(std::string bytes, int connection = -1);
    void Close(int connection = -1);
    // Stops accepting: later connects are refused.
    void StopListening();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace foothill
