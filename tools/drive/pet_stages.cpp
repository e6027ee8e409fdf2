// The pet screens bound to their logic, which the game does not bind in this edition.
#include <memory>

#include "data/player/game_data.h"
#include "data/player/pet_data.h"
#include "drive/driver.h"
#include "drive/screen_stage.h"
#include "drive/stages.h"
#include "screens/hero/pet_ui.h"
#include "ui/framework/panel_manager.h"

namespace foothill {
namespace {

constexpr int kFramesToSettle = 20;

void Bind(Driver& driver, const char* name, UILogicBase& logic) {
    SetUpScreens(driver);
    PanelManager::Instance().CreatePanelBound(name, logic);
    driver.Frames(kFramesToSettle);
}

const StageEntry kPets("PetUI", [](Driver& driver) { Bind(driver, "PetUI", PetUI::Instance()); });
const StageEntry kPetInfo("PetInfoUI", [](Driver& driver) { Bind(driver, "PetInfoUI", PetInfoUI::Instance()); });

// A pet of quality 3 with two stars and some experience.
const StageEntry kRelease("UnPetUI", [](Driver& driver) {
    SetUpScreens(driver);
    GameData::Instance().Init();
    auto pet = std::make_shared<PetData>(1, 1);
    pet->Init();
    pet->Quality = 3;
    pet->Star = 2;
    pet->AddExp(5000);
    UnPetUI::Instance().pdata = pet;
    PanelManager::Instance().CreatePanelBound("UnPetUI", UnPetUI::Instance());
    driver.Frames(kFramesToSettle);
});

}  // namespace
}  // namespace foothill
