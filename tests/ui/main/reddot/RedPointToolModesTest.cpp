// The dots of the play modes: each predicate read against models and small tables, the clock
// set by the test.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "models/CompetitiveFixture.h"
#include "models/bosses/ShouLingZhanEmailModel.h"
#include "models/bosses/ShouLingZhanModel.h"
#include "models/bosses/ShuangMianBossModel.h"
#include "models/bosses/WuXianBossModel.h"
#include "models/bosses/ZJWXBossModel.h"
#include "models/competitive/DravikCCCModel.h"
#include "models/competitive/PVPModel.h"
#include "models/competitive/XueZhanBiWuModel.h"
#include "models/competitive/XueZhanEmailModel.h"
#include "models/competitive/XueZhanModel.h"
#include "models/contest/WeiMianZhanBiWuModel.h"
#include "models/contest/WeiMianZhanEmailModel.h"
#include "models/contest/WeiMianZhanModel.h"
#include "models/exploration/EverydayFuBenModel.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "models/exploration/ShenHuaShiLianModel.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "models/exploration/WuJinModel2.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/JiTanModel.h"
#include "models/role/RoleVo.h"
#include "models/services/ITanSuoRedPoint.h"
#include "models/social/EmailVo.h"
#include "platform/engine/Debug.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/StaticDataPool.h"
#include "tables/TableTestSupport.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/economy/GoalTables.h"
#include "tables/exploration/DailyTables.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/main/reddot/RedPointTool.h"

namespace Veyrun::Testing {
namespace {

using Store::PlayerPrefs;

// 24 * 60 * 60 * 1000 milliseconds. Added to a UTC midnight it gives the next one, which the
// window and abyss tests use for their edges.
constexpr int64_t kDayMs = 86'400'000;
// 2026-03-07 00:00:00 UTC.
constexpr int64_t kMarch7Utc = 1'772'841'600'000;

// Adds small static tables, a fixed clock and empty preferences to the shared model fixture. A
// test fills `tables` and the models, moves `now`, and reads a predicate that takes its data from
// these places.
class RedPointModesTest : public CompetitiveModelsTest {
 protected:
  // The base runs first because the lines after it use the models it creates. Signing in as "acc"
  // on 12 also fixes the preference key prefix "acc_12_" that the abyss test spells out.
  void SetUp() override {
    CompetitiveModelsTest::SetUp();
    SignIn("acc", 12);
    // Preferences outlive a fixture object, so marks written by an earlier test are cleared before
    // this one reads any.
    PlayerPrefs::DeleteAll();
    // The predicates read tables through this global pointer. The old value is kept so that
    // TearDown can put it back.
    previousTables_ = StaticDataPool::instance;
    StaticDataPool::instance = &tables;
    now = kMarch7Utc;
    // High enough for the level gates of these modes, so a test has to lower the role's level on
    // purpose to see one close.
    role().level = 120;
  }
  void TearDown() override {
    // `tables` is a member and dies with the fixture; without this line the global would point at
    // a destroyed pool. It is restored before the base is torn down, the reverse of SetUp.
    StaticDataPool::instance = previousTables_;
    CompetitiveModelsTest::TearDown();
  }
  RoleVo& role() { return *models->roleVo; }
  // Parses table text with the real loader and records a failure if the report holds anything.
  // EXPECT is used because GoogleTest's ASSERT macros need a function that returns void, and this
  // one returns the pool.
  template <class Pool>
  std::shared_ptr<Pool> Load(const char* asset, const std::string& rows) {
    Tables::TableReport report(asset);
    auto loaded = Tables::Testing::LoadPool<Pool>(rows, report);
    EXPECT_TRUE(report.empty()) << Tables::Testing::Describe(report);
    return loaded;
  }

  StaticDataPool tables;

