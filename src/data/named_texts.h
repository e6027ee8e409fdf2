// The text ids and the built-in Chinese texts that go by name; `Language` inherits them.
#pragma once

#include <array>

#include "data/text_id.h"

namespace foothill {

// Holds, as compile-time constants, the numbers under which translated texts are looked up and the
// Chinese strings that need no lookup. Callers reach both kinds through Language, which inherits
// the two structs, and pass them to Language::GetLanguage: a number selects a row of the current
// language, while a string takes the other overload and comes back unchanged. Since both structs
// are bases of one class, a name may stand in only one of them; with the same name in both,
// Language::name would be ambiguous and would not compile. Nothing here changes at run time.
struct NamedTexts {
    // These ids are of type TextId, while the ids in ReservedTexts are plain int, so the type
    // tells which ones a screen can show. An id without a row does not stop the game: GetLanguage
    // logs an error and returns the empty text.
    static constexpr TextId yinyue{1033};                 // music
    static constexpr TextId yinxiao{1034};                // sound effects
    static constexpr TextId queren{1035};                 // confirm
    static constexpr TextId Cancle{1036};                 // cancel
    static constexpr TextId guangbi{1037};                // off
    static constexpr TextId kaiqi{1038};                  // on
    static constexpr TextId youxishezhi{1039};            // settings
    static constexpr TextId quanbumaichu{1072};           // sell all
    static constexpr TextId dengji{1165};                 // level
    static constexpr TextId wupinbuzu{1172};              // not enough items
    static constexpr TextId jinbibuzu{1225};              // not enough gold
    static constexpr TextId zuanshibuzu{1243};            // not enough diamonds
    static constexpr TextId chongsheng{1259};             // rebirth
    static constexpr TextId chakan{1272};                 // view
    static constexpr TextId quedingfenjiema{1273};        // break it up?
    static constexpr TextId huode{1274};                  // obtained
    static constexpr TextId quanbufenjie{1275};           // break up all
    static constexpr TextId quedingquanbufenjiema{1276};  // break up all?
    static constexpr TextId shilianfuhua{1278};           // hatch
    static constexpr TextId qingxianxuanzeshuxing{1280};  // choose an attribute first
    static constexpr TextId guajizhong{1286};             // exploring
    static constexpr TextId jinglingnumtip{1287};         // too many pets
    static constexpr TextId mianyi{1288};                 // immune
    // Has the same meaning as zuanshibuzu, but 2018 and 1243 are separate ids with separate rows,
    // so a change of wording has to be made in both.
    static constexpr TextId zhanshibuzu{2018};            // not enough diamonds
    static constexpr TextId qingtianxiezhuti{2020};       // fill in the subject
    static constexpr TextId qingtianxieneirong{2021};     // fill in the message
    static constexpr TextId fasongchenggong{2022};        // sent
    static constexpr TextId gutoubuzu{2052};              // not enough bones

    // The names of the mine's layers.
    static constexpr std::array<int, 12> layerName{TextId{1},    TextId{1001}, TextId{1002}, TextId{1003},
                                                   TextId{1004}, TextId{1005}, TextId{1006}, TextId{1007},
                                                   TextId{1008}, TextId{1009}, TextId{1010}, TextId{1011}};

    // Built-in texts are shown as they are in every language.
    static constexpr const char* cundang = "存档";
    static constexpr const char* kong = "空";
    static constexpr const char* chuangjian = "创建";
    static constexpr const char* fuben = "地牢";
    // The six hexadecimal digits in brackets start a colour and [-] ends it, so only the two
    // characters between them are tinted. Keep the marks in a pair when the wording changes.
    static constexpr const char* quedingshangchuncundangma = "确定[FF3B57]删除[-]此存档吗？";
    // s1 marks the place of the number of diamonds and s2 that of the thing to buy. GetLanguage
    // returns a built-in text as it is, so the caller has to replace both marks before showing it.
    static constexpr const char* shifouhuafeigoumai = "物品不足，是否花费s1钻石够买s2";
    static constexpr const char* zhongzu = "种族";
    static constexpr const char* yongzhe = "勇者";
    // LevelText in farm_data.cpp puts the town's level in place of the mark, so level 3 reads
    // 小镇3级. The mark has to stay in the text exactly as written, because it is found by search.
    static constexpr const char* xiaozhendengji = "小镇%s级";

