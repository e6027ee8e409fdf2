#include "net/net_tcp_client.h"

#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <asio.hpp>

#include "engine/base/log.h"

namespace foothill::tolm {
namespace {

constexpr int kFirstReadSize = 4;

struct Link {
    explicit Link(asio::io_context& io) : socket(io) {}
    asio::ip::tcp::socket socket;
    bool connected = false;
};

using LinkPtr = std::shared_ptr<Link>;

std::int32_t ReadLength(const char* at) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(at[i])) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

std::uint16_t ReadId(const char* at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(at[0]) | static_cast<unsigned char>(at[1]) << 8);
}

}  // namespace

// Every socket operation runs on the one network thread, so completions never overlap; the lock guards what the
// main thread shares with it: the current socket, the send buffers and their flags.
struct NetTcpClient::Impl {
    explicit Impl(NetTcpClient& owner) : owner(owner) {
        recvBuffer.resize(recvBufferSize);
        for (std::string& buffer : sendBuffer) buffer.reserve(sendBufferSize);
    }

    NetTcpClient& owner;
    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;

    mutable std::mutex obj;
    LinkPtr client;
    // Every socket that may still have an operation outstanding, also those that a newer connect replaced.
    std::vector<std::weak_ptr<Link>> links;
    std::string sendBuffer[2];
    int sendIndex = 0;
    bool isSending = false;
    std::uint32_t msgHead = 0;

    std::vector<char> recvBuffer;
    int bytesRead = 0;

    void StartThread() {
        if (thread.joinable()) return;
        io.restart();
        work.emplace(io.get_executor());
        thread = std::thread([this] { io.run(); });
    }

    // Every socket is closed first, so that each outstanding operation ends and the thread runs out of work.
    void StopThread() {
        {
            std::lock_guard guard(obj);
            client = nullptr;
            for (const auto& weak : links) {
                if (const LinkPtr link = weak.lock()) {
                    asio::post(io, [link] {
                        asio::error_code ignored;
                        link->socket.close(ignored);
                    });
                }
            }
            links.clear();
        }
        work.reset();
        if (thread.joinable()) thread.join();
    }

    void HandleConnect(const LinkPtr& link, const asio::error_code& error) {
        {
            std::lock_guard guard(obj);
            // A socket that Close left connecting has been replaced: its late result is no one's.
            if (link != client) {
                asio::error_code ignored;
                link->socket.close(ignored);
                return;
            }
            link->connected = !error;
        }
        std::int32_t result = 0;
        if (error == asio::error::operation_aborted) {
            result = 2;
        } else if (error) {
            Log::Error("connect: " + error.message());
            result = 1;
        }
        Raise(owner.OnConnectEvent, result);
        if (result != 0) return;
        bytesRead = 0;
        ReadMore(link, 0, kFirstReadSize);
    }

    // Tries the addresses in turn. Each attempt opens the socket anew and sizes its buffers before connecting, so that
    // the sizes count from the handshake on. A socket that a newer connect replaced tries no further address.
    void ConnectTo(const LinkPtr& link, const asio::ip::tcp::resolver::results_type& addresses,
                   const asio::ip::tcp::resolver::results_type::const_iterator& next, const asio::error_code& last) {
        if (next == addresses.end()) {
            HandleConnect(link, last ? last : asio::error::host_not_found);
            return;
        }
        if (next != addresses.begin() && !IsClient(link)) {
            HandleConnect(link, asio::error::operation_aborted);
            return;
        }
        asio::error_code error;
        link->socket.close(error);
        link->socket.open(next->endpoint().protocol(), error);
        if (error) {
            asio::post(io,
                       [this, link, addresses, next, error] { ConnectTo(link, addresses, std::next(next), error); });
            return;
        }
        SetBufferSizes(*link);
        link->socket.async_connect(next->endpoint(), [this, link, addresses, next](const asio::error_code& outcome) {
            if (!outcome || outcome == asio::error::operation_aborted) {
                HandleConnect(link, outcome);
            } else {
                ConnectTo(link, addresses, std::next(next), outcome);
            }
        });
    }

    static void SetBufferSizes(Link& link) {
        asio::error_code ignored;
        link.socket.set_option(asio::socket_base::receive_buffer_size(recvBufferSize), ignored);
        link.socket.set_option(asio::socket_base::send_buffer_size(sendBufferSize), ignored);
        link.socket.set_option(asio::ip::tcp::no_delay(false), ignored);
    }

    void ReadMore(const LinkPtr& link, int offset, int size) {
        link->socket.async_read_some(
            asio::buffer(recvBuffer.data() + offset, static_cast<std::size_t>(size)),
            [this, link](const asio::error_code& error, std::size_t count) { HandleRead(link, error, count); });
    }

    bool IsClient(const LinkPtr& link) const {
        std::lock_guard guard(obj);
        return link == client;
    }

    bool IsCurrent(const LinkPtr& link) const {
        std::lock_guard guard(obj);
        return link == client && link->connected;
    }

    void HandleRead(const LinkPtr& link, const asio::error_code& error, std::size_t count) {
        if (!IsCurrent(link)) {
            Shutdown(link);
            return;
        }
        // The peer's close comes as the end of the stream: reading on would never end.
        if (error) {
            if (error == asio::error::eof) {
                Log::Warning("receive: the server closed the connection");
            } else if (error != asio::error::operation_aborted) {
                Log::Error("receive: " + error.message());
            }
            Shutdown(link);
            return;
        }
        bytesRead += static_cast<int>(count);
        if (!DeliverFrames(link)) return;
        ReadMore(link, bytesRead, recvBufferSize - bytesRead);
    }

