#include "net/http_service.h"

#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/scene/scene.h"

namespace foothill {
namespace {

const HttpFinishCallback& NoFinish() {
    static const auto none = HttpFinishCallback::Shared([](const WebRequest*, const std::any&) {});
    return none;
}

const HttpProgressCallback& NoProgress() {
    static const auto none = HttpProgressCallback::Shared([](const WebRequest&) {});
    return none;
}

}  // namespace

URLRequest::URLRequest(std::string url, std::optional<WebForm> requestForm, int timeout)
    : Url(std::move(url)),
      form(std::move(requestForm)),
      startTime(static_cast<float>(Clock::RealTime())),
      Timeout(timeout <= 0 ? HttpService::DEFAULT_TIMEOUT : timeout) {
    wwwObject = WebRequest::Start({.url = Url, .form = form});
}

HttpService& HttpService::Singleton() {
    if (!sInstance) sInstance = Ref<HttpService>(Scene::Get("AppMain").Add<HttpService>());
    return *sInstance.Pointer();
}

void HttpService::OnCreate() {
    sInstance = Ref<HttpService>(*this);
}

// The running requests end with their component: each web request is aborted and its thread joined.
void HttpService::OnDestroy() {
    waiting_.clear();
    downloads_.clear();
}

bool HttpService::CheckUrl(const std::string& url) const {
    if (!url.empty()) return true;
    Log::Error("[Http Service] URL is NULL");
    return false;
}

void HttpService::Load(const std::string& url, const HttpFinishCallback& callback, const std::any& param, int timeout) {
    if (!CheckUrl(url)) return;
    Load(url, callback ? callback : NoFinish(), NoProgress(), param, std::nullopt, timeout);
}

void HttpService::Load(const std::string& url, const HttpFinishCallback& callback, int timeout) {
    if (!CheckUrl(url)) return;
    Log::Info("[Http Service] " + url);
    Load(url, callback ? callback : NoFinish(), NoProgress(), std::any(), std::nullopt, timeout);
}

void HttpService::Load(const std::string& url, const HttpFinishCallback& callback, const WebForm& form,
                       const std::any& param, int timeout) {
    if (!CheckUrl(url)) return;
    Load(url, callback ? callback : NoFinish(), NoProgress(), param, form, timeout);
}

void HttpService::Load(const std::string& url, const HttpFinishCallback& callback,
                       const HttpProgressCallback& progressCallback, const std::any& param, int timeout) {
    if (!CheckUrl(url)) return;
    Load(url, callback ? callback : NoFinish(), progressCallback ? progressCallback : NoProgress(), param, std::nullopt,
         timeout == 0 ? DEFAULT_TIMEOUT : timeout);
}

// Waiting one frame means that a callback which loads again never changes the list while the step walks it.
void HttpService::Load(const std::string& url, const HttpFinishCallback& callback,
                       const HttpProgressCallback& progressCallback, const std::any& param,
                       const std::optional<WebForm>& form, int timeout) {
    NextFrame([this, load = Waiting{url, callback, progressCallback, param, form, timeout}]() mutable {
        loadFromRemote(std::move(load));
    });
}

// A POST of another form is a request of its own: merged, it would never be sent, yet its caller would hear back.
bool HttpService::CanJoin(const Waiting& load) const {
    const auto running = downloads_.find(load.url);
    return running != downloads_.end() && (!load.form || load.form == running->second->form);
}

void HttpService::loadFromRemote(Waiting load) {
    const bool queued_behind =
        std::any_of(waiting_.begin(), waiting_.end(), [&](const Waiting& other) { return other.url == load.url; });
    if (!queued_behind && CanJoin(load)) {
        URLRequest& request = *downloads_.at(load.url);
        if (load.callback) request.callbacks.push_back(load.callback);
        if (load.progressCallback) request.progressCallbacks.push_back(load.progressCallback);
        request.callbackParmas.push_back(std::move(load.param));
    } else if (queued_behind || downloads_.contains(load.url)) {
        waiting_.push_back(std::move(load));
    } else {
        Join(std::move(load));
    }
}

void HttpService::Join(Waiting load) {
    auto request = std::make_unique<URLRequest>(load.url, load.form, load.timeout);
    if (load.callback) request->callbacks.push_back(load.callback);
    if (load.progressCallback) request->progressCallbacks.push_back(load.progressCallback);
    request->callbackParmas.push_back(std::move(load.param));
    downloads_.emplace(load.url, std::move(request));
}

void HttpService::OnUpdate() {
    std::vector<std::string> finished;
    for (auto& [url, request] : downloads_) {
        if (Step(*request)) finished.push_back(url);
    }
    for (const std::string& url : finished) downloads_.erase(url);
    if (!finished.empty()) StartWaiting();
}

void HttpService::StartWaiting() {
    std::vector<Waiting> waiting = std::exchange(waiting_, {});
    for (Waiting& load : waiting) loadFromRemote(std::move(load));
}

// Answers whether the URL is finished.
bool HttpService::Step(URLRequest& request) {
    if (request.wwwObject->IsDone()) {
        Finish(request);
        return true;
    }
    if (request.progressCallbacks.empty()) return false;
    if (Clock::RealTime() - request.startTime > request.Timeout) {
        TimeOut(request);
        return true;
    }
    const HttpProgressCallback progress = request.progressCallbacks.front();
    Guarded("[Http Service] progress of " + request.Url, [&] { progress(*request.wwwObject); });
    return false;
}

void HttpService::TimeOut(URLRequest& request) {
    Log::Warning("[Http Service]" + request.Url + ", TIMEOUT");
    while (!request.callbacks.empty()) {
        if (request.wwwObject->IsDone() && !request.wwwObject->Error().empty())
            Log::Warning(request.wwwObject->Error());
        const HttpFinishCallback callback = request.callbacks.front();
        request.callbacks.erase(request.callbacks.begin());
        if (!request.progressCallbacks.empty()) request.progressCallbacks.erase(request.progressCallbacks.begin());
        Guarded("[Http Service] time-out of " + request.Url, [&] { callback(nullptr, std::any(request.Url)); });
        if (!request.callbackParmas.empty()) request.callbackParmas.erase(request.callbackParmas.begin());
    }
}

void HttpService::Finish(URLRequest& request) {
    const WebRequest& web = *request.wwwObject;
    while (!request.callbacks.empty()) {
        if (!web.Error().empty()) Log::Warning("HttpService : " + web.Error() + " , " + request.Url);
        const HttpFinishCallback callback = request.callbacks.front();
        request.callbacks.erase(request.callbacks.begin());
        if (!request.progressCallbacks.empty()) request.progressCallbacks.erase(request.progressCallbacks.begin());
        const std::any param = request.callbackParmas.empty() ? std::any() : request.callbackParmas.front();
        try {
            callback(&web, param);
        } catch (const std::exception& failure) {
            Log::Warning("[Http Service] " + request.Url + ": " + failure.what());
        }
        if (!request.callbackParmas.empty()) request.callbackParmas.erase(request.callbackParmas.begin());
    }
}

}  // namespace foothill
