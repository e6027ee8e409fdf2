// Two one-shot web routines on the boot object: a form POST whose errors are logged, and a GET whose text is handed on.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace foothill {

class HttpHelpMono : public Component {
public:
    using TextAction = std::function<void(const std::string&)>;

    static HttpHelpMono& GetInstance();

    void SendPostMsg(const std::string& url, const std::string& key, const std::string& msg);
    void HttpRequest(const std::string& url, TextAction backAction, TextAction errorback);

protected:
    void OnCreate() override;

private:
    static inline Ref<HttpHelpMono> _instance;
};

}  // namespace foothill
