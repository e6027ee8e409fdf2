#include "ui/framework/ui_logic_manager.h"

#include <map>
#include <vector>

#include "engine/base/log.h"

namespace foothill {

namespace {

constexpr std::string_view kLayoutOnlyMask = "MaskUI";

struct Registry {
    std::vector<UILogicEntry> entries;
    std::map<std::string, UILogicBase*, std::less<>> logics;
    bool filled = false;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Every registered logic exists from the first lookup on, opened or not.
std::map<std::string, UILogicBase*, std::less<>>& Logics() {
    Registry& registry = TheRegistry();
    if (!registry.filled) {
        registry.filled = true;
        for (const UILogicEntry& entry : registry.entries) {
            registry.logics.emplace(UILogicManager::GetUIName(entry.type), &entry.instance());
        }
    }
    return registry.logics;
}

}  // namespace

std::string UILogicManager::GetUIName(EUILogicType uitype) {
    const auto index = static_cast<std::size_t>(uitype);
    if (index < kUILogicTypeNames.size()) return std::string(kUILogicTypeNames[index]);
    return std::to_string(static_cast<int>(uitype));
}

UILogicBase* UILogicManager::GetUILogic(std::string_view name) {
    if (name.empty()) {
        Log::Error("UILogicManager GetUILogic name =null");
        return nullptr;
    }
    auto& logics = Logics();
    if (const auto found = logics.find(name); found != logics.end()) return found->second;
    if (name != kLayoutOnlyMask) Log::Error(fmt::format("UILogicManager GetUILogic notfind{}", name));
    return nullptr;
}

void UILogicManager::SetEntries(std::span<const UILogicEntry> entries) {
    Registry& registry = TheRegistry();
    registry.entries.assign(entries.begin(), entries.end());
    registry.logics.clear();
    registry.filled = false;
}

int UILogicManager::Count() {
    return static_cast<int>(Logics().size());
}

}  // namespace foothill
