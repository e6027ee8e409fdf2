/*
 * Shows one equipment record and lets the player break it up or re-roll its random rows. Open
 * stores the uid and view type in fields; Awake reads them to load the record, bind the clicks and
 * hide what that view does not offer. A re-roll is a cycle: reInit draws the current rows, ReClick
 * spends a stone and keeps a candidate in tempEquipData, then ReOK copies it into the record or
 * ReCan goes back to reInit. reState and lockIndex carry the cycle from click to click. SeEquipUI
 * opens the detail by uid, and two small pop-ups close at a tap on their background.
 */
#include "screens/hero/equip_info_ui.h"

#include <fmt/format.h>

#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/equip_data.h"
#include "data/player/game_data.h"
#include "data/player/item_data.h"
#include "data/tables/item_records.h"
#include "engine/scene/node_template.h"
#include "screens/hero/item_info_ui.h"
#include "screens/town/bag_ui.h"
#include "ui/framework/message_box_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "ui/framework/ui_timing.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

constexpr int kEquipText = 1268;
constexpr int kUnequipText = 1269;
constexpr int kLevelText = 1165;
constexpr int kNotEnoughText = 1172;
constexpr int kConfirmBreakUp = 1273;
constexpr int kObtainedText = 1274;
constexpr int kChooseFirst = 1280;
// From this quality up FenjieClick asks before breaking a piece up; quality 3 is broken up at
// once.
constexpr int kConfirmFromQuality = 4;
constexpr char kSparkle[] = "dl025_diaoluo2_effectpkg";
constexpr float kSparkleSeconds = 3;
const Vec2 kSparkleAt{40, 0};

// These are the values callers pass as openType. Inside EquipInfoUI the name kFromBag finds the
// class's own constant before this one, so the two must stay equal; both are 4.
enum OpenTypes { kEquipView = 1, kUnequipView = 2, kViewOnly = 3, kFromBag = 4, kFromStorage = 5 };

std::string RowPath(const std::string& grid, int i) {
    return grid + "/" + std::to_string(i);
}

std::string ItemName(int id) {
    const auto item = DataManager::Instance().GetItemConfig(id);
    return item ? item->name : "";
}

}  // namespace

std::string EquipInfoUI::AttText(EAttID kind, int value) {
    const std::string percent = kind == EAID_MaxHP ? "%" : "";
    // The value is in tenths: 35 reads "+3.5", and 40 reads "+4" because the g format drops
    // trailing zeros.
    return Language::GetLanguage(Language::GetAttName(kind)) + "+" + fmt::format("{:.7g}", value / 10.0) + percent;
}

// The bands use the stored tenths: up to 39 is green, 40 to 69 blue, and 70 or more zise.
Color EquipInfoUI::AttColor(int value) const {
    if (value < 40) return colors::kGreen;
    return value < 70 ? blue : zise;
}

// The fields must be set before CreatePanel, because Awake takes no arguments and reads what to
// show from them.
void EquipInfoUI::Open(int uid, int openType, int id, int ctag) {
    UID = uid;
    OpenType = openType;
    sID = id;
    cangkutag = ctag;
    PanelManager::Instance().CreatePanel(EUILogicType::EquipInfoUI);
}

// Quality 2 gives one row, 3 gives two, and 4 or more gives all three. Quality 1 gives none;
// callers test i < RowsInUse(), so zero simply blanks all the rows.
int EquipInfoUI::RowsInUse() const {
    return std::min(edata->Quality - 1, kRows);
}

void EquipInfoUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("bg", &EquipInfoUI::close);
    GameData& game = GameData::Instance();
    idata = game.GetItemData(UID);
    edata = game.GetEquipData(UID);
    // When the uid has no ordinary item data, the storage view asks again by item id, tag and uid.
    // If idata is still null, name and icon come from the table entry for sID.
    if (OpenType == kFromStorage && !idata) idata = game.GetCankuItemData(sID, cangkutag, UID);
    const auto item = idata ? idata->Config : DataManager::Instance().GetItemConfig(sID);
    Find<Sprite>("info/icon").SetSprite(item ? item->icon : "xxx");
    SetText("info/name", item ? item->name : "");
    // The lock choice is a field, so it is cleared here to start each opening with no row locked.
    lockIndex = -1;
    // Whichever way the panel is opened, the uid must have an equipment record in GameData: edata
    // is read from here on.
    Find<Sprite>("info/icon/quality").SetSprite("q" + std::to_string(edata->Quality));
    SetShown("re", false);
    OnClick("info/up", &EquipInfoUI::UpClick);
    OnClick("info/equip", &EquipInfoUI::EquipClick);
    // View types 3 to 5 set no label here, as their branches below hide the button.
    if (OpenType == kEquipView) SetText("info/equip/Label", Language::GetLanguage(kEquipText));
    if (OpenType == kUnequipView) SetText("info/equip/Label", Language::GetLanguage(kUnequipText));
    UpdateUpUse();
    UpdateAtt();
    mono->AddClick(Child("info/upitem/item"), [](Node&) { ItemInfoUI::Instance().Open(kStone); });
    if (OpenType == kViewOnly || OpenType == kFromStorage) {
        SetShown("info/up", false);
        SetShown("info/equip", false);
    }
    SetShown("info/fenjie", OpenType == kFromBag);
    if (OpenType == kFromBag) {
        SetShown("info/equip", false);
        OnClick("info/fenjie", &EquipInfoUI::FenjieClick);
    }
    OnClick("info/attre", &EquipInfoUI::ShowAttReClick);
    OnClick("re/bg", &EquipInfoUI::CloseReClick);
    OnClick("re/up", &EquipInfoUI::ReClick);
    OnClick("re/change/ok", &EquipInfoUI::ReOK);
    OnClick("re/change/can", &EquipInfoUI::ReCan);
    mono->AddClick(Child("re/upitem/item"), [](Node&) { ItemInfoUI::Instance().Open(kRerollStone); });
    // Each lock lies inside a row node named 0, 1 or 2, and LockClick reads the row's index back
    // from that name.
    for (int i = 0; i < kRows; ++i) OnClick(RowPath("re/Grid", i) + "/lock", &EquipInfoUI::LockClick);
    const auto skill = edata->SkillID > 0 ? DataManager::Instance().GetBuffData(edata->SkillID) : nullptr;
    SetText("info/skilldesc", skill ? skill->desc : "");
    SetShown("tipui", false);
    mono->AddClick(Child("info/attinfo"), [this](Node&) { PanelManager::Instance().ShowObjWithEff(Child("tipui")); });
    mono->AddClick(Child("tipui/bg"), [this](Node&) { PanelManager::Instance().HideObjWithEff(Child("tipui")); });
}

// Shows the price of the next level against what the player owns, red where it falls short. A
// piece of level 3 and quality 4 costs 600 gold and 3 stones; with 10 stones owned the label reads
// "3/10".
void EquipInfoUI::UpdateUpUse() {
    GameData& game = GameData::Instance();
    const int gold = edata->Level * kGoldPerLevel;
    auto& goldLabel = Find<LabelWidget>("info/upgold");
    goldLabel.SetText(std::to_string(gold));
    goldLabel.SetColor(game.GetGold() < gold ? colors::kRed : colors::kWhite);
    const int stones = edata->Quality - 1;
    const int owned = game.GetItemNum(kStone);
    auto& stoneLabel = Find<LabelWidget>("info/upitem");
    stoneLabel.SetText(std::to_string(stones) + "/" + std::to_string(owned));
    stoneLabel.SetColor(owned < stones ? colors::kRed : colors::kWhite);
}

// The roll may be the saved record or the candidate, so both columns of the re-roll page are drawn
// alike. Callers keep i below RowsInUse, which never exceeds kRows.
void EquipInfoUI::ShowRow(const std::string& path, const EquipData& roll, int i) {
    auto& label = Find<LabelWidget>(path);
    const auto at = static_cast<std::size_t>(i);
    label.SetText(AttText(roll.RanType[at], roll.RanValue[at]));
    label.SetColor(AttColor(roll.RanValue[at]));
}

