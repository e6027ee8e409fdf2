/*
 * Carries HTTP answers into the session's inbound queue. HttpGet and HttpPost fill an
 * HttpRequestState, and StartHttp gives it to WebRequest with a callback that builds a NetMsg
 * under the caller's message id and enqueues it. UploadVoice wraps its bytes in a multipart body
 * and goes through HttpPost. A true result means only that the request was started; a later
 * failure shows in the log and in a message that lacks the usual status and body.
 */
#include <fmt/format.h>

#include "engine/base/log.h"
#include "net/client_session.h"
#include "net/web_request.h"

namespace foothill::tolm {

// What the answer to a request is queued as.
struct HttpResponeState {
    std::uint16_t responseMsgID = 0;
    bool responseBinary = false;
    // Written in front of the answer; only a GET carries it.
    std::optional<std::string> userData;
    // Sets the HTTP method and also picks the failure layout in ResultMessage.
    bool post = false;
};

// A request as it starts: its answer's state and the body to send.
struct HttpRequestState : HttpResponeState {
    std::string stream;
};

namespace {

constexpr char kUserAgent[] = "ma32";
constexpr char kBoundary[] = "----------ThIs_Is_tHe_bouNdaRY_$";
constexpr std::int32_t kNotSent = 503;

// A length in seven-bit groups, lowest first, the high bit set on all groups but the last.
void WriteText(NetStream& stream, const std::string& text) {
    // A text of 300 bytes gets the prefix AC 02: 300 & 0x7f is 0x2C, which gains the high bit
    // because 2 is left over, and 2 is the last group. The test stands at the end of the loop so
    // that an empty text still writes one zero byte.
    std::size_t length = text.size();
    do {
        unsigned char group = length & 0x7f;
        length >>= 7;
        if (length) group |= 0x80;
        stream.Bytes() += static_cast<char>(group);
    } while (length);
    stream.Write(text);
}

const char* WebStatus(const WebRequest& request) {
    // The first match wins: a request that timed out after it was sent logs Timeout, not
    // ReceiveFailure.
    if (request.TimedOut()) return "Timeout";
    if (request.Error() == "aborted") return "RequestCanceled";
    if (request.Responded()) return "ProtocolError";
    return request.RequestSent() ? "ReceiveFailure" : "ConnectFailure";
}

// The body holds the bytes that really came, whatever length the answer declared.
NetMsg ResultMessage(const WebRequest& request, const HttpResponeState& state) {
    NetMsg message(state.responseMsgID);
    // A POST that fails before it is sent still reports a status, kNotSent, and nothing after it.
    // Its other failures fall through to the error branch below, which writes no status.
    if (state.post && !request.RequestSent() && !request.Error().empty()) {
        Log::Error("GetRequestStreamCallBack Exception, msg = {0}", request.Error());
        message.stream.WriteInt32(kNotSent);
        return message;
    }
    if (state.userData) {
        // The length is a plain 32-bit integer here, unlike the seven-bit groups of WriteText.
        // Custom data that is present but empty still writes a zero length.
        message.stream.WriteInt32(static_cast<std::int32_t>(state.userData->size()));
        message.stream.Write(*state.userData);
    }
    // On an error the message ends after the custom data, or is empty without any, so a handler
    // must check that bytes remain before it reads a status.
    if (!request.Error().empty()) {
        Log::Error("GetResponseCallBack Exception raised! \nMessage:{0} \nStatus:{1} !", request.Error(),
                   WebStatus(request));
        Log::Error(request.Error());
        return message;
    }
    message.stream.WriteInt32(request.StatusCode());
    if (state.responseBinary) {
        message.stream.Write(request.Bytes());
    } else {
        WriteText(message.stream, request.Text());
    }
    return message;
}

}  // namespace

bool ClientSession::StartHttp(const std::string& url, HttpRequestState state, std::vector<std::string> headers) {
    try {
        WebRequestOptions options{.url = url,
                                  .post = state.post,
                                  .body = std::move(state.stream),
                                  .headers = std::move(headers),
                                  .user_agent = kUserAgent,
                                  .timeout_ms = DefaultTimeout};
        // The body has already moved into the options, and the cast copies just the base part, so
        // the callback keeps the id, the flags and the custom data. It also captures the session,
        // which must outlive the request.
        httpRequests.push_back(WebRequest::Start(
            std::move(options), [this, answer = static_cast<HttpResponeState>(state)](const WebRequest& request) {
                Enqueue(ResultMessage(request, answer));
            }));
        return true;
    } catch (const std::exception& failure) {
        // Only the body was moved out of the state, so its post flag is still valid here. This
        // path queues no message; the caller learns of the failure from the false result.
        Log::Error("{0} Exception raised! \nMessage:{1} \nStatus:{2} !", state.post ? "HttpPost" : "HttpGet",
                   failure.what(), "UnknownError");
        return false;
    }
}

bool ClientSession::HttpGet(const std::string& url, std::uint16_t msgID, bool binary,
                            const std::optional<std::string>& customData) {
    HttpRequestState state;
    state.responseMsgID = msgID;
    state.responseBinary = binary;
    state.userData = customData;
    return StartHttp(url, std::move(state), {"Content-Type: application/x-www-form-urlencoded"});
}

bool ClientSession::HttpPost(const std::string& url, const char* buffer, int size, std::uint16_t msgID, bool binary) {
    HttpRequestState state;
    state.responseMsgID = msgID;
    state.responseBinary = binary;
    state.post = true;
    // The bytes are copied, so the caller may free its buffer on return, as UploadVoice does with
    // its local body. A null buffer or a size of zero or less sends an empty body.
    if (buffer && size > 0) state.stream.assign(buffer, static_cast<std::size_t>(size));
    return StartHttp(url, std::move(state),
                     {fmt::format("Content-Type: multipart/form-data; boundary={}", kBoundary), "Accept: */*"});
}

bool ClientSession::UploadVoice(const std::string& url, const std::string& buffer, std::uint16_t msgID) {
    // The delimiter must be two dashes plus the same kBoundary that HttpPost names in its
    // Content-Type header.
    const std::string body =
        fmt::format("--{0}\r\nContent-Type:audio/amr\r\n\r\n{1}\r\n--{0}\r\n\r\n", kBoundary, buffer);
    return HttpPost(url, body.data(), static_cast<int>(body.size()), msgID, false);
}

}  // namespace foothill::tolm