 private:
  StaticDataPool* previousTables_ = nullptr;
};

// ---- the bracket-bet test of both contests ----

struct BracketCase {
  const char* label;
  // Two ways of having no final: -1 creates no record, while 0 creates a record whose index says
  // there is none. Both must hand the decision on to the rounds.
  int32_t finalIndex;  // -1: no final record
  int32_t finalYa1, finalYa2;
  // Read by position: {0, 4} means no matches in the round of 4 and four in the round of 8. Rounds
  // past the end of the list stay empty.
  std::vector<int32_t> roundSizes;  // matches in biwu4, biwu8, biwu16, biwu32 (and biwu64)
  // Holds the round's own number, 4 to 64, and not a position in roundSizes.
  int32_t stakedRound;              // the round whose first match carries a stake of 1 on side 2; 0 none
  bool ya64;                        // the contest model holds round-of-64 picks
  int64_t at;                       // offset from the betting window's start (which spans 1000 ms)
  bool weiMian;                     // the cross-server contest, else the weekly arena
  bool expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing parameter is printed
// by its label and not as raw bytes.
void PrintTo(const BracketCase& c, std::ostream* os) { *os << c.label; }

class RedPointBracketBetTest : public RedPointModesTest, public testing::WithParamInterface<BracketCase> {};

// Fills either contest's bracket from a case. Match is a shared_ptr type, hence element_type to
// create the object behind it. The caller must pass the round lists from 4 upwards, because they
// are paired with `stages` by position.
template <class Model, class Match>
void FillBracket(Model& bracket, const BracketCase& c, std::vector<std::vector<Match>*> rounds) {
  const int32_t stages[] = {4, 8, 16, 32, 64};
  // Two bounds are needed: the weekly arena passes four lists and the cross-server contest five,
  // and a case may give fewer sizes than either.
  for (size_t r = 0; r < rounds.size() && r < c.roundSizes.size(); ++r)
    for (int32_t m = 0; m < c.roundSizes[r]; ++m) {
      auto match = std::make_shared<typename Match::element_type>();
      match->index = m + 1;
      // Just the first match carries the stake. The others stay without one, so a case can show
      // that a single bet settles the round.
      if (m == 0 && stages[r] == c.stakedRound) match->ya2 = 1;
      rounds[r]->push_back(match);
    }
  // Index 0 also creates the record, stakes included, which is how a case proves that such a final
  // is ignored.
  if (c.finalIndex >= 0) {
    bracket.biwu2 = std::make_shared<typename Match::element_type>();
    bracket.biwu2->index = c.finalIndex;
    bracket.biwu2->ya1 = c.finalYa1;
    bracket.biwu2->ya2 = c.finalYa2;
  }
}

// Every stage's betting window: [stage * 10000, stage * 10000 + 1000].
int64_t WindowOf(int32_t stage, int32_t type) { return stage * 10000 + (type == 2 ? 1000 : 0); }

// Works out which stage the predicate ought to pick, sets the clock relative to that stage's
// window, then loads either the cross-server contest or the weekly arena and compares the answer.
TEST_P(RedPointBracketBetTest, LightsWhileTheCurrentStageTakesBetsAndNoneIsPlaced) {
  const BracketCase& c = GetParam();
  // The stage decides the window, so `at` is read against the expected stage by the case.
  int32_t stage = 0;
  // A final with a positive index outranks every round. Otherwise the first round that has
  // matches, counted from the round of 4, is the current one; {2, 4} therefore gives stage 4.
  if (c.finalIndex > 0) {
    stage = 2;
  } else {
    const int32_t stages[] = {4, 8, 16, 32, 64};
    for (size_t r = 0; r < c.roundSizes.size(); ++r)
      if (c.roundSizes[r] > 0) {
        stage = stages[r];
        break;
      }
  }
  // For {0, 4} with an offset of 500, the stage is 8 and the clock 80500, inside 80000 to 81000.
  // With no stage at all the final's window is borrowed, so the clock alone does not explain the
  // false.
  now = WindowOf(stage == 0 ? 2 : stage, 1) + c.at;
  if (c.weiMian) {
    WeiMianZhanModel& contest = *models->weiMianZhanModel;
    // The contest model keeps each window in two fields, while the arena computes it in a method.
    // Both branches end up with the same WindowOf numbers, so the cases apply to either.
    contest._2Time1 = WindowOf(2, 1), contest._2Time2 = WindowOf(2, 2);
    contest._4Time1 = WindowOf(4, 1), contest._4Time2 = WindowOf(4, 2);
    contest._8Time1 = WindowOf(8, 1), contest._8Time2 = WindowOf(8, 2);
    contest._16Time1 = WindowOf(16, 1), contest._16Time2 = WindowOf(16, 2);
    contest._32Time1 = WindowOf(32, 1), contest._32Time2 = WindowOf(32, 2);
    contest._64Time1 = WindowOf(64, 1), contest._64Time2 = WindowOf(64, 2);
    // The round of 64 is settled by this list of picks, so its content does not matter to the
    // test, just that it is not empty.
    if (c.ya64) contest.ya64 = {1, 2};
    WeiMianZhanBiWuModel& bracket = *models->weiMianZhanBiWuModel;
    FillBracket<WeiMianZhanBiWuModel, WeiMianZhanBiWuModel::Match>(
        bracket, c, {&bracket.biwu4, &bracket.biwu8, &bracket.biwu16, &bracket.biwu32, &bracket.biwu64});
    EXPECT_EQ(RedPointTool::WeiMianZhanBiWu(), c.expected) << c.label;
  } else {
    // Replaces the arena's time method with the test's windows, so the result does not depend on
    // the real weekly schedule.
    VEYRUN_HOTFIX_FILL(&XueZhanModel::GetTargetTime,
                       [](XueZhanModel*, int32_t index, int32_t type) { return WindowOf(index, type); });
    XueZhanBiWuModel& bracket = *models->xueZhanBiWuModel;
    FillBracket<XueZhanBiWuModel, XueZhanBiWuModel::Match>(
        bracket, c, {&bracket.biwu4, &bracket.biwu8, &bracket.biwu16, &bracket.biwu32});
    EXPECT_EQ(RedPointTool::XueZhanBiWu(), c.expected) << c.label;
  }
}

// The cases pin four rules. A stake on either side of the final turns the dot off. A final of
// index 0 is ignored, even with 5 on both sides. The window is open at its edges: offsets 0 and
// 1000 are dark, 999 lights. The round of 64 looks at the picks, so a stake on one of its matches
// leaves the dot on.
INSTANTIATE_TEST_SUITE_P(
    Both, RedPointBracketBetTest,
    testing::Values(
        BracketCase{"final open, no bet", 1, 0, 0, {}, 0, false, 500, false, true},
        BracketCase{"final, stake on side 1", 1, 5, 0, {}, 0, false, 500, false, false},
        BracketCase{"final, stake on side 2", 1, 0, 5, {}, 0, false, 500, true, false},
        BracketCase{"final index 0 is absent: round of 8 decides", 0, 5, 5, {0, 4}, 0, false, 500, false, true},
        BracketCase{"final index 0 with no rounds", 0, 0, 0, {}, 0, false, 500, true, false},
        BracketCase{"no final, no rounds", -1, 0, 0, {}, 0, false, 500, false, false},
        BracketCase{"round of 4 before the round of 8", -1, 0, 0, {2, 4}, 8, false, 500, false, true},
        BracketCase{"a stake in the current round", -1, 0, 0, {0, 4}, 8, false, 500, true, false},
        BracketCase{"window start excluded", -1, 0, 0, {0, 0, 8}, 0, false, 0, false, false},
        BracketCase{"window end excluded", -1, 0, 0, {0, 0, 8}, 0, false, 1000, true, false},
        BracketCase{"just inside the end", -1, 0, 0, {0, 0, 0, 16}, 0, false, 999, true, true},
        BracketCase{"round of 64 without picks", -1, 0, 0, {0, 0, 0, 0, 32}, 0, false, 500, true, true},
        BracketCase{"round of 64 with picks", -1, 0, 0, {0, 0, 0, 0, 32}, 0, true, 500, true, false},
        BracketCase{
            "round of 64 reads the picks, not the stakes", -1, 0, 0, {0, 0, 0, 0, 32}, 64, false, 500, true, true}));

// A weekly-arena match of response 1101 with the player's stakes on its two sides.
Json ArenaMatch(int32_t index, int32_t ya1, int32_t ya2) {
  // "i" carries the match index, and ya1 and ya2 the player's stakes. Both sides get the same
  // line-up, since the bet dot depends on the stakes and not on who fights.
  Json match = {{"a", "p"}, {"b", 0},     {"c", "q"}, {"d", 0},     {"e", 1},
                {"f", 2},   {"i", index}, {"j", ""},  {"ya1", ya1}, {"ya2", ya2}};
  for (const char* side : {"g", "h"})
    match[side] = {{"a", 30001},
                   {"b", "N"},
                   {"c", 50},
                   {"d", side},
                   {"e", 100},
                   {"f", {0}},
                   {"g", Json::array({HeroObject(1001, 3)})},
                   {"h", Json::array({MainSkill(60001)})},
                   {"i", Json::array()},
                   {"j", Json::array()},
                   {"k", 0}};
  return match;
}

// The larger rounds are sent as empty lists and not left out, and round4 fills the semi-finals,
// which makes stage 4 the current one.
Json ArenaBracket(std::vector<Json> round4) {
  return {
      {"pd", 1101},      {"operate", 1}, {"biwu32", Json::array()}, {"biwu16", Json::array()}, {"biwu8", Json::array()},
      {"biwu4", round4}, {"hd", false},  {"winIds", Json::array()}};
}

TEST_F(RedPointModesTest, TheWeeklyArenaBetDotFollowsTheBracketResponses) {
  VEYRUN_HOTFIX_FILL(&XueZhanModel::GetTargetTime,
                     [](XueZhanModel*, int32_t index, int32_t type) { return WindowOf(index, type); });
  // 40010, ten milliseconds into the semi-final window of 40000 to 41000.
  now = WindowOf(4, 1) + 10;
  ASSERT_TRUE(Dispatch(ArenaBracket({ArenaMatch(1, 0, 0), ArenaMatch(2, 0, 0)})));
  EXPECT_TRUE(RedPointTool::XueZhanBiWu()) << "both semi-finals without a stake";
  // The new response replaces the semi-finals with one match that has 30 on its second side,
  // enough to mark the stage as bet on.
  ASSERT_TRUE(Dispatch(ArenaBracket({ArenaMatch(2, 0, 30)})));
  EXPECT_FALSE(RedPointTool::XueZhanBiWu()) << "a stake on one semi-final is the stage's bet";

  Engine::LogRecorder log;
  // A response without its "operate" key has to be turned away before any part of it is applied,
  // and the log must name the key.
  EXPECT_FALSE(Dispatch({{"pd", 1101}, {"biwu4", Json::array()}})) << "refused whole: no operate";
  EXPECT_TRUE(log.Contains("key \"operate\" missing; nothing changed"));
  EXPECT_FALSE(RedPointTool::XueZhanBiWu()) << "what the model held stays";
}

// ---- windows: the unlimited boss includes both ends, every other window excludes them ----

struct WindowCase {
  const char* label;
  // Sets the window and meets the mode's other conditions, so that the clock alone decides the
  // answer at each moment tried.
  std::function<void(ModelSet&, int64_t start, int64_t end)> arrange;
  std::function<bool()> predicate;
  // Expected answer at the exact start and end; strictly inside and outside the window the
  // expectation is the same for every mode.
  bool inclusive;
};

TEST_F(RedPointModesTest, OnlyTheUnlimitedBossWindowIncludesItsEnds) {
  const int64_t start = kMarch7Utc, end = kMarch7Utc + kDayMs;
  const std::vector<WindowCase> cases{
      {"WuXianBOSS",
       [](ModelSet& m, int64_t s, int64_t e) {
         // One attack is left, 9 of 10 used, so the dot has something to announce while the window
         // is open.
         m.wuXianBossModel->startTime = s, m.wuXianBossModel->endTime = e;
         m.wuXianBossModel->hadAtkNum = 9, m.wuXianBossModel->couldAtkMaxNum = 10;
       },
       [] { return RedPointTool::WuXianBOSS(); }, true},
      {"ZhongJiWuXianBoss",
       [](ModelSet& m, int64_t s, int64_t e) {
         m.zJWXBossModel->startTime = s, m.zJWXBossModel->endTime = e;
         // A jump level equal to the current level already counts as a reason to light;
         // RunningFinalBoss uses 2 against 3 to get the opposite.
         m.zJWXBossModel->canJumpLv = 3, m.zJWXBossModel->nowLevel = 3;
       },
       [] { return RedPointTool::ZhongJiWuXianBoss(); }, false},
      {"ShuangMianBoss",
       [](ModelSet& m, int64_t s, int64_t e) {
         m.shuangMianBossModel->startTime = s, m.shuangMianBossModel->endTime = e;
         m.shuangMianBossModel->canAttackTime = 1;
       },
       [] { return RedPointTool::ShuangMianBoss(); }, false},
      {"CaiCai",
       [this](ModelSet& m, int64_t s, int64_t e) {
         // This lambda captures the fixture because the guessing event also needs a stake table,
         // which goes into `tables` through Load.
         m.dravikCCCModel->startTime = s, m.dravikCCCModel->endTime = e;
         m.dravikCCCModel->lingquCCbi = 0;
         tables.staticCaiCaiYaZhuPool = Load<StaticCaiCaiYaZhuPool>("Config/CaiCaiYaZhu", "1#10,100#200\r\n");
       },
       [] { return RedPointTool::CaiCai(); }, false},
      {"WeiMianZhanBaoMing",
       [](ModelSet& m, int64_t s, int64_t e) {
         m.weiMianZhanModel->baomingStartTime = s, m.weiMianZhanModel->baomingEndTime = e;
       },
       [] { return RedPointTool::WeiMianZhanBaoMing(); }, false},
      {"WeiMianZhanDailyReward",
       [](ModelSet& m, int64_t s, int64_t e) {
         m.weiMianZhanModel->yuxuanStartTime = s, m.weiMianZhanModel->yuxuanEndTime = e;
         // The models are shared by all cases of the loop and this flag stays set. Signing up puts
         // the sign-up dot out, so this entry has to come after WeiMianZhanBaoMing.
         m.weiMianZhanModel->baoming = true;
       },
       [] { return RedPointTool::WeiMianZhanDailyReward(); }, false},
  };
  for (const WindowCase& c : cases) {
    c.arrange(*models, start, end);
    // Six moments around the edges: one millisecond before, at and after the start, and the same
    // for the end. A comparison that is off by one millisecond fails a named case.
    for (const auto& [at, inside] : std::vector<std::pair<int64_t, bool>>{{start - 1, false},
                                                                          {start, c.inclusive},
                                                                          {start + 1, true},
                                                                          {end - 1, true},
                                                                          {end, c.inclusive},
                                                                          {end + 1, false}}) {
      now = at;
      EXPECT_EQ(c.predicate(), inside) << c.label << " at start + " << (at - start) << " ms";
    }
  }
}

// ---- the abyss's daily entry ----

TEST_F(RedPointModesTest, TheAbyssEntryDotTurnsAtMidnightUtcWhateverDayIsStored) {
  // The prefix comes from SignIn("acc", 12) in SetUp, so the mark belongs to one account and
  // number; change both together.
  const std::string key = "acc_12_ShenYuanEnterTip";
  // 2026-03-07 is day 20519 of the epoch: 1772841600 s / 86400.
  const int32_t today = 20519;
  struct Case {
    const char* label;
    int64_t at;
    int32_t stored;  // -1: no mark
    bool expected;
  };
  // Between them the cases show that the stored day is compared for equality with the current UTC
  // day. A stored day of 20522 on day 20519 still lights the dot, which a less-than test would not
  // do.
  const Case cases[] = {
      {"never entered", kMarch7Utc + 1000, -1, true},
      {"entered today, first millisecond", kMarch7Utc, today, false},
      {"entered today, last millisecond", kMarch7Utc + kDayMs - 1, today, false},
      {"00:00 UTC of the next day", kMarch7Utc + kDayMs, today, true},
      {"a larger stored day", kMarch7Utc + 5, today + 3, true},
      {"16:00 UTC is still today (midnight at UTC+8 does not turn it)", kMarch7Utc + 16 * 3'600'000, today, false},
  };
  for (const Case& c : cases) {
    // Each case starts without a mark. Otherwise "never entered" would hold just because it
    // happens to be first in the list.
    PlayerPrefs::DeleteAll();
    if (c.stored >= 0) PlayerPrefs::SetInt(key, c.stored);
    now = c.at;
    EXPECT_EQ(RedPointTool::ShenYuanEveryday(), c.expected) << c.label;
  }

  PlayerPrefs::SetInt(key, today);
  now = kMarch7Utc;
  models->shenYuanModel->open = false;
  EXPECT_FALSE(RedPointTool::ShenYuanEveryday()) << "the abyss closed";
  models->shenYuanModel->open = true;

  PlayerPrefs::DeleteAll();
  // The key now holds text that looks like the right day. It must not be converted: the dot lights
  // as if nothing were stored, and the log names the key.
  PlayerPrefs::SetString(key, "20519");
  Engine::LogRecorder log;
  EXPECT_TRUE(RedPointTool::ShenYuanEveryday()) << "a mark of another kind reads as never entered";
  EXPECT_TRUE(log.Contains("\"acc_12_ShenYuanEnterTip\" is not stored as an integer"));
  // Reading the dot must not repair or erase the entry, so the text is still there after the call.
  EXPECT_FALSE(PlayerPrefs::GetString(key).empty()) << "the stored mark is left as it is";
}

// ---- level gates and counters ----

TEST_F(RedPointModesTest, TheRuneTrialNeedsLevel71AndAnUnvisitedOrUnopenedBox) {
  struct Case {
    int32_t level;
    bool dailyBox, clickTip;
    bool expected;
  };
  // Level 70 is dark whatever the box says. From 71 the dot goes out only when the box is opened
  // and the page visited; either one alone leaves it on.
  const Case cases[] = {{70, false, false, false}, {70, true, false, false}, {71, true, true, false},
                        {71, true, false, true},   {71, false, true, true},  {71, false, false, true}};
  for (const Case& c : cases) {
    role().level = c.level;
    models->shenGeShiLianModel->dailyBox = c.dailyBox;
    models->shenGeShiLianModel->clickTip = c.clickTip;
    EXPECT_EQ(RedPointTool::ShenGeShiLian(), c.expected)
        << "level " << c.level << " box " << c.dailyBox << " visited " << c.clickTip;
  }
}

TEST_F(RedPointModesTest, TheContestDailyDotCallsToTheFirstFightThenWaitsForTheTenth) {
  WeiMianZhanModel& contest = *models->weiMianZhanModel;
  // The preliminary window excludes its ends, so one millisecond on either side is the narrowest
  // span that still contains `now`.
  contest.yuxuanStartTime = now - 1;
  contest.yuxuanEndTime = now + 1;
  contest.baoming = true;
  for (int32_t fights = 0; fights <= 12; ++fights) {
    contest.todayTimes = fights;
    contest.todayReward = false;
    // With no fight yet the dot calls the player in, from 1 to 9 it is dark, and from 10 on it
    // stands for the waiting reward. Going on to 12 shows that the test is "at least 10" and not
    // "exactly 10".
    EXPECT_EQ(RedPointTool::WeiMianZhanDailyReward(), fights == 0 || fights >= 10) << fights << " fights";
  }
  contest.todayReward = true;
  // The count is still 12 from the loop, so the claimed reward is what puts the dot out.
  EXPECT_FALSE(RedPointTool::WeiMianZhanDailyReward()) << "the reward taken";
  contest.todayTimes = 0;
  contest.baoming = false;
  EXPECT_FALSE(RedPointTool::WeiMianZhanDailyReward()) << "not signed up";
}

// ---- exploration ----

class RedPointHellMapTest : public RedPointModesTest {
 protected:
  // Prepares a map that meets every condition, so each case can break a single one and blame it
  // for the change.
  void SetUp() override {
    RedPointModesTest::SetUp();
    map.nandu = 1;
    map.tipTaskId = 7001;
    map.openWeiJie = 60;
    // The first number is the map that must have been played, the second the points needed there.
    // Map 101 below holds exactly 300.
    map.mapProgress1 = {101, 300};
    // Map id 0 asks for nothing, so the 999 points beside it are not checked, although no map
    // record would satisfy them.
    map.mapProgress2 = {0, 999};
    auto task = std::make_shared<TanSuoTaskVo>();
    task->id = 7001;
    models->tanSuoModel->tasks.push_back(task);
    auto done = std::make_shared<TanSuoMapVo>();
    done->mapId = 101;
    // Exactly the points asked, which makes "one short" a change of the requirement from 300 to
    // 301.
    done->totalJiFen = 300;
    models->tanSuoModel->mapVos.push_back(done);
  }
  StaticTanSuoMapVo map;
};

TEST_F(RedPointHellMapTest, AHigherDifficultyMapIsReadyWhenItsTaskLevelAndProgressAreMet) {
  struct Case {
    const char* label;
    std::function<void()> change;
    bool expected;
  };
  // The lambdas edit the fixture's own map and role. They run inside the loop, after the prepared
  // state has been saved.
  const Case cases[] = {
      {"every condition met", [] {}, true},
      {"nandu 0", [this] { map.nandu = 0; }, false},
      {"no tip task held", [this] { map.tipTaskId = 7002; }, false},
      {"level below openWeiJie", [this] { role().level = 59; }, false},
      {"level at openWeiJie", [this] { role().level = 60; }, true},
      {"no level gate", [this] { map.openWeiJie = 0, role().level = 1; }, true},
      {"points one short", [this] { map.mapProgress1.y = 301; }, false},
      {"the needed map never played",
       [this] {
         // Map 102 has no record. The requirement fails although it asks 0 points, so a required
         // map must have been entered at all.
         map.mapProgress2 = {102, 0};
       },
       false},
  };
  for (const Case& c : cases) {
    // Each case changes a copy of the prepared state.
    StaticTanSuoMapVo saved = map;
    const int32_t level = role().level;
    c.change();
    EXPECT_EQ(RedPointTool::TanSuoDiYuMode(map), c.expected) << c.label;
    // Puts back both things a case may have changed; without this the first failing condition
    // would carry over to the cases after it.
    map = saved;
    role().level = level;
  }
}

TEST_F(RedPointHellMapTest, TheExplorationDotScansTheMapTableInOrder) {
  auto maps = std::make_shared<StaticTanSuoMapPool>();
  StaticTanSuoMapVo plain = map;
  // Difficulty 0 keeps this row from lighting the dot, although it meets all the other conditions.
  plain.nandu = 0;
  maps->datapool = {plain};
  tables.staticTanSuoMapPool = maps;
  EXPECT_FALSE(RedPointTool::TanSuoDiYu());
  // The table pool already holds this same object, so the added row is seen without storing it
  // again. The scan has to go on past the plain row to reach it.
  maps->datapool.push_back(map);
  EXPECT_TRUE(RedPointTool::TanSuoDiYu());
}

// The map record's progress rows, as the static rows a map keeps.
std::shared_ptr<const StaticTanSuoProgressVo> ProgressRow(int32_t id, std::vector<int32_t> param) {
  // Built as a mutable row and returned as a pointer to const, so a test can fill it here but not
  // change it once a map refers to it.
  auto row = std::make_shared<StaticTanSuoProgressVo>();
  row->id = id;
  row->param = std::move(param);
  return row;
}

TEST_F(RedPointModesTest, MapProgressAnswersAsTheModelsOwnRule) {
  struct Entry {
    int32_t id;
    std::vector<int32_t> param;
    int32_t progress;
  };
  // For a box, the first param is the points needed and the map's total is compared with it. For a
  // list entry, the number of params is the count needed: {4, 5} is complete at progress 2 and not
  // at 1. The two "taken" lists hold the row ids already claimed.
  struct Case {
    const char* label;
    std::vector<Entry> boxes, entries;
    std::vector<int32_t> boxesTaken, entriesTaken;
    bool box, list;
  };
  // The map holds 50 points.
  const Case cases[] = {
      {"nothing", {}, {}, {}, {}, false, false},
      {"a box reached", {{1, {50}, 0}}, {}, {}, {}, true, false},
      {"a box short of points", {{1, {51}, 0}}, {}, {}, {}, false, false},
      {"a box reached and claimed", {{1, {10}, 0}}, {}, {1}, {}, false, false},
      {"a list entry complete", {}, {{2, {4, 5}, 2}}, {}, {}, false, true},
      {"a list entry one short", {}, {{2, {4, 5}, 1}}, {}, {}, false, false},
      {"a list entry complete and claimed", {}, {{2, {4}, 1}}, {}, {2}, false, false},
      {"a box without points, then one reached", {{3, {}, 0}, {1, {50}, 0}}, {}, {}, {}, true, false},
  };
  // A second implementation of the same rule behind the service interface. The loop compares it
  // with RedPointTool so that the two cannot drift apart unnoticed.
  ModelServices::TanSuoRedPointStandIn standIn;
  for (const Case& c : cases) {
    TanSuoMapVo map;
    map.totalJiFen = 50;
    // Boxes and entries go into separate lists of the map, as each has its own predicate; the
    // combined one is true when either is.
    for (const Entry& e : c.boxes) map.boxProgressVoList.push_back({ProgressRow(e.id, e.param), e.progress});
    for (const Entry& e : c.entries) map.progressVoList.push_back({ProgressRow(e.id, e.param), e.progress});
    map.lingquBoxProgressList = c.boxesTaken;
    map.lingquProgressList = c.entriesTaken;
    EXPECT_EQ(RedPointTool::TanSuoProgressBox(map), c.box) << c.label;
    EXPECT_EQ(RedPointTool::TanSuoProgressList(map), c.list) << c.label;
    EXPECT_EQ(RedPointTool::TanSuoProgress(map), c.box || c.list) << c.label;
    EXPECT_EQ(RedPointTool::TanSuoProgress(map), standIn.TanSuoProgress(map)) << c.label;
  }
}

// ---- rows the data is expected to hold ----

TEST_F(RedPointModesTest, AMissingExpectedRowTurnsThePredicateOffWithOneLogLine) {
  // The guessing event running, with a stake table of no rows.
  models->dravikCCCModel->startTime = now - 1;
  models->dravikCCCModel->endTime = now + 1;
  // The pool exists but has no rows, which counts as an expected row being absent. That differs
  // from having no pool at all, which is tested at the end and stays quiet.
  tables.staticCaiCaiYaZhuPool = std::make_shared<StaticCaiCaiYaZhuPool>();
  // The deification trial open for a type the boss table lacks.
  auto trial = std::make_shared<ShenHuaShiLianVo>();
  // The boss table set below is empty, so type 4 finds no row and the predicate has no attempt
  // limit to compare with.
  trial->type = 4;
  trial->open = true;
  models->shenHuaShiLianModel->vos.push_back(trial);
  tables.staticShenHuaBossPool = std::make_shared<StaticShenHuaBossPool>();
  // The weekly-arena formation never sent.
  VEYRUN_HOTFIX_FILL(&XueZhanModel::CheckLockBuZhen, [](XueZhanModel*) { return false; });
  // A box with no points.
  TanSuoMapVo map;
  // Row 9 has no params, so there is no first value to read as the points. The predicate must
  // check for that before it indexes the list.
  map.boxProgressVoList.push_back({ProgressRow(9, {}), 0});

  Engine::LogRecorder log;
  // Three passes stand for a dot that is polled: each predicate stays false, and each log line may
  // appear just once over all of them.
  for (int pass = 0; pass < 3; ++pass) {
    EXPECT_FALSE(RedPointTool::CaiCai());
    EXPECT_FALSE(RedPointTool::ShenHuaShiLian());
    EXPECT_FALSE(RedPointTool::XueZhanBuZhen());
    EXPECT_FALSE(RedPointTool::TanSuoProgressBox(map));
  }
  EXPECT_EQ(log.Count("RedPointTool.CaiCai: CaiCaiYaZhu smallest stake of row 0 is missing"), 1u);
  EXPECT_EQ(log.Count("RedPointTool.ShenHuaShiLian: ShenHuaBoss type 4 is missing"), 1u);
  EXPECT_EQ(log.Count("RedPointTool.XueZhanBuZhen: formation 320 is missing"), 1u);
  EXPECT_EQ(log.Count("RedPointTool.TanSuoProgressBox: TanSuoProgress box points of row 9 is missing"), 1u);
  // Four predicates with one line each. This total also catches an unexpected extra message, which
  // the four counts above would let through.
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 4u) << "nothing else logged";

