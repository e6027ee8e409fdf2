// Small operations that screens fill cards, names and descriptions with, and a few conversions.
#pragma once

#include <memory>
#include <string>

#include "data/tables/row.h"
#include "engine/scene/node.h"

namespace foothill {

inline namespace engine {
class Texture;
}

class UITools {
public:
    // The card backs by item type.
    static constexpr char kCardBgFish[] = "c26";
    static constexpr char kCardBgSeed[] = "c27";
    static constexpr char kCardBgMaterial[] = "c28";
    static constexpr char kCardBgOther[] = "c277";

    static void SetItemName(Node& obj, const ItemConfig& iconfig);
    // Seeds are green, fish red and materials yellow; other items keep the label's colour.
    static void SetCardName(Node& go, const ItemConfig& iconfig);
    static void SetCardBg(Node& go, const ItemConfig& iconfig);
    static void SetSkilldesc(Node* go, int id, int level, int type);
    static void SetSkilldesc(Node* go, Row<SkillConfig> sc, int level, int type);
    static std::string GetSkillDesc(const SkillConfig& sc, int level, int type);
    // Needs two values for a text with "{1}", and one for a text with "{0}" or "%s".
    static std::string GetBattleSkillDesc(const BattleSkillConfig& bsconfig, int level);
    // Cut, not rounded, to two decimals, in the shortest form: 1.239 gives "1.23", 2 gives "2".
    static std::string setNum(float num);
    // The picture of that name, or of that name with "_[Paint]"; none for an empty or unknown name.
    static std::shared_ptr<Texture> GetSprite(const std::string& str);
    static void SetButtonEnable(Node& obj, bool enabled);
    // Cards show no icon and no description in this edition.
    static void SetItemIcon(Node&, const ItemConfig&) {}
    static void SetCardDesc(Node&, const ItemConfig&) {}
    static void SetCardDesc2(Node&, const ItemConfig&) {}
};

}  // namespace foothill