    // The names of the races.
    static constexpr std::array zhongzuInfo{"", "人族", "精灵族", "兽族", "不死族", "石人族", "鼠族", ""};

    // The hints of the settings screen.
    static constexpr std::array tipinfos{
        "勇者骨折，内伤，重伤状态不能外出",
        "哥布林是小镇的好帮手",
        "高等级装备可提高勇者生存",
        "收货物品或者制作物品都可以提升小镇等级",
        "小镇特产的晶矿，用于打造特殊武器",
        "勇者获得的宝箱，需要来小镇打造钥匙才能开启",
        "魔王复活后要尽快击杀，不然又是一场生灵涂炭",
        "医馆可医治受伤的勇者",
        "想要获得魔兽山脉的宝藏，是需要实力和运气的",
        "兵马未动粮草先行，充足的食物是探索的保障",
        "精力和饥饿过低时外出者，经常回不来了",
        "点击小麦可快速收货小麦",
    };

    // The pages of the tutorial.
    static constexpr std::array tipinfo{
        "欢迎回来，苍岩小镇由于数十年的荒废，急需重建",
        "由于魔王复活临近，过往勇者需要大量服务，需要建造很多房屋",
        "小镇可以为勇者打造装备，提供补给，治疗疾病等勇者需要的一切",
        "小镇的复兴和能否击杀魔王，就看你的了",
        "哥布林可帮忙种植和挖矿，铁矿石和晶石是制作稀有武器的关键",
        "那么开始建设小镇吧，会有更多的勇者到来，准备击杀魔王",
    };
};

// Names that no screen shows. Their ids stay taken, but the Language table needs no rows for them.
struct ReservedTexts {
    // A new text must not take a number from this list, even though the number has no row in the
    // table.
    static constexpr int buys = 90;
    static constexpr int zuanshi = 2023;
    static constexpr int wofang = 2024;
    static constexpr int difang = 2025;
    static constexpr int jieshu = 2026;
    static constexpr int xuanzejineng = 2027;
    static constexpr int jindu = 2028;
    static constexpr int lengquezhong = 2033;
    static constexpr int jingqingqidai = 2034;
    static constexpr int leixing = 2035;
    static constexpr int zhuangbeika = 2036;
    static constexpr int buweika = 2037;
    static constexpr int duiwuka = 2038;
    static constexpr int yixue = 2039;
    static constexpr int zhunbei = 2040;
    static constexpr int huihe = 2041;
    static constexpr int jinglianshi = 2043;
    static constexpr int jingshibuzu = 2044;
    static constexpr int zhiye = 2045;
    static constexpr int zhuanyi = 2046;
    static constexpr int yijianfenjie = 2047;
    static constexpr int goumaigaiyingxiong = 2048;
    static constexpr int fuhuoshibuzu = 2049;
    static constexpr int gutou = 2051;
    static constexpr int duiwurenshubuzu2ren = 2054;
    static constexpr int zuigaojilu = 2055;
    static constexpr int yingxiong = 2092;
    static constexpr int xuexi = 2093;
    static constexpr int zhudong = 2094;
    static constexpr int beidong = 2095;
    static constexpr int chongzhijineng = 2106;
    static constexpr int Auto = 2107;
    static constexpr int guan = 2108;
    static constexpr int kai = 2109;
    static constexpr int zidongtip = 2110;
    static constexpr int kuangbao = 2111;
    static constexpr int gongjizengjia = 2112;
    static constexpr int cishubuzu = 2113;
    static constexpr int tongguanfuben1kaiqi = 2114;
    static constexpr int tongguanfuben2kaiqi = 2115;
    static constexpr int duiwurenshubuzu6ren = 2116;
    // The list is not in numeric order: 2096 follows 2116, and further down 1166 and 1167 sit
    // between dengji (1165) and wupinbuzu (1172) of NamedTexts. Search both structs for a number
    // before giving it to a new text.
    static constexpr int jiaocheng = 2096;
    // Lies above 9999, the limit up to which InitLanguageDic insists on a `cn` text; jinbi with
    // 132001 does too.
    static constexpr int guankanshipinhuode = 10099;
    static constexpr int dangqian = 1166;
    static constexpr int xiayiji = 1167;
    static constexpr int xingkaiqi = 1161;
    static constexpr int zuigaodengji = 1162;
    static constexpr int quedingshanchucijineng = 1163;
    static constexpr int shipinzhunbeizhong = 1227;
    static constexpr int zuigaoxingji = 1261;
    static constexpr int yongyou = 1262;
    static constexpr int sudu = 1256;
    static constexpr int fanhuinongchang = 1263;
    static constexpr int nvqubuzu = 1264;
    static constexpr int zhuapuchenggong = 1266;
    static constexpr int chuandai = 1268;
    static constexpr int xiexia = 1269;
    // Shares id 1162 with zuigaodengji, so both names stand for one text and cannot be worded
    // differently.
    static constexpr int yidazuigaodengji = 1162;
    static constexpr int fenjie = 1271;
    static constexpr int qianghuachenggong = 1277;
    static constexpr int meiyoujinglingwufajinruxiayiceng = 1279;
    static constexpr int zanweikaiqi = 1281;
    static constexpr int chuansongzhinongchang = 1282;
    static constexpr int chuansongzhis = 1283;
    static constexpr int bossboxTip = 1284;
    static constexpr int xuexichenggong = 1285;
    static constexpr int jinbi = 132001;
    static constexpr int jingyanqiubuzu = 1289;
    static constexpr int jinshengchenggong = 1290;
    // Counts from 0, so index 0 is already a real id, 2030. The two arrays below count from 1
    // instead.
    static constexpr std::array boxnamenum{2030, 2031, 2032};
    // Index 0 holds id 0, for which GetLanguage returns the empty text without logging an error,
    // so a value of 0 needs no special case. The real entries are 1 to 4: index 2 gives 2059.
    static constexpr std::array profession{0, 2058, 2059, 2060, 2061};
    // Built like profession: 0 stands for no text, and indices 1 to 4 give 1168 to 1171.
    static constexpr std::array petTag{0, 1168, 1169, 1170, 1171};

