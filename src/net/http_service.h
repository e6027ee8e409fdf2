// Requests by URL for the game's screens: one web request per URL, merged requesters answered in order, every frame.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/callback.h"
#include "engine/scene/component.h"
#include "net/web_request.h"

namespace foothill {

// Called with the finished request and the requester's parameter; after a time-out with none and the URL.
using HttpFinishCallback = Callback<const WebRequest*, const std::any&>;
using HttpProgressCallback = Callback<const WebRequest&>;

// One running request and everyone who waits for it.
struct URLRequest {
    URLRequest(std::string url, std::optional<WebForm> requestForm, int timeout);

    std::string Url;
    std::vector<HttpFinishCallback> callbacks;
    std::vector<HttpProgressCallback> progressCallbacks;
    std::shared_ptr<WebRequest> wwwObject;
    std::optional<WebForm> form;
    std::vector<std::any> callbackParmas;
    float startTime = 0;
    int Timeout = 0;
};

class HttpService : public Component {
public:
    static constexpr int DEFAULT_TIMEOUT = 30;

    static HttpService& Singleton();

    void Load(const std::string& url, const HttpFinishCallback& callback, const std::any& param, int timeout);
    void Load(const std::string& url, const HttpFinishCallback& callback, int timeout);
    void Load(const std::string& url, const HttpFinishCallback& callback, const WebForm& form, const std::any& param,
              int timeout);
    void Load(const std::string& url, const HttpFinishCallback& callback, const HttpProgressCallback& progressCallback,
              const std::any& param, int timeout);
    void Load(const std::string& url, const HttpFinishCallback& callback, const HttpProgressCallback& progressCallback,
              const std::any& param, const std::optional<WebForm>& form, int timeout);

    const std::map<std::string, std::unique_ptr<URLRequest>>& DownloadList() const { return downloads_; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    struct Waiting {
        std::string url;
        HttpFinishCallback callback;
        HttpProgressCallback progressCallback;
        std::any param;
        std::optional<WebForm> form;
        int timeout = 0;
    };

    bool CheckUrl(const std::string& url) const;
    void loadFromRemote(Waiting load);
    bool CanJoin(const Waiting& load) const;
    void Join(Waiting load);
    void StartWaiting();
    bool Step(URLRequest& request);
    void TimeOut(URLRequest& request);
    void Finish(URLRequest& request);

    static inline Ref<HttpService> sInstance;
    std::map<std::string, std::unique_ptr<URLRequest>> downloads_;
    // POSTs of another form to a running URL, started in order once that URL has left the list.
    std::vector<Waiting> waiting_;
};

}  // namespace foothill
