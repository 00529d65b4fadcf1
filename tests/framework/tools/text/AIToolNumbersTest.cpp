/*
 * Pins the exact texts, codes and colours that AITool's static helpers return for numbers,
 * attributes, ranks, gems, skills and rarities. The functions share no state, so the tests are
 * mainly tables of input and expected output, with rows placed on both sides of a limit. Unknown
 * ids have to give a neutral answer such as an empty text, zero or black.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "framework/tools/text/AITool.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

// The unit depends on the length of the text, minus sign included: up to 5 characters stay, 6 to 8
// are divided by 10000, and longer ones by 10^8. So 99999 stays, but -99999 has 6 characters and
// becomes -9, and -10000000 has 9 and becomes 0.
TEST(AIToolNumbersTest, ZipNumberCountsCharactersOfTheDecimalText) {
  struct Case {
    int64_t num;
    const char* text;
  } cases[] = {{99999, "99999"}, {100000, "10万"},     {99999999, "9999万"}, {100000000, "1亿"},   {-99999, "-9万"},
               {-9999, "-9999"}, {-9999999, "-999万"}, {-10000000, "0亿"},   {2147483647, "21亿"}, {0, "0"}};
  for (const Case& c : cases) {
    EXPECT_EQ(AITool::ZipNumber(c.num), c.text) << c.num;
    // Each row also goes through the 32-bit overload, so the table must stay within that range;
    // the larger number is tested on its own below.
    EXPECT_EQ(AITool::ZipNumber(static_cast<int32_t>(c.num)), c.text) << c.num;
  }
  EXPECT_EQ(AITool::ZipNumber(int64_t{999999999999}), "9999亿");
}

TEST(AIToolNumbersTest, ZipNumber2WritesTheSinglePrecisionQuotientWithTwoDecimals) {
  struct Case {
    int64_t num;
    const char* text;
  } cases[] = {{150000, "15.00万"},      {99999, "99999"},      {123456, "12.35万"},
               {99999999, "10000.00万"}, {250000000, "2.50亿"}, {-123456, "-12.35万"}};
  // The unit is chosen before rounding: 99999999 keeps the smaller unit and shows 10000.00 instead
  // of moving up.
  for (const Case& c : cases) EXPECT_EQ(AITool::ZipNumber2(c.num), c.text) << c.num;
}

TEST(AIToolNumbersTest, ZipByteUsesWholeUnits) {
  struct Case {
    int64_t bytes;
    // Integer division comes first, so 1536 / 1024 gives 1 and the two decimals are always zero.
    // Nothing lies above MB, and 10 * 2^30 bytes read 10240. The 10 is widened before the shift
    // because the result does not fit in 32 bits.
    const char* text;
  } cases[] = {{0, "0B"},           {1023, "1023B"},        {1024, "1.00KB"},
               {1536, "1.00KB"},    {1048575, "1023.00KB"}, {1048576, "1.00MB"},
               {5242880, "5.00MB"}, {5767168, "5.00MB"},    {int64_t{10} << 30, "10240.00MB"}};
  for (const Case& c : cases) EXPECT_EQ(AITool::ZipByte(c.bytes), c.text) << c.bytes;
}

TEST(AIToolNumbersTest, DecimalPlacesOfTheGeneralText) {
  struct Case {
    float value;
    int32_t places;
    // Places are counted in the shortest general text, without the exponent: 1.5E-05 has one.
    // Rounding works on that text as well, with halves going away from zero: the float nearest
    // 1.005 lies slightly below it but still gives 1.01.
    const char* kept2;
  } cases[] = {{12.5f, 1, "12.5"},  {3.0f, 0, "3"},          {0.125f, 3, "0.13"},
               {1.005f, 3, "1.01"}, {-2.456f, 3, "-2.46"},   {0.1f, 1, "0.1"},
               {1e-5f, 0, "1E-05"}, {1.5e-5f, 1, "1.5E-05"}, {0.33333334f, 8, "0.33"}};
  for (const Case& c : cases) {
    EXPECT_EQ(AITool::GetNumberOfDecimalPlaces(c.value), c.places) << c.value;
    EXPECT_EQ(AITool::KeepDecimalPlaces(c.value, 2), c.kept2) << c.value;
  }
}

TEST(AIToolNumbersTest, ChangeNoDecimalAndRemap) {
  EXPECT_EQ(AITool::changeNoDecimal(2.7f), 2);
  // Rounds down, where a plain cast would turn -1.5 into -1.
  EXPECT_EQ(AITool::changeNoDecimal(-1.5f), -2);
  EXPECT_EQ(AITool::changeNoDecimal(-3.0f), -3);
  // Values beyond the 32-bit range stop at its ends; converting them directly would be undefined
  // behaviour in C++.
  EXPECT_EQ(AITool::changeNoDecimal(1e20f), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(AITool::changeNoDecimal(-1e20f), std::numeric_limits<int32_t>::min());
  Engine::LogRecorder log;
  EXPECT_EQ(AITool::changeNoDecimal(std::nanf("")), 0);
  EXPECT_TRUE(log.Contains("changeNoDecimal: not a number"));
  EXPECT_FLOAT_EQ(AITool::Remap(5, 0, 10, 100, 200), 150);
  // Input outside the source range is extrapolated: 100 + 20 * 100 / 10 = 300.
  EXPECT_FLOAT_EQ(AITool::Remap(20, 0, 10, 100, 200), 300);
}

TEST(AIToolAttributesTest, NamesPercentagesAndIcons) {
  struct Case {
    int32_t id;
    const char* name;
    bool percent;
    const char* icon;
  } cases[] = {
      {10, "生命", false, "SXXQ_H3"},
      {11, "生命", true, "SXXQ_H3"},
      {16, "", false, ""},
      {17, "", true, ""},
      {20, "暴击率", true, "SXXQ_H12"},
      {23, "神圣物理伤害", false, "神圣物理伤害"},
      {35, "速度", true, "SXXQ_H3"},
      {42, "法术破韧", false, "SANJI_26"},
      {51, "忽视法防", true, ""},
      {52, "", false, ""},
      {71, "", false, ""},
      {100, "每日登录领取钻石", false, ""},
      {120, "深渊每次结算额外获得深渊币 ", true, ""},
      {122, "全角色基础生命提升", true, ""},
      {131, "全角色初始能量提升", false, ""},
      {157, "亡灵抗爆率提升", true, ""},
      {199, "突袭最终伤害提升", true, ""},
      {241, "治疗初始能量提升", false, ""},
      {242, "治疗治疗效果提升", true, ""},
      {243, "坦克受到治疗效果提升", true, ""},
      {244, "", false, ""},
      {248, "", false, ""},
      {-1, "", false, ""},
  };
  // The three lookups are independent: id 17 is a percentage without a name, and id 51 has a name
  // but no icon. The trailing space in the text of id 120 belongs to the expected value.
  for (const Case& c : cases) {
    EXPECT_EQ(AITool::GetAttributeDesc(c.id), c.name) << c.id;
    EXPECT_EQ(AITool::CheckAttributePercent(c.id), c.percent) << c.id;
    EXPECT_EQ(AITool::GetAttributeIcon(c.id), c.icon) << c.id;
  }
  EXPECT_EQ(AITool::GetAttribute(11, 12.5f, "+"), "生命+12.5%");
  EXPECT_EQ(AITool::GetAttribute(10, 3, "+"), "生命+3");
  // The value is first cut to two decimals by rounding, and the percent sign follows from the id
  // alone.
  EXPECT_EQ(AITool::GetAttribute(20, 12.345f, ":"), "暴击率:12.35%");
  EXPECT_EQ(AITool::GetOtherStaticAttribute(10), "");
  EXPECT_EQ(AITool::GetAtbTypeByBattleBuffType(1), 1);
  EXPECT_EQ(AITool::GetAtbTypeByBattleBuffType(101), 1);
  EXPECT_EQ(AITool::GetAtbTypeByBattleBuffType(2), 0);
}

// Ranks and maps count from 1 but rarities from 0. Outside their tables, ranks and rarities give
// an empty text, while maps give a visible placeholder name.
TEST(AIToolNamesTest, RanksChaptersAndFrames) {
  EXPECT_EQ(AITool::GetWeiJie(1), "青铜");
  EXPECT_EQ(AITool::GetWeiJie(6), "半神");
  EXPECT_EQ(AITool::GetWeiJie(7), "");
  EXPECT_EQ(AITool::GetWeiJie(0), "");
  EXPECT_EQ(AITool::GetWeiJieIcon(6), "WEIJIE_06");
  EXPECT_EQ(AITool::GetWeiJieIcon(0), "");
  EXPECT_EQ(AITool::GetMapName(1), "血色荒野");
  EXPECT_EQ(AITool::GetMapName(4), "希 望 城");
  EXPECT_EQ(AITool::GetMapName(9), "天 启 城");
  EXPECT_EQ(AITool::GetMapName(25), "血狮王庭");
  EXPECT_EQ(AITool::GetMapName(26), "未知地区");
  EXPECT_EQ(AITool::GetMapName(0), "未知地区");
  EXPECT_EQ(AITool::GetRareIcon(0), "TY_kuang_bai");
  EXPECT_EQ(AITool::GetRareIcon(4), "TY_kuang_hong");
  EXPECT_EQ(AITool::GetRareIcon(5), "");
}

TEST(AIToolNamesTest, GemColoursToRarities) {
  // The array starts at colour -1, hence the + 1 in the index. Colours 3 and 4 share rarity 1.
  const int32_t expected[] = {0, 0, 0, 0, 1, 1, 2, 3, 4, 0};  // colours -1 … 8
  for (int32_t colour = -1; colour <= 8; ++colour)
    EXPECT_EQ(AITool::ConvertBaoShiColor(colour), expected[colour + 1]) << colour;
}

TEST(AIToolNamesTest, SkillOpeningLevels) {
  // The skill's range of ten thousand picks the rule, and the range's first id gives 0 where it is
  // listed. From 20001 the skill opens at star 10 and gains a level 5 stars later: star 14 gives 1
  // and star 15 gives 2. From 30001 the same starts at star 20. Skill 40001 needs both hero level
  // and stars, as level 45 with 30 stars and level 80 with 24 stars each give 0.
  struct Case {
    int32_t skill, level, star, open;
  } cases[] = {
      {10001, 1, 0, 1},   {19999, 1, 0, 1},   {20000, 99, 99, 0}, {20001, 1, 9, 0},   {20001, 1, 10, 1},
      {25000, 1, 14, 1},  {29999, 1, 15, 2},  {30000, 99, 99, 0}, {30001, 1, 19, 0},  {30001, 1, 20, 1},
      {30001, 1, 25, 2},  {40000, 99, 99, 0}, {40001, 46, 25, 6}, {40001, 45, 30, 0}, {40001, 80, 24, 0},
      {50000, 99, 99, 0}, {50001, 1, 4, 1},   {50001, 1, 5, 2},   {60000, 99, 99, 0}, {70001, 99, 99, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AITool::GetSkillOpenLvBySkiIdHeroLvStar(c.skill, c.level, c.star), c.open)
        << c.skill << " lv " << c.level << " star " << c.star;
}

// Splits 0xRRGGBB into channels from 0 to 1 with full alpha. Red is not masked, so the top byte
// must be zero.
Engine::Color Rgb(uint32_t rgb) {
  return {static_cast<float>(rgb >> 16) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

TEST(AIToolColoursTest, TablesAndBlackOutsideThem) {
  using Op = Engine::Color (*)(int32_t);
  const Op all[] = {&AITool::GetRareColor,          &AITool::GetItemRareColor,       &AITool::GetRareColorLight,
                    &AITool::GetItemRareColorLight, &AITool::GetRareColorTop,        &AITool::GetItemRareColorTop,
                    &AITool::GetRareColorBottom,    &AITool::GetItemRareColorBottom, &AITool::GetRankColor};
  const Engine::Color black{0, 0, 0, 1};
  for (Op op : all) {
    // The rank table ends at row 6 and the others at row 4, so the first row outside is 7 or 5.
    EXPECT_EQ(op(5 + (op == &AITool::GetRankColor ? 2 : 0)), black);
    EXPECT_EQ(op(-1), black);
  }
  struct Case {
    Op op;
    int32_t row;
    uint32_t rgb;
  } cases[] = {
      {&AITool::GetRareColor, 0, 0xB4BACC},
      {&AITool::GetRareColor, 4, 0x986410},
      {&AITool::GetItemRareColor, 4, 0xEE717A},
      {&AITool::GetRareColorLight, 2, 0xD28BFF},
      {&AITool::GetItemRareColorLight, 4, 0xCE301B},
      {&AITool::GetRareColorTop, 0, 0},
      {&AITool::GetItemRareColorTop, 4, 0xFF475D},
      {&AITool::GetRareColorBottom, 4, 0xEFDCB7},
      {&AITool::GetItemRareColorBottom, 4, 0},
      {&AITool::GetItemRareColorBottom, 1, 0xCFECF6},
      {&AITool::GetRankColor, 1, 0xAA9864},
      {&AITool::GetRankColor, 6, 0xFFBE4E},
      {&AITool::GetRankColor, 0, 0},
  };
  // The switch to hex comes after the row number, which is therefore printed in decimal.
  for (const Case& c : cases) EXPECT_EQ(c.op(c.row), Rgb(c.rgb)) << c.row << " " << std::hex << c.rgb;
}

}  // namespace
}  // namespace Veyrun
