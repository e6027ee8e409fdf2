// A small HTTP/1.1 server on the loopback address that answers each request as the test says, or not at all.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "loopback_server.h"

namespace foothill {

struct HttpExchange {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

// With the defaults this is an empty reply with status 200. Each line in extra_headers must end
// with its own CRLF, since the next header is put straight after it.
struct HttpAnswer {
    int status = 200;
    std::string body;
    std::string extra_headers;
    // Sent as it stands in place of an answer made from the fields above.
    std::string raw;
};

// The handler and OnReceived run on the server's thread while the test reads from its own, so
// lock_ guards the list of requests.
class HttpLoopback {
public:
    using Handler = std::function<std::optional<HttpAnswer>(const HttpExchange&)>;

    explicit HttpLoopback(Handler handler)
        : handler_(std::move(handler)),
          server_([this](LoopbackServer& server, int connection, const std::string& received) {
              OnReceived(server, connection, received);
          }) {}

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(server_.Port()) + path;
    }
    // Returns a copy, so the caller can go through it while further requests arrive.
    std::vector<HttpExchange> Requests() const {
        std::lock_guard guard(lock_);
        return requests_;
    }
    LoopbackServer& Server() { return server_; }

private:
    // One request a connection is enough for these tests; the answer closes it.
    void OnReceived(LoopbackServer& server, int connection, const std::string& received) {
        // The server passes all bytes received so far, not just the new ones, so an unfinished
        // request is simply left until the next call brings more.
        const auto end = received.find("\r\n\r\n");
        if (end == std::string::npos) return;
        HttpExchange exchange;
        std::size_t line_end = received.find("\r\n");
        const std::string first = received.substr(0, line_end);
        exchange.method = first.substr(0, first.find(' '));
        // For "GET /news HTTP/1.1" the spaces are at 3 and 9, so this takes 5 characters from
        // position 4: "/news".
        exchange.path = first.substr(first.find(' ') + 1, first.rfind(' ') - first.find(' ') - 1);
        // line_end stands on the CRLF before the next header; the last header ends at the blank
        // line, where the loop stops.
        while (line_end < end) {
            const std::size_t next = received.find("\r\n", line_end + 2);
            const std::string line = received.substr(line_end + 2, next - line_end - 2);
            const auto colon = line.find(':');
            std::string name = line.substr(0, colon);
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            exchange.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
            line_end = next;
        }
        const std::size_t length =
            exchange.headers.contains("content-length") ? std::stoul(exchange.headers["content-length"]) : 0;
        // The 4 skips the blank line's CRLF pair. A body still on its way ends the call here,
        // before anything is recorded.
        if (received.size() < end + 4 + length) return;
        exchange.body = received.substr(end + 4, length);
        {
            // Recorded before the handler runs, so a request that gets no answer is listed too.
            // The lock is released first, so a handler may call Requests().
            std::lock_guard guard(lock_);
            requests_.push_back(exchange);
        }
        const std::optional<HttpAnswer> answer = handler_(exchange);
        // No answer leaves the connection open, which lets a test hold a request in flight.
        if (!answer) return;
        if (!answer->raw.empty()) {
            server.Send(answer->raw, connection);
        } else {
            server.Send("HTTP/1.1 " + std::to_string(answer->status) +
                            " Answer\r\nContent-Length: " + std::to_string(answer->body.size()) + "\r\n" +
                            answer->extra_headers + "Connection: close\r\n\r\n" + answer->body,
                        connection);
        }
        // Send() and Close() queue their work in order, so the answer is written before the socket
        // closes.
        server.Close(connection);
    }

    Handler handler_;
    mutable std::mutex lock_;
    std::vector<HttpExchange> requests_;
    // Must stay the last member: it is destroyed first, and its destructor joins the thread that
    // still uses the handler, the lock and the list.
    LoopbackServer server_;
};

}  // namespace foothill
