// The rules that tie the tables together. The game trusts them at run time: a broken one shows only much later, as a
// missing row far from its cause.
#include <algorithm>
#include <regex>
#include <set>

#include "data/battle_enums.h"
#include "data/build_type.h"
#include "data/ids.h"
#include "data/tables/fields.h"
#include "pack/tables/table_set.h"

namespace foothill::pack {
namespace {

// Gives every check the tables to read and the list that its findings go to. The findings are
// collected rather than thrown, so one run can show the mistakes of many rows. It holds only
// references, so the tables and the list must outlive it.
class Checker {
public:
    Checker(const TableSet& tables, ErrorList& errors) : tables_(tables), errors_(errors) {}

    template <class T>
    const SourceTable<T>& Of() const {
        // The type of the row picks the table, here and in the methods below, so no check has to
        // pass a table along.
        return tables_.Of<T>();
    }

    template <class T>
    bool Has(int id) const {
        return tables_.Of<T>().Find(id) != nullptr;
    }

    template <class T>
    void Fail(const T& row, std::string_view message) const {
        // The table of the row's own type makes the error, even when the row that is missing
        // belongs to another table.
        errors_.Add(tables_.Of<T>().Error(row, message));
    }

    // Reports the row when `id` has no row in the table of `Target`.
    template <class Target, class T>
    void Need(const T& row, std::string_view field, int id) const {
        if (!Has<Target>(id)) Fail(row, fmt::format("{} {} has no {} row", field, id, Target::TypeName()));
    }

    template <class T>
    void NeedText(const T& row, std::string_view field, int id) const {
        // An id of 0 means that the row has no such text. Any other id, even a negative one, must
        // be found.
        if (id != 0) Need<LanguageConfig>(row, field, id);
    }

