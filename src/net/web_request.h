// One HTTP request on a thread of its own, as the HTTP service and the server client's requests make them.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace foothill {

// Form fields in the order they were added; a request with a form is a POST of them, URL-encoded.
using WebForm = std::vector<std::pair<std::string, std::string>>;

struct WebRequestOptions {
    std::string url;
    std::optional<WebForm> form;
    // A raw POST body, sent when there is no form and `post` is set.
    bool post = false;
    std::string body;
    std::vector<std::string> headers;
    std::string user_agent;
    // Each step, sending the request and then waiting for the answer to begin, may take this long; once the answer
    // has begun it may take as long as it needs. 0 waits as long as the server takes; the caller's own time-out can
    // still abort the request.
    long timeout_ms = 0;
};

class WebRequest {
public:
    using DoneAction = std::function<void(const WebRequest&)>;

    // Starts at once. `on_done` runs on the request's thread, after the result is complete.
    explicit WebRequest(WebRequestOptions options, DoneAction on_done = nullptr);
    // Aborts the request if it is still running, and waits for its thread.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    static std::shared_ptr<WebRequest> Start(WebRequestOptions options, DoneAction on_done = nullptr) {
        return std::make_shared<WebRequest>(std::move(options), std::move(on_done));
    }

    // Ends a running request soon with the error "aborted".
    void Abort();

    const std::string& Url() const { return options_.url; }
    const std::optional<WebForm>& Form() const { return options_.form; }
    bool IsDone() const { return done_; }
    // Fetched bytes over the expected ones, 0 while that is unknown.
    float Progress() const { return progress_; }

    // The rest is read once IsDone(). An error is "" on success; an HTTP status of 400 or more is one too.
    const std::string& Error() const { return error_; }
    // Whether an answer from the server came at all, whatever its status.
    bool Responded() const { return status_code_ != 0; }
    // Whether any of the request reached the server, and whether the request's own time limit ended it.
    bool RequestSent() const { return request_sent_; }
    bool TimedOut() const { return timed_out_; }
    int StatusCode() const { return status_code_; }
    // The bytes actually received.
    const std::string& Bytes() const { return body_; }
    const std::string& Text() const { return body_; }

private:
    struct Callbacks;

    void Run();
    // Runs the transfer of the library's handle; answers the library's result code.
    int Perform(void* handle);

    WebRequestOptions options_;
    DoneAction on_done_;
    std::atomic<bool> aborted_ = false;
    std::atomic<bool> done_ = false;
    std::atomic<float> progress_ = 0;
    std::string error_;
    int status_code_ = 0;
    bool request_sent_ = false;
    bool timed_out_ = false;
    // Where the transfer is, as the library tells it on the request's thread.
    bool request_written_ = false;
    bool answer_begun_ = false;
    std::string body_;
    void* waker_ = nullptr;
    std::thread thread_;
};

}  // namespace foothill
