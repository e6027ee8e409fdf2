#include <fmt/format.h>

#include "engine/base/log.h"
#include "net/client_session.h"
#include "net/web_request.h"

namespace foothill::tolm {
namespace {

constexpr char kUserAgent[] = "ma32";
constexpr char kBoundary[] = "----------ThIs_Is_tHe_bouNdaRY_$";
constexpr std::int32_t kNotSent = 503;

// A length in seven-bit groups, lowest first, the high bit set on all groups but the last.
void WriteText(NetStream& stream, const std::string& text) {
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
    if (request.TimedOut()) return "Timeout";
    if (request.Error() == "aborted") return "RequestCanceled";
    if (request.Responded()) return "ProtocolError";
    return request.RequestSent() ? "ReceiveFailure" : "ConnectFailure";
}

// The body holds the bytes that really came, whatever length the answer declared.
NetMsg ResultMessage(const WebRequest& request, std::uint16_t msgID, bool post, bool binary,
                     const std::optional<std::string>& userData) {
    NetMsg message(msgID);
    if (post && !request.RequestSent() && !request.Error().empty()) {
        Log::Error("GetRequestStreamCallBack Exception, msg = {0}", request.Error());
        message.stream.WriteInt32(kNotSent);
        return message;
    }
    if (userData) {
        message.stream.WriteInt32(static_cast<std::int32_t>(userData->size()));
        message.stream.Write(*userData);
    }
    if (!request.Error().empty()) {
        Log::Error("GetResponseCallBack Exception raised! \nMessage:{0} \nStatus:{1} !", request.Error(),
                   WebStatus(request));
        return message;
    }
    message.stream.WriteInt32(request.StatusCode());
    if (binary) {
        message.stream.Write(request.Bytes());
    } else {
        WriteText(message.stream, request.Text());
    }
    return message;
}

}  // namespace

bool ClientSession::StartHttp(const std::string& url, std::uint16_t msgID, bool binary,
                              const std::optional<std::string>& userData, bool post, std::string body,
                              std::vector<std::string> headers) {
    try {
        WebRequestOptions options{.url = url,
                                  .post = post,
                                  .body = std::move(body),
                                  .headers = std::move(headers),
                                  .user_agent = kUserAgent,
                                  .timeout_ms = DefaultTimeout};
        httpRequests.push_back(
            WebRequest::Start(std::move(options), [this, msgID, post, binary, userData](const WebRequest& request) {
                Enqueue(ResultMessage(request, msgID, post, binary, userData));
            }));
        return true;
    } catch (const std::exception& failure) {
        Log::Error("{0} Exception raised! \nMessage:{1} \nStatus:{2} !", post ? "HttpPost" : "HttpGet", failure.what(),
                   "UnknownError");
        return false;
    }
}

bool ClientSession::HttpGet(const std::string& url, std::uint16_t msgID, bool binary,
                            const std::optional<std::string>& customData) {
    return StartHttp(url, msgID, binary, customData, false, "", {"Content-Type: application/x-www-form-urlencoded"});
}

bool ClientSession::HttpPost(const std::string& url, const char* buffer, int size, std::uint16_t msgID, bool binary) {
    std::string body = buffer && size > 0 ? std::string(buffer, static_cast<std::size_t>(size)) : "";
    return StartHttp(url, msgID, binary, std::nullopt, true, std::move(body),
                     {fmt::format("Content-Type: multipart/form-data; boundary={}", kBoundary), "Accept: */*"});
}

bool ClientSession::UploadVoice(const std::string& url, const std::string& buffer, std::uint16_t msgID) {
    const std::string body =
        fmt::format("--{0}\r\nContent-Type:audio/amr\r\n\r\n{1}\r\n--{0}\r\n\r\n", kBoundary, buffer);
    return HttpPost(url, body.data(), static_cast<int>(body.size()), msgID, false);
}

}  // namespace foothill::tolm
