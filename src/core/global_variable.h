// The game's global settings and constants: asset names, attachment points, factors and event ids.
#pragma once

#include <string>

namespace foothill {

// Holds static members and no state per object. `static inline` gives the whole program one copy
// of each setting, so a change made in one place is seen everywhere.
struct GlobalVariable {
    // Settings that the start-up, the settings screen and the speed slider change.
    static inline bool BShake = true;
    static inline bool BJoyFree = true;
    static inline bool BPetFollow = true;
    static inline int PlayerMoveSpeed = 230;

    static constexpr float g_fAssetKeepTime = 30;
    static constexpr bool isResourcePath = true;
    // The preference that InitSetting reads into BShake. Renaming it would leave a player's stored
    // choice unread.
    static constexpr char key_shake[] = "shake";
    static constexpr int PlayerAddMoveSpeed = 100;
    // Names like this one are constexpr arrays, ready before any code runs, so the initialisers of
    // other statics can use them in whatever order they come.
    static constexpr char HudTextName[] = "eff_ui_HudText_effectpkg";
    static constexpr float ANIM_CROSS_TIME = 0.1f;
    static constexpr char V_UNIT_HEAD_POINT[] = "point_tou";
    static constexpr char Resource_AssetBundle_Info_Name[] = "Version/ResourceData.bytes";
    // Written out in full rather than built from the folder table behind GetAssetDocumentPath and
    // GetResourceSuffix, so a rename there does not reach this path.
    static constexpr char Resource_AssetBundle_Depends_Name[] = "ResBundle/Depends.assetBundle";

    // A constant, unlike BShake, so no stored preference can change it at run time.
    static constexpr bool BBloom = true;
    static constexpr char key_bloom[] = "bloom";
    static constexpr int enCrype = 0x5f3759;
    static constexpr char UNIT_COMMON_BASE[] = "modelbase_modelpkg";
    static constexpr char UNIT_POINT[] = "point_modelpkg";
    static constexpr char UNIT_HEAD_TEXT[] = "Text";
    static constexpr char UNIT_HEAD_BLOODBAR[] = "BloodBar";
    static constexpr char UNIT_HEAD_TITLE[] = "Title";
    static constexpr char UNIT_HEAD_NAME[] = "Name";
    static constexpr char UNIT_HEAD_NAME_BG[] = "BG";
    static constexpr char UNIT_HEAD_GUIDICON[] = "GuidIcon";
    static constexpr char UNIT_HEAD_TAG[] = "Tag";
    static constexpr int Agent_Priority_Boss_Move = 30;
    static constexpr int Agent_Priority_Normal_Move = 40;
    static constexpr int Agent_Priority_Normal_Idle = 50;
    static constexpr int Agent_Priority_NotMove = 10;
    static constexpr char V_WEAPON_POINT[] = "tag01";
    static constexpr char V_UNIT_FOOT_POINT[] = "point_jiao";
    static constexpr char V_UNIT_BODY_POINT[] = "point_xiong";
    static constexpr char UNIT_ATTACK_EFFECT_POINT[] = "w_effect";
    // Factors to multiply by: 25 times PCT_CHANGE_100 is 0.25, and 2500 times PCT_CHANGE_1 is 0.25
    // as well. These fractions are not exact in binary, so compare products with a tolerance.
    static constexpr float PCT_CHANGE_100 = 0.01f;
    static constexpr float PCT_CHANGE_1 = 0.0001f;
    static constexpr float TIME_CHANGE = 0.1f;
    static constexpr float METRE_CHANGE = 0.1f;
    static constexpr char Enemy_Find_Enemy_Effect_res[] = "st_010_tanhao_effectpkg";
    static constexpr char Lader_Foot_effect[] = "st_008_duizhang_effectpkg";
    static constexpr char firend_Foot_effect[] = "st_008_duiyou_effectpkg";
    static constexpr char Battle_guid_effect[] = "st_011_daoxiang_effectpkg";

    // The ids are plain ints, so the compiler does not object when two share a number; a new one
    // must differ from those below.
    static constexpr int Event_LoadingUITip = 10001;
    static constexpr int Event_LoadingProgressbar = 10002;
    static constexpr int Event_HttpError = 10004;
    static constexpr int Event_SocketError = 10005;
    static constexpr int Event_ConnetOk = 10100;
    static constexpr int Event_CloseWaitLoading = 10200;
    static constexpr int Event_battle_seccess = 10500;
    static constexpr int Event_battle_fail = 10501;
    static constexpr int Event_Exp_Change = 11001;
    static constexpr int Event_LevelUp = 11002;
    static constexpr int Event_Gold_Change = 11003;
};

}  // namespace foothill