void EquipInfoUI::UpdateAtt() {
    const auto item = idata ? idata->Config : DataManager::Instance().GetItemConfig(sID);
    if (item) {
        // Level 1 shows value1 alone, and each further level adds value2: 10 and 2 at level 5 make
        // 10 + 2 * 4 = 18. The cast to int drops any fraction.
        const int main = static_cast<int>(static_cast<double>(item->value1) +
                                          static_cast<double>(item->value2) * (edata->Level - 1));
        SetText("info/attm", Language::GetLanguage(Language::GetAttName(item->attid)) + ": " + std::to_string(main));
    }
    SetText("info/lv", Language::GetLanguage(kLevelText) + ": " + std::to_string(edata->Level));
    for (int i = 0; i < kRows; ++i) {
        if (i < RowsInUse()) {
            ShowRow(RowPath("info/Grid", i), *edata, i);
        } else {
            SetText(RowPath("info/Grid", i), "");
        }
    }
}

void EquipInfoUI::FenjieClick() {
    if (edata->Quality < kConfirmFromQuality) {
        FenJie();
        return;
    }
    MessageBoxUI::Instance().OpenMassageConfim(kConfirmBreakUp, [this](bool confirmed) {
        if (confirmed) FenJie();
    });
}

// The yield is level times quality less one, so level 5 and quality 3 give 10 stones, and quality
// 1 gives none. The item and its equipment record are both removed before the bag is told and the
// panel closes.
void EquipInfoUI::FenJie() {
    GameData& game = GameData::Instance();
    const int n = edata->Level * (edata->Quality - 1);
    game.AddItem(kStone, n);
    PopWordUI::Instance().Pop(Language::GetLanguage(kObtainedText) + ":" + ItemName(kStone) + " x" + std::to_string(n),
                              colors::kWhite, 0);
    game.RemoveItemByUID(UID, 1);
    game.RemoveEquipData(UID);
    BagUI::Instance().EquipFenjieBack();
    close();
}

void EquipInfoUI::ShowAttReClick() {
    PanelManager::Instance().ShowObjWithEff(Child("re"));
    reInit();
}

// Puts the re-roll page back to its state before a roll, after opening, accepting or refusing. It
// leaves lockIndex alone, so a locked row stays locked for the next roll.
void EquipInfoUI::reInit() {
    for (int i = 0; i < kRows; ++i) {
        auto& fresh = Find<LabelWidget>(RowPath("re/Gridnew", i));
        fresh.SetColor(colors::kWhite);
        if (i < RowsInUse()) {
            ShowRow(RowPath("re/Grid", i), *edata, i);
            fresh.SetText("???");
        } else {
            SetText(RowPath("re/Grid", i), "");
            fresh.SetText("");
        }
    }
    ShowLocks();
    const int owned = GameData::Instance().GetItemNum(kRerollStone);
    auto& cost = Find<LabelWidget>("re/upitem");
    // One roll costs one stone: with seven owned the label reads "1/7", and at zero it turns red.
    cost.SetText("1/" + std::to_string(owned));
    cost.SetColor(owned <= 0 ? colors::kRed : colors::kWhite);
    reState = 0;
    SetShown("re/up", true);
    SetShown("re/change", false);
}

// Locks exist from the quality with three rows; while one row is locked the other locks are hidden.
void EquipInfoUI::ShowLocks() {
    for (int i = 0; i < kRows; ++i) {
        Node& lock = Child(RowPath("re/Grid", i) + "/lock");
        if (edata->Quality < kLockFromQuality) {
            lock.SetActive(false);
        } else if (lockIndex < 0) {
            lock.SetActive(true);
            lock.Get<Sprite>().SetSprite("unlock");
        } else {
            lock.SetActive(i == lockIndex);
            if (i == lockIndex) lock.Get<Sprite>().SetSprite("lock");
        }
    }
}

void EquipInfoUI::LockClick(Node& lock) {
    // While a row is locked its own lock is the one still shown, so a click then means unlocking
    // and the row need not be looked up.
    if (lockIndex < 0) {
        const Ref<Node> row = lock.Parent();
        lockIndex = row ? std::stoi(row->Name()) : -1;
    } else {
        lockIndex = -1;
    }
    ShowLocks();
}

