#include "tables/hero/HeroShuXingTool.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

using Atts = HeroShuXingTool::Atts;
using T = HeroShuXingTool;

std::string Show(const Atts& atts) {
  std::string s;
  for (const AttributeVo& vo : atts) s += "(" + std::to_string(vo.attLogic) + "," + std::to_string(vo.attValue) + ")";
  return s;
}

// Codes and values, increments ignored.
void ExpectAtts(const Atts& got, const Atts& want) {
  ASSERT_EQ(got.size(), want.size()) << Show(got);
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].attLogic, want[i].attLogic) << Show(got);
    EXPECT_EQ(got[i].attValue, want[i].attValue) << Show(got);
  }
}

TEST(HeroShuXingTool, CombatPower) {
  struct Case {
    Atts atts;
    int64_t power;
  };
  const Case cases[] = {
      {{{10, 1000}, {12, 100}, {14, 100}}, 276},
      {{{14, 100}}, 75},
      {{{39, 25}}, 47},
      {{{16, 5000}, {34, 200}}, 0},
      {{}, 0},
      {{{12, 5}, {12, 5}}, 10},
      {{{20, 1}, {21, 1}, {27, 1}, {43, 1}}, 198 + 39 + 132 + 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Show(c.atts));
    EXPECT_EQ(T::GetZhanLi(c.atts), c.power);
  }
}

TEST(HeroShuXingTool, CombiningAndPercents) {
  ExpectAtts(T::CombinePercentAtts({{10, 100}}, {{11, 29}}), {{10, 28}});
  ExpectAtts(T::CombinePercentAtts({{12, 1000}}, {{13, 10}, {11, 50}}), {{12, 100}, {11, 50}});
  ExpectAtts(T::CombineAtts({{10, 5}, {12, 3}, {10, 7}}), {{10, 12}, {12, 3}});
  ExpectAtts(T::CombineAtts({{10, 5, 9}}), {{10, 5}});
  EXPECT_EQ(T::CombineAtts({{10, 5, 9}})[0].addValue, 0);
  // A code-0 base pairs with nothing.
  ExpectAtts(T::CombinePercentAtts({{0, 100}}, {{12, 5}}), {{12, 5}});
}

TEST(HeroShuXingTool, GrowthSources) {
  StaticHeroVo hero;
  hero.weiJieUp = {{10, 2}, {12, 1.5}};
  hero.xingUp = {{12, 2}};
  hero.shenQiUp = {};
  hero.shenHuaUp = {{12, 1.5}};
  // A rank code without a multiplier stays, at 0.
  ExpectAtts(T::GetWeiJieShuXing(hero, {{10, 1000}, {14, 50}}), {{10, 2000}, {14, 0}});
  // Star: the percent rule on the rank list gives 29 where the percent step gives 28.
  ExpectAtts(T::GetXingJiShuXing(StaticHeroVo(), {{11, 29}}, {{10, 100}}), {{10, 29}});
  ExpectAtts(T::GetXingJiShuXing(hero, {{11, 10}, {12, 20}, {17, 5}, {35, 5}}, {{10, 2000}, {12, 150}}),
             {{10, 200}, {12, 40}});
  // Artifact (13, 10) without a multiplier is (13, 0); deification passes it through.
  ExpectAtts(T::GetShenQiShuXing(hero, {{13, 10}}), {{13, 0}});
  ExpectAtts(T::GetShenHuaShuXing(hero, {{13, 10}, {12, 3}}), {{13, 10}, {12, 4.5}});

  StaticHeroShouHuXingVo guardian;
  guardian.atts = {{10, 100, 2.5}};
  guardian.extraAtts = {{10, 20, 0.1f}};
  ExpectAtts(T::GetShouHuXingShuXing(guardian, 3), {{10, 107}});
  EXPECT_TRUE(T::GetShouHuXingExtraShuXing(guardian, 9).empty());
  ExpectAtts(T::GetShouHuXingExtraShuXing(guardian, 10), {{20, 0.10000000149011612}});

  StaticEquipVo piece;
  piece.atts = {{12, 30, 4}};
  ExpectAtts(T::GetEquipShuXing(piece), {{12, 30}});
  EXPECT_EQ(T::GetEquipShuXing(piece)[0].addValue, 0);
}

