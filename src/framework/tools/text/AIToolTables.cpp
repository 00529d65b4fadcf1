// AITool: attribute names and icons, ranks, chapters, skill opening levels, gem rarities and
// the colour tables.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/HotFix.h"
#include "framework/tools/text/AITool.h"

namespace Veyrun {
namespace {

// One attribute id with its display name, whether its value is shown with "%", and its icon name.
// A stat can have a plain and a percentage id under one name, as 10 and 11 do; an empty string
// means there is nothing to show.
struct AttributeRow {
  int32_t id;
  std::string_view name;
  bool percent;
  std::string_view icon;
};

// Hero attributes (10–51) and account-wide and mode bonuses (100–121, 242, 243). Ids 52–71,
// 244 and above have neither name nor icon.
constexpr AttributeRow kAttributes[] = {
    {10, "生命", false, "SXXQ_H3"},
    {11, "生命", true, "SXXQ_H3"},
    {12, "攻击", false, "SXXQ_H9"},
    {13, "攻击", true, "SXXQ_H9"},
    {14, "物防", false, "SXXQ_H2"},
    {15, "物防", true, "SXXQ_H2"},
    {16, "", false, ""},
    {17, "", true, ""},
    {18, "法防", false, "SXXQ_H5"},
    {19, "法防", true, "SXXQ_H5"},
    {20, "暴击率", true, "SXXQ_H12"},
    {21, "暴击伤害", true, "SXXQ_H10"},
    {22, "抗暴", true, "SXXQ_H11"},
    {23, "神圣物理伤害", false, "神圣物理伤害"},
    {24, "神圣物理伤害减免", false, "神圣物理伤害减免"},
    {25, "神圣魔法伤害", false, "神圣魔法伤害"},
    {26, "神圣魔法伤害减免", false, "神圣魔法伤害减免"},
    {27, "物理增伤", true, "SXXQ_H14"},
    {28, "物理减伤", true, "SXXQ_H15"},
    {29, "法术增伤", true, "SXXQ_H16"},
    {30, "法术减伤", true, "SXXQ_H17"},
    {31, "初始怒气", false, "SXXQ_H4"},
    {32, "攻击怒气", false, "攻击怒气"},
    {33, "受击怒气", false, "受击怒气"},
    {34, "速度", false, "SXXQ_H3"},
    {35, "速度", true, "SXXQ_H3"},
    {36, "", false, ""},
    {37, "", false, ""},
    {38, "爆伤抗性", true, ""},
    {39, "物理坚韧", false, "SANJI_27"},
    {40, "物理破韧", false, "SANJI_25"},
    {41, "法术坚韧", false, "SANJI_28"},
    {42, "法术破韧", false, "SANJI_26"},
    {43, "治疗效果提升", true, ""},
    {44, "受到治疗效果提升", true, ""},
    {45, "", false, ""},
    {46, "", false, ""},
    {47, "", false, ""},
    {48, "攻击吸血", true, ""},
    {49, "攻击速度", true, ""},
    {50, "忽视物防", true, ""},
    {51, "忽视法防", true, ""},
    {100, "每日登录领取钻石", false, ""},
    {101, "地图探索战斗时所有伙伴全属性提升", true, ""},
    {102, "神格试炼战斗时所有伙伴全属性提升", true, ""},
    {103, "竞技场战斗时所有伙伴全属性提升", true, ""},
    {104, "神化挑战战斗时所有伙伴全属性提升", true, ""},
    {105, "蛮荒试炼战斗时所有伙伴全属性提升", true, ""},
    {106, "血战战斗时所有伙伴全属性提升", true, ""},
    {107, "深渊战斗时所有伙伴全属性提升", true, ""},
    {108, "地图探索移动速度提升", true, ""},
    {109, "竞技场每日箱子竞技币", true, ""},
    {110, "竞技场周结算竞技币提升", true, ""},
    {111, "竞技场战斗获得积分增加", false, ""},
    {112, "蛮荒试炼次日削弱增加", true, ""},
    {113, "普通商店刷新次数增加", false, ""},
    {114, "商店限购次数增加", false, ""},
    {115, "神化挑战最终奖励提升", true, ""},
    {116, "血战每日奖励提升", true, ""},
    {117, "血战结算奖励提升", true, ""},
    {118, "所有副本奖励提升", true, ""},
    {119, "深渊结算时获得积分提升", false, ""},
    {120, "深渊每次结算额外获得深渊币 ", true, ""},
    {121, "神格试炼每日奖励提升", true, ""},
    {242, "治疗治疗效果提升", true, ""},
    {243, "坦克受到治疗效果提升", true, ""},
};

// Ids 122–241: twelve hero groups of ten stats, id = 122 + 10 × group + stat.
constexpr int32_t kGroupFirst = 122;
// 122 + 12 × 10 - 1; it has to move along with the number of groups or stats.
constexpr int32_t kGroupLast = 241;
// The position is the group number in the id formula, so reordering the words would rename
// existing ids.
constexpr std::string_view kGroupWords[12] = {"全角色", "人族", "兽族", "亡灵", "恶魔", "坦克",
                                              "战士",   "突袭", "法师", "射手", "辅助", "治疗"};
// The position is the stat number, the last digit of id - 122; kPlainStat below refers to it too.
constexpr std::string_view kStatWords[10] = {"基础生命提升", "基础攻击提升", "基础物防提升", "基础法防提升",
                                             "暴击率提升",   "抗爆率提升",   "暴击伤害提升", "最终伤害提升",
                                             "最终伤害降低", "初始能量提升"};
// The energy stat (k = 9) is a plain number; the others are percentages.
constexpr int32_t kPlainStat = 9;

// A linear search, as the ids have gaps. Null for an unknown id and also for the group ids
// 122–241, which have no rows; callers must handle it.
const AttributeRow* FindAttribute(int32_t id) {
  for (const AttributeRow& row : kAttributes)
    if (row.id == id) return &row;
  return nullptr;
}

bool IsGroupAttribute(int32_t id) { return id >= kGroupFirst && id <= kGroupLast; }

// Opaque colour from "RRGGBB" bytes; 0 is black.
Engine::Color Rgb(uint32_t rgb) {
  // Scales each byte to 0–1: 0x487AB7 has the bytes 72, 122 and 183, giving about 0.28, 0.48 and
  // 0.72.
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

using ColorColumn = std::array<uint32_t, 5>;

// Black (0) for a rarity outside the column.
Engine::Color FromColumn(const ColorColumn& column, int32_t row) {
  // The sign is tested before the cast to size_t, which would turn a negative row into a huge
  // index.
  if (row < 0 || row >= static_cast<int32_t>(column.size())) return Rgb(0);
  return Rgb(column[static_cast<size_t>(row)]);
}

// Indexed by rarity 0 to 4. In the four hero-side columns rarity 4 repeats the colour of rarity 3;
// the matching item columns share rows 0 to 3 and differ in row 4.
constexpr ColorColumn kRareColor = {0xB4BACC, 0x487AB7, 0x8D60C5, 0x986410, 0x986410};
constexpr ColorColumn kItemRareColor = {0xB4BACC, 0x487AB7, 0x8D60C5, 0x986410, 0xEE717A};
constexpr ColorColumn kRareColorLight = {0xB1B7C5, 0x81B1F8, 0xD28BFF, 0xFDB655, 0xFDB655};
constexpr ColorColumn kItemRareColorLight = {0xB1B7C5, 0x81B1F8, 0xD28BFF, 0xFDB655, 0xCE301B};
// The leading 0 makes rarity 0 black here and in the other Top and Bottom columns, the same colour
// as a rarity outside the column.
constexpr ColorColumn kRareColorTop = {0, 0x8FB9F6, 0xD392FF, 0xE9CD72, 0xE9CD72};
constexpr ColorColumn kItemRareColorTop = {0, 0x8FB9F6, 0xD392FF, 0xE9CD72, 0xFF475D};
constexpr ColorColumn kRareColorBottom = {0, 0xCFECF6, 0xBFA3FF, 0xEFDCB7, 0xEFDCB7};
constexpr ColorColumn kItemRareColorBottom = {0, 0xCFECF6, 0xBFA3FF, 0xEFDCB7, 0};
// Ranks 1 to 6.
constexpr std::array<uint32_t, 6> kRankColor = {0xAA9864, 0xB5CFED, 0xFFE04E, 0xFFAA4E, 0xFF8C4E, 0xFFBE4E};

// Entry 0 belongs to rank 1; callers subtract one. The icons below follow the same order and must
// stay in step with it.
constexpr std::string_view kWeiJie[6] = {"青铜", "白银", "黄金", "史诗", "传奇", "半神"};
constexpr std::string_view kWeiJieIcon[6] = {"WEIJIE_01", "WEIJIE_02", "WEIJIE_03",
                                             "WEIJIE_04", "WEIJIE_05", "WEIJIE_06"};
// Entry 0 belongs to chapter 1, and the position is the chapter's identity, so new names go at the
// end.
constexpr std::string_view kMapNames[25] = {
    "血色荒野", "蛮荒山川", "淤泥沼泽", "希 望 城", "巨龙之谷", "死亡沙漠", "恶魔巢穴", "最终之地", "天 启 城",
    "神降圣地", "邪神法阵", "神恩之门", "天使之城", "圣之神座", "上古遗迹", "海拉尔河", "饿狼巢穴", "比蒙猎场",
    "鱼人礁岩", "死亡之地", "图腾平原", "翼人浮岛", "银狐森林", "金帐之径", "血狮王庭"};
// Unlike the rank and chapter tables, this one is indexed by the rarity itself, starting from 0.
constexpr std::string_view kRareIcons[5] = {"TY_kuang_bai", "TY_kuang_lan", "TY_kuang_zi", "TY_kuang_cheng",
                                            "TY_kuang_hong"};

// Entry `index` of a table, or "" outside it.
template <size_t N>
std::string At(const std::string_view (&table)[N], int32_t index) {
  // N is deduced from the table, so the bound follows when entries are added.
  if (index < 0 || index >= static_cast<int32_t>(N)) return "";
  return std::string(table[index]);
}

}  // namespace

// Group ids are composed from two words instead of having rows. Id 137 has offset 15, hence group
// 1 and stat 5: "人族" followed by "抗爆率提升". Other ids come from the table, with "" for an unknown
// one.
std::string AITool::GetAttributeDesc(int32_t attLogic) {
  VEYRUN_HOTFIX(&AITool::GetAttributeDesc, attLogic);
  if (IsGroupAttribute(attLogic)) {
    int32_t offset = attLogic - kGroupFirst;
    return std::string(kGroupWords[offset / 10]).append(kStatWords[offset % 10]);
  }
  const AttributeRow* row = FindAttribute(attLogic);
  return row ? std::string(row->name) : "";
}

bool AITool::CheckAttributePercent(int32_t type) {
  VEYRUN_HOTFIX(&AITool::CheckAttributePercent, type);
  // The last digit of the offset is the stat: id 130 has stat 8 and is a percentage, 131 has stat
  // 9 and is a plain number. An unknown id outside the groups counts as plain.
  if (IsGroupAttribute(type)) return (type - kGroupFirst) % 10 != kPlainStat;
  const AttributeRow* row = FindAttribute(type);
  return row && row->percent;
}

std::string AITool::GetAttribute(int32_t logic, float value, std::string_view replaceString) {
  VEYRUN_HOTFIX(&AITool::GetAttribute, logic, value, replaceString);
  // Despite its name, `replaceString` is inserted between name and value and replaces nothing.
  // Logic 11 with "+" and 12.5 reads "生命+12.5%". The value is printed as given, without a factor
  // of 100, so percentages must arrive in percent.
  return GetAttributeDesc(logic).append(replaceString).append(KeepDecimalPlaces(value, 2)) +
         (CheckAttributePercent(logic) ? "%" : "");
}

// Consults the table alone, so the group ids get "" although GetAttributeDesc has a name for them.
std::string AITool::GetAttributeIcon(int32_t attLogic) {
  VEYRUN_HOTFIX(&AITool::GetAttributeIcon, attLogic);
  const AttributeRow* row = FindAttribute(attLogic);
  return row ? std::string(row->icon) : "";
}

std::string AITool::GetOtherStaticAttribute(int32_t att) {
  VEYRUN_HOTFIX(&AITool::GetOtherStaticAttribute, att);
  return "";
}

int32_t AITool::GetAtbTypeByBattleBuffType(int32_t batBuffType) {
  VEYRUN_HOTFIX(&AITool::GetAtbTypeByBattleBuffType, batBuffType);
  // Two buff types, 1 and 101, share attribute type 1; anything else falls to 0.
  return batBuffType == 1 || batBuffType == 101 ? 1 : 0;
}

std::string AITool::GetWeiJie(int32_t jie) {
  VEYRUN_HOTFIX(&AITool::GetWeiJie, jie);
  // `jie` counts from 1: 1 gives "青铜" and 6 gives "半神", while 0 and 7 fall outside the table and
  // give "".
  return At(kWeiJie, jie - 1);
}

std::string AITool::GetWeiJieIcon(int32_t jie) {
  VEYRUN_HOTFIX(&AITool::GetWeiJieIcon, jie);
  return At(kWeiJieIcon, jie - 1);
}

std::string AITool::GetMapName(int32_t charpterId) {
  VEYRUN_HOTFIX(&AITool::GetMapName, charpterId);
  std::string name = At(kMapNames, charpterId - 1);
  // No table entry is empty, so an empty name here means that the chapter id is outside 1 to 25.
  return name.empty() ? "未知地区" : name;
}

std::string AITool::GetRareIcon(int32_t rare) {
  VEYRUN_HOTFIX(&AITool::GetRareIcon, rare);
  // No shift here: rarity 0 is the first icon. A rarity outside 0 to 4 gives "".
  return At(kRareIcons, rare);
}

// Folds the gem colours 3 to 7 into the values 1 to 4, with 3 and 4 sharing 1; other colours
// become 0. The result therefore stays within the five-entry rarity tables above.
int32_t AITool::ConvertBaoShiColor(int32_t originColor) {
  VEYRUN_HOTFIX(&AITool::ConvertBaoShiColor, originColor);
  switch (originColor) {
    case 3:
    case 4: return 1;
    case 5: return 2;
    case 6: return 3;
    case 7: return 4;
    default: return 0;
  }
}

int32_t AITool::GetSkillOpenLvBySkiIdHeroLvStar(int32_t skiId, int32_t heroLv, int32_t heroStar) {
  VEYRUN_HOTFIX(&AITool::GetSkillOpenLvBySkiIdHeroLvStar, skiId, heroLv, heroStar);
  // Opening level from two star thresholds: `second` and above, `first` and above, below.
  auto byStar = [heroStar](int32_t first, int32_t second) {
    // The higher threshold must be tested first, since a star count that reaches `second` has
    // reached `first` as well.
    return heroStar >= second ? 2 : heroStar >= first ? 1 : 0;
  };
  // The skill id's band of ten thousand decides which rule applies; below 20000 the level is 1
  // whatever the hero's level and stars.
  if (skiId < 20000) return 1;
  // With thresholds 10 and 15, 9 stars give 0, 12 give 1 and 15 give 2.
  if (skiId > 20000 && skiId < 30000) return byStar(10, 15);
  if (skiId > 30000 && skiId < 40000) return byStar(20, 25);
  // The one band that looks at the hero's level: 25 stars at level 45 still give 0.
  if (skiId > 40000 && skiId < 50000) return heroStar >= 25 && heroLv >= 46 ? 6 : 0;
  // No star count gives 0 in this band: below 5 stars the level is 1.
  if (skiId > 50000 && skiId < 60000) return heroStar >= 5 ? 2 : 1;
  // Reached by ids from 60000 up and by the round limits between the bands, such as 20000, because
  // the comparisons exclude both ends.
  return 0;
}

Engine::Color AITool::GetRareColor(int32_t rare) {
  VEYRUN_HOTFIX(&AITool::GetRareColor, rare);
  return FromColumn(kRareColor, rare);
}

Engine::Color AITool::GetItemRareColor(int32_t rare) {
  VEYRUN_HOTFIX(&AITool::GetItemRareColor, rare);
  // Differs from GetRareColor for rarity 4 alone, which has its own colour for items; the Light,
  // Top and Bottom pairs work the same way.
  return FromColumn(kItemRareColor, rare);
}

Engine::Color AITool::GetRareColorLight(int32_t rare) {
  VEYRUN_HOTFIX(&AITool::GetRareColorLight, rare);
  return FromColumn(kRareColorLight, rare);
}

Engine::Color AITool::GetItemRareColorLight(int32_t rare) {
  VEYRUN_HOTFIX(&AITool::GetItemRareColorLight, rare);
  return FromColumn(kItemRareColorLight, rare);
}

Engine::Color AITool::GetRareColorTop(int32_t rare) {
  VEYRUN_HOTFIX(&AITool::GetRareColorTop, rare);
  return FromColumn(kRareColorTop, rare);
}

Engine::Color AITool::GetItemRareColorTop(int32_t rare) {
  VEYRUN_HOTFIX(&AITool::GetItemRareColorTop, rare);
  return FromColumn(kItemRareColorTop, rare);
}

Engine::Color AITool::GetRareColorBottom(int32_t rare) {
  VEYRUN_HOTFIX(&AITool::GetRareColorBottom, rare);
  return FromColumn(kRareColorBottom, rare);
}

Engine::Color AITool::GetItemRareColorBottom(int32_t rare) {
  VEYRUN_HOTFIX(&AITool::GetItemRareColorBottom, rare);
  return FromColumn(kItemRareColorBottom, rare);
}

Engine::Color AITool::GetRankColor(int32_t rank) {
  VEYRUN_HOTFIX(&AITool::GetRankColor, rank);
  // Ranks start at 1, so this does its own check and shift instead of using FromColumn: rank 1
  // reads entry 0, and ranks 0 and 7 give opaque black.
  if (rank < 1 || rank > static_cast<int32_t>(kRankColor.size())) return Rgb(0);
  return Rgb(kRankColor[static_cast<size_t>(rank - 1)]);
}

}  // namespace Veyrun
