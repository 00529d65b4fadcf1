// The abyss figures shared by its screens, worked by hand over the fixture's tables: icons,
// stage and rank texts, the end-of-week forecast, the rank marks of the group ranking, the
// final-boss win's best fighter, the visit day number and a member's server name.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/fighter/BattleRoleInfo.h"
#include "features/pve/abyss/AbyssFixture.h"
#include "features/pve/abyss/ShenYuanPanel.h"
#include "features/pve/abyss/ShenYuanRankingComponent.h"
#include "features/pve/abyss/ShenYuanRules.h"
#include "framework/tools/text/AITool.h"
#include "tables/login/ServerTables.h"

namespace Veyrun::Testing {
namespace {

// Checks the abyss calculations as plain functions, with no screen opened. SetUp fills the static
// tables, Add puts members into one shared group, and the tests hand both to the rules and compare
// the results with figures worked by hand. Ranks need an order of calls: members are added,
// shenYuanId is set, then SortList runs before a list or a rank is read. The Forecast helper does
// the last two steps itself, so a test that uses it has only to add members. The group lives as
// long as one test, so a test that works through several member sets must empty it between them.
class ShenYuanRulesTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeAbyssTables(tables); }
  // A member: role id, role level, progress, damage, last battle time.
  void Add(const std::string& roleId, int32_t level, int32_t progress, int64_t damage = 0, int64_t last = 0) {
    auto m = std::make_shared<ShenYuanMemberVo>();
    m->roleId = roleId, m->level = level, m->progress = progress, m->damage = damage, m->lastBattletime = last;
    group.members.push_back(m);
  }
  // Dereferenced without a check, so the id must have a row in the fixture's table; the tests ask
  // for 1 to 4.
  const StaticShenYuanVo& Row(int32_t id) const { return *tables.staticShenYuanPool->GetStaticDataVo(id); }
  // Two levels are at work here: the level in the member's record decides which ranked list the
  // player is in, while roleLevel picks the band in which the forecast row is sought. A case may
  // set them apart, as the one with a level 120 member and roleLevel 50 does.
  ShenYuanRules::Forecast Forecast(int32_t current, int32_t jifen, int32_t roleLevel = 50) {
    group.shenYuanId = 2;
    group.SortList();
    return ShenYuanRules::MakeForecast(Row(current), tables.staticShenYuanPool.get(),
                                       tables.staticShenYuanRewardPool.get(), group, kAbyssMe, jifen, roleLevel);
  }

  StaticDataPool tables;
  ShenYuanGroup group;
};

