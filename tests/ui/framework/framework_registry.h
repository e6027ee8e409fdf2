// The framework's own screens, registered as the game registers them.
#pragma once

#include <array>

#include "ui/framework/change_day_effect_ui.h"
#include "ui/framework/loading_ui.h"
#include "ui/framework/message_box_ui.h"
#include "ui/framework/pop_word_ui.h"
#include "ui/framework/ui_logic_manager.h"

namespace foothill {

// Gives every screen a plain function with the same return type, so that its address fits a table
// entry. The instance is asked for only when the function is called.
template <class Logic>
UILogicBase& FrameworkLogic() {
    return Logic::Instance();
}

inline void UseFrameworkRegistry() {
    // Static storage keeps the table alive after this function returns, even if the manager holds
    // no copy of its own.
    static constexpr std::array kEntries = {
        UILogicEntry{EUILogicType::LoadingUI, &FrameworkLogic<LoadingUI>},
        UILogicEntry{EUILogicType::MessageBoxUI, &FrameworkLogic<MessageBoxUI>},
        UILogicEntry{EUILogicType::PopWordUI, &FrameworkLogic<PopWordUI>},
        UILogicEntry{EUILogicType::ChangeDayEffectUI, &FrameworkLogic<ChangeDayEffectUI>},
        UILogicEntry{EUILogicType::WaitLoadingUI, &FrameworkLogic<WaitLoadingUI>},
    };
    UILogicManager::SetEntries(kEntries);
}

}  // namespace foothill
