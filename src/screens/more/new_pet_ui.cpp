/*
 * Runs the hatch as a state machine driven by time. SetEgg stores the egg and the mode, Awake
 * builds the panel and hooks Step to the frame update, and Step moves the state on as stateTime
 * passes each wait. One egg goes from kEgg through kCrack, kPet and kQuality to kWaiting, while a
 * multiple hatch leaves kCrack for kTen and ends in kTenWaiting. Both waiting states last until an
 * OK handler adopts the rolled pets and takes as many eggs from the stock.
 */
#include "screens/more/new_pet_ui.h"

#include <algorithm>
#include <string>

#include "core/audio_tools.h"
#include "core/battle_funcion.h"
#include "core/timer.h"
#include "data/data_manager.h"
#include "data/player/game_data.h"
#include "data/player/item_data.h"
#include "screens/town/bag_ui.h"
#include "ui/framework/grid_fill.h"
#include "ui/framework/item_icon.h"
#include "ui/framework/panel_manager.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

constexpr float kEggTime = 1.5f;
constexpr float kCrackTime = 0.2f;
// Both waits count from the moment the pet appears, since kPet passes to kQuality without
// resetting stateTime: the badge comes just past 0.5 s and the OK button just past 1 s, half a
// second later.
constexpr float kQualityAfter = 0.5f;
constexpr float kConfirmAfter = 1.0f;
// Each pet of the ten-egg hatch comes out this long after the one before.
constexpr float kTenStep = 0.2f;
// Past every wait, so a skip ends the current one.
constexpr float kSkipped = 10;
constexpr float kTenSkipped = 2;
constexpr int kOnePet = 1;
constexpr char kGrid[] = "info/ten/Grid";
constexpr char kRevealSound[] = "ui_dianji_soundpkg";

// Gives the sprite name of a pet, so a model "cat" becomes "cat0"; a pet without a table row gets
// "x".
std::string FirstFrame(int pet) {
    const Row<PetConfig> row = DataManager::Instance().GetPetConfig(pet);
    return row ? row->model + "0" : std::string("x");
}

}  // namespace

void NewPetUI::Open(const std::shared_ptr<ItemData>& egg, bool ten) {
    SetEgg(egg, ten);
    PanelManager::Instance().CreatePanel(EUILogicType::NewPetUI);
}

// Asking for ten with 3 eggs gives tenNum 3 and with 14 gives 10, while a null egg counts as 0 and
// takes the single path. Open calls this before creating the panel because Awake reads idata.
void NewPetUI::SetEgg(const std::shared_ptr<ItemData>& egg, bool ten) {
    idata = egg;
    const int count = egg ? egg->GetNum() : 0;
    bTen = ten && count > 1;
    tenNum = bTen ? std::min(count, kMostAtOnce) : 0;
    // Every hatch plays the whole reveal from the egg.
    state = kEgg;
    stateTime = 0;
    bjumpTen = false;
}

// Ignores the pet, so each hatch carries quality 1 and shows the badge sprite q1.
int NewPetUI::GetQuality(int /*petId*/) {
    return 1;
}

int NewPetUI::RollPet() {
    const auto& pets = DataManager::Instance().GetPetConfigList();
    // Without this an empty table would ask for an index between 0 and -1.
    if (pets.empty()) return kOnePet;
    return pets[BattleFuncion::GetRandom(0, static_cast<int>(pets.size()) - 1)].id;
}

void NewPetUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("info/bg", &NewPetUI::JumpClick);
    OnClick("info/pet/model/ok", &NewPetUI::OKClick);
    OnClick("info/ten/ok", &NewPetUI::TenOkClick);
    OnClick("info/ten/jump", &NewPetUI::JumpTenClick);
    OnClick("TipPanel", &NewPetUI::HideTip);
    if (idata) ShowItemIcon(Find<Sprite>("info/egg"), idata->ID);
    // This roll serves the single hatch; ShowTen makes its own.
    petID = RollPet();
    quality = GetQuality(petID);
    SetShown("info/tip", true);
    SetShown("info/egg", true);
    SetShown("info/pet", false);
    SetShown("info/ten", false);
    SetShown("info/pet/model/ok", false);
    mono->UpdateAction = [this] { Step(TimeControl::GetDeltaTime()); };
}

// Restarts the clock along with the state, so a skip spent on the egg does not carry over into the
// crack.
void NewPetUI::Enter(int next) {
    state = next;
    stateTime = 0;
}

