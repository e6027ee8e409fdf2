// Sends one plain-text mail through an SMTP server over TLS, waiting for the server's answer.
#pragma once

#include <string>
#include <vector>

namespace foothill {

struct MailMessage {
    std::string from;
    std::vector<std::string> to;
    std::string subject;
    std::string body;
};

struct MailServer {
    // A host name, optionally followed by ":port"; the port of SMTP over TLS when none is given.
    std::string host;
    std::string user;
    std::string password;
    // Certificates to trust instead of the system's own; empty trusts the system's.
    std::string certificates;
};

// What became of a send: an empty error is a mail the server took.
struct MailReport {
    std::string error;
    bool Failed() const { return !error.empty(); }
};

class MailClient {
public:
    // The server's certificate is always checked against its name. The password never reaches the report.
    static MailReport Send(const MailServer& server, const MailMessage& message);

    // The text handed to the server: headers, then the body with its line ends made CRLF. Line breaks in the
    // header fields become spaces and the subject is encoded, so nothing typed can add a header.
    static std::string Compose(const MailMessage& message);
};

}  // namespace foothill
