// The result of a table lookup.
#pragma once

#include <cstddef>
#include <string_view>

namespace foothill {

struct ActionConfig;
struct BattleSkillConfig;
struct BuffConfig;
struct BuildConfig;
struct ChengjiuConfig;
struct CreateConfig;
struct CropsConfig;
struct FishingConfig;
struct HeroConfig;
struct HouseConfig;
struct ItemConfig;
struct LanguageConfig;
struct LevelConfig;
struct MineConfig;
struct MonsterConfig;
struct NameConfig;
struct NpcConfig;
struct PetConfig;
struct SceneConfig;
struct SkillConfig;
struct TalkConfig;
struct TaskConfig;
struct WeaponActionConfig;
struct WeaponConfig;
struct ZhizuoConfig;

[[noreturn]] void ThrowMissingRow(std::string_view record, int id);

// A row, or none: it then tests false, and using it throws. Rows last for the whole run, so a Row may be kept.
template <class T>
class Row {
public:
    Row() = default;
    Row(std::nullptr_t) {}
    Row(const T& row) : row_(&row) {}
    Row(const T&&) = delete;

    // None, which remembers what was asked for so that the error can say it.
    static Row Missing(int id) {
        Row row;
        row.missingId_ = id;
        return row;
    }

    explicit operator bool() const { return row_ != nullptr; }
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (!row_) ThrowMissingRow(T::TypeName(), missingId_);
        return *row_;
    }

    bool operator==(const Row& other) const { return row_ == other.row_; }

private:
    const T* row_ = nullptr;
    int missingId_ = 0;
};

}  // namespace foothill
