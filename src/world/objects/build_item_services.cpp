// What the town's buildings do for heroes: shops serve a queue one piece at a time for the hero's gold, the inn lets
// heroes sleep for a fixed price, and forges make items by recipe.
#include <algorithm>

#include "data/data_manager.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "data/player/hero_data.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "units/hero.h"
#include "widgets/frame_animation_widget.h"
#include "widgets/label_widget.h"
#include "widgets/progress_bar.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"
#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"
#include "world/town/town_port.h"

namespace foothill {
namespace {

// Has to equal the constant of the same name in build_item.cpp, which sizes the bed list in the
// constructor.
constexpr int kInnBeds = 8;
// Seconds that a hero stays at the front of the queue after the last piece.
constexpr float kLeaveAfterLastPiece = 1;
// Added to the price of a piece made when the order count is already zero or less.
constexpr int kNoOrderSurcharge = 5;
constexpr int kGenerousSurcharge = 5;
constexpr int kInnCounter = 21;
constexpr float kGoldShowDelay = 0.5F;
constexpr char kIdleForge[] = "luzi_normal";

// The gold is the hero's, but the materials come from the player's stock in GameData. Ids and
// amounts are paired up to the shorter list, and a pair with a zero in it is an empty slot: ids
// {5, 0} with amounts {2, 0} ask only for two of item 5.
bool PaysAndHasMaterials(const HeroData& hero, const WeaponConfig& item) {
    if (hero.Gold < item.gold) return false;
    const int count = std::min(SizeOf(item.material_id), SizeOf(item.material_num));
    for (int i = 0; i < count; ++i) {
        const int id = item.material_id[static_cast<std::size_t>(i)];
        const int num = item.material_num[static_cast<std::size_t>(i)];
        if (id > 0 && num > 0 && GameData::Instance().GetItemNum(id) < num) return false;
    }
    return true;
}

// Tests no stock itself, so it may run only after PaysAndHasMaterials has passed. Both skip the
// same empty slots.
void TakeMaterials(const WeaponConfig& item) {
    const int count = std::min(SizeOf(item.material_id), SizeOf(item.material_num));
    for (int i = 0; i < count; ++i) {
        const int id = item.material_id[static_cast<std::size_t>(i)];
        const int num = item.material_num[static_cast<std::size_t>(i)];
        if (id > 0 && num > 0) GameData::Instance().ChangeItemNumByID(id, -num);
    }
}

// Seconds for one piece: gear of level 20 takes 20 * 0.5 / 10 + 3 = 4, a potion of subtype 2 also
// takes 4, and a rest for 30 missing JL takes 3. A type without a case keeps the time passed in as
// current.
float PieceTime(const WeaponConfig& item, const HeroData& hero, float current) {
    switch (item.type) {
        case EGoodType::Gear:
            return static_cast<float>(item.level) * 0.5F / 10 + 3;
        case EGoodType::Food:
            return 2;
        case EGoodType::Rest:
            return static_cast<float>(hero.GetMaxJL() - hero.JL) * 0.1F;
        case EGoodType::Potion:
            return static_cast<float>(item.subtype) * 0.5F + 3;
        case EGoodType::Cure:
            return static_cast<float>(ToInt(hero.HealthState) + 3);
    }
    return current;
}

// Subtypes 11 and 12 share the armour slot, so one replaces the other. An unknown subtype is
// logged but still gets a slot, kOther.
int GearSlot(const WeaponConfig& item) {
    switch (item.subtype) {
        case 11:
        case 12:
            return gear_slot::kArmour;
        case 13:
            return gear_slot::kRing;
        case 14:
            return gear_slot::kNecklace;
        default:
            Log::Error("equipError  createid = " + std::to_string(item.id));
            return gear_slot::kOther;
    }
}

void Equip(Hero& hero, const WeaponConfig& item) {
    HeroData& data = *hero.heroData;
    if (item.subtype == data.RightWeaponType && data.EquipIDS[gear_slot::kMainHand] != item.id) {
        // The id is stored before the weapon animation is set up again, so the hero already
        // carries the new weapon at that call.
        data.EquipIDS[gear_slot::kMainHand] = item.id;
        hero.ReInitWeaponAni();
    } else if (item.subtype == data.LeftWeaponType) {
        data.EquipIDS[gear_slot::kOffHand] = item.id;
        hero.ReInitWeaponAni();
    } else {
        data.EquipIDS[static_cast<std::size_t>(GearSlot(item))] = item.id;
    }
}

void Serve(Hero& hero, const WeaponConfig& item) {
    switch (item.type) {
        case EGoodType::Gear:
            Equip(hero, item);
            break;
        case EGoodType::Food:
        case EGoodType::Potion:
            hero.heroData->AddBagItem(item.id, 1);
            break;
        case EGoodType::Cure:
            // The state is reset first, so that UpdateHeroState finds the hero healthy.
            hero.heroData->HealthState = EHeroState_normal;
            hero.UpdateHeroState();
            break;
        // Nothing is handed over for a rest; the inn restores JL itself in LvguanUpdate.
        case EGoodType::Rest:
            break;
    }
}

}  // namespace

bool OffersItem(const BuildItem& build, int itemId) {
    const auto& lines = build.createConfig;
    if (!lines) return false;
    // Level unlocks that many entries in both lines. With Level 2, a first line of three and a
    // second of one, the first two entries of the one and the single entry of the other count.
    const int open = std::min(build.Level, std::max(SizeOf(lines->line1_id), SizeOf(lines->line2_id)));
    for (int k = 0; k < open; ++k) {
        // The lines may differ in length, so each index is checked against its own line.
        const bool first = k < SizeOf(lines->line1_id) && lines->line1_id[static_cast<std::size_t>(k)] == itemId;
        const bool second = k < SizeOf(lines->line2_id) && lines->line2_id[static_cast<std::size_t>(k)] == itemId;
        if (first || second) return true;
    }
    return false;
}

// Gives null while no shared pointer owns the building, as in the constructor. The cast holds
// because the object is itself a BuildItem.
std::shared_ptr<BuildItem> BuildItem::Self() {
    return std::static_pointer_cast<BuildItem>(weak_from_this().lock());
}

// Meant for shop queues. The inn's list includes free beds, so its size says nothing about the
// guests; SleepingHeroNum counts those.
bool BuildItem::QueueFull() const {
    return SizeOf(WaitHeroList) >= WaitHeroNum;
}

bool BuildItem::HasWaitingHero(const Hero& hero) const {
    // Compares identity, not contents; a free bed holds null and so can't match.
    return std::ranges::any_of(WaitHeroList, [&hero](const auto& waiting) { return waiting.get() == &hero; });
}

int BuildItem::SleepingHeroNum() const {
    return static_cast<int>(std::ranges::count_if(WaitHeroList, [](const auto& bed) { return bed != nullptr; }));
}

void BuildItem::AddWaitHero(const std::shared_ptr<Hero>& hero) {
    WaitHeroList.push_back(hero);
    // Only a hero who finds the queue empty starts production; the others wait for the piece in
    // hand. CreateItem may send the hero away at once, so the display is refreshed after it.
    // QueueFull is not tested here.
    if (WaitHeroList.size() == 1) CreateItem();
    UpdateHeroUI();
}

bool BuildItem::LvguanAddHero(const std::shared_ptr<Hero>& hero) {
    if (SizeOf(WaitHeroList) < kInnBeds) WaitHeroList.resize(kInnBeds);
    // WaitHeroNum limits the beds in use, although the list has eight: with 4, only beds 0 to 3
    // are offered. The lowest free one is taken, and false means that none was free.
    const int beds = std::min(WaitHeroNum, kInnBeds);
    for (int bed = 0; bed < beds; ++bed) {
        auto& slot = WaitHeroList[static_cast<std::size_t>(bed)];
        if (slot) continue;
        slot = hero;
        GetTownPort().LvguanUpdateHero(Self(), bed);
        return true;
    }
    return false;
}

void BuildItem::UpdateHeroUI() {
    GetTownPort().BuildUpdateHero(Self());
}

// Heroes who cannot pay, or whose materials are gone, are sent away before their piece starts, so nobody is charged
// for a piece that is never made.
void BuildItem::CreateItem() {
    // Each pass starts a piece, stops, or removes the front hero, so the loop ends at the latest
    // with an empty queue.
    while (!WaitHeroList.empty()) {
        const auto hero = WaitHeroList.front();
        const auto item = DataManager::Instance().GetWeaponConfig(hero->CreateID);
        if (!item) {
            Log::Error("createid == null id=" + std::to_string(hero->CreateID));
            return;
        }
        if (PaysAndHasMaterials(*hero->heroData, *item)) {
            CreateID = hero->CreateID;
            CreateNum = hero->CreateNum;
            // Materials are used up when the piece starts; the gold changes hands only in
            // FinishPiece.
            TakeMaterials(*item);
            CurrentCreateTime = 0;
            CreateMaxTime = PieceTime(*item, *hero->heroData, CreateMaxTime);
            return;
        }
        // The local pointer keeps the hero alive once the queue has let go.
        WaitHeroList.erase(WaitHeroList.begin());
        hero->OutHouse();
        UpdateHeroUI();
    }
    // With no piece in hand, CreateUpdate does nothing until CreateItem sets an id again.
    CreateID = 0;
}

void BuildItem::CreateUpdate() {
    if (WaitHeroList.empty() || CreateID <= 0) return;
    CurrentCreateTime += Clock::Delta();
    if (CurrentCreateTime >= CreateMaxTime) FinishPiece();
}

void BuildItem::FinishPiece() {
    // New heroes join at the back, so the front one is still the hero this piece was started for.
    const auto hero = WaitHeroList.front();
    const WeaponConfig& item = *DataManager::Instance().GetWeaponConfig(CreateID);
    HeroData& data = *hero->heroData;
    Serve(*hero, item);
    // CreateNum is read before it is lowered below: an item of 20 gold costs 20 with one piece
    // ordered, and 25 with a count of 0.
    const int price = item.gold + (CreateNum <= 0 ? kNoOrderSurcharge : 0);
    data.Gold -= price;
    GameData::Instance().AddGold(price);
    GoldShow(price);
    FarmData::Instance().AddCreateItemNum(item.tj);
    CreateNum -= 1;
    // The hero's own count has to fall as well, because CreateItem copies it back into the
    // building for the next piece.
    hero->CreateNum -= 1;
    FarmData::Instance().AddExp(1);
    const auto wish = std::ranges::find(data.buyIDList, CreateID);
    const auto wishIndex = static_cast<std::size_t>(wish - data.buyIDList.begin());
    // The amounts are a separate list that may be shorter than the ids, so the index is checked
    // against it too.
    if (wish != data.buyIDList.end() && wishIndex < data.buyNumList.size()) data.buyNumList[wishIndex] -= 1;
    if (CreateNum > 0) {
        GetTownPort().CreateOk(Self(), item.id, 0, false);
        // Gold and materials are tested again for each further piece, so a hero may be sent away
        // with part of the order unmade.
        CreateItem();
        return;
    }
    GetTownPort().CreateOk(Self(), item.id, 0, true);
    for (int i = 0; i < SizeOf(data.buyIDList); ++i) {
        if (data.buyIDList[static_cast<std::size_t>(i)] != CreateID) continue;
        if (At(data.buyStateList, i) != HeroData::kWanted) continue;
        data.buyStateList[static_cast<std::size_t>(i)] = HeroData::kBought;
        // One finished order settles one wish; a second wanted entry for the same item stays open.
        break;
    }
    // The hero stays in the queue during this pause. UpdateFunHouse skips CreateUpdate meanwhile,
    // so no further piece is finished although CreateID is still set.
    waitTime = kLeaveAfterLastPiece;
}

void BuildItem::ReleaseFirstHero() {
    if (WaitHeroList.empty()) return;
    const auto hero = WaitHeroList.front();
    WaitHeroList.erase(WaitHeroList.begin());
    hero->OutHouse();
    UpdateHeroUI();
}

void BuildItem::UpdateServices() {
    switch (buildType) {
        case EBuildType_funHouse:
            // The inn has the same type as the shops and is told apart by id. It must not take the
            // shop path, which uses the front entry as a hero, while a bed may be null.
            if (ID == kInnBuild) {
                LvguanUpdate();
            } else {
                UpdateFunHouse();
            }
            break;
        case EBuildType_duanzaolu:
        case EBuildType_workstation:
            UpdateZhizuo();
            break;
        default:
            break;
    }
}

void BuildItem::UpdateFunHouse() {
    if (waitTime > 0) {
        waitTime -= Clock::Delta();
        if (waitTime > 0) return;
        // The served hero leaves first, so that CreateItem finds the next one at the front.
        ReleaseFirstHero();
        CreateItem();
        return;
    }
    CreateUpdate();
}

// The sleeper is read after its bed is emptied, so it is held for the whole step.
void BuildItem::LvguanUpdate() {
    const float dt = Clock::Delta();
    for (int bed = 0; bed < SizeOf(WaitHeroList); ++bed) {
        const auto hero = WaitHeroList[static_cast<std::size_t>(bed)];
        if (!hero) continue;
        hero->SleepCurrentTime += dt;
        if (hero->SleepCurrentTime < hero->SleepMaxTime) continue;
        HeroData& data = *hero->heroData;
        // With a SleepGold of 10, a generous hero pays 15 and any other 10.
        const int price = FarmLogic::Instance().SleepGold + (data.Has(trait::kGenerous) ? kGenerousSurcharge : 0);
        data.Gold -= price;
        GameData::Instance().AddGold(price);
        GoldShow(price);
        data.JL = data.GetMaxJL();
        hero->OutHouse();
        // The bed is set to null, not erased, so the other sleepers keep their bed numbers.
        WaitHeroList[static_cast<std::size_t>(bed)] = nullptr;
        GetTownPort().LvguanCreateOk(Self(), hero->heroData, bed);
        FarmData::Instance().AddCreateItemNum(kInnCounter);
        FarmData::Instance().AddExp(1);
    }
}

void BuildItem::GoldShow(int amount) {
    const Ref<Node> gold = func_house_gold;
    // Only function houses look up this node, so for other buildings the call does nothing.
    if (!gold) return;
    // Full alpha comes first so that the amount can be read during the half second before the
    // tweens start. Both tweens are reset, so a new payment restarts a pop-up that is still
    // running.
    gold->SetAlpha(1);
    if (func_house_gold_label) func_house_gold_label->SetText(std::to_string(amount));
    if (const auto fade = gold->TryGet<TweenAlpha>()) {
        fade->delay = kGoldShowDelay;
        fade->ResetToBeginning();
        fade->PlayForward();
    }
    if (const auto rise = gold->TryGet<TweenPosition>()) {
        rise->delay = kGoldShowDelay;
        rise->ResetToBeginning();
        rise->PlayForward();
    }
}

void BuildItem::ZhizuoDoing(int id, int num) {
    const auto recipe = DataManager::Instance().GetZhizuoConfig(id);
    // An unknown recipe leaves the current order as it was.
    if (!recipe) return;
    ZhizuoID = id;
    ZhizuoNum = num;
    ZhizuoTime = static_cast<float>(recipe->time);
    zhizuoAimID = recipe->aimid;
    // Starts the count from zero. Without a model the order is still stored, and ShowTypeLook
    // starts it again once the model is there.
    SetZhizuoState(1);
}

void BuildItem::SetZhizuoState(int state) {
    zhizuoState = state;
    // Not every producing model animates its fire.
    const Ref<Node> sp = RootTrans ? RootTrans->FindOptional("sp") : Ref<Node>();
    const Ref<Node> bar = RootTrans ? RootTrans->Find("bar") : Ref<Node>();
    // State 0 drops the order and hides the bar; another value restarts the progress of the stored
    // order.
    if (state == 0) {
        ZhizuoID = 0;
        ZhizuoNum = 0;
        if (sp) {
            if (const auto sprite = sp->TryGet<Sprite>()) sprite->SetSprite(kIdleForge);
            if (const auto frames = sp->TryGet<FrameAnimationWidget>()) frames->Pause();
        }
        if (bar) bar->Hide();
        return;
    }
    currentZhizuoTime = 0;
    if (zhizuobar) zhizuobar->SetValue(0);
    if (bar) bar->Show();
    if (sp) {
        if (const auto frames = sp->TryGet<FrameAnimationWidget>()) frames->Play();
    }
}

void BuildItem::UpdateZhizuo() {
    // A time of zero stops here, which also keeps the division for the bar valid.
    if (zhizuoState != 1 || ZhizuoTime <= 0) return;
    currentZhizuoTime += Clock::Delta();
    if (zhizuobar) zhizuobar->SetValue(currentZhizuoTime / ZhizuoTime);
    if (currentZhizuoTime < ZhizuoTime) return;
    // Each piece starts from zero, without the time left over from the last one. Two pieces of 5
    // seconds drop loot after about 5 and 10 seconds, and then the forge goes idle.
    currentZhizuoTime = 0;
    ZhizuoNum -= 1;
    FarmLogic::Instance().CreateLootItem(zhizuoAimID, 1, Position(), Position(), false);
    if (ZhizuoNum <= 0) {
        ZhizuoID = 0;
        SetZhizuoState(0);
    }
}

}  // namespace foothill
