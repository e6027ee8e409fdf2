/*
 * Binds screen names to logic instances through one registry shared by the whole program.
 * SetEntries checks a table of ids and instance operations and stores it; the first lookup or
 * count after that calls the operations and fills a map keyed by name. A lookup by id is turned
 * into a name first, so both kinds of lookup read the same map.
 */
#include "ui/framework/ui_logic_manager.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/base/log.h"

namespace foothill {

namespace {

constexpr std::string_view kLayoutOnlyMask = "MaskUI";

// The screens that show their layout alone, though most have a logic: their panels bind nothing.
constexpr EUILogicType kUnregistered[] = {
    EUILogicType::BallMenuUI,  EUILogicType::ShopUI,      EUILogicType::LoadGameUI,   EUILogicType::ChengJiuUI,
    EUILogicType::EmailUI,     EUILogicType::LanguageUI,  EUILogicType::PlayUI,       EUILogicType::PackageUI,
    EUILogicType::BuyUI,       EUILogicType::ChangeUI,    EUILogicType::ChoiceHeroUI, EUILogicType::DieUI,
    EUILogicType::BuySeedUI,   EUILogicType::PlantSeedUI, EUILogicType::MineMainUI,   EUILogicType::FarmDataUI,
    EUILogicType::MineInTipUI,
};
constexpr EUILogicType kFirstUnregisteredRun = EUILogicType::FishTankUI;
constexpr EUILogicType kLastUnregisteredRun = EUILogicType::SkillAddUI;

// `entries` is the source and `m_uiLogic` is built from it; `filled` tells whether the map matches
// the present entries.
struct Registry {
    std::vector<UILogicEntry> entries;
    std::map<std::string, UILogicBase*, std::less<>> m_uiLogic;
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
        // Set before the loop, so that an instance operation that itself looks up a logic does not
        // start a second fill; it sees the logics added so far.
        registry.filled = true;
        for (const UILogicEntry& entry : registry.entries) {
            registry.m_uiLogic.emplace(UILogicManager::GetUIName(entry.type), &entry.instance());
        }
    }
    return registry.m_uiLogic;
}

}  // namespace

std::string UILogicManager::GetUIName(EUILogicType uitype) {
    const auto index = static_cast<std::size_t>(uitype);
    // A value below zero becomes a huge index under the unsigned cast, so this one comparison
    // sends it to the digits too.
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

bool UILogicManager::IsRegistered(EUILogicType type) {
    if (type < EUILogicType::LoginUI || type >= EUILogicType::Max) return false;
    // Both ends of the run belong to it, so FishTankUI and SkillAddUI are refused as well.
    if (type >= kFirstUnregisteredRun && type <= kLastUnregisteredRun) return false;
    return std::ranges::find(kUnregistered, type) == std::end(kUnregistered);
}

void UILogicManager::SetEntries(std::span<const UILogicEntry> entries) {
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        const std::string name = GetUIName(entry->type);
        if (!IsRegistered(entry->type)) throw std::logic_error(name + " stays out of the screen registry");
        // Looks only at the entries before this one, so the second of a pair throws. The checks
        // all run before the registry is touched, and a throw leaves the former table in use.
        if (std::any_of(entries.begin(), entry, [&](const UILogicEntry& other) { return other.type == entry->type; })) {
            throw std::logic_error(name + " is registered twice");
        }
    }
    Registry& registry = TheRegistry();
    registry.entries.assign(entries.begin(), entries.end());
    // The map holds plain pointers, so clearing it destroys no logic; the next lookup fills it
    // again from the new entries.
    registry.m_uiLogic.clear();
    registry.filled = false;
}

int UILogicManager::Count() {
    // Counting fills the map when needed, so it can be what first creates the logics.
    return static_cast<int>(Logics().size());
}

}  // namespace foothill
