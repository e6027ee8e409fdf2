#include "net/http_help_mono.h"

#include <memory>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "net/web_request.h"

namespace foothill {

HttpHelpMono& HttpHelpMono::GetInstance() {
    if (!_instance) _instance = Ref<HttpHelpMono>(Scene::Get("AppMain").GetOrAdd<HttpHelpMono>());
    return *_instance.Pointer();
}

// It outlives scene loads with the boot object that carries it.
void HttpHelpMono::OnCreate() {
    _instance = Ref<HttpHelpMono>(*this);
    Owner().KeepAcrossScenes();
}

// Each routine holds its request; the routine ends with the component, which aborts the request and waits for it.
void HttpHelpMono::SendPostMsg(const std::string& url, const std::string& key, const std::string& msg) {
    auto request = WebRequest::Start({.url = url, .form = WebForm{{"key", key}, {"msg", msg}}});
    When([request] { return request->IsDone(); },
         [request] {
             if (!request->Error().empty()) Log::Error(request->Error());
         });
}

void HttpHelpMono::HttpRequest(const std::string& url, TextAction backAction, TextAction errorback) {
    if (url.empty()) return;
    auto request = WebRequest::Start({.url = url});
    When([request] { return request->IsDone(); },
         [request, url, backAction = std::move(backAction), errorback = std::move(errorback)] {
             if (!request->Error().empty()) {
                 if (errorback) errorback(request->Error());
                 Log::Error("error is :" + request->Error() + " url==" + url);
             } else if (backAction) {
                 backAction(request->Text());
             }
         });
}

}  // namespace foothill
