#include "screens/hero/item_info_ui.h"

#include <string>

#include "data/data_manager.h"
#include "data/enums.h"
#include "data/language.h"
#include "data/tables/item_records.h"
#include "engine/base/log.h"
#include "ui/framework/panel_manager.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

constexpr int kLevelText = 1165;
constexpr char kPriceLine[] = "价格：";
constexpr char kIcon[] = "info/ibg/icon";
constexpr char kNoPicture[] = "xxx";
constexpr float kIconMagnification = 2;

// Gear whose picture sits low in its square is raised, so that it stands in the middle of the frame.
Vec2 IconOffset(int subtype) {
    if (subtype == 4 || subtype == 5) return {0, 15};
    if (subtype < 8 && subtype != 3) return {0, 25};
    return {0, 0};
}

// A row's lists may be shorter than the slots: a missing entry is an empty slot.
int Entry(const List<int>& list, int n) {
    return n < static_cast<int>(list.size()) ? list[n] : 0;
}

}  // namespace

void ItemInfoUI::Open(int id) {
    ID = id;
    PanelManager::Instance().CreatePanel(EUILogicType::ItemInfoUI);
}

void ItemInfoUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("bg", &ItemInfoUI::Close);
    const auto wc = DataManager::Instance().GetWeaponConfig(ID);
    if (!wc) {
        Log::Error("no good {} to describe", ID);
        ShowEmpty();
        return;
    }
    auto& icon = Find<Sprite>(kIcon);
    icon.SetSprite(wc->res);
    if (icon.Found()) {
        icon.SetSize(icon.NominalSize() * kIconMagnification);
    } else {
        Log::Error("not find {}", wc->res);
        icon.SetSprite(kNoPicture);
    }
    const bool gear = wc->type == EGoodType::Gear;
    if (gear) icon.Owner().SetPosition(icon.Owner().Position() + IconOffset(wc->subtype));
    SetText("info/name", wc->name);
    SetText("info/num", gear ? Language::GetLanguage(kLevelText) + "：" + std::to_string(wc->level) : "");
    SetText("info/desc", wc->desc);
    if (wc->type == EGoodType::Cure) Find<Sprite>("info/ibg").SetEnabled(false);
    bool anyMaterial = false;
    for (int n = 0; n < kMaterialSlots; ++n) {
        const std::string slot = "info/Grid/" + std::to_string(n);
        const int id = Entry(wc->material_id, n);
        const int num = Entry(wc->material_num, n);
        const auto material = id > 0 && num > 0 ? DataManager::Instance().GetWeaponConfig(id) : nullptr;
        SetShown(slot, static_cast<bool>(material));
        if (!material) continue;
        anyMaterial = true;
        SetText(slot + "/Label", "x" + std::to_string(num));
        Find<Sprite>(slot + "/icon").SetSprite(material->res);
    }
    SetShown("info/tip", anyMaterial);
    SetText("info/gold", wc->gold > 0 ? kPriceLine + std::to_string(wc->gold) : "");
}

// A caller may name a good that the table lacks: the pop-up then says nothing, and still closes.
void ItemInfoUI::ShowEmpty() {
    Find<Sprite>(kIcon).SetSprite(kNoPicture);
    for (const char* label : {"info/name", "info/num", "info/desc", "info/gold"}) SetText(label, "");
    for (int n = 0; n < kMaterialSlots; ++n) SetShown("info/Grid/" + std::to_string(n), false);
    SetShown("info/tip", false);
}

void ItemInfoUI::Close() {
    CloseUI();
}

}  // namespace foothill
