/*
 * Turns a MailMessage into header and body text and hands it to libcurl, which pulls it piece by
 * piece through ReadUpload while Send blocks. The small helpers shape single values: addresses,
 * the encoded subject, line ends and the URL. Send keeps the text, the recipient list and the
 * error buffer alive until the transfer is over, since libcurl works on them in place. Every
 * failure comes back as text in the MailReport.
 */
#include "core/mail_client.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

namespace foothill {
namespace {

constexpr int kSmtpsPort = 465;
// Both limits are long because curl_easy_setopt is variadic and reads a long for them. The
// transfer limit covers the whole send, connecting included.
constexpr long kConnectTimeoutMs = 10'000;
constexpr long kTransferTimeoutMs = 30'000;

// The transfer asks libcurl to leave the signals alone, so a server that drops the connection while the TLS layer
// writes would end the whole game with a broken pipe; ignored, the write fails and the send reports it.
void IgnoreBrokenPipes() {
    // The static makes this happen once per process, so a SIGPIPE handler installed after the
    // first send is not replaced by later sends.
    static const bool ignored = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    static_cast<void>(ignored);
}

std::string OnOneLine(std::string text) {
    std::ranges::replace(text, '\r', ' ');
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// Packs three bytes into 24 bits and writes them as four 6-bit digits; missing bytes count as zero
// and their digits become '='. "Hi" fills the group 0x486900, giving the digits 18, 6 and 36 and
// one pad: "SGk=".
std::string Base64(std::string_view bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            // Without the unsigned cast, a byte from 0x80 up could be sign-extended and overwrite
            // the bits of the bytes before it.
            group = (group << 8) | (k < left ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            // A group of n bytes needs n + 1 digits, hence <= rather than <.
            out += k <= left ? kAlphabet[(group >> (18 - 6 * k)) & 0x3f] : '=';
        }
    }
    return out;
}

// Every line end of the body as CRLF; the transfer itself doubles a leading dot.
std::string WithCrlf(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += "\r\n";
            // Skips the second half of a CRLF pair, which would otherwise come out as two line
            // ends.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (text[i] == '\n') {
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

// Used for the headers and the envelope alike, so the mailbox must be bare: a display name would
// end up inside the brackets.
std::string Address(const std::string& mailbox) {
    return "<" + OnOneLine(mailbox) + ">";
}

// The unsent rest of the mail, as a view into text that Send owns.
struct Upload {
    std::string_view left;
};

// Copies as much as fits into libcurl's buffer and moves the view past it. Once nothing is left it
// returns 0, which libcurl takes as the end of the mail.
std::size_t ReadUpload(char* into, std::size_t size, std::size_t count, void* state) {
    Upload& upload = *static_cast<Upload*>(state);
    const std::size_t taken = std::min(size * count, upload.left.size());
    std::memcpy(into, upload.left.data(), taken);
    upload.left.remove_prefix(taken);
    return taken;
}

// Any colon in the host counts as a port already given: "mx" gets 465 appended, while "mx:2465" is
// kept as it is.
std::string Url(const std::string& host) {
    const bool has_port = host.find(':') != std::string::npos;
    return has_port ? "smtps://" + host : fmt::format("smtps://{}:{}", host, kSmtpsPort);
}

}  // namespace

std::string MailClient::Compose(const MailMessage& message) {
    std::string to;
    for (const std::string& each : message.to) to += (to.empty() ? "" : ", ") + Address(each);
    return fmt::format(
        "From: {}\r\nTo: {}\r\nSubject: =?UTF-8?B?{}?=\r\nMIME-Version: 1.0\r\n"
        "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n{}\r\n",
        Address(message.from), to, Base64(OnOneLine(message.subject)), WithCrlf(message.body));
}

MailReport MailClient::Send(const MailServer& server, const MailMessage& message) {
    // Started once per process; if that fails, every later send reports the same error without
    // trying again.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ready) return {"the mail library did not start"};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    if (!request) return {"the mail library did not start"};
    curl_slist* recipients = nullptr;
    // curl_slist_append copies the string, so the temporary address may go at once.
    for (const std::string& each : message.to) recipients = curl_slist_append(recipients, Address(each).c_str());
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> owned(recipients, curl_slist_free_all);

    const std::string url = Url(OnOneLine(server.host));
    const std::string from = Address(message.from);
    const std::string text = Compose(message);
    Upload upload{text};
    std::array<char, CURL_ERROR_SIZE> detail{};
    CURL* handle = request.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "smtps");
    curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!server.certificates.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, server.certificates.c_str());
    // Keeps a .netrc file on the machine from supplying the login in place of the one given here.
    curl_easy_setopt(handle, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
    curl_easy_setopt(handle, CURLOPT_USERNAME, server.user.c_str());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, server.password.c_str());
    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, &ReadUpload);
    curl_easy_setopt(handle, CURLOPT_READDATA, &upload);
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, kTransferTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, detail.data());
    IgnoreBrokenPipes();
    const CURLcode result = curl_easy_perform(handle);
    if (result == CURLE_OK) return {};
    // The buffer starts zeroed and stays empty when libcurl has no detail to add; the general text
    // then stands in, because an empty error would read as a sent mail.
    const std::string reason = detail[0] != '\0' ? detail.data() : curl_easy_strerror(result);
    return {reason};
}

}  // namespace foothill
