/*
 * Loads a named asset in two stages. The manager looks up the dependencies in a table filled by
 * InitDependInfo and makes one DependResource per request, which it holds until release. That load
 * asks ResourceManager for each dependency, counts the answers, and asks for the asset itself only
 * after the last one. InitDependInfo has to run before a load whose dependencies matter.
 */
#include "core/depend_resource_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/file_path.h"
#include "core/file_utils.h"
#include "core/global_variable.h"
#include "core/resource_manager.h"
#include "engine/base/fresh_start.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace foothill {

DependResourceManager::DependResourceManager() {
    // The loads call back into the scene of their engine, and the table was read from its data folder.
    AtEveryFreshStart([this] {
        dependList.clear();
        // Emptied so that InitDependInfo can run again; against the old table, the first repeated
        // name would count as a duplicate and throw.
        m_dependsData.clear();
    });
}

std::shared_ptr<DependResource> DependResource::Make(std::string name, std::vector<std::string> dependl, Action Back) {
    // Construction and start are separate steps because Start calls shared_from_this, which works
    // only once a shared_ptr owns the object.
    std::shared_ptr<DependResource> made(new DependResource(std::move(name), std::move(dependl), std::move(Back)));
    made->Start();
    return made;
}

DependResource::DependResource(std::string name, std::vector<std::string> dependl, Action Back)
    : resourceName(std::move(name)), dependList(std::move(dependl)), resourceBack(std::move(Back)) {}

void DependResource::Start() {
    // Without dependencies no answer would ever come to advance the counter, so the asset is asked
    // for directly.
    if (dependList.empty()) {
        CreateResource();
        return;
    }
    for (const std::string& depend : dependList) {
        ResourceManager::Instance().CreateResource(
            depend, AssetLoadFinish::Of(shared_from_this(), &DependResource::dependBack), depend);
    }
}

// The delivery may come after the load was released, so the callback holds this weakly.
void DependResource::CreateResource() {
    const std::weak_ptr<DependResource> weak = weak_from_this();
    ResourceManager::Instance().CreateResource(resourceName, AssetLoadFinish::Fresh([weak](int, const std::any&) {
                                                   const auto self = weak.lock();
                                                   if (self && self->resourceBack) self->resourceBack();
                                               }));
}

void DependResource::dependBack(int, const std::any&) {
    // With three dependencies the third answer asks for the asset. What an answer delivers is not
    // looked at, only that it came.
    if (++dependBackIndex == SizeOf(dependList)) CreateResource();
}

void DependResource::ReleaseResource() {
    for (const std::string& depend : dependList) ResourceManager::Instance().ReleaseResource(depend);
    ResourceManager::Instance().ReleaseResource(resourceName);
}

void DependResourceManager::CreateResource(const std::string& name, const Action& loadback) {
    std::vector<std::string> depends;
    // Without bundles, or for a name the table lacks, the list stays empty and the asset loads
    // alone.
    if (ResourceManager::isUseBundle) {
        if (const auto found = m_dependsData.find(name); found != m_dependsData.end()) depends = found->second;
    }
    // Each call adds its own load, even for a name already present, so each needs its own release.
    dependList.push_back(DependResource::Make(name, std::move(depends), loadback));
}

void DependResourceManager::ReleaseResource(const std::string& name) {
    const auto found = std::ranges::find(dependList, name, &DependResource::ResourceName);
    if (found == dependList.end()) return;
    // This copy keeps the load alive after the erase drops the list's reference and invalidates
    // the iterator.
    const std::shared_ptr<DependResource> load = *found;
    dependList.erase(found);
    load->ReleaseResource();
}

void DependResourceManager::InitDependInfo() {
    const std::string text =
        FileUtils::LoadStringFile(FilePath::GetDataFilePath(GlobalVariable::Resource_AssetBundle_Depends_Name, false));
    if (text.empty()) {
        Log::Warning("DependResourceManager   data==null");
        return;
    }
    // "ui:a#b$map:c" gives ui the dependencies a and b, and map the dependency c. A record without
    // ":" is entered with none.
    for (const std::string_view record : Split(text, '$')) {
        const auto fields = Split(record, ':');
        std::vector<std::string> depends;
        if (fields.size() > 1) {
            for (const std::string_view depend : Split(fields[1], '#')) depends.emplace_back(depend);
        }
        if (!m_dependsData.emplace(std::string(fields[0]), std::move(depends)).second) {
            throw std::runtime_error("the dependency table names " + std::string(fields[0]) + " twice");
        }
    }
}

}  // namespace foothill
