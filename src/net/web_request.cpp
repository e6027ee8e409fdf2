/*
 * Carries out one HTTP transfer on its own thread and leaves the outcome in the object's fields.
 * The constructor starts Run, which sets up the handle, lets Perform drive it through a multi
 * handle and then fills in status and error. Abort may come from another thread: it sets an atomic
 * flag and wakes the poll. The plain result fields belong to the request's thread until done_ is
 * set, so others must read them only after IsDone() or inside on_done.
 */
#include "net/web_request.h"

#include <chrono>

#include <curl/curl.h>
#include <fmt/format.h>

namespace foothill {
namespace {

// How often a waiting request looks at its clock.
constexpr int kPollMilliseconds = 50;

// The global set-up of the HTTP library is not thread-safe, so it happens once, before any request thread.
void SetUpOnce() {
    // A static local is initialised once, even if several threads construct requests at the same
    // moment.
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

// The data has no terminating zero, so its length counts; returning any other number would make
// the library fail the transfer.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

// Escapes names and values separately, so that their own "&" and "=" cannot split a field: "a b"
// with "1&2" becomes a%20b=1%262. A part that cannot be escaped is sent empty. The escaped strings
// belong to the library and go back through curl_free.
std::string EncodeForm(CURL* request, const WebForm& form) {
    std::string encoded;
    for (const auto& [name, value] : form) {
        char* const name_part = curl_easy_escape(request, name.data(), static_cast<int>(name.size()));
        char* const value_part = curl_easy_escape(request, value.data(), static_cast<int>(value.size()));
        if (!encoded.empty()) encoded += '&';
        encoded += std::string(name_part ? name_part : "") + "=" + (value_part ? value_part : "");
        curl_free(name_part);
        curl_free(value_part);
    }
    return encoded;
}

}  // namespace

// The library's callbacks, which see the request's private state.
struct WebRequest::Callbacks {
    // The totals are 0 while unknown, so progress stays as it was; 300 of 1200 bytes gives 0.25. A
    // fully sent body sets request_written_, which restarts the deadline in Perform. Returning
    // anything but 0 would normally end the transfer.
    static int OnProgress(void* data, curl_off_t total, curl_off_t now, curl_off_t sent_total, curl_off_t sent) {
        auto& request = *static_cast<WebRequest*>(data);
        if (total > 0) request.progress_ = static_cast<float>(now) / static_cast<float>(total);
        if (sent_total > 0 && sent >= sent_total) request.request_written_ = true;
        return 0;
    }
    // The header's text is not used; its arrival alone shows that the answer has begun, which
    // switches the time limit off.
    static std::size_t OnHeader(char*, std::size_t size, std::size_t count, void* data) {
        static_cast<WebRequest*>(data)->answer_begun_ = true;
        return size * count;
    }
};

WebRequest::WebRequest(WebRequestOptions options, DoneAction on_done)
    : options_(std::move(options)), on_done_(std::move(on_done)) {
    SetUpOnce();
    // Must exist before the thread starts, as Perform uses it.
    waker_ = curl_multi_init();
    thread_ = std::thread([this] { Run(); });
}

// The thread uses the multi handle, so it is joined before the handle is freed. The last owner
// must not let go of the request inside on_done, since a thread cannot join itself.
WebRequest::~WebRequest() {
    Abort();
    if (thread_.joinable()) thread_.join();
    curl_multi_cleanup(static_cast<CURLM*>(waker_));
}

// The request's thread sleeps in the multi handle's poll, which this wakes at once.
void WebRequest::Abort() {
    // Set before the wake-up, so the woken loop sees it. A wake-up that comes between two polls
    // makes the next one return at once.
    aborted_ = true;
    if (waker_) curl_multi_wakeup(static_cast<CURLM*>(waker_));
}

int WebRequest::Perform(void* handle) {
    auto* const multi = static_cast<CURLM*>(waker_);
    if (!multi || curl_multi_add_handle(multi, handle) != CURLM_OK) return CURLE_FAILED_INIT;
    using Clock = std::chrono::steady_clock;
    const auto step = std::chrono::milliseconds(options_.timeout_ms);
    const bool sends_body = options_.form || options_.post;
    // With a body the limit applies twice: at 5000 ms, an upload finished after 4 s gives the
    // answer until second 9 to begin. Without a body there is a single step from the start.
    auto deadline = Clock::now() + step;
    bool waiting_for_answer = !sends_body;
    int running = 1;
    while (running && !aborted_ && !timed_out_) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) break;
        if (!waiting_for_answer && request_written_) {
            waiting_for_answer = true;
            deadline = Clock::now() + step;
        }
        if (options_.timeout_ms > 0 && !answer_begun_ && Clock::now() > deadline) timed_out_ = true;
        // Sleeps at most 50 ms, so a passed deadline is noticed soon even when the network is
        // silent.
        if (running && !timed_out_) curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    // Stands when the loop ends without a message from the library; such a message counts only if
    // neither an abort nor the time limit came first.
    CURLcode result = aborted_ ? CURLE_ABORTED_BY_CALLBACK : CURLE_FAILED_INIT;
    if (timed_out_) result = CURLE_OPERATION_TIMEDOUT;
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE && !aborted_ && !timed_out_) result = message->data.result;
    }
    // The easy handle must leave the multi handle before Run frees it.
    curl_multi_remove_handle(multi, handle);
    return result;
}

