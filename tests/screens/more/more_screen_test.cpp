/*
 * Looks into the running game for the screen tests: toast texts from the pop-up panel, open panels
 * by name, and nodes by path under the panel parent.
 */
#include "screens/more/more_screen_test.h"

#include <sstream>

#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "widgets/label_widget.h"

namespace foothill {

std::vector<std::string> MoreScreenTest::Toasts() {
    std::vector<std::string> texts;
    const Ref<Node> panel = PopWordUI::Instance().gameObject;
    if (!panel) return texts;
    for (const Ref<Node>& child : panel->LivingChildren()) {
        // The child named "herotip" is passed over; the others that are active must carry a label.
        if (child->IsActive() && child->Name() != "herotip") texts.push_back(child->Get<LabelWidget>().Text());
    }
    return texts;
}

bool MoreScreenTest::IsOpen(const std::string& panel) {
    std::istringstream names(Script("panels\n"));
    for (std::string name; names >> name;) {
        // Whole names are compared, so one panel's name inside a longer one does not count.
        if (name == panel) return true;
    }
    return false;
}

Ref<Node> MoreScreenTest::At(const std::string& panel, const std::string& path) {
    const Ref<Node> parent = PanelManager::Instance().Parent();
    // Each missing link, whether parent, panel or path, gives null, so tests can check for absence
    // directly.
    const Ref<Node> root = parent ? parent->Find(panel) : nullptr;
    return root ? root->Find(path) : nullptr;
}

}  // namespace foothill
