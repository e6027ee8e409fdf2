/*
 * Makes one blocking request with libcurl, gathering the reply through Append. A failure is logged
 * and gives "", so a caller cannot tell it from a successful but empty reply.
 */
#include <curl/curl.h>

#include "core/global_function.h"
#include "engine/base/log.h"

namespace foothill {
namespace {

std::size_t Append(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    // libcurl aborts the transfer if the count returned differs from the bytes it handed over.
    return size * count;
}

}  // namespace

// Whoever the address belongs to gets no password of ours: neither netrc nor any default is offered.
std::string GlobalFunction::httpRequest(const std::string& path, int timeOut) {
    CURL* const request = curl_easy_init();
    if (!request) {
        Log::Error("httpRequest " + path + ": no request could be made");
        return "";
    }
    std::string body;
    curl_easy_setopt(request, CURLOPT_URL, path.c_str());
    curl_easy_setopt(request, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_UNRESTRICTED_AUTH, 0L);
    // In milliseconds, for the whole transfer; 0 would mean no limit.
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(timeOut));
    curl_easy_setopt(request, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeOut));
    // Turns a status of 400 or above into a failure, so an error page is not returned as the body.
    curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
    const CURLcode result = curl_easy_perform(request);
    // Released before the result is checked, so both outcomes free the handle.
    curl_easy_cleanup(request);
    if (result != CURLE_OK) {
        Log::Error("httpRequest " + path + ": " + curl_easy_strerror(result));
        return "";
    }
    return body;
}

}  // namespace foothill
