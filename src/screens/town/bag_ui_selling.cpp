// Selling from the bag: by holding, by the stack, by the page, and decomposing the page's equipment.
#include "core/audio_tools.h"
#include "core/timer.h"
#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "data/tables/item_records.h"
#include "engine/platform/clock.h"
#include "screens/more/new_pet_ui.h"
#include "screens/town/bag_ui.h"
#include "screens/town/hold_sale.h"
#include "screens/town/top_menu_ui.h"
#include "ui/framework/coin_burst.h"
#include "ui/framework/label_text.h"
#include "ui/framework/message_box_ui.h"
#include "ui/framework/pop_word_ui.h"
#include "ui/framework/ui_timing.h"
#include "widgets/tween.h"

namespace foothill {
namespace {

constexpr char kCoinSound[] = "coin_drop1_soundpkg";
constexpr char kPane[] = "info/del/info";
constexpr int kQualityPrice = 25;
constexpr int kQualityBase = 50;

// Texts.
constexpr int kSellPage = 1129;
constexpr int kSellLocked = 1240;
constexpr int kObtained = 1274;
constexpr int kDecomposeQuestion = 1276;
constexpr int kTooManyPets = 1287;

void PlayCoin() {
    AudioTools::PlaySound(kCoinSound, 1, 1, false);
}

}  // namespace

int BagUI::UnitPrice(ItemData& entry) {
    // Anything but equipment sells at the price in its table row.
    if (!entry.IsEquipment()) return entry.Config->sell_gold;
    // Each step of quality adds 25, less a base of 50, so quality 2 sells at the table price. With
    // a table price of 100, quality 1 gives 75 and quality 3 gives 125. The piece must still have
    // its roll when this is called.
    return entry.Config->sell_gold + GameData::Instance().GetEquipData(entry.UID)->Quality * kQualityPrice -
           kQualityBase;
}

std::vector<Ref<Node>> BagUI::ShownSlots() const {
    std::vector<Ref<Node>> slots;
    for (const Ref<Node>& slot : Child("info/grid/parent").LivingChildren()) {
        // Slots already sold are hidden but still in the grid, so they are left out here.
        if (slot->IsActive()) slots.push_back(slot);
    }
    return slots;
}

void BagUI::ClearSelection() {
    ShowItemInfo(0, nullptr);
    SetShown(kPane, false);
}

void BagUI::SellClick(Node& /*go*/, bool pressed) {
    if (!pressed) {
        // Letting go takes the update away, which ends the repeated sale.
        mono->UpdateAction = nullptr;
        return;
    }
    if (!GameData::Instance().GetItemData(selectUID)) return;
    // Counts the sales of one hold. Starting again at 0 gives each press the spacing and amount of
    // a first sale.
    sellindex = 0;
    pressFrame = Clock::FrameCount();
    mono->UpdateAction = [this] { SellUpdate(); };
    sellItem();
}

void BagUI::SellUpdate() {
    // The wait after the press's sale begins with the frame after it, so the second sale comes a full wait later.
    if (Clock::FrameCount() == pressFrame) return;
    setTime -= TimeControl::GetDeltaTime();
    if (HoldSale::Due(setTime)) sellItem();
}

// Each sale is paid by a timer of its own, which keeps the entry: the gold arrives even after the bag closed.
void BagUI::sellItem() {
    ++sellindex;
    // The wait is added rather than set, so time overrun in the last wait shortens the next one.
    setTime += HoldSale::Spacing(sellindex);
    const std::shared_ptr<ItemData> entry = GameData::Instance().GetItemData(selectUID);
    if (!entry) return;
    const int count = entry->GetNum();
    const int amount = HoldSale::Amount(sellindex, count);
    // Price and roll are both read before the count changes, while the entry is still whole.
    const int price = UnitPrice(*entry);
    const auto roll = entry->IsEquipment() ? GameData::Instance().GetEquipData(entry->UID) : nullptr;
    GameData::Instance().ChangeItemNum(entry->UID, -amount);
    // The shared pointer keeps the entry readable even if the change took it out of the list.
    if (entry->GetNum() <= 0) {
        HideSelectedSlot();
        ShowItemInfo(0, nullptr);
        // Nothing is left to sell, so the repeat stops even though the button is still held.
        mono->UpdateAction = nullptr;
    } else {
        ShowSlotCount(entry->GetNum());
    }
    HoldSale::FlyCoin(Child("info/flygold"), Child("info/del/info/sell/Sprite"), transform);
    PlayCoin();
    // The values are captured without `this`, so the payment does not depend on the bag. Three
    // pieces at 25 pay 75. The roll of a sold piece is removed only now.
    RunOnceAfter(HoldSale::kPayDelay, [roll, amount, price] {
        GameData::Instance().AddGold(amount * price);
        if (roll) GameData::Instance().RemoveEquipData(roll);
    });
}

void BagUI::SellAllClick() {
    const std::shared_ptr<ItemData> entry = GameData::Instance().GetItemData(selectUID);
    if (selectUID == 0 || !entry) return;
    if (entry->IsEquipment()) {
        // For equipment the button acts on the whole page, not just on the chosen piece, so it
        // asks first.
        MessageBoxUI::Instance().OpenMassageConfim(kDecomposeQuestion, [this](bool yes) {
            if (yes) fenjieall();
        });
    } else if (entry->ItemType == EItemType::Egg) {
        if (GameData::Instance().PetList.Count() > kMostPets) {
            PopWordUI::Instance().Pop(kTooManyPets);
        } else {
            NewPetUI::Instance().Open(entry, true);
        }
    } else if (!IsLocked(*entry)) {
        SellAllFun(entry);
    } else {
        // The question keeps the entry it was asked about, so the answer applies to that one
        // whatever is selected by then.
        MessageBoxUI::Instance().OpenMassageConfim(kSellLocked, [this, entry](bool yes) {
            if (yes) SellAllFun(entry);
        });
    }
}

void BagUI::SellAllFun(const std::shared_ptr<ItemData>& entry) {
    if (!transform) return;
    // Read before the change, which takes away the whole count; the payment below needs the old
    // number.
    const int count = entry->GetNum();
    GameData::Instance().ChangeItemNum(entry->UID, -count);
    HideSelectedSlot();
    ClearSelection();
    // The table price is enough, since SellAllClick sends equipment to fenjieall instead. The gold
    // is added at once, without the timer of the held sale.
    GameData::Instance().AddGold(count * entry->Config->sell_gold);
    PlayCoin();
    if (TopMenuUI::Instance().transform) {
        BurstCoins(kBurstCoins, Child("info/del/info/sellall"), TopMenuUI::Instance().GoldIcon());
    }
}

void BagUI::SellAllTag() {
    const int slots = static_cast<int>(ShownSlots().size());
    if (slots == 0) return;
    // A page with a single slot is sold without a question.
    if (slots == 1) {
        SellAll();
        return;
    }
    MessageBoxUI::Instance().OpenMassageConfim(kSellPage, [this](bool yes) {
        if (yes) SellAll();
    });
}

void BagUI::SellAll() {
    if (!transform) return;
    GameData& game = GameData::Instance();
    int total = 0;
    // ShownSlots returns a list of its own, so hiding slots inside the loop does not disturb it.
    for (const Ref<Node>& slot : ShownSlots()) {
        const std::shared_ptr<ItemData> entry = game.GetItemData(std::stoi(slot->Name()));
        // Locked entries are passed over and keep their slots.
        if (!entry || IsLocked(*entry)) continue;
        const int count = entry->GetNum();
        const int price = UnitPrice(*entry);
        game.ChangeItemNum(entry->UID, -count);
        if (entry->IsEquipment()) game.RemoveEquipData(game.GetEquipData(entry->UID));  // the price read it first
        slot->Hide();
        // Five items at 10 and one piece at 125 make 175, paid in one sum after the loop.
        total += count * price;
    }
    SetShown("info/sellall", false);
    if (total == 0) return;
    // The marker may hang under a slot that has just been hidden, so it goes back to the panel.
    ParkMarker(kAwayX);
    game.AddGold(total);
    PlayCoin();
    ClearSelection();
    if (TopMenuUI::Instance().transform) BurstCoins(kBurstCoins, *transform, TopMenuUI::Instance().GoldIcon());
}

void BagUI::fenjieall() {
    if (!transform) return;
    GameData& game = GameData::Instance();
    int total = 0;
    for (const Ref<Node>& slot : ShownSlots()) {
        const std::shared_ptr<ItemData> entry = game.GetItemData(std::stoi(slot->Name()));
        // Only unlocked equipment is decomposed; other items on the page stay.
        if (!entry || !entry->IsEquipment() || IsLocked(*entry)) continue;
        const auto roll = game.GetEquipData(entry->UID);
        // Pieces of quality 5 and above are kept even when they are not locked.
        if (roll->Quality > kHighestDecomposedQuality) continue;
        // Quality 3 at level 2 yields 3 * 2 - 1 = 5 of the material. It is worked out before the
        // roll is removed below.
        total += roll->Quality * roll->Level - 1;
        game.RemoveItemByUID(entry->UID, 1);
        // The item and its roll are stored apart, so both have to be removed.
        game.RemoveEquipData(entry->UID);
        slot->Hide();
    }
    if (total == 0) return;
    ParkMarker(kAwayX);
    ClearSelection();
    game.AddItem(kDecomposeMaterial, total);
    const Row<ItemConfig> material = DataManager::Instance().GetItemConfig(kDecomposeMaterial);
    // A missing material row leaves the name out of the message; the material itself has already
    // been added.
    PopWordUI::Instance().Pop(
        Language::GetLanguage(kObtained) + ":" + (material ? material->name : "") + " x" + std::to_string(total), 0);
}

}  // namespace foothill