// The effect is created in a callback that holds the row by Ref, so nothing is made if the row has
// gone by then or the asset is not a node template.
void EquipInfoUI::Sparkle(const std::string& under) {
    mono->LoadAsset(kSparkle, [row = Ref<Node>(Child(under))](const std::shared_ptr<Asset>& asset) {
        const auto effect = std::dynamic_pointer_cast<NodeTemplate>(asset);
        if (!row || !effect) return;
        Node& shown = effect->Instantiate(row);
        shown.SetScale({1, 1});
        shown.SetPosition(kSparkleAt);
        // The timer also holds a Ref, since the effect may already have been destroyed along with
        // its row.
        RunOnceAfter(kSparkleSeconds, [done = Ref<Node>(shown)] {
            if (done) done->Destroy();
        });
    });
}

void EquipInfoUI::ReClick() {
    GameData& game = GameData::Instance();
    if (game.GetItemNum(kRerollStone) <= 0) {
        PopWordUI::Instance().Pop(Language::GetLanguage(kNotEnoughText), colors::kWhite, 0);
        return;
    }
    // The stone is spent before the outcome is shown, and refusing the roll does not give it back.
    game.ChangeItemNumByID(kRerollStone, -1);
    Sparkle("re/Gridnew/1");
    // State 1 means a candidate awaits a decision: the roll button gives way to accept and refuse,
    // and CloseReClick keeps the page open.
    reState = 1;
    SetShown("re/up", false);
    SetShown("re/change", true);
    tempEquipData = std::make_shared<EquipData>();
    tempEquipData->FirstInit();
    // The locked row is copied over the fresh roll, type and value together, so accepting the
    // candidate leaves that row as it was.
    if (lockIndex >= 0) {
        const auto at = static_cast<std::size_t>(lockIndex);
        tempEquipData->RanType[at] = edata->RanType[at];
        tempEquipData->RanValue[at] = edata->RanValue[at];
    }
    for (int i = 0; i < kRows; ++i) {
        // The number of rows follows the quality of the saved record, not that of the candidate.
        if (i < RowsInUse()) {
            ShowRow(RowPath("re/Gridnew", i), *tempEquipData, i);
        } else {
            SetText(RowPath("re/Gridnew", i), "");
        }
    }
}

// Takes over types and values alone; level, quality and skill stay. The copy must come before
// reInit and UpdateAtt, which redraw both pages from edata. Clearing the candidate makes a second
// call do nothing.
void EquipInfoUI::ReOK() {
    if (!tempEquipData) return;
    edata->RanType = tempEquipData->RanType;
    edata->RanValue = tempEquipData->RanValue;
    tempEquipData = nullptr;
    reInit();
    Sparkle("re/Grid/1");
    UpdateAtt();
}

void EquipInfoUI::ReCan() {
    // The roll never touched edata, so redrawing from it is enough to refuse the candidate.
    reInit();
}

void EquipInfoUI::CloseReClick() {
    if (reState == 1) {
        PopWordUI::Instance().Pop(Language::GetLanguage(kChooseFirst), colors::kWhite, 0);
        return;
    }
    PanelManager::Instance().HideObjWithEff(Child("re"));
}

void EquipInfoUI::close() {
    PanelManager::Instance().ClosePanel(EUILogicType::EquipInfoUI);
}

void SeEquipUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::SeEquipUI);
}

// Does nothing while the list is closed or has no row for the piece. Rows are looked up by the uid
// in their name, the same name ItemClick turns back into a uid.
void SeEquipUI::UpdateLevel(int uid, int level) {
    if (!transform) return;
    if (const Ref<LabelWidget> label = TryFind<LabelWidget>("info/ScrollView/Grid/" + std::to_string(uid) + "/Label")) {
        label->SetText("lv." + std::to_string(level));
    }
}

void SeEquipUI::ItemClick(Node& row) {
    // Item id and tag are passed as 0: the first is a fallback for a missing item, the second
    // serves the storage view.
    EquipInfoUI::Instance().Open(std::stoi(row.Name()), kEquipView, 0, 0);
}

void SeEquipUI::close() {
    PanelManager::Instance().ClosePanel(EUILogicType::SeEquipUI);
}

void AttInfoUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("bg", &AttInfoUI::Close);
}

void AttInfoUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::AttInfoUI);
}

void AttInfoUI::Close() {
    PanelManager::Instance().ClosePanel(EUILogicType::AttInfoUI);
}

void CardAttUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("bg", &CardAttUI::Close);
}

void CardAttUI::Close() {
    CloseUI();
}

}  // namespace foothill
