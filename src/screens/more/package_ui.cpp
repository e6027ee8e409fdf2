/*
 * Shows, hides and builds the chest panel, and turns a click on a chest's key button into the
 * number of its key.
 */
#include "screens/more/package_ui.h"

#include <string>

#include "screens/more/buy_key_ui.h"
#include "ui/framework/panel_manager.h"

namespace foothill {

void PackageUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::PackageUI);
}

void PackageUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    objpool.clear();
    SetShown("info/carditem", false);
    InitBoxClick();
    SetShown("tipinfo", false);
}

void PackageUI::InitBoxClick() {
    for (int box = 1; box <= kBoxes; ++box) {
        const std::string path = "info/box/" + std::to_string(box);
        OnClick(path + "/box", &PackageUI::openBox);
        OnClick(path + "/Button", &PackageUI::buyKey);
    }
}

// The box is the button's parent, named by its number.
void PackageUI::buyKey(Node& go) {
    // The button at info/box/2/Button has the parent "2", which gives key 1004. The parent's name
    // must be a number, or stoi throws.
    BuyKeyUI::Instance().keyid = std::stoi(go.Parent()->Name()) + kKeyBase;
}

void PackageUI::OnShow() {
    if (!gameObject) {
        Open();
        return;
    }
    gameObject->SetActive(true);
}

void PackageUI::OnHide() {
    // The panel is only switched off, so OnShow can bring it back without building it again.
    if (gameObject) gameObject->SetActive(false);
}

}  // namespace foothill
