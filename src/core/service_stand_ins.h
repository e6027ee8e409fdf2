// The outside services behind the facades: analytics, advertising and the phone's notification plug-in.
// None exists on this platform, so a call goes nowhere; it is only recorded, so that tests can see it.
#pragma once

#include <string>
#include <vector>

namespace foothill {

struct ServiceCall {
    std::string service;
    std::string operation;
    std::vector<std::string> arguments;

    bool operator==(const ServiceCall&) const = default;
};

class ServiceStandIns {
public:
    static void Record(std::string service, std::string operation, std::vector<std::string> arguments = {});
    static const std::vector<ServiceCall>& Calls();
    static std::vector<ServiceCall> CallsTo(const std::string& service);
};

}  // namespace foothill
