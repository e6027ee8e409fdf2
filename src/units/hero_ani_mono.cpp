/*
 * Builds a looping idle portrait of one hero and keeps its hands and gear in step with the body.
 * Init reads the hero's config, dresses each hand through SetHand and places both for frame 0.
 * From then on OnUpdate advances the frame and calls PlaceHands with the same index, so body and
 * hands change together. PlaceHands adds the bob from the body's action row to the resting offset
 * in each hand's own row, so all three rows must be loaded before it runs.
 */
#include "units/hero_ani_mono.h"

#include <fmt/format.h>

#include "data/data_manager.h"
#include "data/player/hero_data.h"
#include "data/tables/item_records.h"
#include "engine/platform/clock.h"

namespace foothill {
namespace {

constexpr int kEmptyHandAction = 3;
// Gear of these kinds is gripped so that no hand shows.
bool HidesHand(int subtype) {
    return subtype == 8 || subtype == 3;
}
// Gear of these kinds is drawn facing the way it was painted in the left hand.
bool KeepsFacing(int subtype) {
    return subtype == 9 || subtype == 5;
}

std::string HandSprite(int number) {
    return fmt::format("Hands_{}", number);
}

}  // namespace

void ShowDoubled(Sprite& sprite, std::string name) {
    // The sprite comes first because NominalSize is read from the sprite just set.
    sprite.SetSprite(std::move(name));
    sprite.SetSize(sprite.NominalSize() * 2.0F);
}

void HeroAniMono::Init(const HeroData* heroData) {
    if (heroData == nullptr) return;
    const Row<HeroConfig> config = DataManager::Instance().GetHeroData(heroData->ID);
    modelSprite = Owner().Get<Sprite>("model");
    modelstr = config->model + "-Idle-Sheet_";
    ShowDoubled(*modelSprite, modelstr + "0");
    HandLTrans = Owner().Child("h_l");
    HandRTrans = Owner().Child("h_r");
    SetHand(true, heroData->EquipIDS[gear_slot::kOffHand], config->handtype);
    SetHand(false, heroData->EquipIDS[gear_slot::kMainHand], config->handtype);
    ActionConfig = DataManager::Instance().GetWeaponActionConfig(heroData->AniBaseID);
    PlaceHands(0);
}

// The left hand holds the off-hand gear, the right hand the main gear; only the left one turns it round.
void HeroAniMono::SetHand(bool left, int weaponId, int handtype) {
    Node& holder = *(left ? HandLTrans : HandRTrans);
    Row<WeaponActionConfig>& action = left ? weaponLActionConfig : weaponRActionConfig;
    Node& weapon = holder.Child("w");
    Sprite& hand = holder.Get<Sprite>();
    if (weaponId <= 0) {
        // An empty hand still gets an action row, since PlaceHands reads one for either hand.
        action = DataManager::Instance().GetWeaponActionConfig(kEmptyHandAction);
        hand.SetSprite(HandSprite(handtype + 1));
        weapon.Hide();
        return;
    }
    const Row<WeaponConfig> gear = DataManager::Instance().GetWeaponConfig(weaponId);
    action = DataManager::Instance().GetWeaponActionConfig(gear->subtype);
    ShowDoubled(weapon.Get<Sprite>(), gear->res);
    weapon.SetPosition(left ? Vec2(gear->offx, gear->offy) : Vec2(gear->offx2, gear->offy2));
    weapon.Show();
    // With handtype 0, a bare hand shows Hands_1, a gripping right hand Hands_2 and a gripping
    // left hand Hands_3.
    hand.SetSprite(HidesHand(gear->subtype) ? "xxx" : HandSprite(handtype + (left ? 3 : 2)));
    if (left) weapon.SetScale(Vec2(KeepsFacing(gear->subtype) ? 1.0F : -1.0F, weapon.Scale().y));
}

// The right hand mirrors the left across the body's middle.
void HeroAniMono::PlaceHands(int frame) {
    // With a hand offset of 10 and a bob of 2, the left hand sits at x 12 and the right at -12; y
    // is not mirrored.
    const float bobX = static_cast<float>(At(ActionConfig->idle_offx, frame));
    const float bobY = static_cast<float>(At(ActionConfig->idle_offy, frame));
    HandLTrans->SetPosition(
        {static_cast<float>(weaponLActionConfig->offx) + bobX, static_cast<float>(weaponLActionConfig->offy) + bobY});
    HandRTrans->SetPosition(
        {static_cast<float>(-weaponRActionConfig->offx) - bobX, static_cast<float>(weaponRActionConfig->offy) + bobY});
}

void HeroAniMono::OnUpdate() {
    if (!modelSprite || !ActionConfig) return;
    currentTime += Clock::Delta();
    if (currentTime < FixTime) return;
    // The remainder is carried over, so 0.21 s against a 0.2 s frame leaves 0.01 s for the next
    // one.
    currentTime -= FixTime;
    CIndex = CIndex + 1 >= MaxIndex ? 0 : CIndex + 1;
    modelSprite->SetSprite(modelstr + std::to_string(CIndex));
    PlaceHands(CIndex);
}

}  // namespace foothill