TEST(HeroShuXingTool, DeltasOfTheShownCodes) {
  const Atts cut = T::GetDeltaAtts({{20, 10.0}}, {{20, 12.456}});
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].attValue, static_cast<double>(2.45f));
  EXPECT_TRUE(T::GetDeltaAtts({{12, 500}}, {{12, 500}}).empty());
  ExpectAtts(T::GetDeltaAtts({}, {{12, 500}, {31, 50}}), {{12, 500}});
  ExpectAtts(T::GetDeltaAtts({{10, 100}, {12, 9}}, {{12, 10}, {10, 90}}), {{12, 1}});
}

TEST(HeroShuXingTool, OutOfRangeAmountsSaturate) {
  Engine::LogRecorder log;
  EXPECT_EQ(T::Trunc32(107.9), 107);
  EXPECT_EQ(T::Trunc32(-2.5), -2);
  EXPECT_EQ(T::Trunc32(3e9), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(T::Trunc32(-3e9), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(T::GetZhanLi({{12, 1e300}}), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(T::GetZhanLi({{12, -1e300}}), std::numeric_limits<int64_t>::min());
  EXPECT_LE(log.CountOf(Engine::LogType::Error), 2u);
}

// The tables of one worked hero: rank, star and deification rows only.
class HeroShuXingStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store = std::make_unique<StaticDataPool>();
    Tables::TableReport report("fixture");
    store->staticHeroWeiJiePool = Pool<StaticHeroWeiJiePool>(WeiJieText(), report);
    store->staticHeroShengXingPool = Pool<StaticHeroShengXingPool>(ShengXingText(), report);
    store->staticShenHuaPool = Pool<StaticShenHuaPool>(ShenHuaText(), report);
    ASSERT_TRUE(report.empty()) << report.Describe(report.issues()[0]);
    hero.weiJieUp = {{10, 2}, {12, 1.5}};
    hero.xingUp = {{12, 2}};
  }

  template <class P>
  static std::shared_ptr<P> Pool(const std::string& text, Tables::TableReport& report) {
    auto pool = std::make_shared<P>();
    pool->AddData(StaticDataPool::LoadData(text, &report));
    return pool;
  }

  // Fixture texts in each table's own columns.
  static std::string WeiJieText();
  static std::string ShengXingText();
  static std::string ShenHuaText();

  std::unique_ptr<StaticDataPool> store;
  StaticHeroVo hero;
};

// level, sLevel, lLevel, name, atts, needResources, openLevel
std::string HeroShuXingStoreTest::WeiJieText() { return "h\r\n1,1,1,青铜,10|1000#12|100,,0\r\n"; }
// level, sLevel, lLevel, atts, suipian, needResources
std::string HeroShuXingStoreTest::ShengXingText() { return "h\r\n1,1,1,11|10#12|20,0,\r\n"; }
// level, sLevel, lLevel, weijie, atts, needResources, desc
std::string HeroShuXingStoreTest::ShenHuaText() { return "h\r\n1,1,1,0,13|10,,d\r\n"; }

TEST_F(HeroShuXingStoreTest, TheWorkedHero) {
  const Atts atts = T::GetHeroShuXing(&hero, 1, 1, 7, 1, 0, 1, 1, 1);
  ExpectAtts(atts, {{12, 205}, {10, 2200}});
  EXPECT_EQ(T::GetZhanLi(atts), 425);
}

TEST_F(HeroShuXingStoreTest, MissingRowsAndTemplatesContributeNothing) {
  ExpectAtts(T::GetHeroShuXing(&hero, 99, 99, 99, 99, 0, 1, 1, 1), {});
  Engine::LogRecorder log;
  EXPECT_TRUE(T::GetHeroShuXing(nullptr, 1, 1, 1, 1, 1, 1, 1, 1).empty());
  EXPECT_TRUE(log.Contains("no hero template"));
}

}  // namespace
}  // namespace Veyrun
