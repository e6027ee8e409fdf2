// The package screen: three treasure chests, each with the key that opens it. Its key buttons name the key that the
// key pop-up sells.
#pragma once

#include <vector>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class PackageUI final : public UILogic<PackageUI> {
public:
    static constexpr int kBoxes = 3;
    // Box n asks for key n + kKeyBase.
    static constexpr int kKeyBase = 1002;

    void Awake(UIBindingBase& uibase) override;
    void OnShow() override;
    void OnHide() override;
    void Open();
    void InitBoxClick();
    void InitPackageItem() {}
    void updateBoxAndKey() {}

    std::vector<Ref<Node>> objpool;

private:
    void openBox() {}
    void cardItemClick() {}
    void buyKey(Node& go);
};

}  // namespace foothill