    // Raises every whole frame in the buffer, then moves the unread tail to the front. Any length that cannot be a
    // frame of ours ends the connection, for the later frames of one read too.
    bool DeliverFrames(const LinkPtr& link) {
        int start = 0;
        while (bytesRead - start >= m_msg_header_size) {
            const char* const header = recvBuffer.data() + start;
            const std::int32_t len = ReadLength(header + 2);
            if (len < 0 || len > kMaxBodySize) {
                Log::Error("receive: a frame claims {} bytes; the connection is closed", len);
                Shutdown(link);
                return false;
            }
            if (bytesRead - start < m_msg_header_size + len) break;
            Raise(owner.OnDataRecevieEvent, ReadId(header), static_cast<const char*>(recvBuffer.data()),
                  start + m_msg_header_size, len);
            start += m_msg_header_size + len;
        }
        if (start > 0) {
            std::memmove(recvBuffer.data(), recvBuffer.data() + start, static_cast<std::size_t>(bytesRead - start));
            bytesRead -= start;
        }
        return true;
    }

    void Write(const LinkPtr& link) {
        std::lock_guard guard(obj);
        asio::async_write(link->socket, asio::buffer(sendBuffer[sendIndex]),
                          [this, link](const asio::error_code& error, std::size_t) { HandleWrite(link, error); });
    }

    void HandleWrite(const LinkPtr& link, const asio::error_code& error) {
        const bool current = IsCurrent(link);
        if (!current || error) {
            if (current && error != asio::error::operation_aborted) Log::Error("send: " + error.message());
            Shutdown(link);
            return;
        }
        bool more = false;
        {
            std::lock_guard guard(obj);
            sendBuffer[sendIndex].clear();
            sendIndex = (sendIndex + 1) % 2;
            more = !sendBuffer[sendIndex].empty();
            isSending = more;
        }
        if (more) Write(link);
    }

    // Only the current socket's end is announced, so a late completion of an older one never reports a drop.
    void Shutdown(const LinkPtr& link) {
        bool current = false;
        {
            std::lock_guard guard(obj);
            asio::error_code ignored;
            link->socket.close(ignored);
            link->connected = false;
            current = link == client;
            if (current) {
                client = nullptr;
                isSending = false;
            }
        }
        if (current) Raise(owner.OnDisconnectEvent);
    }

    template <class Event, class... Arguments>
    static void Raise(const Event& event, Arguments... arguments) {
        if (!event) return;
        const Event copy = event;
        Guarded("network event", [&] { copy(arguments...); });
    }
};

NetTcpClient::NetTcpClient() : impl_(std::make_unique<Impl>(*this)) {}

NetTcpClient::~NetTcpClient() {
    Stop();
}

bool NetTcpClient::Connect(const std::string& host, int port) {
    Impl& impl = *impl_;
    std::lock_guard guard(impl.obj);
    if (impl.client && impl.client->connected) return false;
    try {
        impl.StartThread();
        const bool six = host.find(':') != std::string::npos;
        asio::ip::tcp::resolver resolver(impl.io);
        auto found = resolver.resolve(six ? asio::ip::tcp::v6() : asio::ip::tcp::v4(), host, std::to_string(port));
        auto link = std::make_shared<Link>(impl.io);
        for (std::string& buffer : impl.sendBuffer) buffer.clear();
        impl.sendIndex = 0;
        impl.isSending = false;
        impl.msgHead = 0;
        impl.client = link;
        std::erase_if(impl.links, [](const auto& weak) { return weak.expired(); });
        impl.links.push_back(link);
        asio::post(impl.io, [&impl, link, found] { impl.ConnectTo(link, found, found.begin(), {}); });
        return true;
    } catch (const std::exception& failure) {
        Log::Error("connect " + host + ":" + std::to_string(port) + ": " + failure.what());
        impl.client = nullptr;
        return false;
    }
}

bool NetTcpClient::Send(std::uint16_t msgID, const char* buffer, int size) {
    Impl& impl = *impl_;
    LinkPtr link;
    {
        std::lock_guard guard(impl.obj);
        if (!impl.client || !impl.client->connected || size < 0 || size > sendBufferSize) return false;
        const int pending = (impl.sendIndex + 1) % 2;
        std::string& out = impl.sendBuffer[pending];
        if (out.size() + m_msg_header_size + static_cast<std::size_t>(size) > sendBufferSize) return false;
        out += static_cast<char>(msgID & 0xff);
        out += static_cast<char>(msgID >> 8);
        for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(static_cast<std::uint32_t>(size) >> shift);
        if (size > 0) out.append(buffer, static_cast<std::size_t>(size));
        if (impl.isSending) return true;
        impl.isSending = true;
        impl.sendIndex = pending;
        link = impl.client;
    }
    asio::post(impl.io, [&impl, link] { impl.Write(link); });
    return true;
}

void NetTcpClient::Close() {
    Impl& impl = *impl_;
    std::lock_guard guard(impl.obj);
    if (!impl.client || !impl.client->connected) return;
    // It reads as closed at once, so that a connect in the same frame makes a new socket.
    impl.client->connected = false;
    asio::post(impl.io, [link = impl.client] {
        asio::error_code ignored;
        link->socket.close(ignored);
    });
}

void NetTcpClient::Stop() {
    impl_->StopThread();
}

bool NetTcpClient::IsConnected() const {
    std::lock_guard guard(impl_->obj);
    return impl_->client && impl_->client->connected;
}

}  // namespace foothill::tolm