// Nothing of the address's owner is trusted with our credentials, and only plain web addresses are fetched.
void WebRequest::Run() {
    CURL* const request = curl_easy_init();
    if (!request) {
        error_ = "no request could be made";
    } else {
        // The library does not copy the body given as POSTFIELDS, so this string has to live until
        // Perform returns. A form takes precedence over a raw body.
        std::string posted;
        if (options_.form) {
            posted = EncodeForm(request, *options_.form);
        } else if (options_.post) {
            posted = options_.body;
        }
        curl_slist* headers = nullptr;
        for (const std::string& header : options_.headers) headers = curl_slist_append(headers, header.c_str());
        curl_easy_setopt(request, CURLOPT_URL, options_.url.c_str());
        curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(request, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
        curl_easy_setopt(request, CURLOPT_UNRESTRICTED_AUTH, 0L);
        // Keeps the library from using signals, which are unsuitable with several threads.
        curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(request, CURLOPT_HTTPHEADER, headers);
        if (!options_.user_agent.empty()) curl_easy_setopt(request, CURLOPT_USERAGENT, options_.user_agent.c_str());
        if (options_.form || options_.post) {
            curl_easy_setopt(request, CURLOPT_POST, 1L);
            curl_easy_setopt(request, CURLOPT_POSTFIELDS, posted.data());
            // The explicit size lets a body contain zero bytes.
            curl_easy_setopt(request, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(posted.size()));
        }
        curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Append);
        curl_easy_setopt(request, CURLOPT_WRITEDATA, &body_);
        curl_easy_setopt(request, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(request, CURLOPT_XFERINFOFUNCTION, Callbacks::OnProgress);
        curl_easy_setopt(request, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(request, CURLOPT_HEADERFUNCTION, Callbacks::OnHeader);
        curl_easy_setopt(request, CURLOPT_HEADERDATA, this);
        const CURLcode result = static_cast<CURLcode>(Perform(request));
        long code = 0;
        curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &code);
        status_code_ = static_cast<int>(code);
        long sent = 0;
        curl_easy_getinfo(request, CURLINFO_REQUEST_SIZE, &sent);
        request_sent_ = sent > 0;
        if (result == CURLE_ABORTED_BY_CALLBACK) {
            error_ = "aborted";
        } else if (result != CURLE_OK) {
            error_ = curl_easy_strerror(result);
        } else if (code >= 400) {
            error_ = fmt::format("HTTP status {}", code);
        }
        if (result == CURLE_OK) progress_ = 1;
        curl_slist_free_all(headers);
        curl_easy_cleanup(request);
    }
    // Runs even when no handle could be made. IsDone() is still false inside the callback; done_
    // comes last, so whoever sees it set also sees the finished results.
    if (on_done_) on_done_(*this);
    done_ = true;
}

}  // namespace foothill
