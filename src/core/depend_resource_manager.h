// Loads a layout with the assets it depends on, and calls back once the layout itself has arrived.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/callback.h"
#include "core/singleton.h"

namespace foothill {

// One load in use, holding a reference to each dependency and to the asset.
class DependResource : public std::enable_shared_from_this<DependResource> {
public:
    static std::shared_ptr<DependResource> Make(std::string name, std::vector<std::string> dependl, Action Back);

    void CreateResource();
    void dependBack(int resid, const std::any& param);
    void ReleaseResource();

    const std::string& ResourceName() const { return resourceName; }
    int DependBackIndex() const { return dependBackIndex; }

private:
    DependResource(std::string name, std::vector<std::string> dependl, Action Back);
    void Start();

    std::string resourceName;
    std::vector<std::string> dependList;
    Action resourceBack;
    int dependBackIndex = 0;
};

class DependResourceManager : public Singleton<DependResourceManager> {
public:
    void CreateResource(const std::string& name, const Action& loadback);
    // The first load of that name.
    void ReleaseResource(const std::string& name);
    // Reads "name:dep#dep$name:dep..." from the data folder; a name given twice is a failure.
    void InitDependInfo();

    const std::map<std::string, std::vector<std::string>>& DependsData() const { return m_dependsData; }
    int LoadCount() const { return SizeOf(dependList); }

private:
    friend class Singleton<DependResourceManager>;
    DependResourceManager();

    std::map<std::string, std::vector<std::string>> m_dependsData;
    std::vector<std::shared_ptr<DependResource>> dependList;
};

}  // namespace foothill