  // A reloaded table may miss the row again: that is logged again, once.
  tables.staticCaiCaiYaZhuPool = std::make_shared<StaticCaiCaiYaZhuPool>();
  // The new pool has the same gap, and the count goes from 1 to 2. The memory of what was reported
  // therefore belongs to the loaded table and not to the message text; the second call adds
  // nothing.
  EXPECT_FALSE(RedPointTool::CaiCai());
  EXPECT_FALSE(RedPointTool::CaiCai());
  EXPECT_EQ(log.Count("RedPointTool.CaiCai: CaiCaiYaZhu smallest stake of row 0 is missing"), 2u);
  // No stake table at all is no row to read: off, silently.
  tables.staticCaiCaiYaZhuPool.reset();
  EXPECT_FALSE(RedPointTool::CaiCai());
  // Four lines from before plus the one for the reloaded table; dropping the pool altogether adds
  // none.
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 5u);

  // The other flags are still computed.
  models->wujinModel2->reward = "5|1|1";
  // The failures above stay within their own predicates, and the tower's waiting reward still
  // lights its dot.
  EXPECT_TRUE(RedPointTool::WuJinJinJie());
}

TEST_F(RedPointModesTest, TheWeeklyFormationDotChecksPositionsSkillsAndOpenedAssistSlots) {
  // Reports the formations as not locked, so the checks of positions, skills and assist slots are
  // reached.
  VEYRUN_HOTFIX_FILL(&XueZhanModel::CheckLockBuZhen, [](XueZhanModel*) { return false; });
  BuZhenModel& formations = *models->buZhenModel;
  // Two places and, below, two heroes placed: the positions are full and give no reason to light.
  formations.shangzhenNum = 2;
  auto team = std::make_shared<BuZhenVo>();
  team->index = BuZhenModel::kXueZhanIndex;
  team->poses = {BuZhenPosVo(1, 0, 0), BuZhenPosVo(2, 1, 0)};
  team->skills = {11, 12, 13};
  formations.buzhenVos.push_back(team);
  XueZhanModel& arena = *models->xueZhanModel;
  arena.totalBattleTime = 5;
  // Entry 0 belongs to assist slot 1 and entry 1 to slot 2. 7 is a chosen assistant and 0 an empty
  // slot.
  arena.zhuzhans = {7, 0};
  auto assists = std::make_shared<StaticXueZhanZhuZhanOpenPool>();
  // Pairs of slot number and battles needed: slot 1 is open from the start and slot 2 after 6
  // battles. With 5 fought, the empty second entry does not count yet.
  assists->datapool = {{1, 0}, {2, 6}};
  tables.staticXueZhanZhuZhanOpenPool = assists;

  EXPECT_FALSE(RedPointTool::XueZhanBuZhen()) << "slot 2 opens at 6 battles";
  arena.totalBattleTime = 6;
  EXPECT_TRUE(RedPointTool::XueZhanBuZhen()) << "slot 2 opened and empty";
  arena.zhuzhans = {7, 8};
  EXPECT_FALSE(RedPointTool::XueZhanBuZhen());
  // Every other condition is satisfied at this point, so the empty skill slot alone has to light
  // the dot. It is filled again before the next step.
  team->skills[1] = 0;
  EXPECT_TRUE(RedPointTool::XueZhanBuZhen()) << "an empty main-skill slot";
  team->skills[1] = 12;
  formations.shangzhenNum = 3;
  EXPECT_TRUE(RedPointTool::XueZhanBuZhen()) << "room for one more hero";
  formations.shangzhenNum = 2;

  // Slot 2 is open but the list ends after slot 1. The predicate must check the length before
  // reading entry 1, answer false and log it.
  arena.zhuzhans = {7};
  Engine::LogRecorder log;
  EXPECT_FALSE(RedPointTool::XueZhanBuZhen()) << "no entry for an opened slot";
  EXPECT_TRUE(log.Contains("RedPointTool.XueZhanBuZhen: assist entry 1 is missing"));

  // Replaces the earlier stub. The assist list goes back to {7, 0}, which lit the dot before, so
  // the lock is what darkens it now.
  VEYRUN_HOTFIX_FILL(&XueZhanModel::CheckLockBuZhen, [](XueZhanModel*) { return true; });
  arena.zhuzhans = {7, 0};
  EXPECT_FALSE(RedPointTool::XueZhanBuZhen()) << "the formations are locked";
}

TEST_F(RedPointModesTest, ARecordThatIsNotThereTurnsThePredicateOffSilently) {
  // Listens from the first line to the last, so the zero at the end covers every predicate in this
  // test.
  Engine::LogRecorder log;
  tables.staticEverydayFuBenPool =
      Load<StaticEverydayFuBenPool>("Config/FuBen", "501,2,金币,30,6,1,i,m,r,1|1,1|1,2,1|0|500\r\n");
  // Type 9 has no row in the table, which holds type 2 alone. Such a record is passed over quietly
  // and not reported as a data gap.
  EverydayFuBenVo unknown;
  unknown.type = 9;
  EXPECT_FALSE(RedPointTool::EverydayFuBen(unknown)) << "a dungeon type without rows";
  EverydayFuBenVo gold;
  gold.type = 2;
  EXPECT_TRUE(RedPointTool::EverydayFuBen(gold));
  role().level = 29;
  EXPECT_FALSE(RedPointTool::EverydayFuBen(gold)) << "below the first row's level";
  role().level = 30;
  // The role is back at the row's level of 30, so using up the sweeps is the one reason left for
  // the dot to be off.
  gold.saoDangTime = models->everydayFuBenModel->maxSaoDangTime;
  EXPECT_FALSE(RedPointTool::EverydayFuBen(gold)) << "every sweep used";

  tables.staticJiTanOpenPool = std::make_shared<StaticJiTanOpenPool>();
  // The row asks 100 for slot 7. With 6 slots open, the next one is 7, so a stock of 100 lights
  // the dot and 99 does not.
  tables.staticJiTanOpenPool->datapool = {{100, 7}};
  models->jiTanModel->openNum = 6;
  models->jiTanModel->yinglingNum = 100;
  EXPECT_TRUE(RedPointTool::JiTan());
  models->jiTanModel->yinglingNum = 99;
  EXPECT_FALSE(RedPointTool::JiTan());
  // With 7 open there is no row for slot 8, and even a stock of 1000 has nothing to open.
  models->jiTanModel->openNum = 7;
  models->jiTanModel->yinglingNum = 1000;
  EXPECT_FALSE(RedPointTool::JiTan()) << "every slot open";
  // The next slot number would not fit in an int32_t, so the predicate must stop before adding 1,
  // as the signed overflow would be undefined.
  models->jiTanModel->openNum = std::numeric_limits<int32_t>::max();
  EXPECT_FALSE(RedPointTool::JiTan()) << "no slot after the end of the range";

  StaticTanSuoMapVo hell;
  hell.nandu = 1;
  EXPECT_FALSE(RedPointTool::TanSuoDiYuMode(hell)) << "no task, no map record";

  // Without a role record nothing is judged, and nothing is logged.
  models->roleVo.reset();
  // role() dereferences the pointer that was just reset, so it must not be called from here on.
  // The predicates have to test for the record themselves before they read a level from it.
  EXPECT_FALSE(RedPointTool::XueZhanBuZhen());
  EXPECT_FALSE(RedPointTool::PVP());
  EXPECT_FALSE(RedPointTool::ShenGeShiLian());
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 0u);
}

