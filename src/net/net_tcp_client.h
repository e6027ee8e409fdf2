// The game server's socket: frames of a 16-bit id, a 32-bit length and the body, written double-buffered and read
// whole.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/callback.h"

namespace foothill::tolm {

class NetTcpClient {
public:
    static constexpr int m_msg_header_size = 6;
    static constexpr int recvBufferSize = 524'288;
    static constexpr int sendBufferSize = 524'288;
    // The largest body of a frame that fits the receive buffer.
    static constexpr int kMaxBodySize = recvBufferSize - m_msg_header_size;

    // 0 connected, 1 the attempt failed with an error, 2 it ended without a connection.
    Callback<std::int32_t> OnConnectEvent;
    // The id, the receive buffer and the body's place in it. The buffer is reused: copy before returning.
    Callback<std::uint16_t, const char*, std::int32_t, std::int32_t> OnDataRecevieEvent;
    Callback<> OnDisconnectEvent;

    NetTcpClient();
    // Closes the socket and waits for the network thread.
    ~NetTcpClient();
    NetTcpClient(const NetTcpClient&) = delete;
    NetTcpClient& operator=(const NetTcpClient&) = delete;

    // The callbacks above run on the network thread, which the first connect starts.
    bool Connect(const std::string& host, int port);
    bool Send(std::uint16_t msgID, const char* buffer, int size);
    // Closes a connected socket; its outstanding read then fails and shuts it down.
    void Close();
    // Closes everything and ends the network thread; a later connect starts it again.
    void Stop();
    bool IsConnected() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace foothill::tolm
