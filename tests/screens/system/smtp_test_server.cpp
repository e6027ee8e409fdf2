/*
 * Plays the server's side of one SMTP session so that a test can see what a mail client really
 * sent. The constructor makes a key and a self-signed certificate, writes the certificate to disk,
 * binds a free loopback port and then starts a thread that runs Serve. Serve fills received_
 * without a lock, so the result may be read only after the thread is joined, which is what Wait
 * does.
 */
#include "screens/system/smtp_test_server.h"

#include <cstdio>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace foothill {
namespace {

// Bounds the wait for a connection. Wait and the destructor join the thread, so without a client
// they can block this long.
constexpr int kAcceptWaitMs = 15'000;

// Turns PLAIN credentials, which separate their fields with zero bytes, into readable text.
// "AGEAYg==" decodes to zero, a, zero, b and two padding zeros; the padding is dropped, the other
// zeros become spaces, the first space goes, and "a b" remains.
std::string DecodeBase64(const std::string& text) {
    std::string out(text.size(), '\0');
    // EVP_DecodeBlock counts the padding as decoded zero bytes, hence the trimming below. It
    // returns -1 for malformed text, which ends up as an empty string.
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    out.resize(length < 0 ? 0 : static_cast<std::size_t>(length));
    while (!out.empty() && out.back() == '\0') out.pop_back();
    for (char& c : out) {
        if (c == '\0') c = ' ';
    }
    if (!out.empty() && out.front() == ' ') out.erase(0, 1);
    return out;
}

// One line from the client without its CRLF, or none when it has gone.
bool ReadLine(SSL* ssl, std::string& pending, std::string& line) {
    // One read may bring half a line or several lines. What follows the first CRLF stays in
    // pending for the next call, and pending is searched before reading so that a line already
    // received never waits for more data.
    for (;;) {
        if (const auto end = pending.find("\r\n"); end != std::string::npos) {
            line = pending.substr(0, end);
            pending.erase(0, end + 2);
            return true;
        }
        char buffer[4096];
        const int got = SSL_read(ssl, buffer, sizeof buffer);
        if (got <= 0) return false;
        pending.append(buffer, static_cast<std::size_t>(got));
    }
}

void Say(SSL* ssl, const std::string& text) {
    SSL_write(ssl, text.data(), static_cast<int>(text.size()));
}

// The size check matters because substr throws when the start lies past the end: a bare "AUTH
// PLAIN" has 10 characters and the skip is 11, so the result is empty.
std::string After(const std::string& line, std::size_t skip) {
    return line.size() > skip ? line.substr(skip) : "";
}

}  // namespace

// Owns the OpenSSL objects. Their free functions accept null, so a partly filled Tls can be
// destroyed too.
struct SmtpTestServer::Tls {
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    SSL_CTX* context = nullptr;
    ~Tls() {
        SSL_CTX_free(context);
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
};

SmtpTestServer::SmtpTestServer(const std::filesystem::path& folder) : tls_(std::make_unique<Tls>()) {
    tls_->key = EVP_EC_gen("P-256");
    X509* cert = tls_->certificate = X509_new();
    // The version field counts from zero, so 2 means X.509 version 3, which the extensions below
    // need.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, tls_->key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // Issuer and subject are the same name and the certificate is signed with its own key, so a
    // client has to be given the written file to verify it.
    X509_set_issuer_name(cert, name);
    X509V3_CTX v3;
    X509V3_set_ctx_nodb(&v3);
    X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
    for (const auto& [id, value] :
         {std::pair{NID_subject_alt_name, "DNS:localhost"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &v3, id, value);
        // X509_add_ext stores a copy, so the extension made here still has to be freed.
        X509_add_ext(cert, extension, -1);
        X509_EXTENSION_free(extension);
    }
    // The signature covers all the fields and extensions, so signing comes after the last change
    // to them.
    X509_sign(cert, tls_->key, EVP_sha256());

    certificate_ = folder / "server.pem";
    FILE* out = std::fopen(certificate_.c_str(), "w");
    if (!out) throw std::runtime_error("cannot write the certificate");
    PEM_write_X509(out, cert);
    std::fclose(out);

    tls_->context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(tls_->context, cert);
    SSL_CTX_use_PrivateKey(tls_->context, tls_->key);

    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port stays zero, which lets the system choose a free one; getsockname below reads back
    // which it was.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener_, 1) != 0) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    // Started last, because Serve uses the context and the listener at once.
    thread_ = std::thread([this] { Serve(); });
}

// The join comes first: Serve may still be using the listener closed here and the Tls freed with
// the members.
SmtpTestServer::~SmtpTestServer() {
    if (thread_.joinable()) thread_.join();
    close(listener_);
}

std::string SmtpTestServer::Address() const {
    return "localhost:" + std::to_string(port_);
}

SmtpTestServer::Received SmtpTestServer::Wait() {
    if (thread_.joinable()) thread_.join();
    return received_;
}

void SmtpTestServer::Serve() {
    pollfd waiting{.fd = listener_, .events = POLLIN, .revents = 0};
    // On a timeout or an error received_ keeps its defaults, so handshake stays false.
    if (poll(&waiting, 1, kAcceptWaitMs) <= 0) return;
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    SSL* ssl = SSL_new(tls_->context);
    SSL_set_fd(ssl, client);
    if (SSL_accept(ssl) == 1) {
        received_.handshake = true;
        Say(ssl, "220 localhost ESMTP\r\n");
        std::string pending;
        for (std::string line; ReadLine(ssl, pending, line);) {
            if (line.starts_with("EHLO")) {
                // The hyphen after 250 marks a reply with more lines to come; the space marks the
                // last one.
                Say(ssl, "250-localhost\r\n250 AUTH PLAIN\r\n");
            } else if (line.starts_with("AUTH PLAIN")) {
                std::string credentials = After(line, 11);
                // A client may send the credentials on the command line itself or wait for the 334
                // prompt and send them on a line of their own.
                if (credentials.empty()) {
                    Say(ssl, "334 \r\n");
                    if (!ReadLine(ssl, pending, credentials)) break;
                }
                received_.login = DecodeBase64(credentials);
                Say(ssl, "235 2.7.0 Accepted\r\n");
            } else if (line.starts_with("MAIL FROM:")) {
                received_.from = After(line, 10);
                Say(ssl, "250 OK\r\n");
            } else if (line.starts_with("RCPT TO:")) {
                received_.to.push_back(After(line, 8));
                Say(ssl, "250 OK\r\n");
            } else if (line == "DATA") {
                Say(ssl, "354 Go ahead\r\n");
                // A line with a single dot ends the message. A client doubles a dot that starts a
                // line, so "..x" is kept as it is in data and becomes ".x" in mail.
                for (std::string data; ReadLine(ssl, pending, data) && data != ".";) {
                    received_.data += data + "\r\n";
                    received_.mail += (data.starts_with('.') ? data.substr(1) : data) + "\r\n";
                }
                Say(ssl, "250 OK\r\n");
            } else if (line == "QUIT") {
                Say(ssl, "221 Bye\r\n");
                break;
            } else {
                Say(ssl, "250 OK\r\n");
            }
        }
    }
    SSL_shutdown(ssl);
    SSL_free(ssl);
    close(client);
}

}  // namespace foothill
