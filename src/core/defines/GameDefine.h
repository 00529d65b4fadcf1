/*
 * Holds named numbers and strings as static constexpr members, grouped into classes that serve as
 * scopes and carry no state. The members are implicitly inline, so many source files can include
 * the header without a separate definition. The numbers are plain int32_t, not enum types, so the
 * compiler does not notice when one class's constant is passed where another's is expected. Three
 * static functions translate faction and chat values; their tables are in GameDefine.cpp and must
 * be extended together with the constants they cover.
 */
#pragma once
// Small constant classes several subsystems share. The numbers appear in the static tables,
// in server messages and in request keys, so none of them may change.

#include <cstdint>
#include <string>
#include <string_view>

namespace Veyrun {

// The battle type a mode hands to the battle start and the formation screen.
class BattleTypeDefine {
 public:
  // The values run from 1 to 30 except 4, which has no name here, then jump to 101, 102, 111, 112,
  // 1000 and 1001. Code that loops over a range or indexes an array by battle type has to cope
  // with these holes.
  static constexpr int32_t FUBEN = 1;
  static constexpr int32_t EVERYDAY_FUBEN = 2;
  static constexpr int32_t WUJIN = 3;
  static constexpr int32_t JJC = 5;
  static constexpr int32_t BOSS = 6;
  static constexpr int32_t TESHUFUBEN = 7;
  static constexpr int32_t BOSSHUODONG = 8;
  static constexpr int32_t LAXIANGFUBEN = 9;
  static constexpr int32_t QIECUO = 10;
  static constexpr int32_t XUEZHAN = 11;
  static constexpr int32_t XUEZHAN_BIWU = 12;
  static constexpr int32_t ZHUANSHENG = 13;
  static constexpr int32_t YUANZHENG = 14;
  static constexpr int32_t ZHENYINGZHAN = 15;
  static constexpr int32_t MONIZHAN = 16;
  static constexpr int32_t SHENYUAN = 17;
  static constexpr int32_t WEIJIE = 18;
  static constexpr int32_t SHENGE_SHILIAN = 19;
  static constexpr int32_t CESHI_ZHANDOU = 20;
  static constexpr int32_t XIANDINGZHAOMU = 21;
  static constexpr int32_t SHENHUASHILIAN = 22;
  static constexpr int32_t WUXIANBOSS = 23;
  static constexpr int32_t CAICAIKANZHANDOU = 24;
  static constexpr int32_t ZHONGJIWUXIANBOSS = 25;
  static constexpr int32_t WEIMIANZHANYUXUAN = 26;
  static constexpr int32_t WEIMIANZHANBIWU = 27;
  static constexpr int32_t SHUANGMIANBOSS = 28;
  static constexpr int32_t BOSSRAID = 29;
  static constexpr int32_t JINJIESHILIAN = 30;
  static constexpr int32_t KONG101 = 101;
  static constexpr int32_t KONG102 = 102;
  static constexpr int32_t KONG111 = 111;
  static constexpr int32_t KONG112 = 112;
  static constexpr int32_t CESHI_YANZHENGMANHUANG = 1000;
  static constexpr int32_t CESHI_YANZHENGPVP = 1001;
};

class LevelTypeDefine {
 public:
  static constexpr int32_t PVP = 1;
  static constexpr int32_t PVE = 2;
  static constexpr int32_t YAOQING = 3;  // invitation
};

class GameLevelTypeDefine {
 public:
  // The number is not the team size: Battle1v1 is 2, Battle2v2 is 3 and Battle3v3 is 4. It is not
  // a battle type either, as BattleFuBen is 6 here while 6 is BOSS in BattleTypeDefine.
  static constexpr int32_t Battle1v5 = 1;
  static constexpr int32_t Battle1v1 = 2;
  static constexpr int32_t Battle2v2 = 3;
  static constexpr int32_t Battle3v3 = 4;
  static constexpr int32_t BattleWuJing = 5;
  static constexpr int32_t BattleFuBen = 6;
};

// A hero's race.
class HeroZhongZu {
 public:
  static constexpr int32_t RenZu = 0;
  static constexpr int32_t ShouRen = 1;
  static constexpr int32_t YiWang = 2;
  static constexpr int32_t FeiLun = 3;
  // A wildcard rather than a fifth race, so an equality test against a hero's race of 0 to 3 fails
  // and a match needs its own check for 10. ZhenYingDefine::GetZhongZuName has no row for 10 and
  // returns "未知".
  static constexpr int32_t QuanZhongZu = 10;  // every race
};

// A faction.
class ZhenYingDefine {
 public:
  // RenZu is 0, so a zeroed field reads as a real faction; a marker for no faction needs a value
  // outside 0 to 3.
  static constexpr int32_t RenZu = 0;
  static constexpr int32_t ShouZu = 1;
  static constexpr int32_t WangLingZu = 2;
  static constexpr int32_t EMoZu = 3;

