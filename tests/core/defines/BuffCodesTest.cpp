/*
 * Checks the numbers of the buff and passive-effect constants. The list macros from the headers
 * are expanded into constexpr tables of number and name, and the tests compare those tables with
 * literal numbers, ranges and gaps through the TableChecks helpers. The tables never change, so
 * the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TableChecks.h"
#include "core/defines/BuffDefine.h"
#include "core/defines/PasSkiEftDefine.h"

namespace Veyrun {
namespace {

using namespace TableChecks;

// Tables walk the class constants, so a list entry the class lacks does not compile.
#define BUFF_ADD_ROW(name, value) NamedCode{BuffAddTypeDefine::name, #name},
// The value of a list entry goes unused: the row takes its number from the class constant, while
// #name turns the entry's own spelling into the string.
#define BUFF_TYPE_ROW(name, value) NamedCode{BuffTypeDefine::name, #name},
#define SPECIAL_BUFF_ROW(name, value) NamedCode{SpecialBuffIds::name, #name},
#define PASSIVE_ROW(name, value) NamedCode{PasSkiEftDefine::name, #name},
// The lists are expanded here, so the row macros must still be defined at this point and can go
// right after the tables.
constexpr NamedCode kBuffAddTypes[] = {VEYRUN_BUFF_ADD_TYPES(BUFF_ADD_ROW)};
constexpr NamedCode kBuffTypes[] = {VEYRUN_BUFF_TYPES(BUFF_TYPE_ROW)};
constexpr NamedCode kSpecialBuffs[] = {VEYRUN_SPECIAL_BUFF_IDS(SPECIAL_BUFF_ROW)};
constexpr NamedCode kPassives[] = {VEYRUN_PASSIVE_EFFECTS(PASSIVE_ROW)};
#undef PASSIVE_ROW
#undef SPECIAL_BUFF_ROW
#undef BUFF_TYPE_ROW
#undef BUFF_ADD_ROW

// Both ends are included. The set drops repeats, so a number used twice has to be caught by
// SharedNumbers().
std::set<int32_t> Between(std::span<const NamedCode> table, int32_t first, int32_t last) {
  std::set<int32_t> codes;
  for (const auto& entry : table) {
    if (entry.code >= first && entry.code <= last) codes.insert(entry.code);
  }
  return codes;
}

TEST(BuffCodes, NamedConstantsCarryTheirNumbers) {
  // The table comes first in a row, because one call of ExpectListed() covers constants from four
  // tables.
  const Listed cases[] = {
      {kBuffAddTypes, BuffAddTypeDefine::OnlyOne, 0, "OnlyOne"},
      {kBuffAddTypes, BuffAddTypeDefine::DieJia, 1, "DieJia"},
      {kBuffAddTypes, BuffAddTypeDefine::ShuaXinFuGai, 2, "ShuaXinFuGai"},
      {kBuffTypes, BuffTypeDefine::Atk_Percent, 1, "Atk_Percent"},
      {kBuffTypes, BuffTypeDefine::XuanYun, 15, "XuanYun"},
      {kBuffTypes, BuffTypeDefine::BaiYuMeiHuo, 36, "BaiYuMeiHuo"},
      {kBuffTypes, BuffTypeDefine::DongShangBuff, 48, "DongShangBuff"},
      {kBuffTypes, BuffTypeDefine::ExcHPIntBuffByIntHp, 71, "ExcHPIntBuffByIntHp"},
      {kBuffTypes, BuffTypeDefine::Kongbuff72, 72, "Kongbuff72"},
      {kBuffTypes, BuffTypeDefine::YaSeShenQiKuiLeiShu, 73, "YaSeShenQiKuiLeiShu"},
      {kBuffTypes, BuffTypeDefine::XuezhuaShiXue, 93, "XuezhuaShiXue"},
      {kBuffTypes, BuffTypeDefine::WaitUseBuffType94, 94, "WaitUseBuffType94"},
      {kBuffTypes, BuffTypeDefine::FenSuiDebuffBeDmgUp, 95, "FenSuiDebuffBeDmgUp"},
      {kBuffTypes, BuffTypeDefine::ELongZhiMuJianShangBuff, 113, "ELongZhiMuJianShangBuff"},
      {kSpecialBuffs, SpecialBuffIds::Zdjk1, 54, "Zdjk1"},
      {kSpecialBuffs, SpecialBuffIds::Jdzq2, 65, "Jdzq2"},
      {kSpecialBuffs, SpecialBuffIds::HanShuangHuJia1, 128, "HanShuangHuJia1"},
      {kSpecialBuffs, SpecialBuffIds::HanShuangFengYin3, 133, "HanShuangFengYin3"},
      {kSpecialBuffs, SpecialBuffIds::KuanBao, 142, "KuanBao"},
      {kPassives, PasSkiEftDefine::UpAtk_BySiLingFirNum, 1001, "UpAtk_BySiLingFirNum"},
      {kPassives, PasSkiEftDefine::WhenHpDownToAActorMakeDoSomeThing, 1138, "WhenHpDownToAActorMakeDoSomeThing"},
      {kPassives, PasSkiEftDefine::AddBuffWhenEffectEndToAllEMoTargets, 1230, "AddBuffWhenEffectEndToAllEMoTargets"},
      {kPassives, PasSkiEftDefine::UpAtkPerByZhongZu, 2001, "UpAtkPerByZhongZu"},
      {kPassives, PasSkiEftDefine::GH_LS_GiveEnemyDownAtkSpeed, 2019, "GH_LS_GiveEnemyDownAtkSpeed"},
      {kPassives, PasSkiEftDefine::GH_WUXIANHUOLI_GIVEALLHERO, 2501, "GH_WUXIANHUOLI_GIVEALLHERO"},
  };
  ExpectListed(cases);
}

// Comparing sets shows gaps and strays but would miss a repeat, which the second check finds.
TEST(BuffCodes, BuffTypesRunFromOneTo113WithoutGapsOrRepeats) {
  EXPECT_EQ(Codes(kBuffTypes), RangeWithout(1, 113, {}));
  EXPECT_TRUE(SharedNumbers(kBuffTypes).empty());
}

TEST(BuffCodes, PassiveCodesLeaveTheirGapsEmpty) {
  EXPECT_EQ(Between(kPassives, 1231, 2000), std::set<int32_t>{});
  EXPECT_EQ(Between(kPassives, 2020, 2500), std::set<int32_t>{});
  EXPECT_EQ(Between(kPassives, 1001, 1230), RangeWithout(1001, 1230, {}));
  EXPECT_EQ(Between(kPassives, 2001, 2019), RangeWithout(2001, 2019, {}));
  // 1001 to 1230 gives 230 codes, 2001 to 2019 gives 19, and 2501 is one more. With those
  // confirmed, a total of 250 leaves no room for a code elsewhere.
  EXPECT_EQ(Codes(kPassives).size(), 230u + 19u + 1u);  // nothing below 1001 or above 2501
  EXPECT_TRUE(Codes(kPassives).contains(2501));
  EXPECT_TRUE(SharedNumbers(kPassives).empty());
}

TEST(BuffCodes, SmallListsNeverShareANumber) {
  EXPECT_EQ(Codes(kBuffAddTypes), RangeWithout(0, 2, {}));
  EXPECT_TRUE(SharedNumbers(kSpecialBuffs).empty());
}

TEST(BuffCodes, LevelsOfASpecialBuffTakeConsecutiveIds) {
  // Compared with an empty vector rather than tested with empty(), so that a failure prints what
  // BrokenLevels() returned. HanShuangFengYin3 is 133, so a level 2 of it belongs at 132.
  EXPECT_EQ(BrokenLevels(kSpecialBuffs), std::vector<std::string>{});
}

}  // namespace
}  // namespace Veyrun
