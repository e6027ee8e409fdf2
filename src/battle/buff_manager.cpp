/*
 * Holds the buffs of one unit and decides whether a new one is refused, refreshes an old one or is
 * added. Ending runs through the buff itself: the manager calls RemoveBuffLogic, which calls back
 * RemoveBuff with the pointer to take it off the list. Because buffList can change during such
 * calls, the loops that end or tick buffs walk a separate copy. The carrier is told of changes
 * through BuffChangeEvent.
 */
#include "battle/buff_manager.h"

#include <algorithm>

#include "battle/b_unitbase.h"
#include "data/data_manager.h"
#include "data/language.h"
#include "data/tables/battle_records.h"
#include "engine/base/log.h"
#include "ui/framework/floating_text_widget.h"

namespace foothill {

namespace {

constexpr int kImmuneText = 1288;
constexpr int kHarmful = 1;
constexpr int kBeneficial = 2;
// A bshow above 0 puts the buff among the shown ones; exactly 1 also prints its name over the
// unit.
constexpr int kShownAndAnnounced = 1;
constexpr EBuffType kBellRefuses[] = {BuffType_liuxue, BuffType_bingdong, BuffType_xuanyun, BuffType_zhongdu};

void MissingRow(int id) {
    Log::Error("@@@  添加buff失败  数据空  id={}", id);
}

}  // namespace

// An immunity buff names up to three refused kinds in its value columns, and a match prints a text
// over the carrier. The second refusal, for the kinds in kBellRefuses, is silent.
bool BuffManager::BRefused(const BuffConfig& row) const {
    for (const BuffPtr& immune : GetBuffbyType(BuffType_mianyi)) {
        const BuffConfig& shield = *immune->buffConfig;
        const int kind = static_cast<int>(row.buff_type);
        if (shield.value1 == kind || shield.value2 == kind || shield.value3 == kind) {
            carrier.AddHeadText(Language::GetLanguage(kImmuneText), HeadTextColorType::DecHp);
            return true;
        }
    }
    return BHaveBuffType(BuffType_jinzhongzhao) &&
           std::ranges::find(kBellRefuses, row.buff_type) != std::end(kBellRefuses);
}

BuffPtr BuffManager::AddBuff(int buffID, const UnitPtr& addunit, int level, bool bre) {
    // Id 0 and a dead carrier are turned away without a log entry, unlike an id with no row.
    if (buffID == 0 || carrier.BDie()) return nullptr;
    const Row<BuffConfig> row = DataManager::Instance().GetBuffData(buffID);
    if (!row) {
        MissingRow(buffID);
        return nullptr;
    }
    if (BRefused(*row)) return nullptr;
    // With a nonzero priority a second buff of the same id only resets the rounds of the first,
    // which keeps its level and giver. With priority 0 another copy is stacked.
    if (row->priority != 0) {
        if (BuffPtr existing = GetABuffbyID(buffID)) {
            existing->ReInit();
            return existing;
        }
    }
    const UnitPtr self = carrier.Self();
    BuffPtr buff = Buff::Make(self, buffID, level);
    // Set only after Make, so the start logic has run without a giver.
    buff->addunit = addunit;
    buffList.push_back(buff);
    if (row->bshow > 0) carrier.BuffChangeEvent();
    // Sends a harmful buff back to its giver, with this unit as the new giver. Passing false for
    // bre stops two units with this state from returning it to each other without end.
    if (addunit && row->bdebuff == kHarmful && bre && BHaveBuffType(BuffType_adddebuff_addback))
        addunit->buffManager->AddBuff(buffID, self, level, false);
    if (row->bshow == kShownAndAnnounced)
        carrier.AddHeadText(row->name, row->bdebuff == kHarmful ? HeadTextColorType::Liuxue : HeadTextColorType::AddHp);
    return buff;
}

// Stores value as points in currentBuffLayer. This path skips the refusal rules and sets no giver.
BuffPtr BuffManager::AddHuDun(int buffID, int value) {
    const Row<BuffConfig> row = DataManager::Instance().GetBuffData(buffID);
    if (!row) {
        MissingRow(buffID);
        return nullptr;
    }
    BuffPtr shield = GetABuffbyID(buffID);
    if (!shield) {
        shield = Buff::Make(carrier.Self(), buffID, 1);
        buffList.push_back(shield);
    }
    // Points do not add up, the larger count stays: 30 left and a new 50 give 50, while a new 20
    // leaves 30.
    shield->currentBuffLayer = std::max(shield->currentBuffLayer, value);
    if (row->bshow > 0) carrier.BuffChangeEvent();
    return shield;
}

// A buff that an earlier one ended in this pass is skipped; one that ends still ticks this round.
void BuffManager::UpdateRound() {
    // Buffs added during the pass are not in the copy and first tick next round.
    const std::vector<BuffPtr> pass = buffList;
    for (const BuffPtr& buff : pass) {
        // The list is searched as well because EnmeyRemoveAllBuff empties it without marking the
        // buffs as ended.
        if (buff->BEnded() || std::ranges::find(buffList, buff) == buffList.end()) continue;
        buff->UpdateRound();
    }
    carrier.BuffChangeEvent();
}

// Returns its own list in the order of adding, so a caller can end the buffs while looping over
// it.
std::vector<BuffPtr> BuffManager::GetBuffbyType(EBuffType type) const {
    std::vector<BuffPtr> found;
    for (const BuffPtr& buff : buffList) {
        if (buff->BuffType == type) found.push_back(buff);
    }
    return found;
}

// With several of one type, the one added first is returned.
BuffPtr BuffManager::GetABuffbyType(EBuffType type) const {
    for (const BuffPtr& buff : buffList) {
        if (buff->BuffType == type) return buff;
    }
    return nullptr;
}

BuffPtr BuffManager::GetABuffbyID(int id) const {
    for (const BuffPtr& buff : buffList) {
        if (buff->BuffID == id) return buff;
    }
    return nullptr;
}

// Buffs that are not shown count too.
int BuffManager::GetZYNum() const {
    return static_cast<int>(
        std::ranges::count_if(buffList, [](const BuffPtr& buff) { return buff->buffConfig->bdebuff == kBeneficial; }));
}

std::vector<BuffPtr> BuffManager::GetShowBuffList() const {
    std::vector<BuffPtr> shown;
    for (const BuffPtr& buff : buffList) {
        if (buff->buffConfig->bshow > 0) shown.push_back(buff);
    }
    return shown;
}

// Only takes the buff off the list; its attribute change and effect are undone in RemoveBuffLogic.
// The argument is read after the erase, so it must not be a reference into buffList.
void BuffManager::RemoveBuff(const BuffPtr& buff) {
    const auto found = std::ranges::find(buffList, buff);
    if (found == buffList.end()) return;
    buffList.erase(found);
    if (buff->buffConfig->bshow > 0) carrier.BuffChangeEvent();
}

// Expects a list other than buffList, which shrinks with each ending. A buff that an earlier one's
// end has already ended is passed over by its own guard.
void BuffManager::EndEach(const std::vector<BuffPtr>& buffs) {
    for (const BuffPtr& buff : buffs) buff->RemoveBuffLogic();
}

// Unlike the overload that takes a pointer, this ends the buffs in full, end hits included.
void BuffManager::RemoveBuff(EBuffType type) {
    EndEach(GetBuffbyType(type));
}

void BuffManager::RemovcDeBuff() {
    std::vector<BuffPtr> harmful;
    for (const BuffPtr& buff : buffList) {
        if (buff->buffConfig->bdebuff == kHarmful) harmful.push_back(buff);
    }
    EndEach(harmful);
    carrier.BuffChangeEvent();
}

void BuffManager::RemoveCDBuff() {
    std::vector<BuffPtr> timed;
    for (const BuffPtr& buff : buffList) {
        // Buffs with a time of 0 are taken as well, since only -1 counts as permanent.
        if (!buff->BPermanent()) timed.push_back(buff);
    }
    EndEach(timed);
    carrier.BuffChangeEvent();
}

}  // namespace foothill
