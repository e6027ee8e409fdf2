// The screen registry: which logic a panel of a given name is bound to. Its entries are given once, at start-up.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ui/framework/ui_logic_type.h"

namespace foothill {

class UILogicBase;

// One registered screen: its id, and the operation that gives its logic's one instance.
struct UILogicEntry {
    EUILogicType type;
    UILogicBase& (*instance)();
};

class UILogicManager {
public:
    // The id's name; a number outside the ids gives its digits.
    static std::string GetUIName(EUILogicType uitype);
    // None, with an error in the log, for a name that is not registered ("MaskUI" has no logic and is not logged).
    static UILogicBase* GetUILogic(std::string_view name);
    static UILogicBase* GetUILogic(EUILogicType ltype) { return GetUILogic(GetUIName(ltype)); }

    // The entries that the first lookup makes the logics of. The start-up gives them before any screen opens.
    // Throws for an id given twice, and for one of the screens that stay out of the registry.
    static void SetEntries(std::span<const UILogicEntry> entries);
    // Whether a screen of that id is bound to its logic by name: 49 of the 81 are.
    static bool IsRegistered(EUILogicType type);
    static int Count();
};

}  // namespace foothill