TEST_F(RedPointModesTest, TheDeificationTrialDotReadsEachOpenTypesFirstBossRow) {
  role().level = 101;
  auto bosses = std::make_shared<StaticShenHuaBossPool>();
  StaticShenHuaBossVo first, second;
  // Two rows of the same type allow 3 and 9 attempts. With 3 used, the first row says the limit is
  // reached and the second would not, so a false proves that the first one decides.
  first.type = 1, first.challengeTime = 3;
  second.type = 1, second.challengeTime = 9;
  bosses->datapool = {first, second};
  tables.staticShenHuaBossPool = bosses;
  auto trial = std::make_shared<ShenHuaShiLianVo>();
  trial->type = 1;
  trial->time = 3;
  trial->open = true;
  models->shenHuaShiLianModel->vos.push_back(trial);
  EXPECT_FALSE(RedPointTool::ShenHuaShiLian()) << "three of the first row's three attempts used";
  trial->time = 2;
  EXPECT_TRUE(RedPointTool::ShenHuaShiLian());
  trial->open = false;
  EXPECT_FALSE(RedPointTool::ShenHuaShiLian()) << "not open today";
  trial->open = true;
  // Open and with an attempt left, so the level decides: 100 is still too low and the 101 set at
  // the start was enough.
  role().level = 100;
  EXPECT_FALSE(RedPointTool::ShenHuaShiLian()) << "level 100";
}

