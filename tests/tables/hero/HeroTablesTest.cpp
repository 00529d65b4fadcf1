#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../TableTestSupport.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "tables/reader/TableReport.h"

namespace Veyrun {
namespace {

using Tables::TableReport;

using Tables::Testing::LoadPool;

std::string FirstIssue(const TableReport& report) { return report.empty() ? "" : report.Describe(report.issues()[0]); }

// A hero line of exactly 37 cells (0..36) with the given id, duty and flags; `tail` is
// appended as cells 37 and up.
std::string HeroLine(int32_t id, int32_t duty = 1, const std::string& tail = "", int32_t zhongzu = 0, int32_t color = 3,
                     bool tuJian = true, int32_t suipianId = 0) {
  std::vector<std::string> c(37, "0");
  c[0] = std::to_string(id);
  c[1] = std::to_string(color);
  c[3] = "name" + std::to_string(id);
  c[4] = "story$$more";
  c[5] = "icon";
  c[6] = "10|1.5#12|2";
  c[23] = std::to_string(zhongzu);
  c[25] = std::to_string(duty);
  c[30] = std::to_string(suipianId);
  c[31] = "not read";
  c[35] = tuJian ? "1" : "0";
  std::string line;
  for (size_t i = 0; i < c.size(); ++i) line += (i ? "," : "") + c[i];
  return line + tail + "\r\n";
}

TEST(StaticHeroVo, ReadsEveryColumnOfAFullRow) {
  std::vector<std::string> c;
  for (int i = 0; i < 40; ++i) c.push_back(std::to_string(i + 100));
  c[3] = "全名";
  c[6] = "10|1.5#12|2";
  c[7] = "0";
  c[8] = "";
  c[9] = "11|0.25";
  c[26] = "描述";
  c[28] = "5000000000";
  c[31] = "anything";
  c[32] = "短名";
  c[35] = "1";
  c[36] = "01";
  c[37] = "v_a#v_b";
  c[38] = "某人";
  c[39] = "1|2|3|4|5|-6";
  std::string line;
  for (size_t i = 0; i < c.size(); ++i) line += (i ? "," : "") + c[i];

  TableReport report("Config/Hero");
  auto pool = LoadPool<StaticHeroPool>(line, report);
  ASSERT_EQ(pool->datapool.size(), 1u) << FirstIssue(report);
  const StaticHeroVo& vo = pool->datapool[0];
  EXPECT_EQ(vo.id, 100);
  EXPECT_EQ(vo.star, 102);
  EXPECT_EQ(vo.name, "全名");
  EXPECT_EQ(vo.weiJieUp, (std::vector<AttributeVo>{{10, 1.5}, {12, 2}}));
  EXPECT_TRUE(vo.xingUp.empty());
  EXPECT_TRUE(vo.shenQiUp.empty());
  EXPECT_EQ(vo.shenHuaUp, (std::vector<AttributeVo>{{11, 0.25}}));
  EXPECT_EQ(vo.wuqiId, 110);
  EXPECT_EQ(vo.skillIdShenQi, 118);
  EXPECT_EQ(vo.duty, 125);
  EXPECT_EQ(vo.desc, "描述");
  EXPECT_EQ(vo.jianPing, "127");
  EXPECT_EQ(vo.suipianNeed, 5'000'000'000);
  EXPECT_EQ(vo.suipianNum, 129);
  EXPECT_EQ(vo.suipianId, 130);
  EXPECT_EQ(vo.shotName, "短名");
  EXPECT_EQ(vo.tongyongSuiPian, 133);
  EXPECT_EQ(vo.maxLevel, 134);
  EXPECT_TRUE(vo.ifTuJianGuan);
  EXPECT_FALSE(vo.showUpConfig);  // only exactly "1" is true
  EXPECT_EQ(vo.showUpAudio, (std::vector<std::string>{"v_a", "v_b"}));
  EXPECT_EQ(vo.cv, "某人");
  EXPECT_EQ(vo.rating, (std::array<int32_t, 6>{1, 2, 3, 4, 5, -6}));
  EXPECT_TRUE(report.empty()) << FirstIssue(report);
}

TEST(StaticHeroVo, OptionalTailColumns) {
  struct Case {
    const char* name;
    std::string tail;
    std::vector<std::string> clips;
    std::string cv;
    std::array<int32_t, 6> rating;
  };
  const Case cases[] = {
      {"37 cells", "", {}, "", {}},
      {"38 cells with clips", ",a#b", {"a", "b"}, "", {}},
      {"38 cells, empty clip cell", ",", {}, "", {}},
      {"40 cells, no clips", ",,cv,0|0|0|0|0|1", {}, "cv", {0, 0, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/Hero");
    auto pool = LoadPool<StaticHeroPool>(HeroLine(1, 1, c.tail), report);
    ASSERT_EQ(pool->datapool.size(), 1u) << FirstIssue(report);
    const StaticHeroVo& vo = pool->datapool[0];
    EXPECT_EQ(vo.showUpAudio, c.clips);
    EXPECT_EQ(vo.cv, c.cv);
    EXPECT_EQ(vo.rating, c.rating);
    if (c.clips.empty()) {
      EXPECT_EQ(pool->GetShowUpAudio(vo), "");
    }
  }
}

TEST(StaticHeroVo, MalformedRowsAreSkippedAndReported) {
  struct Case {
    const char* name;
    std::string line;
    int32_t column;
  };
  std::string shortLine = HeroLine(9);
  shortLine = shortLine.substr(0, shortLine.rfind(','));  // 36 cells
  const Case cases[] = {
      {"36 cells", shortLine + "\r\n", 36},
      {"voice actor without ratings", HeroLine(9, 1, ",a,cv"), 39},
      {"five ratings", HeroLine(9, 1, ",a,cv,1|2|3|4|5"), 39},
      {"seven ratings", HeroLine(9, 1, ",a,cv,1|2|3|4|5|6|7"), 39},
      {"a rating not a number", HeroLine(9, 1, ",a,cv,1|2|x|4|5|6"), 39},
      {"an empty rating", HeroLine(9, 1, ",a,cv,1||3|4|5|6"), 39},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/Hero");
    auto pool = LoadPool<StaticHeroPool>(HeroLine(1) + c.line + HeroLine(2), report);
    ASSERT_EQ(pool->datapool.size(), 2u);
    EXPECT_EQ(pool->datapool[1].id, 2);
    ASSERT_EQ(report.total(), 1u);
    EXPECT_EQ(report.issues()[0].line, 3);
    EXPECT_EQ(report.issues()[0].column, c.column) << FirstIssue(report);
  }
}

TEST(StaticHeroPool, VoiceClipsRotatePerHero) {
  TableReport report("Config/Hero");
  auto pool = LoadPool<StaticHeroPool>(HeroLine(1, 1, ",A#B") + HeroLine(2, 1, ",C"), report);
  ASSERT_EQ(pool->datapool.size(), 2u) << FirstIssue(report);
  const StaticHeroVo& ab = pool->datapool[0];
  const StaticHeroVo& c = pool->datapool[1];
  std::vector<std::string> played;
  for (int i = 0; i < 4; ++i) {
    played.push_back(pool->GetShowUpAudio(ab));
    played.push_back(pool->GetShowUpAudio(c));
  }
  EXPECT_EQ(played, (std::vector<std::string>{"A", "C", "B", "C", "A", "C", "B", "C"}));

  // The row itself goes through the store's pool; a row of another pool gives its first clip.
  StaticDataPool* previous = StaticDataPool::instance;
  {
    StaticDataPool store;
    store.staticHeroPool = pool;
    EXPECT_EQ(ab.GetShowUpAudio(), "A");
    EXPECT_EQ(ab.GetShowUpAudio(), "B");
    StaticHeroVo loose = ab;
    EXPECT_EQ(loose.GetShowUpAudio(), "A");
    EXPECT_EQ(loose.GetShowUpAudio(), "A");
  }
  StaticDataPool::instance = previous;
}

TEST(StaticHeroPool, Lookups) {
  TableReport report("Config/Hero");
  auto pool = LoadPool<StaticHeroPool>(HeroLine(1, 1, "", 0, 3, true, 501) + HeroLine(2, 1, "", 1, 4, false, 502) +
                                           HeroLine(3, 1, "", 1, 4, true, 502) + HeroLine(4, 1, "", 1, 3, true, 0),
                                       report);
  ASSERT_EQ(pool->datapool.size(), 4u) << FirstIssue(report);
  auto ids = [](const std::vector<const StaticHeroVo*>& rows) {
    std::vector<int32_t> out;
    for (const StaticHeroVo* vo : rows) out.push_back(vo->id);
    return out;
  };
  EXPECT_EQ(pool->GetStaticDataVo(3)->id, 3);
  EXPECT_EQ(pool->GetStaticDataVo(5), nullptr);
  EXPECT_EQ(pool->GetStaticDataVoIndex(0)->id, 1);
  EXPECT_EQ(pool->GetStaticDataVoIndex(3)->id, 4);
  EXPECT_EQ(pool->GetStaticDataVoIndex(4), nullptr);
  EXPECT_EQ(pool->GetStaticDataVoIndex(-1), nullptr);
  EXPECT_EQ(pool->GetStaticDataVoBySuiPianId(502)->id, 2);  // first match, codex or not
  EXPECT_EQ(pool->GetStaticDataVoBySuiPianId(7), nullptr);
  EXPECT_EQ(ids(pool->GetAllHero()), (std::vector<int32_t>{1, 3, 4}));
  EXPECT_EQ(ids(pool->GetStaticHeroVoByZhongZu(1)), (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(ids(pool->GetStaticDataByColor(4)), (std::vector<int32_t>{3}));
  EXPECT_TRUE(pool->GetStaticDataByColor(9).empty());
}

TEST(StaticHeroPool, TestBenchListSkipsLowAndExcludedIdsOnce) {
  TableReport report("Config/Hero");
  auto pool = LoadPool<StaticHeroPool>(HeroLine(80300000) + HeroLine(80400042) + HeroLine(80300001) + HeroLine(1) +
                                           HeroLine(80400040) + HeroLine(80400041),
                                       report);
  ASSERT_EQ(pool->datapool.size(), 6u) << FirstIssue(report);
  pool->GetAllCanUseHero();
  const auto& list = pool->GetAllCanUseHero();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->id, 80300001);
  EXPECT_EQ(list[1]->id, 80400041);
}

TEST(StaticHeroPool, TestBenchDraws) {
  struct Case {
    const char* name;
    std::vector<int32_t> duties;
    bool ranged;
    std::vector<int32_t> picks;  // what the random source answers, in turn (the last one repeats)
    int32_t expectedDuty;
    size_t expectedIndex;
    int32_t expectedCalls;
  };
  const Case cases[] = {
      {"melee among mages gives the first", {4, 4, 4}, false, {2}, 4, 0, 20},
      {"melee takes a warrior", {4, 2, 1}, false, {0, 2}, 1, 2, 2},
      {"ranged takes a marksman", {1, 2, 5}, true, {1, 2}, 5, 2, 2},
      {"ranged takes a healer", {7}, true, {0}, 7, 0, 1},
      {"a support fits a melee slot", {4, 6}, false, {1}, 6, 1, 1},
      {"an assassin fits a ranged slot", {1, 3}, true, {1}, 3, 1, 1},
      {"picks outside the list fail", {2, 2}, false, {-1, 2, 1}, 2, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text;
    for (size_t i = 0; i < c.duties.size(); ++i) text += HeroLine(80300001 + static_cast<int32_t>(i), c.duties[i]);
    TableReport report("Config/Hero");
    auto pool = LoadPool<StaticHeroPool>(text, report);
    ASSERT_EQ(pool->datapool.size(), c.duties.size()) << FirstIssue(report);
    int32_t calls = 0;
    auto random = [&](int32_t lo, int32_t hi) {
      EXPECT_EQ(lo, 0);
      EXPECT_EQ(hi, static_cast<int32_t>(c.duties.size()));
      size_t turn = static_cast<size_t>(calls++);
      return c.picks[turn < c.picks.size() ? turn : c.picks.size() - 1];
    };
    const StaticHeroVo* hero = pool->GetStaticDataVoByIndex(c.ranged, random);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero, &pool->datapool[c.expectedIndex]);
    EXPECT_EQ(hero->duty, c.expectedDuty);
    EXPECT_EQ(calls, c.expectedCalls);
  }
}

TEST(StaticHeroPool, TestBenchDrawWithoutHeroesGivesNone) {
  TableReport report("Config/Hero");
  auto pool = LoadPool<StaticHeroPool>(HeroLine(5, 2), report);
  bool called = false;
  EXPECT_EQ(pool->GetStaticDataVoByIndex(false,
                                         [&](int32_t, int32_t) {
                                           called = true;
                                           return 0;
                                         }),
            nullptr);
  EXPECT_FALSE(called);
  StaticHeroPool empty;
  EXPECT_EQ(empty.GetStaticDataVoByIndex(true, nullptr), nullptr);
}

TEST(StaticHeroWeiJiePool, LevelsAbove140AreLookedUpAs140) {
  TableReport report("Config/HeroClass");
  auto pool = LoadPool<StaticHeroWeiJiePool>(
      "139,9,13,甲,10|100#12|5,1|0|500#5|2001|3,60\r\n140,10,13,乙,10|200,0|0,70\r\n141,1,14,丙,,,80\r\n", report);
  ASSERT_EQ(pool->datapool.size(), 3u) << FirstIssue(report);
  struct Case {
    int32_t level;
    int32_t expected;  // 0: none
  };
  for (Case c : {Case{150, 140}, Case{141, 140}, Case{140, 140}, Case{139, 139}, Case{138, 0}}) {
    SCOPED_TRACE(c.level);
    const StaticHeroWeiJieVo* vo = pool->GetStaticDataVo(c.level);
    if (c.expected == 0) {
      EXPECT_EQ(vo, nullptr);
    } else {
      ASSERT_NE(vo, nullptr);
      EXPECT_EQ(vo->level, c.expected);
    }
  }
  const StaticHeroWeiJieVo* first = pool->GetStaticDataVo(139);
  EXPECT_EQ(first->name, "甲");
  EXPECT_EQ(first->atts, (std::vector<AttributeVo>{{10, 100}, {12, 5}}));
  ASSERT_EQ(first->needResources.size(), 2u);
  EXPECT_EQ(first->needResources[1].itemId, 2001);
  EXPECT_EQ(first->openLevel, 60);
  EXPECT_TRUE(pool->GetStaticDataVo(140)->needResources.empty());
  EXPECT_EQ(pool->GetStaticDataVoLevel(13).size(), 2u);
  EXPECT_TRUE(pool->GetStaticDataVoLevel(1).empty());

  TableReport without140("Config/HeroClass");
  auto lower = LoadPool<StaticHeroWeiJiePool>("139,9,13,甲,,,60\r\n150,1,14,丙,,,80\r\n", without140);
  EXPECT_EQ(lower->GetStaticDataVo(150), nullptr);
}

TEST(StaticHeroShengXingPool, FragmentsStillNeeded) {
  TableReport report("Config/HeroStar");
  auto pool = LoadPool<StaticHeroShengXingPool>(
      "1,1,1,11|5,10,1|0|100\r\n2,2,1,,20,\r\n3,3,1,,30,\r\n4,1,2,,40,\r\n5,2,2,,0,0|0\r\n", report);
  ASSERT_EQ(pool->datapool.size(), 5u) << FirstIssue(report);
  struct Case {
    int32_t star;
    int32_t need;
  };
  for (Case c : {Case{3, 70}, Case{6, 0}, Case{1, 100}, Case{5, 0}, Case{-4, 100}}) {
    SCOPED_TRACE(c.star);
    EXPECT_EQ(pool->GetNeedSuiPian(c.star), c.need);
  }
  EXPECT_EQ(pool->GetStaticDataVo(1)->atts, (std::vector<AttributeVo>{{11, 5}}));
  EXPECT_EQ(pool->GetStaticDataVo(1)->needResources.size(), 1u);
  EXPECT_EQ(pool->GetStaticDataVo(6), nullptr);
  EXPECT_EQ(pool->GetStaticDataVoLevel(2).size(), 2u);
}

TEST(StaticHeroShouHuXingPools, GuardianStarsAndTheirLevelCosts) {
  TableReport signReport("Config/HeroSign");
  auto stars = LoadPool<StaticHeroShouHuXingPool>("7,10|100|5#12|20|1.5,5|12|100#10|20|0.1,3001\r\n", signReport);
  ASSERT_EQ(stars->datapool.size(), 1u) << FirstIssue(signReport);
  const StaticHeroShouHuXingVo* star = stars->GetStaticDataVo(7);
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->atts, (std::vector<AttributeVo>{{10, 100, 5}, {12, 20, 1.5}}));
  EXPECT_EQ(star->extraAtts, (std::vector<ExtraAttributeVo>{{5, 12, 100.0f}, {10, 20, 0.1f}}));
  EXPECT_EQ(star->bossId, 3001);
  EXPECT_EQ(stars->GetStaticDataVo(8), nullptr);

  TableReport upReport("Config/HeroSignUp");
  auto levels = LoadPool<StaticHeroShouHuXingLevelPool>(
      "1,1,1,1|0|100,5|10|1,5|11|1,5|12|1,5|13|1\r\n2,2,1,1|0|200#3|0|5,5|10|2,0|0,5|12|2,5|13|2\r\n3,1,2,,,,,\r\n",
      upReport);
  ASSERT_EQ(levels->datapool.size(), 3u) << FirstIssue(upReport);
  const StaticHeroShouHuXingLevelVo* two = levels->GetStaticDataVo(2);
  ASSERT_NE(two, nullptr);
  struct Case {
    int32_t zhongzu;
    std::vector<int32_t> itemIds;
  };
  const Case cases[] = {
      {HeroZhongZu::RenZu, {0, 0, 10}},
      {HeroZhongZu::ShouRen, {0, 0}},
      {HeroZhongZu::YiWang, {0, 0, 12}},
      {HeroZhongZu::FeiLun, {0, 0, 13}},
      {10, {0, 0}},
      {-1, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zhongzu);
    std::vector<int32_t> got;
    for (const DropVo& d : two->GetNeedResource(c.zhongzu)) got.push_back(d.itemId);
    EXPECT_EQ(got, c.itemIds);
  }
  EXPECT_EQ(two->GetNeedResource(10)[0].itemNum, 200);
  EXPECT_EQ(levels->GetStaticDataVoList(1).size(), 2u);
  EXPECT_EQ(levels->GetStaticShouHuXingMaxLevel(), 3);
  EXPECT_EQ(StaticHeroShouHuXingLevelPool().GetStaticShouHuXingMaxLevel(), 0);
}

TEST(StaticHeroQingYiVo, BondsThatExist) {
  struct Case {
    const char* name;
    std::string line;
    std::vector<int32_t> indexes;
    std::vector<size_t> partnerCounts;
    std::vector<size_t> bonusCounts;
  };
  const Case cases[] = {
      {"second bond only", "1,a,0#0,0|0,b,2#3,10|50,c,0#0,0|0,d,0#0,0|0", {2}, {2}, {1}},
      {"all four", "1,a,2,10|1,b,2#3,0|0,c,4#5#6,12|1#13|2,d,7,10|1", {1, 2, 3, 4}, {1, 2, 3, 1}, {1, 0, 2, 1}},
      {"absent bonds are not read", "1,a,0#0,junk,b,0#0,,c,0#0,x,d,0#0,y", {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/QingYi");
    auto pool = LoadPool<StaticHeroQingYiPool>(c.line, report);
    ASSERT_EQ(pool->datapool.size(), 1u) << FirstIssue(report);
    const StaticHeroQingYiVo* vo = pool->GetStaticDataVo(1);
    ASSERT_NE(vo, nullptr);
    std::vector<int32_t> indexes;
    std::vector<size_t> partners, bonuses;
    for (const StaticHeroQingYiChildVo& bond : vo->atts) {
      indexes.push_back(bond.index);
      partners.push_back(bond.heros.size());
      bonuses.push_back(bond.atts.size());
    }
    EXPECT_EQ(indexes, c.indexes);
    EXPECT_EQ(partners, c.partnerCounts);
    EXPECT_EQ(bonuses, c.bonusCounts);
  }

  TableReport report("Config/QingYi");
  auto pool = LoadPool<StaticHeroQingYiPool>("1,a,0#0,0|0,羁绊,2#3,10|50,c,0#0,0|0,d,0#0,0|0", report);
  const StaticHeroQingYiChildVo& bond = pool->GetStaticDataVo(1)->atts.at(0);
  EXPECT_EQ(bond.name, "羁绊");
  EXPECT_EQ(bond.heros, (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(bond.atts, (std::vector<AttributeVo>{{10, 50}}));
  EXPECT_EQ(pool->GetStaticDataVo(2), nullptr);
}

TEST(StaticHeroQingYiVo, MalformedBondsSkipTheRow) {
  struct Case {
    const char* name;
    std::string line;
    int32_t column;
  };
  const Case cases[] = {
      {"partner not a number", "2,a,3#x,0|0,b,0#0,0|0,c,0#0,0|0,d,0#0,0|0", 2},
      {"empty partner piece", "2,a,0#0,0|0,b,3##4,0|0,c,0#0,0|0,d,0#0,0|0", 5},
      {"short row", "2,a,0#0,0|0,b,0#0,0|0,c,0#0,0|0,d,0#0", 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/QingYi");
    auto pool = LoadPool<StaticHeroQingYiPool>(c.line + "\r\n1,a,0#0,0|0,b,0#0,0|0,c,0#0,0|0,d,0#0,0|0", report);
    ASSERT_EQ(pool->datapool.size(), 1u);
    EXPECT_EQ(pool->datapool[0].templateId, 1);
    ASSERT_EQ(report.total(), 1u);
    EXPECT_EQ(report.issues()[0].column, c.column) << FirstIssue(report);
  }
}

// The bond stays activatable: only its bonus is dropped, and the report names the cell.
TEST(StaticHeroQingYiVo, AnUnreadableBonusKeepsTheBondWithoutOne) {
  TableReport report("Config/QingYi");
  auto pool = LoadPool<StaticHeroQingYiPool>("2,a,0#0,0|0,b,3,10|5,c,4#5,10,d,0#0,0|0", report);
  ASSERT_EQ(report.total(), 1u);
  EXPECT_EQ(report.issues()[0].column, 9) << FirstIssue(report);
  const StaticHeroQingYiVo* vo = pool->GetStaticDataVo(2);
  ASSERT_NE(vo, nullptr);
  ASSERT_EQ(vo->atts.size(), 2u);
  EXPECT_EQ(vo->atts[0].atts, (std::vector<AttributeVo>{{10, 5}}));
  EXPECT_EQ(vo->atts[1].index, 3);
  EXPECT_EQ(vo->atts[1].name, "c");
  EXPECT_EQ(vo->atts[1].heros, (std::vector<int32_t>{4, 5}));
  EXPECT_TRUE(vo->atts[1].atts.empty());
}

TEST(StaticHeroSystemOpenPool, NoticesDueAfterAGrowthStep) {
  TableReport report("Config/HeroSystemOpen");
  auto pool = LoadPool<StaticHeroSystemOpenPool>(
      "-1,1,starOnly,d,i,0,5\r\n"
      "20,2,rankOnly,d,i,0,-1\r\n"
      "20,3,both,d,i,0,5\r\n"
      "20,4,highGrade,d,i,5,-1\r\n",
      report);
  ASSERT_EQ(pool->datapool.size(), 4u) << FirstIssue(report);
  struct Case {
    const char* name;
    int32_t type, level, xing, color;
    std::vector<int32_t> ids;
  };
  const Case cases[] = {
      {"star-up to 5 at rank 1", 2, 1, 5, 3, {1}},
      {"star-up to 5 at rank 20", 2, 20, 5, 3, {1, 3}},
      {"star-up to 4", 2, 20, 4, 3, {}},
      {"rank-up to 20 at star 5", 1, 20, 5, 3, {2, 3}},
      {"rank-up to 20 at star 4", 1, 20, 4, 3, {2}},
      {"rank-up at rank -1 and star 5", 1, -1, 5, 3, {1}},
      {"rank-up to 20 of grade 5", 1, 20, 1, 5, {2, 4}},
      {"other event", 3, 20, 5, 9, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int32_t> ids;
    for (const StaticHeroSystemOpenVo* vo : pool->GetStaticDataVo(c.type, c.level, c.xing, c.color))
      ids.push_back(vo->id);
    EXPECT_EQ(ids, c.ids);
  }
  // A star-up to 5 finds the any-rank notice at every rank.
  for (int32_t level : {0, 1, 77, 140, 1000}) {
    auto due = pool->GetStaticDataVo(2, level, 5, 0);
    ASSERT_FALSE(due.empty());
    EXPECT_EQ(due[0]->id, 1);
  }
  EXPECT_EQ(pool->GetStaticDataVo(2, 1, 5, 0)[0]->name, "starOnly");
}

}  // namespace
}  // namespace Veyrun
