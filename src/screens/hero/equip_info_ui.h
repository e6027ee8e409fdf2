// The detail of one piece of equipment: its roll, the cost of an upgrade, breaking it up into stones, and re-rolling
// its random attributes with one row kept. With it, the equipment list and two help pop-ups. None is bound in this
// edition.
#pragma once

#include <memory>
#include <string>

#include "data/enums.h"
#include "engine/base/math.h"
#include "ui/framework/ui_logic_base.h"

namespace foothill {

class EquipData;
class ItemData;

class EquipInfoUI final : public UILogic<EquipInfoUI> {
public:
    static constexpr int kStone = 502;
    static constexpr int kRerollStone = 560;
    static constexpr int kRows = 3;
    static constexpr int kGoldPerLevel = 200;
    static constexpr int kLockFromQuality = 4;
    // How the detail was opened: 1 to equip, 2 to take off, 3 to look, 4 from the bag, 5 from the storage.
    static constexpr int kFromBag = 4;

    void Awake(UIBindingBase& uibase) override;
    void Open(int uid, int openType, int id, int ctag);

    // A random row: the attribute, its value in tenths, and "%" for health.
    static std::string AttText(EAttID kind, int value);
    Color AttColor(int value) const;
    static float GetEquipQualityAdd(int q) { return static_cast<float>(q); }

    int UID = 0;
    int sID = 0;
    int cangkutag = 0;
    int OpenType = 0;
    std::shared_ptr<ItemData> idata;
    std::shared_ptr<EquipData> edata;
    Color blue = Color::Bytes(11, 200, 255);
    Color zise = Color::Bytes(255, 0, 255);
    int lockIndex = -1;
    int reState = 0;
    std::shared_ptr<EquipData> tempEquipData;

private:
    void close();
    void FenjieClick();
    void LockClick(Node& lock);
    void ShowAttReClick();
    void ReClick();
    void ReOK();
    void ReCan();
    void CloseReClick();
    void UpClick() {}
    void EquipClick() {}
    void UpdateUpUse();
    void UpdateAtt();
    void reInit();
    void FenJie();
    void ShowLocks();
    void ShowRow(const std::string& path, const EquipData& roll, int i);
    void Sparkle(const std::string& under);
    int RowsInUse() const;
};

class SeEquipUI final : public UILogic<SeEquipUI> {
public:
    void Open();
    void UpdateLevel(int uid, int level);
    void ItemClick(Node& row);
    void close();
};

class AttInfoUI final : public UILogic<AttInfoUI> {
public:
    void Awake(UIBindingBase& uibase) override;
    void Open();

private:
    void Close();
};

class CardAttUI final : public UILogic<CardAttUI> {
public:
    void Awake(UIBindingBase& uibase) override;
    void Open() {}

private:
    void Close();
};

}  // namespace foothill