TEST_F(RedPointModesTest, TheContestRankDotWantsAReachedRowNotYetTaken) {
  WeiMianZhanModel& contest = *models->weiMianZhanModel;
  contest.yuxuanStartTime = now - 1, contest.yuxuanEndTime = now + 1;
  contest.baoming = true;
  // One point below what silver asks, so only bronze, which starts at 0, has been reached.
  contest.saijiMaxJiFen = 1200;
  auto ranks = std::make_shared<StaticWeiMianZhanJiFenPool>();
  StaticWeiMianZhanJiFenVo bronze, silver;
  bronze.id = 1, bronze.startJiFen = 0;
  silver.id = 2, silver.startJiFen = 1201;
  ranks->datapool = {bronze, silver};
  tables.staticWeiMianZhanJiFenPool = ranks;
  EXPECT_TRUE(RedPointTool::WeiMianZhanDuanWeiReward());
  // The list holds the ids of the ranks already claimed. With bronze taken and silver one point
  // away, nothing waits.
  contest.rewards = {1};
  EXPECT_FALSE(RedPointTool::WeiMianZhanDuanWeiReward()) << "bronze taken, silver not reached";
  contest.saijiMaxJiFen = 1201;
  EXPECT_TRUE(RedPointTool::WeiMianZhanDuanWeiReward());
  // The end itself is outside the window, so setting it to `now` closes the stage although the
  // silver reward is still unclaimed.
  contest.yuxuanEndTime = now;
  EXPECT_FALSE(RedPointTool::WeiMianZhanDuanWeiReward()) << "the preliminary stage over";
}