    static constexpr const char* zhuangtai = "状态";
    static constexpr const char* jingyanzengjia = "经验增加";
    static constexpr const char* jinbizengjia = "金币增加";
    static constexpr const char* renshubuzu = "英雄不足";
    static constexpr const char* jiangli = "奖励";
    static constexpr const char* putong = "普通";
    static constexpr const char* xiyou = "稀有";
    static constexpr const char* chuangshuo = "传说";
    static constexpr const char* talenttip = "";
    static constexpr const char* tianfudianshubuzu = "天赋点数不足";
    // The matching texts for 1 and 2 are the ids 2114 and 2115, but this one is a string. It
    // therefore takes the other overload of GetLanguage and stays Chinese in every language.
    static constexpr const char* tongguanfuben3kaiqi = "通关副本3开启!";
    static constexpr const char* shilaimu = "史莱姆";
    static constexpr const char* cengshu = "层数";
    static constexpr const char* shengli = "胜利";
    static constexpr const char* shibai = "失败";
    // Indexed by the level itself, from 1 to 5, so level 4 gives "Ⅳ". Each numeral is a single
    // character, not a row of Latin letters.
    static constexpr std::array LevelN{"", "Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ"};
    // Agrees with LevelN from index 2 on. Only the entry for 1 differs, where LevelN has "Ⅰ", so
    // the two arrays are not interchangeable.
    static constexpr std::array LevelN1{"", "", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ"};
};

}  // namespace foothill
