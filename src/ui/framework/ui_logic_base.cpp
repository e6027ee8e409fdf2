#include "ui/framework/ui_logic_base.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "ui/framework/label_text.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/ui_binding_base.h"

namespace foothill {
namespace {

constexpr std::size_t kMissedPathsKept = 64;

UILogicBase::MissedLookups& MissedSoFar() {
    static UILogicBase::MissedLookups missed;
    return missed;
}

void Note(std::string named) {
    UILogicBase::MissedLookups& missed = MissedSoFar();
    ++missed.count;
    if (missed.paths.size() < kMissedPathsKept && std::ranges::find(missed.paths, named) == missed.paths.end())
        missed.paths.push_back(std::move(named));
}

// A lookup from a panel's node is named by the panel and the path below it; one from a node of the scene or of a model
// by the path from the roots.
void NoteLookup(const Node& from, std::string_view path) {
    const Ref<UIBindingBase> panel = from.FindAbove<UIBindingBase>();
    if (!panel) {
        const std::string where = from.Path();
        Note(fmt::format("scene: {}{}{}", where, where.empty() ? "" : "/", path));
        return;
    }
    std::string steps;
    for (const Node* node = &from; node != &panel->Owner(); node = node->Parent().Pointer())
        steps.insert(0, node->Name() + "/");
    Note(fmt::format("{}: {}{}", panel->Owner().Name(), steps, path));
}

// Watching starts with the program, so that the boot's lookups and the first scene's count as well.
[[maybe_unused]] const bool kWatching = (Node::WatchMissedLookups(&NoteLookup), true);

}  // namespace

const UILogicBase::MissedLookups& UILogicBase::Missed() {
    return MissedSoFar();
}

void UILogicBase::NoteMissed(std::string_view path) const {
    Note(fmt::format("{}: {} (no such component)", UIName, path));
}

void UILogicBase::Awake(UIBindingBase& uibase) {
    UIName = uibase.Owner().Name();
    mono = uibase;
    gameObject = uibase.Owner();
    transform = uibase.Owner();
}

void UILogicBase::Destroy() {
    mono = nullptr;
    gameObject = nullptr;
    transform = nullptr;
}

void UILogicBase::CloseUI() {
    if (mono) mono->UpdateAction = nullptr;
    PanelManager::Instance().ClosePanel(UIName);
}

Node& UILogicBase::Child(std::string_view path) const {
    if (!transform)
        throw std::logic_error(fmt::format("screen \"{}\" has no open panel to find \"{}\" in", UIName, path));
    const Ref<Node> found = transform->Find(path);
    if (!found) throw std::out_of_range(fmt::format("panel \"{}\" has no node \"{}\"", UIName, path));
    return *found;
}

}  // namespace foothill

namespace foothill {

void UILogicBase::SetText(std::string_view path, std::string text) const {
    SetLabelText(Child(path), std::move(text));
}

}  // namespace foothill