TEST_F(RedPointModesTest, TheDailyDungeonDotScansTheDungeonRecords) {
  tables.staticEverydayFuBenPool =
      Load<StaticEverydayFuBenPool>("Config/FuBen", "501,2,金币,30,6,1,i,m,r,1|1,1|1,2,1|0|500\r\n");
  EverydayFuBenModel& dungeons = *models->everydayFuBenModel;
  auto unknown = std::make_shared<EverydayFuBenVo>();
  unknown->type = 9;
  auto gold = std::make_shared<EverydayFuBenVo>();
  gold->type = 2;
  gold->saoDangTime = dungeons.maxSaoDangTime;
  // The scan must step over a null entry and a type without rows and still reach the last record.
  // With its sweeps used up that one is dark too; giving back a single sweep lights the dot.
  dungeons.vos = {nullptr, unknown, gold};
  EXPECT_FALSE(RedPointTool::EverydayFuBen());
  gold->saoDangTime = dungeons.maxSaoDangTime - 1;
  EXPECT_TRUE(RedPointTool::EverydayFuBen());
}

// ---- the remaining rows: each case starts from fresh models ----

std::shared_ptr<EmailVo> Mail(bool withReward, bool taken) {
  // A mail counts as unclaimed when it has a reward and getReward is false. Mail(false, false) has
  // nothing to collect and must not light a dot.
  auto mail = std::make_shared<EmailVo>();
  if (withReward) mail->reward.emplace_back(1, 1, 10);
  mail->getReward = taken;
  return mail;
}