    // For mistakes that have no row to point at, such as a row that is missing altogether.
    ErrorList& Errors() const { return errors_; }

private:
    const TableSet& tables_;
    ErrorList& errors_;
};

bool IsHandGear(const WeaponConfig& row) {
    // The id carries the kind: the whole-number quotient is the same for all tiers of one kind. A
    // quotient of 0 is no kind.
    const int kind = row.id / good_id::kGearPerKind;
    return row.type == EGoodType::Gear && row.id < good_id::kFood && kind >= 1 && kind <= gear_kind::kLastHandGear;
}

// What the shops sell come from crops, animals and the two mines, which never run out.
std::set<int> RenewableItems(const Checker& check) {
    // What the mines yield is listed by hand, since only the loot of crops and animals can be read
    // from a table.
    std::set<int> items{item_id::kCrystal, item_id::kIronOre, item_id::kGoldOre, item_id::kCoal};
    for (const CropsConfig& crop : check.Of<CropsConfig>().Rows()) {
        // A padding 0 may get into the set too. That changes nothing, since CheckGoods passes over
        // materials of 0 before it looks here.
        for (const int loot : crop.loot_id) items.insert(loot);
    }
    return items;
}

// The goods that a hero may wear or wish for.
std::vector<int> WantedGoods() {
    // Two checks share this list: CheckShopLines wants a row for each good, CheckEveryWishIsSold a
    // shop line that sells it. A new kind of wish has to be added here to be covered by both.
    std::vector<int> goods;
    for (int kind = 1; kind <= gear_kind::kNecklace; ++kind) {
        // Hand gear has a tier 0; the kinds after it, up to the necklace, start at tier 1.
        const int firstTier = kind > gear_kind::kLastHandGear ? 1 : 0;
        for (int tier = firstTier; tier <= good_id::kTopTier; ++tier) goods.push_back(good_id::Gear(kind, tier));
    }
    for (const int supply : {good_id::kFood, good_id::kDrink, good_id::kOtherDrink}) goods.push_back(supply);
    for (int potion = good_id::kHealingPotion; potion <= good_id::kLastElixir; ++potion) goods.push_back(potion);
    // The id of a cure is the base plus the number of its ailment, and the ailments count from 1,
    // so the base itself is not asked for.
    for (int ailment = 1; ailment <= ToInt(EHeroState_zhongshang); ++ailment)
        goods.push_back(good_id::kCureBase + ailment);
    return goods;
}

void CheckBuildings(const Checker& check) {
    std::set<int> animalCrops;
    for (const BuildConfig& build : check.Of<BuildConfig>().Rows()) {
        // These types of building use farmid as the id of a crop. A building of another type is
        // held to that only if it has a tag.
        const bool grows = build.type == EBuildType_farm || build.type == EBuildType_dongwu ||
                           build.type == EBuildType_fengxiang || build.type == EBuildType_buyuxianjing ||
                           build.type == EBuildType_mushroom;
        // A farmid below 1 means that there is no crop, so there is nothing to look up.
        if ((grows || build.tag != 0) && build.farmid >= 1) check.Need<CropsConfig>(build, "farmid", build.farmid);
        // The insertion fails if an earlier building of this type has the same farmid, so the
        // later of the two rows is the one reported.
        if (build.type == EBuildType_dongwu && !animalCrops.insert(build.farmid).second) {
            check.Fail(build, fmt::format("farmid {} belongs to another animal already", build.farmid));
        }
        // The ids in this range, both ends included, belong to buildings that may lack a shop row
        // for now.
        const bool unopened = build.id >= build_id::kFirstUnopened && build.id <= build_id::kLastUnopened;
        if (build.type == EBuildType_funHouse && build.id != build_id::kInn && !unopened) {
            // A shop has the same id as its building, so the building's own id is looked up among
            // the shops.
            check.Need<CreateConfig>(build, "the shop", build.id);
        }
        check.NeedText(build, "nameid", build.nameid);
        check.NeedText(build, "descid", build.descid);
    }
}

void CheckShopLines(const Checker& check) {
    for (const CreateConfig& shop : check.Of<CreateConfig>().Rows()) {
        // The two lists are read side by side, so a good in one needs its partner at the same
        // place in the other.
        if (shop.line1_id.size() != shop.line2_id.size() || shop.line1_id.size() < 2) {
            check.Fail(shop, "line1_id and line2_id need the same length, at least 2");
        }
        // Comparing line + 1 leaves out the last entry and gives an empty list no turns, where
        // size() - 1 would wrap round to a huge number. Of 5, 0, 7 the 0 is reported; 5, 7, 0
        // passes.
        for (std::size_t line = 0; line + 1 < shop.line1_id.size(); ++line) {
            if (shop.line1_id[static_cast<int>(line)] <= 0) check.Fail(shop, "only the last line may be empty");
        }
        for (const List<int>* goods : {&shop.line1_id, &shop.line2_id}) {
            for (const int good : *goods) {
                // Entries of 0 or below stand for an empty line and need no row.
                if (good > 0) check.Need<WeaponConfig>(shop, "the good", good);
            }
        }
    }
    for (const int good : WantedGoods()) {
        if (!check.Has<WeaponConfig>(good)) {
            // There is no row to blame for a good that does not exist, so the error points to the
            // first line of the table's file.
            check.Errors().Add(ContentError(check.Of<WeaponConfig>().file, 1,
                                            fmt::format("heroes wish for the good {}, which has no row", good)));
        }
    }
}

void CheckGoods(const Checker& check) {
    // Worked out once here, since every material of every good is looked up in it.
    const std::set<int> renewable = RenewableItems(check);
    for (const WeaponConfig& good : check.Of<WeaponConfig>().Rows()) {
        // The good is reported once, and whatever entries it does have are still checked below.
        if (good.material_id.size() != 3 || good.material_num.size() != 3) {
            check.Fail(good, "material_id and material_num need exactly three entries each, padded with 0");
        }
        for (const int material : good.material_id) {
            if (material <= 0) continue;
            // A material needs a row in both tables under the same id: it is an item in the stock
            // and also counts as a good.
            check.Need<ItemConfig>(good, "the material", material);
            check.Need<WeaponConfig>(good, "the material", material);
            if (!renewable.contains(material)) {
                check.Fail(good, fmt::format("the material {} has no crop, animal or mine that yields it", material));
            }
            const WeaponConfig* row = check.Of<WeaponConfig>().Find(material);
            // The row may be missing, which has been reported above already; the test for null
            // keeps the check going.
            if (row && row->type == EGoodType::Gear) check.Fail(good, fmt::format("the material {} is gear", material));
        }
        if (IsHandGear(good)) {
            const int kind = good.id / good_id::kGearPerKind;
            // The kind stands twice, in the id and in subtype, and the two must agree. The same
            // number is also the id of the row for its action.
            if (good.subtype != kind) check.Fail(good, fmt::format("hand gear needs subtype {}", kind));
            check.Need<WeaponActionConfig>(good, "the hand gear kind", kind);
        }
    }
}

void CheckCrops(const Checker& check) {
    for (const CropsConfig& crop : check.Of<CropsConfig>().Rows()) {
        for (const int loot : crop.loot_id) {
            // Loot of 0 or below is padding.
            if (loot > 0) check.Need<ItemConfig>(crop, "loot_id", loot);
        }
    }
}

void CheckItems(const Checker& check) {
    constexpr std::array kEquipmentAttributes{EAID_MaxHP,   EAID_Attack, EAID_Miss,  EAID_Crit,   EAID_Hit,
                                              EAID_Renxing, EAID_Speed,  EAID_xixue, EAID_Defence};
    bool equipment = false;
    for (const ItemConfig& item : check.Of<ItemConfig>().Rows()) {
        if (item.type == EItemType::Seed) {
            const auto& crops = check.Of<CropsConfig>().Rows();
            // The place in the list matters: loot_id[1] has to be the seed itself, and a seed
            // found at another place does not count. The size is tested first, so a crop with a
            // single loot is not read past its end.
            const bool sown = std::ranges::any_of(
                crops, [&](const CropsConfig& crop) { return crop.loot_id.size() > 1 && crop.loot_id[1] == item.id; });
            if (!sown) check.Fail(item, "a seed must be the second loot_id entry of a crop");
        }
        if (item.type == EItemType::Equipment) {
            // Remembered for the end of the check, where the skills are required only if the table
            // has equipment at all.
            equipment = true;
            // The message below spells out the numbers of these attributes, so a change to the
            // list needs a change there too.
            if (std::ranges::find(kEquipmentAttributes, item.attid) == kEquipmentAttributes.end()) {
                check.Fail(item, "equipment needs attid 1, 3, 4, 5, 7, 8, 9, 15 or 19");
            }
        }
        check.NeedText(item, "nameid", item.nameid);
        check.NeedText(item, "descid", item.descid);
    }
    if (!equipment) return;
    // The skill is drawn from this whole run of ids, so a gap anywhere in it counts as a mistake,
    // not just a missing end.
    for (int buff = buff_id::kFirstEquipSkill; buff <= buff_id::kLastEquipSkill; ++buff) {
        if (!check.Has<BuffConfig>(buff)) {
            check.Errors().Add(ContentError(check.Of<BuffConfig>().file, 1,
                                            fmt::format("equipment can roll the skill {}, which has no row", buff)));
        }
    }
}

void CheckHeroes(const Checker& check) {
    for (const HeroConfig& hero : check.Of<HeroConfig>().Rows()) {
        const auto& names = check.Of<NameConfig>().Rows();
        // One name that fits is enough. Without any, a hero of this sex could not be given a
        // second name.
        if (std::ranges::none_of(names, [&](const NameConfig& name) { return name.name2_sex == hero.sex; })) {
            check.Fail(hero, fmt::format("no name has name2_sex {}", hero.sex));
        }
    }
}

void CheckQuests(const Checker& check) {
    const auto& quests = check.Of<TaskConfig>();
    for (const TaskConfig& quest : quests.Rows()) {
        // A nextid of 0 or below ends the chain.
        if (quest.nextid > 0) check.Need<TaskConfig>(quest, "nextid", quest.nextid);
        // For a quest to build something, value is the id of a building; for the other types it is
        // not looked up.
        if (quest.type == ETaskType::Build) check.Need<BuildConfig>(quest, "the building", quest.value);
        check.NeedText(quest, "tasknameid", quest.tasknameid);
    }
    const TaskConfig* first = quests.Find(kFirstTaskId);
    // A missing first quest is left to CheckNamedRows, so here it is only kept from being
    // followed.
    if (first && first->type == ETaskType::Free) check.Fail(*first, "the first quest would never be done");
    std::set<int> visited;
    // Follows the chain from the first quest until it ends or leads to a missing row, which the
    // loop above has reported. Quests that this chain does not reach are not walked.
    for (const TaskConfig* quest = first; quest && quest->nextid > 0; quest = quests.Find(quest->nextid)) {
        // Without the set, a chain that runs in a circle would keep this loop going for ever. In
        // the chain 1, 2, 3, 2 the second visit to 2 is reported and the walk stops.
        if (!visited.insert(quest->id).second) {
            check.Fail(*quest, "the quest chain comes back to this quest");
            return;
        }
    }
}

void CheckCatches(const Checker& check) {
    // Tells two mistakes apart: an id without a row is reported as missing, and only an item that
    // exists is put to the test.
    const auto needItem = [&](const auto& row, std::string_view field, int id, auto&& test, std::string_view what) {
        const ItemConfig* item = check.Of<ItemConfig>().Find(id);
        if (!item) return check.Need<ItemConfig>(row, field, id);
        if (!test(*item)) check.Fail(row, fmt::format("{} {} is not {}", field, id, what));
    };
    // A junk row (no fish kind) may give any item, but it must give one.
    for (const FishingConfig& fish : check.Of<FishingConfig>().Rows()) {
        if (fish.uid == 0) {
            check.Need<ItemConfig>(fish, "lootid", fish.lootid);
            // Junk is done here; the test for a fish below would refuse it.
            continue;
        }
        needItem(
            fish, "lootid", fish.lootid, [](const ItemConfig& item) { return item.type == EItemType::Fish; }, "a fish");
    }
    for (const ZhizuoConfig& recipe : check.Of<ZhizuoConfig>().Rows()) {
        // Both what a recipe makes and what it uses up must be items; needs of 0 or below are
        // padding.
        check.Need<ItemConfig>(recipe, "aimid", recipe.aimid);
        for (const int need : recipe.need_id) {
            if (need > 0) check.Need<ItemConfig>(recipe, "need_id", need);
        }
    }
    // Loot with a lower id is not held to the rule for ores below.
    constexpr int kFirstOre = 500;
    for (const MineConfig& layer : check.Of<MineConfig>().Rows()) {
        // Each number belongs to the loot at the same place in the other list.
        if (layer.lootnum.size() != layer.lootid.size()) check.Fail(layer, "lootnum needs one entry for each lootid");
        for (const int loot : layer.lootid) {
            if (loot < kFirstOre) continue;
            needItem(
                layer, "lootid", loot, [](const ItemConfig& item) { return !item.mine_res.empty(); },
                "an ore with mine_res");
        }
        check.NeedText(layer, "nameid", layer.nameid);
    }
}

void CheckTalks(const Checker& check) {
    for (const NpcConfig& npc : check.Of<NpcConfig>().Rows()) {
        if (npc.random_talk_list.size() >= 2) {
            // The first two entries are the ends of a run of talks, both included: 10 and 13 ask
            // for the rows 10, 11, 12 and 13. A shorter list names no run.
            for (int talk = npc.random_talk_list[0]; talk <= npc.random_talk_list[1]; ++talk) {
                check.Need<TalkConfig>(npc, "random_talk_list", talk);
            }
        }
        check.NeedText(npc, "nameid", npc.nameid);
    }
    for (const TalkConfig& talk : check.Of<TalkConfig>().Rows()) {
        // Only 0 ends a talk here, so a negative nextid is reported as a missing row.
        if (talk.nextid != 0) check.Need<TalkConfig>(talk, "nextid", talk.nextid);
        check.NeedText(talk, "infoid", talk.infoid);
    }
}

void CheckSkills(const Checker& check) {
    for (const SkillConfig& skill : check.Of<SkillConfig>().Rows()) {
        // A skill can have several effects, and the lists run in parallel: effect 1 takes its type
        // and its values from place 1 of each list.
        for (int effect = 0; effect < skill.skill_type.Count(); ++effect) {
            const ESkillType type = skill.skill_type[effect];
            // A value list may be shorter than the list of types. The missing value then counts as
            // 0 and is looked up like any other id, so the gap shows up as a missing row.
            const auto value = [&](const List<int>& list) { return effect < list.Count() ? list[effect] : 0; };
            // These types read skill_value2 as the id of a buff. A new type that refers to a row
            // has to be added here, or its id goes unchecked.
            if (type == ESkillType_adbuff || type == ESkillType_hudun || type == ESkillType_zisha_addbuff) {
                check.Need<BuffConfig>(skill, "skill_value2", value(skill.skill_value2));
            }
            if (type == ESkillType_callunit) check.Need<HeroConfig>(skill, "skill_value1", value(skill.skill_value1));
        }
        check.NeedText(skill, "nameid", skill.nameid);
        check.NeedText(skill, "describelid", skill.describelid);
    }
    for (const BuffConfig& buff : check.Of<BuffConfig>().Rows()) {
        // The type decides which of the two values is an id, and whether it names a buff or a
        // hero. For the types not listed, neither value is looked up.
        switch (buff.buff_type) {
            case BuffType_normalskill_addBuff:
            case BuffType_kill_addbuff:
            case BuffType_kill_addhudun:
            case BuffType_die_addfriend_buff:
                check.Need<BuffConfig>(buff, "value2", buff.value2);
                break;
            case BuffType_frienddie_addbuff:
            case BuffType_crit_addbuff:
                check.Need<BuffConfig>(buff, "value1", buff.value1);
                break;
            case BuffType_die_callunit:
                check.Need<HeroConfig>(buff, "value2", buff.value2);
                break;
            default:
                break;
        }
        check.NeedText(buff, "nameid", buff.nameid);
        check.NeedText(buff, "descid", buff.descid);
    }
}

void CheckTexts(const Checker& check) {
    constexpr int kLastNamedId = 9999;
    constexpr int kTextWithoutEnglish = 1112;
    for (const LanguageConfig& text : check.Of<LanguageConfig>().Rows()) {
        const std::array columns{&text.cn, &text.cn_hk, &text.en, &text.jp, &text.kr, &text.de, &text.fr};
        // The columns are compared by address, so the exception holds for the English column of
        // that one text and for no other column of it.
        const bool full = std::ranges::none_of(columns, [&](const std::string* column) {
            return column->empty() && !(column == &text.en && text.id == kTextWithoutEnglish);
        });
        if (!full) check.Fail(text, "every text needs all seven languages");
        if (text.id <= kLastNamedId && !IsSet(text, text.cn)) check.Fail(text, "a named text needs its cn column");
    }
}

// Keeps the lines where they were, for the messages.
std::string WithoutComments(const std::string& code) {
    static const std::regex kComment(R"(//[^\n]*)");
    return std::regex_replace(code, kComment, "");
}

// Every `TextId{...}` and `TextRange{..., ...}` in the game's code names rows.
void CheckNamedTexts(const Checker& check, const Path& sources) {
    // Matches both TextId{12} and a declaration such as TextId title{12}. Only plain digits count,
    // so an id given by a constant or an expression is not checked.
    static const std::regex kTextId(R"(TextId(?:\s+\w+)?\s*\{\s*(\d+)\s*\})");
    static const std::regex kTextRange(R"(TextRange\s*\{\s*(\d+)\s*,\s*(\d+)\s*\})");
    for (const std::string_view extension : {".h", ".cpp"}) {
        for (const Path& file : FindFiles(sources, extension)) {
            // This must stay a named variable: the matches below point into it.
            const std::string code = WithoutComments(ReadFile(file));
            const auto report = [&](const std::smatch& match, int id) {
                if (check.Has<LanguageConfig>(id)) return;
                const int line = static_cast<int>(std::count(code.begin(), code.begin() + match.position(), '\n')) + 1;
                check.Errors().Add(ContentError(file.generic_string(), line,
                                                fmt::format("the text {} has no row in the Language table", id)));
            };
            for (std::sregex_iterator it(code.begin(), code.end(), kTextId), end; it != end; ++it) {
                report(*it, std::stoi((*it)[1]));
            }
            for (std::sregex_iterator it(code.begin(), code.end(), kTextRange), end; it != end; ++it) {
                // Both ends of a range count. Each missing id gets an error of its own, all at the
                // line where the range begins.
                for (int id = std::stoi((*it)[1]); id <= std::stoi((*it)[2]); ++id) report(*it, id);
            }
        }
    }
}

template <class T>
void NeedRows(const Checker& check, std::string_view why, std::initializer_list<int> ids) {
    for (const int id : ids) {
        if (check.Has<T>(id)) continue;
        // A missing row has no line, so the reason given by the caller is what tells the reader
        // why the id is wanted.
        check.Errors().Add(ContentError(check.Of<T>().file, 1, fmt::format("the row {} is missing (for {})", id, why)));
    }
}

template <class T>
void NeedRun(const Checker& check, std::string_view why, int first, int last) {
    // Both ends are included, so the last id passed must be a real row and not one past it.
    for (int id = first; id <= last; ++id) NeedRows<T>(check, why, {id});
}

// A wish that no shop line sells is never granted, and heroes who lack what they need leave the town for good.
void CheckEveryWishIsSold(const Checker& check) {
    // CheckShopLines asks whether a wished good exists; this asks whether it can be bought, as a
    // good may have its row and still be on no shelf. Either of a shop's two lines will do.
    std::set<int> sold;
    for (const CreateConfig& shop : check.Of<CreateConfig>().Rows()) {
        sold.insert(shop.line1_id.begin(), shop.line1_id.end());
        sold.insert(shop.line2_id.begin(), shop.line2_id.end());
    }
    for (const int good : WantedGoods()) {
        if (sold.contains(good)) continue;
        check.Errors().Add(ContentError(check.Of<CreateConfig>().file, 1,
                                        fmt::format("heroes wish for the good {}, which no shop line sells", good)));
    }
}

// The rows that the rules of the game name, and those that a new town stands on.
void CheckNamedRows(const Checker& check) {
    using namespace build_id;
    NeedRows<ItemConfig>(check, "a new game's stock",
                         {item_id::kPumpkin, item_id::kCrystal, item_id::kIronOre, item_id::kGoldOre, item_id::kCoal});
    NeedRows<BuildConfig>(check, "a new town's buildings",
                          {kPumpkinField, kElf, kIronMine, kTownChest, kEntrance, kExit, kFoodShop, kLastPath});
    // Heroes go to these buildings of their own accord, so the ids are fixed in the rules and not
    // found through another table.
    NeedRows<BuildConfig>(check, "the heroes' errands", {kInn, kNoticeBoard, kPotionShop, kClinic, kGoldMine, kDrone});
    // Two runs, since the ids between 26 and 40 are not part of the reveals.
    NeedRun<BuildConfig>(check, "the shrine's reveals", 22, 26);
    NeedRun<BuildConfig>(check, "the shrine's reveals", 40, 42);
    NeedRows<CreateConfig>(check, "the fixed shops", {kPotionShop, kClinic, kFoodShop});
    NeedRows<CropsConfig>(check, "the town's hives and beds", {crop_id::kHive, crop_id::kMushroomBed});
    // CheckGoods asks for these rows only for the gear that the table holds; here every kind of
    // hand gear needs one.
    NeedRun<WeaponActionConfig>(check, "the hands", 1, gear_kind::kLastHandGear);
    NeedRun<HeroConfig>(check, "the arrivals", 1, kHeroTemplateCount);
    NeedRun<NameConfig>(check, "the names", 1, kFirstNameCount);
    NeedRun<LevelConfig>(check, "the town levels", 1, kMaxTownLevel);
    NeedRun<SceneConfig>(check, "the expeditions", 1, kStageCount);
    NeedRows<TaskConfig>(check, "the quest chain's start", {kFirstTaskId});
}

template <class T>
void NeedAsset(const Checker& check, const Catalogue& catalogue, const T& row, std::string_view field, Names kind,
               const std::string& name) {
    // An empty name means that the row has no such asset. The kind decides which names are
    // searched: a whole sprite, the start of a sprite's name, or an asset.
    if (!name.empty() && !catalogue.Has(kind, name))
        check.Fail(row, fmt::format("{} \"{}\" does not exist", field, name));
}

// The pictures and models that rows name. Animals are told from plain crops by their model.
void CheckAssets(const Checker& check, const Catalogue& catalogue) {
    for (const ItemConfig& item : check.Of<ItemConfig>().Rows()) {
        NeedAsset(check, catalogue, item, "icon", Names::kSprite, item.icon);
    }
    for (const WeaponConfig& good : check.Of<WeaponConfig>().Rows()) {
        NeedAsset(check, catalogue, good, "res", Names::kSprite, good.res);
    }
    // The town's visitors walk on sheets; fighters beyond them are drawn frame by frame, from frame 0.
    for (const HeroConfig& hero : check.Of<HeroConfig>().Rows()) {
        const char* const frames = hero.id > kHeroTemplateCount ? "0" : "-Idle-Sheet_";
        // An empty model must stay empty: with the ending added it would no longer be skipped by
        // NeedAsset. A model "knight" is looked up as "knight0" or as "knight-Idle-Sheet_".
        NeedAsset(check, catalogue, hero, "model", Names::kSpritePrefix, hero.model.empty() ? "" : hero.model + frames);
        NeedAsset(check, catalogue, hero, "modelbase", Names::kAsset, hero.modelbase);
    }
    for (const BuildConfig& build : check.Of<BuildConfig>().Rows()) {
        // A floor's model is the picture laid over the room.
        const Names model = build.type == EBuildType::EBuildType_diban ? Names::kSprite : Names::kAsset;
        NeedAsset(check, catalogue, build, "model", model, build.model);
        NeedAsset(check, catalogue, build, "modelsprite", Names::kSprite, build.modelsprite);
        NeedAsset(check, catalogue, build, "showres", Names::kSprite, build.showres);
    }
    for (const BuffConfig& buff : check.Of<BuffConfig>().Rows()) {
        NeedAsset(check, catalogue, buff, "icon", Names::kSprite, buff.icon);
        NeedAsset(check, catalogue, buff, "effect_res", Names::kAsset, buff.effect_res);
        NeedAsset(check, catalogue, buff, "effect_tick", Names::kAsset, buff.effect_tick);
    }
    for (const SkillConfig& skill : check.Of<SkillConfig>().Rows()) {
        NeedAsset(check, catalogue, skill, "icon", Names::kSprite, skill.icon);
        NeedAsset(check, catalogue, skill, "skill_hit_effect", Names::kAsset, skill.skill_hit_effect);
        NeedAsset(check, catalogue, skill, "skill_effect", Names::kAsset, skill.skill_effect);
        NeedAsset(check, catalogue, skill, "skill_sound", Names::kAsset, skill.skill_sound);
        NeedAsset(check, catalogue, skill, "effect_jian", Names::kAsset, skill.effect_jian);
    }
    for (const NpcConfig& npc : check.Of<NpcConfig>().Rows()) {
        NeedAsset(check, catalogue, npc, "model", Names::kAsset, npc.model);
        NeedAsset(check, catalogue, npc, "face", Names::kSprite, npc.face);
    }
    for (const HouseConfig& house : check.Of<HouseConfig>().Rows()) {
        NeedAsset(check, catalogue, house, "res", Names::kAsset, house.res);
    }
    for (const FishingConfig& fish : check.Of<FishingConfig>().Rows()) {
        NeedAsset(check, catalogue, fish, "model", Names::kSprite, fish.model);
    }
    for (const PetConfig& pet : check.Of<PetConfig>().Rows()) {
        // A pet is drawn from several pictures, so its model is only the beginning of their names.
        NeedAsset(check, catalogue, pet, "model", Names::kSpritePrefix, pet.model);
    }
    for (const CropsConfig& crop : check.Of<CropsConfig>().Rows()) {
        // Only animals move. For a plain crop neither the model nor resfix is checked.
        if (crop.movespeed <= 0) continue;
        NeedAsset(check, catalogue, crop, "model", Names::kAsset, crop.model);
        // The slime's frames are numbered by its colour.
        const std::string frames = crop.id == crop_id::kSlime ? crop.resfix + "0_" : crop.resfix + "_idle_";
        // The ending is added even to an empty resfix, so an animal that lacks one is looked up as
        // well and not skipped.
        NeedAsset(check, catalogue, crop, "resfix", Names::kSpritePrefix, frames);
    }
}

}  // namespace

void CheckTables(const TableSet& tables, const Path& sources, const Catalogue& catalogue, ErrorList& errors) {
    // The checks do not depend on each other's success: each copes with rows that another has
    // found missing, so their order decides only the order of the messages.
    const Checker check(tables, errors);
    CheckBuildings(check);
    CheckShopLines(check);
    CheckGoods(check);
    CheckCrops(check);
    CheckItems(check);
    CheckHeroes(check);
    CheckQuests(check);
    CheckCatches(check);
    CheckTalks(check);
    CheckSkills(check);
    CheckTexts(check);
    CheckNamedTexts(check, sources);
    CheckAssets(check, catalogue);
    // The ids of these rows are the constants of the data layer, which content packed on its own does not have.
    if (std::filesystem::exists(sources / "data" / "ids.h")) {
        CheckNamedRows(check);
        CheckEveryWishIsSold(check);
    }
}

}  // namespace foothill::pack