TEST_F(ShenYuanRulesTest, IconsExistOnlyForLevelsOneToSixAndDifficultiesOneToFour) {
  struct Case {
    int32_t value;
    const char* level;
    const char* nandu;
  };
  // The values 5 and 6 tell the two ranges apart: both still have a level icon but no difficulty
  // icon. Outside its range each function gives an empty name.
  const Case cases[] = {{0, "", ""},
                        {1, "SHENYUAN_wj01", "SHENYUAN_nd01"},
                        {4, "SHENYUAN_wj04", "SHENYUAN_nd04"},
                        {5, "SHENYUAN_wj05", ""},
                        {6, "SHENYUAN_wj06", ""},
                        {7, "", ""},
                        {-1, "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ShenYuanPanel::GetShenYuanLevelIcon(c.value), c.level);
    EXPECT_EQ(ShenYuanPanel::GetShenYuanNanDuIcon(c.value), c.nandu);
  }
}

TEST_F(ShenYuanRulesTest, BestStageAndBossDamageTexts) {
  struct Case {
    int64_t bossdamage;
    int32_t maxProgress;
    const char* text;
  };
  // The text names the stage before maxProgress, so 8 reads as stage 7, and 1 or less means not
  // fought. Boss damage above zero overrides progress: {1, 1} already reads as stage 10. The
  // smallest int32 is there because subtracting 1 from it before the range check would overflow.
  const Case stages[] = {{0, 1, "未参战"}, {0, 0, "未参战"}, {0, 2, "第1关"}, {0, 8, "第7关"},
                         {1, 1, "第10关"}, {5, 8, "第10关"}, {0, std::numeric_limits<int32_t>::min(), "未参战"}};
  for (const Case& c : stages) {
    SCOPED_TRACE(c.maxProgress);
    EXPECT_EQ(ShenYuanRules::MaxLevelText(c.bossdamage, c.maxProgress), c.text);
  }
  // The short form cuts and does not round: 250000000 is 2.5 亿 and reads 2亿. The 万 form starts at
  // 100000, so 99999 is still written in full.
  EXPECT_EQ(AITool::ZipNumber(int64_t{250000000}), "2亿");
  EXPECT_EQ(AITool::ZipNumber(int64_t{99999}), "99999");
  EXPECT_EQ(AITool::ZipNumber(int64_t{100000}), "10万");
}

TEST_F(ShenYuanRulesTest, ThePlayerInNeitherRankedListIsNotRanked) {
  // Progress 1 means the player has not fought. Levels 50 and 120 fall into different lists, so
  // "a" and "b" are each first in their own.
  Add("a", 50, 5), Add(kAbyssMe, 50, 1), Add("b", 120, 3);
  group.shenYuanId = 2;
  group.SortList();
  EXPECT_EQ(ShenYuanRules::RankText(group, kAbyssMe), "未参战");
  EXPECT_EQ(ShenYuanRules::RankText(group, "a"), "1");
  EXPECT_EQ(ShenYuanRules::RankText(group, "b"), "1") << "first of the promoted list";
}

struct ForecastCase {
  const char* what;
  // The fields stand in the order of Add's parameters, because the test unpacks them straight into
  // that call.
  std::vector<std::tuple<std::string, int32_t, int32_t, int64_t>> members;  // id, level, progress, damage
  int32_t current;
  int32_t jifen;
  int32_t roleLevel;
  std::optional<int32_t> rank;
  // The raw sum, which may be negative; only the search for the row treats a value below zero as
  // zero.
  int32_t newPoints;
  int32_t row;  // forecast row id, 0 for none
  const char* up;
};

TEST_F(ShenYuanRulesTest, TheForecastAddsTheRankRewardAndTakesTheDeduction) {
  // New points are the old points plus the rank reward less the current row's deduction. Row 2
  // takes 200 and row 3 takes 300; rank 1 earns 500 and rank 2 earns 300. So first place goes 1200
  // + 500 - 200 = 1500, second place 1000 + 300 - 200 = 1100, and an unranked player on row 3 goes
  // 2500 - 300 = 2200.
  const ForecastCase cases[] = {
      {"not fought: no rank, points less the deduction", {{kAbyssMe, 50, 1, 0}, {"a", 50, 4, 0}}, 2, 1200, 50,
       std::nullopt, 1000, 2, "保持"},
      {"first of the kept list: the rank-1 reward", {{kAbyssMe, 50, 6, 9}, {"a", 50, 4, 0}}, 2, 1200, 50, 1, 1500, 2,
       "保持"},
      {"second of the promoted list: rank 2 there, not in the whole group",
       {{"k1", 50, 9, 0}, {"k2", 50, 8, 0}, {"y1", 120, 7, 0}, {kAbyssMe, 120, 6, 0}}, 2, 1000, 50, 2, 1100, 2,
       "保持"},
      {"below zero reads zero: the band's first row", {{kAbyssMe, 50, 1, 0}}, 2, 0, 50, std::nullopt, -200, 1,
       "降低"},
      {"same band, lower difficulty", {{kAbyssMe, 50, 1, 0}}, 2, 500, 50, std::nullopt, 300, 1, "降低"},
      {"same band, higher difficulty", {{kAbyssMe, 50, 3, 0}}, 2, 1800, 50, 1, 2100, 3, "提升"},
      {"a higher band rises whatever its difficulty", {{kAbyssMe, 50, 1, 0}}, 3, 2500, 150, std::nullopt, 2200, 5,
       "提升"},
      {"a higher band of a lower difficulty still rises", {{kAbyssMe, 50, 1, 0}}, 3, 100, 150, std::nullopt, -200, 4,
       "提升"},
      {"no band for the role's level: no forecast", {{kAbyssMe, 50, 1, 0}}, 2, 1200, 300, std::nullopt, 1000, 0, ""},
  };
  for (const ForecastCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Without a fresh group the members of earlier cases would stay in the list and shift the
    // ranks.
    group = ShenYuanGroup();
    for (const auto& [id, level, progress, damage] : c.members) Add(id, level, progress, damage);
    const ShenYuanRules::Forecast f = Forecast(c.current, c.jifen, c.roleLevel);
    EXPECT_EQ(f.rank, c.rank);
    EXPECT_EQ(f.newPoints, c.newPoints);
    EXPECT_EQ(f.row ? f.row->id : 0, c.row);
    EXPECT_EQ(f.up, c.up);
  }
}

TEST_F(ShenYuanRulesTest, TheRankRewardRowFollowsTheRankAndIsAbsentPastTheTable) {
  Add(kAbyssMe, 50, 6, 9), Add("a", 50, 4);
  ShenYuanRules::Forecast f = Forecast(2, 1200);
  ASSERT_TRUE(f.reward && f.first);
  // Both are pointers, so this checks that they are the same table row and not merely equal
  // amounts.
  EXPECT_EQ(f.reward, f.first) << "first place earns the rank-1 reward";
  group = ShenYuanGroup();
  // Four members at progress 9 stand ahead of the player at 3, which makes the player fifth, one
  // past the last rank the reward table is expected to cover.
  for (int i = 0; i < 4; ++i) Add("k" + std::to_string(i), 50, 9);
  Add(kAbyssMe, 50, 3);
  f = Forecast(2, 1200);
  EXPECT_EQ(f.rank, 5);
  EXPECT_EQ(f.reward, nullptr) << "no row for rank 5: no reward assumed";
  // The deduction still applies when no reward is found: 1200 - 200 = 1000.
  EXPECT_EQ(f.newPoints, 1000);
}

TEST_F(ShenYuanRulesTest, UpTextComparesBandThenDifficulty) {
  // The first argument is the current row and the second the next one. Rows 1 to 3 share a band
  // and differ in difficulty; row 4 opens a higher band at a lower difficulty, so the last two
  // comparisons fail if difficulty is looked at first.
  EXPECT_EQ(ShenYuanRules::UpText(Row(2), Row(2)), "保持");
  EXPECT_EQ(ShenYuanRules::UpText(Row(2), Row(1)), "降低");
  EXPECT_EQ(ShenYuanRules::UpText(Row(2), Row(3)), "提升");
  EXPECT_EQ(ShenYuanRules::UpText(Row(3), Row(4)), "提升");
  EXPECT_EQ(ShenYuanRules::UpText(Row(4), Row(3)), "降低") << "a lower band falls whatever the difficulty";
  EXPECT_EQ(ShenYuanRules::NanDuName(1), "普通");
  EXPECT_EQ(ShenYuanRules::NanDuName(4), "终极");
  EXPECT_EQ(ShenYuanRules::NanDuName(5), std::nullopt);
}

TEST_F(ShenYuanRulesTest, TheSortPutsTheEarlierBattleThenTheLargerRoleIdFirst) {
  // r0 leads on progress alone, though its damage is 0. The other three tie on progress and
  // damage: r1 fought later, at 2000, and comes last; r2 and r3 share the time 1000, so the larger
  // id, r3, goes first.
  Add("r1", 50, 5, 100, 2000), Add("r2", 50, 5, 100, 1000), Add("r3", 50, 5, 100, 1000), Add("r0", 50, 6);
  group.shenYuanId = 2;
  group.SortList();
  std::vector<std::string> order;
  for (const auto& m : group.baojiList) order.push_back(m->roleId);
  EXPECT_EQ(order, (std::vector<std::string>{"r0", "r3", "r2", "r1"}));
}

TEST_F(ShenYuanRulesTest, RankMarksByKind) {
  Add("k1", 50, 6), Add("k2", 50, 5), Add("y1", 120, 7), Add("w1", 50, 1);
  group.shenYuanId = 2;
  group.SortList();
  // The lookup result is dereferenced unchecked, so a case may only name a member added above.
  const auto member = [this](const char* id) { return *ShenYuanRules::FindMember(group, id); };
  struct Case {
    const char* id;
    // 0 is the view of the kept list, 1 that of the promoted list, 2 last week's ranking of the
    // whole group.
    int32_t kind;
    // In each case below exactly one of these four is true, and rank stays 0 unless rankShown is.
    bool weiCanZhan, sheng, weiSheng, rankShown;
    int32_t rank;
    bool tappable;
  };
  // Progress orders the whole group y1 (7), k1 (6), k2 (5), w1 (1). That is why k1 is second under
  // kind 2, although it leads the kept list.
  const Case cases[] = {
      {"w1", 0, true, false, false, false, 0, false},  // not fought: no rank, no card
      {"w1", 2, true, false, false, false, 0, false},  // last week too
      {"y1", 0, false, true, false, false, 0, false},  // promoted in the kept view
      {"k2", 1, false, false, true, false, 0, true},   // kept in the promoted view: a card
      {"k2", 0, false, false, false, true, 2, true},
      {"y1", 1, false, false, false, true, 1, true},
      {"k1", 2, false, false, false, true, 2, true},  // last week: position in the whole group
      {"y1", 2, false, false, false, true, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " kind " << c.kind);
    const ShenYuanRankMarks marks = RankMarks(group, member(c.id), c.kind);
    EXPECT_EQ(marks.weiCanZhan, c.weiCanZhan);
    EXPECT_EQ(marks.sheng, c.sheng);
    EXPECT_EQ(marks.weiSheng, c.weiSheng);
    EXPECT_EQ(marks.rankShown, c.rankShown);
    EXPECT_EQ(marks.rank, c.rank);
    EXPECT_EQ(marks.Tappable(), c.tappable);
  }
}

std::shared_ptr<BattleRoleInfo> Fighter(int32_t index, int64_t damage) {
  auto info = std::make_shared<BattleRoleInfo>(index, 100 + index, 1, "f");
  info->hero_AllOT_Dmg = damage;
  return info;
}

TEST_F(ShenYuanRulesTest, TheBestFighterIsTheFirstOfTheHighestAndNeverIndexMinusOne) {
  // The weight must be above zero, or damage could not set the fighters apart and the cases below
  // would prove nothing.
  const float weight = Fighter(0, 0)->GetKillPercent();
  ASSERT_GT(weight, 0.0f);
  struct Case {
    const char* what;
    std::vector<std::pair<int32_t, int64_t>> fighters;  // index, damage
    // A position in the list, not the fighter's own index: for {{-1, 900}, {3, 10}} the answer is
    // 1. The value -1 means nobody qualifies.
    int32_t best;
  };
  const Case cases[] = {
      {"the highest", {{0, 10}, {1, 30}, {2, 20}}, 1},
      {"equal values: the first", {{0, 30}, {1, 30}}, 0},
      {"index -1 is passed over", {{-1, 900}, {3, 10}}, 1},
      {"only index -1: none", {{-1, 900}}, -1},
      {"no fighters: none", {}, -1},
      // 16777217 and 16777216 are one value in single precision: the first wins.
      {"single precision merges close damages", {{0, 16777216}, {1, 16777217}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::shared_ptr<BattleRoleInfo>> infos;
    for (const auto& [index, damage] : c.fighters) infos.push_back(Fighter(index, damage));
    EXPECT_EQ(ShenYuanRules::ChooseBest(infos), c.best);
  }
  // A product past the 64-bit range saturates, as the battle's own MVP choice does.
  EXPECT_EQ(ShenYuanRules::BestValue(*Fighter(0, std::numeric_limits<int64_t>::max())),
            std::numeric_limits<int64_t>::max());
}

TEST_F(ShenYuanRulesTest, TheVisitDayTurnsAtMidnightUtc) {
  // 2025-01-06 00:00:00 UTC is day 20094.
  EXPECT_EQ(ShenYuanRules::DayNumber(1736121600000), 20094);
  // The last millisecond of the day still counts to it; one more starts day 20095.
  EXPECT_EQ(ShenYuanRules::DayNumber(1736121600000 + 86399999), 20094);
  EXPECT_EQ(ShenYuanRules::DayNumber(1736121600000 + 86400000), 20095);
  // Past 2038 the seconds no longer fit 32 bits; the day still counts on: 2040-01-01 is 25567.
  EXPECT_EQ(ShenYuanRules::DayNumber(int64_t{2208988800} * 1000), 25567);
}

TEST_F(ShenYuanRulesTest, AStageOutsideOneToTenIsRefused) {
  // Both ends of the range are playable and come back unchanged.
  for (int32_t p : {1, 5, 10}) EXPECT_EQ(ShenYuanRules::PlayableStage(p), p);
  for (int32_t p : {0, 11, -3}) EXPECT_EQ(ShenYuanRules::PlayableStage(p), std::nullopt) << p;
}

TEST_F(ShenYuanRulesTest, AMissingLevelRowIsNull) {
  ShenYuanData data;
  // A nonzero id is looked up as it is. With no row 99 the result is null, with no fallback to a
  // row chosen by points.
  data.shenYuanId = 99;
  EXPECT_EQ(ShenYuanRules::LevelRow(tables.staticShenYuanPool.get(), data, 50), nullptr);
  // With id 0 the points and the role level choose the row instead: 1200 at level 50 lies in row
  // 2.
  data.shenYuanId = 0, data.jifen = 1200;
  const StaticShenYuanVo* band = ShenYuanRules::LevelRow(tables.staticShenYuanPool.get(), data, 50);
  ASSERT_TRUE(band);
  EXPECT_EQ(band->id, 2);
  EXPECT_EQ(ShenYuanRules::LevelRow(nullptr, data, 50), nullptr);
}

TEST_F(ShenYuanRulesTest, AMembersServerIsItsRowOfTheServerTypeElseTheFirstRowElseUnknown) {
  StaticServerListPool servers;
  const auto add = [&](int32_t type, int32_t id, const char* name) {
    StaticServerListVo row;
    row.platId = type, row.serverId = id, row.serverName = name;
    servers.datapool.push_back(row);
  };
  // The type 1 row goes in first on purpose of the fallback cases: they must yield 外服三, whereas a
  // fallback kept within type 0 would yield 一服.
  add(1, 3, "外服三"), add(0, 1, "一服"), add(0, 3, "三服");
  const StaticServerListPool empty;
  struct Case {
    // May be null; a null list and an empty one both give the unknown name.
    const StaticServerListPool* servers;
    int32_t serverType, serverId;
    const char* name;
  };
  const Case cases[] = {
      {&servers, 0, 3, "三服"},
      {&servers, 1, 3, "外服三"},
      {&servers, 0, 7, "外服三"},  // no row: the list's first row, whatever its type
      {&servers, 0, 0, "外服三"},  // the id the member records keep, as no message sends one
      {&empty, 0, 1, "未知"},
      {nullptr, 0, 1, "未知"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShenYuanRules::ServerName(c.servers, c.serverType, c.serverId), c.name)
        << c.serverType << "/" << c.serverId;
}

}  // namespace
}  // namespace Veyrun::Testing