// One boss with rank rewards, whose only challenger `challenger` has a reward not taken; the player is "me".
void OneRankedBeastBoss(ModelSet& m, RoleVo& r, const std::string& challenger) {
  // Passing "me" as the challenger makes the waiting reward the player's own; with another id the
  // record is somebody else's and the dot stays dark.
  r.roleId = "me";
  auto boss = std::make_shared<ShouLingBossVo>();
  boss->rankReward = true;
  auto record = std::make_shared<ShouLingChallengeRoleVo>();
  record->roleId = challenger, record->reward = "1|1|1";
  boss->challengeRoleVo = {record};
  m.shouLingZhanModel->bossVos = {boss};
}

// The final boss running around `t` with no level to skip.
void RunningFinalBoss(ModelSet& m, int64_t t) {
  // The final boss window excludes its ends, hence one millisecond on each side. A jump level of 2
  // below the current level 3 leaves no reason to light, so a case can add exactly one.
  m.zJWXBossModel->startTime = t - 1, m.zJWXBossModel->endTime = t + 1;
  m.zJWXBossModel->canJumpLv = 2, m.zJWXBossModel->nowLevel = 3;
}

struct RowCase {
  const char* label;
  // The time is passed in because these lambdas are created when the suite is instantiated, before
  // a fixture object exists to capture.
  std::function<void(ModelSet&, RoleVo&, int64_t now)> arrange;
  // A plain function pointer without parameters. Where a predicate also has a form that takes a
  // record, this type makes the compiler pick the one without arguments.
  bool (*predicate)();
  bool expected;
};

class RedPointModesRowTest : public RedPointModesTest, public testing::WithParamInterface<RowCase> {};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.label; }

TEST_P(RedPointModesRowTest, AnswersItsRow) {
  const RowCase& c = GetParam();
  // A new fixture, and with it new models, is made for each case, so a lambda needs to set just
  // what differs from the defaults.
  c.arrange(*models, role(), now);
  EXPECT_EQ(c.predicate(), c.expected) << c.label;
}

