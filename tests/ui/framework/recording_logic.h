// Screen logics for tests that note when they are built and destroyed, and a registry made of them.
#pragma once

#include <array>
#include <functional>

#include "ui/framework/ui_logic_base.h"
#include "ui/framework/ui_logic_manager.h"

namespace foothill {

// Stands in for a real screen logic. It runs the base class's work, counts it, and opens some of
// the base's helpers to the tests through the using declarations.
class RecordingUI : public UILogicBase {
public:
    void Awake(UIBindingBase& uibase) override {
        // The base goes first, so that on_awake finds a logic that is already bound to its panel.
        UILogicBase::Awake(uibase);
        ++awakes;
        if (on_awake) on_awake(*this);
    }
    void Destroy() override {
        UILogicBase::Destroy();
        ++destroys;
    }

    // Resets what the tests record, not the state of the base class. Dropping on_awake matters
    // because it may refer to locals of a finished test.
    void Forget() {
        awakes = destroys = 0;
        on_awake = nullptr;
    }

    int awakes = 0;
    int destroys = 0;
    std::function<void(RecordingUI&)> on_awake;

    using UILogicBase::Child;
    using UILogicBase::OnClick;
    using UILogicBase::OnLongPress;
    using UILogicBase::OnPress;
    using UILogicBase::TryFind;
};

// One logic for each of the screens that the tests open by id.
template <EUILogicType Type>
UILogicBase& RecordingInstance() {
    // Each Type has its own instance, made on first use and never deleted, so references to it
    // hold for the whole run.
    static RecordingUI* const logic = new RecordingUI();
    return *logic;
}

template <EUILogicType Type>
RecordingUI& Recorded() {
    // The downcast holds because RecordingInstance creates nothing but RecordingUI.
    return static_cast<RecordingUI&>(RecordingInstance<Type>());
}

inline void UseRecordingRegistry() {
    // Static storage keeps the table valid after this function returns. A screen opened by id
    // needs a row here to get a recording logic.
    static constexpr std::array<UILogicEntry, 5> kEntries = {{
        {EUILogicType::MainUI, &RecordingInstance<EUILogicType::MainUI>},
        {EUILogicType::BagUI, &RecordingInstance<EUILogicType::BagUI>},
        {EUILogicType::WaitLoadingUI, &RecordingInstance<EUILogicType::WaitLoadingUI>},
        {EUILogicType::TeachUI, &RecordingInstance<EUILogicType::TeachUI>},
        {EUILogicType::LoadingUI, &RecordingInstance<EUILogicType::LoadingUI>},
    }};
    UILogicManager::SetEntries(kEntries);
    // Calls each row's factory, which also creates the logics that do not exist yet.
    for (const UILogicEntry& entry : kEntries) static_cast<RecordingUI&>(entry.instance()).Forget();
}

}  // namespace foothill