void NewPetUI::Step(float dt) {
    stateTime += dt;
    switch (state) {
        case kEgg:
            if (stateTime <= kEggTime) return;
            Enter(kCrack);
            SetShown("info/pet", true);
            SetShown("info/tip", false);
            SetShown("info/pet/model", false);
            return;
        case kCrack:
            if (stateTime <= kCrackTime) return;
            SetShown("info/tip", false);
            SetShown("info/egg", false);
            if (bTen) {
                Enter(kTen);
                SetShown("info/pet", false);
                SetShown("info/ten", true);
                SetShown("info/ten/ok", false);
                ShowTen();
                return;
            }
            Enter(kPet);
            SetShown("info/pet/model", true);
            SetShown("info/pet/model/quality", false);
            ShowPet(Child("info/pet/model"), petID, quality);
            AudioTools::PlaySound(kRevealSound, 1, 1, false);
            return;
        case kPet:
            if (stateTime <= kQualityAfter) return;
            state = kQuality;
            SetShown("info/pet/model/quality", true);
            return;
        case kQuality:
            if (stateTime <= kConfirmAfter) return;
            state = kWaiting;
            SetShown("info/pet/model/ok", true);
            return;
        case kTen:
            UpdateSP();
            return;
        default:
            return;
    }
}

void NewPetUI::ShowPet(Node& model, int pet, int petQuality) {
    model.Get<Sprite>().SetSprite(FirstFrame(pet));
    if (const Ref<Sprite> badge = model.TryGet<Sprite>("quality")) badge->SetSprite("q" + std::to_string(petQuality));
}

// Rolls the pets of every egg, each shown hidden in its cell until its turn comes.
void NewPetUI::ShowTen() {
    petIDList.clear();
    petQualityList.clear();
    ClearGrid(Child(kGrid), &Child("info/ten/item"));
    for (int egg = 0; egg < tenNum; ++egg) {
        const int pet = RollPet();
        petIDList.push_back(pet);
        petQualityList.push_back(GetQuality(pet));
        Node& cell = AddGridCell(Child(kGrid), Child("info/ten/item"), egg);
        ShowPet(cell.Child("model"), pet, petQualityList.back());
        cell.Child("model").SetActive(false);
    }
    SetShown("info/ten/item", false);
    RepositionGrid(Child(kGrid));
}

// Brings out one more pet of the ten-egg hatch each step, or all of them once skipped.
void NewPetUI::UpdateSP() {
    // After 0.5 s, 0.5 / 0.2 truncates to 2, so cells 0 and 1 are out. The min keeps the index
    // within the cells ShowTen built, since a skip by JumpClick sets stateTime to 10, which alone
    // would give about 50.
    const int shown = bjumpTen ? tenNum : std::min(tenNum, static_cast<int>(stateTime / kTenStep));
    for (int egg = 0; egg < shown; ++egg) {
        Child(std::string(kGrid) + "/" + std::to_string(egg) + "/model").SetActive(true);
    }
    if (shown < tenNum) return;
    state = kTenWaiting;
    SetShown("info/ten/ok", true);
    SetShown("info/ten/jump", false);
}

void NewPetUI::OKClick() {
    // The button goes first, so that the same hatch is not confirmed twice.
    SetShown("info/pet/model/ok", false);
    Adopt(petID, quality);
    Finish(1);
}

void NewPetUI::TenOkClick() {
    SetShown("info/ten/ok", false);
    for (size_t i = 0; i < petIDList.size(); ++i) Adopt(petIDList[i], petQualityList[i]);
    Finish(static_cast<int>(petIDList.size()));
}

void NewPetUI::Adopt(int pet, int petQuality) {
    GameData& game = GameData::Instance();
    game.AddPet(pet, petQuality);
    // A repeated pet is still added to the player's pets above, but its id enters TujianIDList
    // only once.
    if (std::ranges::find(game.TujianIDList, pet) == game.TujianIDList.end()) game.TujianIDList.push_back(pet);
}

void NewPetUI::Finish(int eggs) {
    if (idata) GameData::Instance().ChangeItemNumByID(idata->ID, -eggs);
    // The bag hears of it only while it is open.
    if (BagUI::Instance().gameObject) BagUI::Instance().EggBack();
    CloseUI();
}

void NewPetUI::JumpClick() {
    stateTime = kSkipped;
}

void NewPetUI::JumpTenClick() {
    bjumpTen = true;
    stateTime = kTenSkipped;
}

void NewPetUI::HideTip() {
    PanelManager::Instance().HideObjWithEff(Child("TipPanel"));
}

}  // namespace foothill