// Where the lambda is empty, the expected answer rests on the models' starting values: the tower
// begins without a reward and the beast war with something to announce. A changed default shows up
// here first.
INSTANTIATE_TEST_SUITE_P(
    Modes, RedPointModesRowTest,
    testing::Values(
        RowCase{"tower: a promotion reward waits", [](ModelSet& m, RoleVo&, int64_t) { m.wujinModel2->reward = "x"; },
                &RedPointTool::WuJinJinJie, true},
        RowCase{"tower: none", [](ModelSet&, RoleVo&, int64_t) {}, &RedPointTool::WuJinJinJie, false},
        RowCase{"arena: season attempts", [](ModelSet&, RoleVo& r, int64_t) { r.jjcTime = 1; }, &RedPointTool::PVP,
                true},
        RowCase{"arena: daily box at 3 fights", [](ModelSet& m, RoleVo&, int64_t) { m.pvpModel->todayAttackTimes = 3; },
                &RedPointTool::PVP, true},
        RowCase{"arena: 2 fights", [](ModelSet& m, RoleVo&, int64_t) { m.pvpModel->todayAttackTimes = 2; },
                &RedPointTool::PVP, false},
        RowCase{"arena: box taken",
                [](ModelSet& m, RoleVo&, int64_t) {
                  // Three fights have earned the box, as the case before last shows, so the
                  // claimed flag is what turns the dot off.
                  m.pvpModel->todayAttackTimes = 3;
                  m.pvpModel->todayReward = true;
                },
                &RedPointTool::PVP, false},
        RowCase{"final boss: nothing to do", [](ModelSet& m, RoleVo&, int64_t t) { RunningFinalBoss(m, t); },
                &RedPointTool::ZhongJiWuXianBoss, false},
        RowCase{"final boss: 50 boss coins",
                [](ModelSet& m, RoleVo& r, int64_t t) {
                  RunningFinalBoss(m, t);
                  // The running boss alone is dark, so holding 50 of these coins is a reason to
                  // light in its own right.
                  r.wuxianbi = 50;
                },
                &RedPointTool::ZhongJiWuXianBoss, true},
        RowCase{"final boss: daily reward after a fight",
                [](ModelSet& m, RoleVo&, int64_t t) {
                  RunningFinalBoss(m, t);
                  // One fight today with the daily reward not taken is the second separate reason
                  // to light the final boss dot.
                  m.zJWXBossModel->todayBattleTime = 1, m.zJWXBossModel->dailyReward = false;
                },
                &RedPointTool::ZhongJiWuXianBoss, true},
        RowCase{"unlimited boss: below its level",
                [](ModelSet& m, RoleVo& r, int64_t t) {
                  // Start and end are the same instant. This window includes both, so it is open
                  // now, and the level one below needRoleLv has to be what refuses.
                  m.wuXianBossModel->startTime = t, m.wuXianBossModel->endTime = t;
                  r.level = m.wuXianBossModel->needRoleLv - 1;
                },
                &RedPointTool::WuXianBOSS, false},
        RowCase{"unlimited boss: every attack used",
                [](ModelSet& m, RoleVo&, int64_t t) {
                  m.wuXianBossModel->startTime = t, m.wuXianBossModel->endTime = t;
                  m.wuXianBossModel->hadAtkNum = m.wuXianBossModel->couldAtkMaxNum;
                },
                &RedPointTool::WuXianBOSS, false},
        RowCase{"two-faced boss: daily box at 3 fights",
                [](ModelSet& m, RoleVo&, int64_t t) {
                  m.shuangMianBossModel->startTime = t - 1, m.shuangMianBossModel->endTime = t + 1;
                  // No attack is left, so the dot can come from the box for three fights and not
                  // from a remaining attempt.
                  m.shuangMianBossModel->canAttackTime = 0, m.shuangMianBossModel->todayAttackTimes = 3;
                },
                &RedPointTool::ShuangMianBoss, true},
        RowCase{"beast war: summons left", [](ModelSet&, RoleVo&, int64_t) {}, &RedPointTool::ShouLingZhan, true},
        RowCase{"beast war: nothing",
                [](ModelSet& m, RoleVo&, int64_t) {
                  // Three separate things light this dot, and the case must clear them all:
                  // remaining summons, the shop's daily tip and the login tip.
                  m.shouLingZhanModel->zhaohuanNum = 0;
                  m.shouLingZhanModel->shopDayTip = m.shouLingZhanModel->challengeLoginTip = false;
                },
                &RedPointTool::ShouLingZhan, false},
        RowCase{"beast boss: my rank reward waits",
                [](ModelSet& m, RoleVo& r, int64_t) { OneRankedBeastBoss(m, r, "me"); },
                &RedPointTool::ShouLingZhanBoss, true},
        RowCase{"beast boss: another's record only",
                [](ModelSet& m, RoleVo& r, int64_t) { OneRankedBeastBoss(m, r, "you"); },
                &RedPointTool::ShouLingZhanBoss, false},
        RowCase{"beast mail: unclaimed",
                [](ModelSet& m, RoleVo&, int64_t) { m.shouLingZhanEmailModel->cells = {Mail(true, false)}; },
                &RedPointTool::ShouLingZhanEmail, true},
        RowCase{"weekly mail: claimed or empty",
                [](ModelSet& m, RoleVo&, int64_t) {
                  // Two mails that must not count, for different reasons: the first has its reward
                  // taken and the second never had one.
                  m.xueZhanEmailModel->cells = {Mail(true, true), Mail(false, false)};
                },
                &RedPointTool::XueZhanEmail, false},
        RowCase{"contest mail: unclaimed",
                [](ModelSet& m, RoleVo&, int64_t) {
                  // The first mail has no reward, so the scan has to continue to the second to
                  // find the unclaimed one.
                  m.weiMianZhanEmailModel->cells = {Mail(false, false), Mail(true, false)};
                },
                &RedPointTool::WeiMianZhanEmail, true},
        RowCase{"abyss: a season joined, not fought",
                [](ModelSet& m, RoleVo&, int64_t) { m.shenYuanModel->shenYuanData.shenYuanId = 3; },
                &RedPointTool::ShenYuanCanZhan, true},
        RowCase{"abyss: fought",
                [](ModelSet& m, RoleVo&, int64_t) {
                  // The season id is the same as in the case above; progress 1 shows that a fight
                  // has happened, and the dot goes out.
                  m.shenYuanModel->shenYuanData.shenYuanId = 3, m.shenYuanModel->shenYuanData.progress = 1;
                },
                &RedPointTool::ShenYuanCanZhan, false},
        RowCase{"weekly arena: daily box at 10 fights",
                [](ModelSet& m, RoleVo&, int64_t) { m.xueZhanModel->todayAttackTimes = 10; }, &RedPointTool::XueZhan,
                true},
        RowCase{"weekly arena: 9 fights", [](ModelSet& m, RoleVo&, int64_t) { m.xueZhanModel->todayAttackTimes = 9; },
                &RedPointTool::XueZhan, false},
        RowCase{"contest: sign-up open, not signed",
                [](ModelSet& m, RoleVo&, int64_t t) {
                  m.weiMianZhanModel->baomingStartTime = t - 1, m.weiMianZhanModel->baomingEndTime = t + 1;
                },
                &RedPointTool::WeiMianZhanBaoMing, true},
        RowCase{"contest: signed up",
                [](ModelSet& m, RoleVo&, int64_t t) {
                  m.weiMianZhanModel->baomingStartTime = t - 1, m.weiMianZhanModel->baomingEndTime = t + 1;
                  // The sign-up window is open exactly as in the case before, so being signed up
                  // already is what puts the dot out.
                  m.weiMianZhanModel->baoming = true;
                },
                &RedPointTool::WeiMianZhanBaoMing, false},
        RowCase{"guessing: below level 14",
                [](ModelSet& m, RoleVo& r, int64_t t) {
                  // The event runs around the current time, so the clock gives no reason for the
                  // false; level 13 is one below the level the case names.
                  m.dravikCCCModel->startTime = t - 1, m.dravikCCCModel->endTime = t + 1;
                  r.level = 13;
                },
                &RedPointTool::CaiCai, false}));

}  // namespace
}  // namespace Veyrun::Testing