  // The race name shown for a faction value; "未知" for any other value.
  static std::string GetZhongZuName(int32_t type);
};

// A hero's role.
class HeroDutyDefine {
 public:
  static constexpr int32_t TanKe = 1;    // tank
  static constexpr int32_t ZhanShi = 2;  // warrior
  static constexpr int32_t TuXi = 3;     // assault
  static constexpr int32_t FaShi = 4;    // mage
  static constexpr int32_t SheShou = 5;  // marksman
  static constexpr int32_t FuZhu = 6;    // support
  static constexpr int32_t ZhiLiao = 7;  // healer
};

class ChatDefine {
 public:
  // Channels.
  static constexpr int32_t WORLD = 1;
  static constexpr int32_t PRIVATE = 2;
  static constexpr int32_t GROUP_CHANEL = 3;    // team
  static constexpr int32_t GROUPYQ_CHANEL = 4;  // team recruiting
  static constexpr int32_t XueZhan = 5;
  // The four faction channels are 6 to 9 in an order of their own, so use GetChannelByZhenYingType
  // to get one from a faction. A new channel also needs a row in kChatChannelNames, or its display
  // name comes back empty.
  static constexpr int32_t ZHENYING_RENZU = 6;
  static constexpr int32_t ZHENYING_EMOZU = 7;
  static constexpr int32_t ZHENYING_SHOUZU = 8;
  static constexpr int32_t ZHENYING_WANGLINGZU = 9;
  // Message kinds.
  static constexpr int32_t MSG_TYPE_NORMAL = 0;
  // Message kinds overlap the channel numbers, since MSG_TYPE_EQUIP and WORLD are both 1. Keep the
  // two in separate variables; the value does not tell them apart.
  static constexpr int32_t MSG_TYPE_EQUIP = 1;
  static constexpr int32_t MSG_TYPE_HERO = 2;

