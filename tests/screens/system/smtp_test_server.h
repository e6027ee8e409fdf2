// A mail server on the loopback address that speaks SMTP over TLS with a certificate of its own, takes any login
// and keeps what one client sent it.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace foothill {

class SmtpTestServer {
public:
    struct Received {
        bool handshake = false;
        std::string login;  // the decoded PLAIN credentials, user and password joined by a space
        std::string from;
        std::vector<std::string> to;
        std::string data;  // as it came over the wire, before the dots were taken off
        std::string mail;  // the message itself
    };

    // The certificate's file is written into `folder`.
    explicit SmtpTestServer(const std::filesystem::path& folder);
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    std::string Address() const;  // "localhost:port"
    const std::filesystem::path& Certificate() const { return certificate_; }
    // Waits until the one client has gone, or until a few seconds have passed without one.
    Received Wait();

private:
    struct Tls;
    void Serve();

    std::unique_ptr<Tls> tls_;
    std::filesystem::path certificate_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    Received received_;
};

}  // namespace foothill