  // The channel's display name; "" for a value that is no channel.
  static std::string GetChatChannelName(int32_t channelType);
  // The chat channel of a faction; the world channel for any other value.
  static int32_t GetChannelByZhenYingType(int32_t zhenYing);
};

// Equipment slots.
class EquipDefine {
 public:
  static constexpr int32_t TOUKUI = 1;      // helmet
  static constexpr int32_t YIFU = 2;        // armour
  static constexpr int32_t JIANBAN = 3;     // shoulders
  static constexpr int32_t XIEZI = 4;       // boots
  static constexpr int32_t XIANGLIAN = 5;   // necklace
  static constexpr int32_t JIEZHI = 6;      // ring
  static constexpr int32_t ZHUSHOU = 7;     // main hand
  static constexpr int32_t FUSHOU = 8;      // off hand
  // A value of its own, not a combination of 7 and 8, so code that looks for either hand by
  // equality does not match a two-handed item unless it tests 9 too.
  static constexpr int32_t SHUANGSHOU = 9;  // two hands
};

// Separate from EveryDayTaskDefine even where names agree: HERO_NUM is 6 in both, but 5 is LEVEL
// here and BATTLE_KILL_OTHER there.
class TaskDefine {
 public:
  static constexpr int32_t FIRST_BLOOD = 1;
  static constexpr int32_t DOUBLE_KILL = 2;
  static constexpr int32_t GAMELEVEL = 3;
  static constexpr int32_t KILL_MONSTER = 4;
  static constexpr int32_t LEVEL = 5;
  static constexpr int32_t HERO_NUM = 6;
  static constexpr int32_t COMPLETE_TASK_NUM = 7;
  static constexpr int32_t COMPLETE_GAMELEVEL_TYPE = 8;
  static constexpr int32_t KILL_HERO_NUM = 9;
  static constexpr int32_t KILL_MONSTER_LEVELTYPE = 10;
  static constexpr int32_t STRENG_EQUIP_NUM = 11;
  static constexpr int32_t WITH_FRIEND_PLAY = 12;
  static constexpr int32_t USE_ITEM_NUM = 13;
  static constexpr int32_t JIHUO_XINPIAN = 14;
  static constexpr int32_t QIANGHUA_XINPIAN = 15;
  static constexpr int32_t WEAR_EQUIP = 16;
};

class EveryDayTaskDefine {
 public:
  static constexpr int32_t ROLE_LEVEL = 1;
  static constexpr int32_t ROLE_SCORE = 2;
  static constexpr int32_t FRIEND_NUM = 3;
  static constexpr int32_t BATTLE_WIN_FIRST = 4;
  static constexpr int32_t BATTLE_KILL_OTHER = 5;
  static constexpr int32_t HERO_NUM = 6;
  static constexpr int32_t WIN_LINK_THREE = 7;
  static constexpr int32_t BUY_GOLD_TIMES = 8;
  static constexpr int32_t FRIEND_ZENGSONG = 9;
  static constexpr int32_t BATTLE_SHENGWANG_NUM = 10;
  static constexpr int32_t BATTLE_NUM = 11;
  static constexpr int32_t BATTLE_WIN_THREE = 12;
  static constexpr int32_t VIP_LEVEL = 13;
  static constexpr int32_t LOGIN_TIME = 14;
  static constexpr int32_t SHILIAN = 15;
  static constexpr int32_t NORMAL_GAMELEVEL = 16;
  static constexpr int32_t JINGYING_GAMELEVEL = 17;
  static constexpr int32_t SOLIDER_LEVELUP = 18;
  static constexpr int32_t SOLIDER_STARUP = 19;
  static constexpr int32_t JJ_TIMES = 20;
  static constexpr int32_t BUILD_NUM = 21;
  static constexpr int32_t JJ_SCORE = 22;
};

// Counters of the day events.
class SevenActiveDefine {
 public:
  // The hundreds form seven blocks, and the last two digits count within a block: killHomes gives
  // 403 / 100 = 4 and 403 % 100 = 3. MuBiao_WinNum breaks the pattern, as 1001 / 100 = 10, so code
  // that splits the number must handle it apart.
  static constexpr int32_t ttBattleTimes = 101;
  static constexpr int32_t mubiaoComplateTasks = 102;
  static constexpr int32_t lanjiangNum = 103;
  static constexpr int32_t molueNum = 201;
  static constexpr int32_t wuJingSaoDang = 202;
  static constexpr int32_t lingdiOpenNum = 203;
  static constexpr int32_t killSoldiers = 301;
  static constexpr int32_t useYuanJunNum = 302;
  static constexpr int32_t zhanlingJuDianTime = 303;
  static constexpr int32_t ttBattleWinNum = 401;
  static constexpr int32_t zijiangNum = 402;
  static constexpr int32_t killHomes = 403;
  static constexpr int32_t ttLevel = 501;
  static constexpr int32_t useHeroNum = 502;
  static constexpr int32_t killHeros = 503;
  static constexpr int32_t wujingMaxLevel = 601;
  static constexpr int32_t wujingRank = 602;
  static constexpr int32_t wujingZhanYi = 603;
  static constexpr int32_t chengjiangNum = 701;
  static constexpr int32_t mingwenLevel3Num = 702;
  static constexpr int32_t mingwenLevel4Num = 703;
  static constexpr int32_t mingwenLevel5Num = 704;
  static constexpr int32_t lingzhuFuLevel = 705;
  static constexpr int32_t MuBiao_WinNum = 1001;
};

class TipTypeDefine {
 public:
  // The one negative value here, so a tip type must be kept signed; as an unsigned 32-bit number
  // it would become 4294967295. The positive values skip 5, 22, 28 and 29, and 0 is unused, so a
  // zeroed field matches no tip.
  static constexpr int32_t FENGHAO = -1;
  static constexpr int32_t GET_REWARD = 1;
  static constexpr int32_t BUY_GOLD = 2;
  static constexpr int32_t CHANGE_NAME = 3;
  static constexpr int32_t FRIEND_ADD_TEAM = 4;
  static constexpr int32_t LEARN_TIANFU = 6;
  static constexpr int32_t JIHUOMA_ERROR = 7;
  static constexpr int32_t CHANGE_PASSWORD = 8;
  static constexpr int32_t BUY_SUCCESS = 9;
  static constexpr int32_t BUY_TILI = 10;
  static constexpr int32_t BOSS_TIP = 11;
  static constexpr int32_t FRIEND_TIP = 12;
  static constexpr int32_t BIWU_TIP = 13;
  static constexpr int32_t EMAIL_TIP = 14;
  static constexpr int32_t JIHUOMA_TIP = 15;
  static constexpr int32_t ACTIVE_TIP = 16;
  static constexpr int32_t GROUP_BATTLE_TIP = 17;
  static constexpr int32_t ROLE_LEVELUP = 18;
  static constexpr int32_t JJC_TIP = 19;
  static constexpr int32_t COST_TIP = 20;
  static constexpr int32_t GROUP = 21;
  static constexpr int32_t CHAT = 23;
  static constexpr int32_t CHECK_RUNTIME = 24;
  static constexpr int32_t FORCE_OUT = 25;
  static constexpr int32_t JIEQU_TIP = 26;
  static constexpr int32_t PUBLIC_TIP = 27;
  static constexpr int32_t CHECK_BATTLE_FAIL = 30;
  static constexpr int32_t CHECK_BATTLE_START = 31;
};

// Card suits.
class CardDefine {
 public:
  static constexpr int32_t HEITAO = 1;     // spades
  static constexpr int32_t HONGTAO = 2;    // hearts
  static constexpr int32_t FANGKUAI = 3;   // diamonds
  static constexpr int32_t MEIHUA = 4;     // clubs
  // The jokers sit at 16 and 17 rather than 5 and 6, so an array of five elements indexed by suit
  // covers 1 to 4 but not these.
  static constexpr int32_t XIAOWANG = 16;  // small joker
  static constexpr int32_t DAWANG = 17;    // big joker
};

class DirectDefine {
 public:
  // Codes, not signs: both are positive, so a step of -1 or +1 has to be chosen by comparison.
  static constexpr int32_t DIRECT_NI = 1;    // backward
  static constexpr int32_t DIRECT_SHUN = 2;  // forward
};

// Render layers of the engine.
class LayerDefine {
 public:
  // Layer numbers, not flags: 20, 21 and 22 share the bits 16 and 4, so combining them with OR
  // does not give a set that can be taken apart again.
  static constexpr int32_t HERO_DISPLAY = 8;
  static constexpr int32_t UI = 20;
  static constexpr int32_t UI1 = 21;
  static constexpr int32_t UI2 = 22;
};

// 24-bit RGB.
class ColorDefine {
 public:
  // Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0xFF3030 gives 255, 48 and 48.
  // No alpha is stored, so read as 32-bit ARGB the top byte would be alpha 0.
  static constexpr int32_t RED = 0xFF3030;
  static constexpr int32_t WHITE = 0xFFFFFF;
  static constexpr int32_t BLACK = 0;
  static constexpr int32_t GREY = 0x939393;
};

// Section titles of the map text files.
class MapDataString {
 public:
  // string_view compares bytes, so a title matches when the text has the same encoding as these
  // literals and no spaces or line end attached. strBuildData and strBuildRectData share their
  // first four characters, so compare the whole title.
  static constexpr std::string_view strMapRoad = "地图寻路数据";
  static constexpr std::string_view strRoadPointData = "路点数据";
  static constexpr std::string_view strBuildData = "初始建筑数据";
  static constexpr std::string_view strBuildRectData = "初始建筑区域数据";
};

// Template ids of special units.
class HeroTemplateId {
 public:
  static constexpr std::string_view GTZT = "GangTieZhiTi";
  static constexpr std::string_view ZCZR = "ZhangChangZhiLang";
  static constexpr std::string_view ZBT = "ZhuBiTe";
  static constexpr std::string_view JiJiaLieShou = "JiJiaLieShou";
  static constexpr std::string_view HuDie = "HuDie";
  static constexpr std::string_view YuanHou = "YuanHou";
  static constexpr std::string_view BuSiNiao = "BuSiNiao";
  static constexpr std::string_view FuErGan = "FuErGan";
  static constexpr std::string_view JingJiCiShe = "JingJiCiShe";
  static constexpr std::string_view BoSaiDong = "BoSaiDong";
  static constexpr std::string_view ZhiZhu = "ZhiZhu";
  static constexpr std::string_view BiMengJuShou = "BiMengJuShou";
  static constexpr std::string_view HanShuangShiZhe = "HanShuangShiZhe";
  static constexpr std::string_view JiQiangBing = "DM1";
  static constexpr std::string_view LueDuoZhe = "DM2";
  static constexpr std::string_view XiaoGou = "LJ1";
  static constexpr std::string_view ChongZi = "LJ2";
  // "Tower" has no digit and is also the start of "Tower2", so a prefix test for Tower1 matches
  // both; use full equality.
  static constexpr std::string_view Tower1 = "Tower";
  static constexpr std::string_view Tower2 = "Tower2";
  static constexpr std::string_view LongQi1 = "LongQi1";
  static constexpr std::string_view LongQi2 = "LongQi2";
  // The number is padded to two digits, so an id built at run time for 1 must be "FJ01"; "FJ1"
  // equals none of these.
  static constexpr std::string_view FJ01 = "FJ01";
  static constexpr std::string_view FJ02 = "FJ02";
  static constexpr std::string_view FJ03 = "FJ03";
  static constexpr std::string_view FJ04 = "FJ04";
  static constexpr std::string_view FJ05 = "FJ05";
  static constexpr std::string_view FJ06 = "FJ06";
  static constexpr std::string_view FJ07 = "FJ07";
  static constexpr std::string_view FJ08 = "FJ08";
  static constexpr std::string_view FJ09 = "FJ09";
  static constexpr std::string_view FJ10 = "FJ10";
  static constexpr std::string_view FJ11 = "FJ11";
  static constexpr std::string_view FJ12 = "FJ12";
  static constexpr std::string_view FJ13 = "FJ13";
  static constexpr std::string_view FJ14 = "FJ14";
  static constexpr std::string_view FJ15 = "FJ15";
};

}  // namespace Veyrun
