/*
 * Drives the codex model with hand-built server messages and small reward tables, then checks
 * completion, the combined attribute bonus, claims that have no row, and how partial messages
 * merge. The fixture fills a StaticDataPool before each test: hero 101 gets a base row plus rows
 * in five level tables, hero 102 a base row alone. Tests build entries with Entry, pass them
 * through UpdateHero and read back the records or GetAllAtts. The expected fractions and sums come
 * from the fixture's rows, so changing a row there changes the results here.
 */
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "../ModelsFixture.h"
#include "models/ModelSet.h"
#include "models/collections/TuJianModel.h"
#include "models/role/UIDataModel.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/CodexTables.h"

namespace Veyrun {
namespace {

constexpr int32_t kHero = 101;
constexpr int32_t kOther = 102;

// Builds one row for whichever level table Row names. The defaults give a type 1 row without
// attributes, so claiming it counts towards completion but adds nothing to the bonus.
template <class Row>
Row Level(int32_t hero, int32_t level, int32_t type = 1, std::vector<AttributeVo> atts = {}) {
  Row row;
  row.heroId = hero;
  row.level = level;
  row.rewardType = type;
  row.rewardAtts = std::move(atts);
  return row;
}

// One hero's record as the server sends it: "a" is the hero id, "b" the base reward flag, "c" to
// "e" the claimed levels. "f" and "g" use Json::array() because empty braces would not produce an
// array, and the model logs a list of the wrong kind.
Json Entry(int32_t hero, bool base, std::vector<int32_t> ranks = {}, std::vector<int32_t> stars = {},
           std::vector<int32_t> equips = {}) {
  return {{"a", hero},   {"b", base},          {"c", ranks},        {"d", stars},
          {"e", equips}, {"f", Json::array()}, {"g", Json::array()}};
}

class CodexModelTest : public Testing::ModelsTest {
 protected:
  void SetUp() override {
    ModelsTest::SetUp();
    // The tables are never passed to the model, which looks them up itself, so the pool has to
    // exist before a test sends its first message.
    owned = std::make_unique<StaticDataPool>();
    store = owned.get();
    auto base = std::make_shared<StaticTuJianHeroPool>();
    // The two heroes share attribute code 13 (50 and 30), which lets a test see values being
    // summed across heroes; code 12 comes from hero 102's base row and hero 101's ranks.
    for (auto [hero, atts] : {std::pair{kHero, std::vector<AttributeVo>{{13, 50}}},
                              std::pair{kOther, std::vector<AttributeVo>{{13, 30}, {12, 5}}}}) {
      StaticTuJianHeroVo row;
      row.heroId = hero;
      row.rewardType = 1;
      row.rewardAtts = atts;
      base->datapool.push_back(row);
    }
    store->staticTuJianHeroPool = base;
    auto ranks = std::make_shared<StaticTuJianHeroWeiJiePool>();
    auto stars = std::make_shared<StaticTuJianHeroXingJiPool>();
    auto equips = std::make_shared<StaticTuJianHeroZhuangBeiPool>();
    auto gods = std::make_shared<StaticTuJianHeroShenHuaPool>();
    auto signs = std::make_shared<StaticTuJianHeroShouHuXingPool>();
    // Rank 2 is the one row of reward type 2. It carries the same {12, 100} as its neighbours, so
    // a bonus that ignored the type would come out 100 too high.
    for (int32_t lv = 1; lv <= 4; ++lv)
      ranks->datapool.push_back(Level<StaticTuJianHeroWeiJieVo>(kHero, lv, lv == 2 ? 2 : 1, {{12, 100}}));
    for (int32_t lv = 1; lv <= 5; ++lv) stars->datapool.push_back(Level<StaticTuJianHeroXingJiVo>(kHero, lv));
    for (int32_t lv = 1; lv <= 3; ++lv) equips->datapool.push_back(Level<StaticTuJianHeroZhuangBeiVo>(kHero, lv));
    for (int32_t lv = 1; lv <= 2; ++lv) gods->datapool.push_back(Level<StaticTuJianHeroShenHuaVo>(kHero, lv));
    // With this table hero 101 has 1 base + 4 + 5 + 3 + 2 + 5 = 20 rows, the divisor in the
    // completion test.
    for (int32_t lv = 1; lv <= 5; ++lv) signs->datapool.push_back(Level<StaticTuJianHeroShouHuXingVo>(kHero, lv));
    store->staticTuJianHeroWeiJiePool = ranks;
    store->staticTuJianHeroXingJiPool = stars;
    store->staticTuJianHeroZhuangBeiPool = equips;
    store->staticTuJianHeroShenHuaPool = gods;
    store->staticTuJianHeroShouHuXingPool = signs;
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the tables go first, then the base fixture.
    owned.reset();
    ModelsTest::TearDown();
  }
  TuJianModel& codex() { return *pool->models->tuJianModel; }
  // Owns the tables; store is a plain pointer to the same object and is valid until TearDown
  // resets this one.
  std::unique_ptr<StaticDataPool> owned;
  StaticDataPool* store = nullptr;
};

TEST_F(CodexModelTest, CompletionCountsTheBaseRewardAmongEveryRowInSinglePrecision) {
  ASSERT_TRUE(codex().UpdateHero({{"tujians", Json::array({Entry(kHero, true)})}}));
  const auto hero = codex().GetTuJianHeroVo(kHero);
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->GetWanChengDu(), 1.0f / 20.0f);
  // Exact equality holds because both sides are floats: a ratio kept in double would not equal
  // 0.05f. The getter runs first, so the field is read after it has been worked out.
  EXPECT_EQ(hero->wanchengdu, 0.05f);
  // Base, four ranks and one star make 6 claims of 20. The pointer taken before this message sees
  // the new value, so the record must be updated in place and not replaced.
  ASSERT_TRUE(codex().UpdateHero({{"tujians", Json::array({Entry(kHero, true, {1, 2, 3, 4}, {1})})}}));
  EXPECT_EQ(hero->GetWanChengDu(), 6.0f / 20.0f);
  EXPECT_FALSE(hero->wanchengduUpdated);
}

TEST_F(CodexModelTest, ClaimedRewardsOfEveryHeroCombineByCode) {
  ASSERT_TRUE(codex().UpdateHero({{"tujians", {Entry(kHero, true, {1, 2}), Entry(kOther, true)}}}));
  // Rank 2's row gives items, not attributes.
  EXPECT_EQ(codex().GetAllAtts(), (std::vector<AttributeVo>{{13, 80}, {12, 105}}));

  // One hero's response leaves the other's record; the bonus follows at once.
  const auto other = codex().GetTuJianHeroVo(kOther);
  // Hero 101 loses its base reward and rank 2, leaving {12, 100}; hero 102 still gives {13, 30}
  // and {12, 5}. Code 12 now comes first because the sum lists codes in the order they are first
  // met.
  ASSERT_TRUE(codex().UpdateHero({{"tujians", Json::array({Entry(kHero, false, {1})})}}));
  EXPECT_EQ(codex().GetTuJianHeroVo(kOther), other);
  EXPECT_EQ(codex().heroList.size(), 2u);
  EXPECT_EQ(codex().GetAllAtts(), (std::vector<AttributeVo>{{12, 105}, {13, 30}}));
}

TEST_F(CodexModelTest, AClaimWithoutARowAddsNothingAndIsLoggedOnce) {
  Engine::LogRecorder log;
  ASSERT_TRUE(codex().UpdateHero({{"tujians", Json::array({Entry(kHero, false, {1, 9}, {7})})}}));
  EXPECT_EQ(codex().GetAllAtts(), (std::vector<AttributeVo>{{12, 100}}));
  EXPECT_TRUE(log.Contains("hero 101 claimed level 9 without a row in Config/TuJianHeroClass"));
  EXPECT_TRUE(log.Contains("hero 101 claimed level 7 without a row in Config/TuJianHeroStar"));
  // The same claims arrive a second time and the bonus is read again, yet the count stays at two
  // lines: one for rank 9, one for star 7.
  ASSERT_TRUE(codex().UpdateHero({{"tujians", Json::array({Entry(kHero, false, {1, 9}, {7})})}}));
  EXPECT_EQ(codex().GetAllAtts(), (std::vector<AttributeVo>{{12, 100}}));
  EXPECT_EQ(log.Count("without a row"), 2u);
}

// A codex entry merges by its template "a": one without it is skipped; another key that cannot
// be read keeps its value (a new entry its default), with a log line; a message that is no
// object is refused.
TEST_F(CodexModelTest, APartialMessageAppliesWhatItCanRead) {
  struct Case {
    const char* label;
    // Builds the second message of a case; the first, the same for each case, is sent by the loop
    // below.
    std::function<Json()> entries;
    const char* logged;
    // Runs after the second message. An ASSERT inside it leaves the lambda alone, not the whole
    // test, which is enough to guard the dereferences that follow it.
    std::function<void()> check;
  };
  const Case cases[] = {
      {"a held entry's list of the wrong kind",
       [] {
         Json held = Entry(kHero, false, {1, 2});
         // The number 3 stands where a list belongs. The "0" in the logged text is the entry's
         // position in the message, not its hero id.
         held["g"] = 3;
         return Json::array({held});
       },
       "hero 0: key \"g\": not an array; the rest applied",
       [this] {
         // "b" and "c" were readable and took effect, while the unreadable "g" kept the {4} from
         // the first message.
         EXPECT_FALSE(codex().GetTuJianHeroVo(kHero)->newReward);
         EXPECT_EQ(codex().GetTuJianHeroVo(kHero)->weijieList, (std::vector<int32_t>{1, 2}));
         EXPECT_EQ(codex().GetTuJianHeroVo(kHero)->shouhuxingList, (std::vector<int32_t>{4}));
       }},
      {"a new entry without its flag",
       [] {
         // Hero 102 has no rank rows, but claimed rank 5 is stored all the same: merging does not
         // check claims against the tables.
         Json fresh = Entry(kOther, true, {5});
         fresh.erase("b");
         return Json::array({fresh});
       },
       "hero 0: key \"b\" missing; the rest applied",
       [this] {
         ASSERT_NE(codex().GetTuJianHeroVo(kOther), nullptr);
         EXPECT_FALSE(codex().GetTuJianHeroVo(kOther)->newReward);
         EXPECT_EQ(codex().GetTuJianHeroVo(kOther)->weijieList, std::vector<int32_t>{5});
       }},
      {"an entry without its template",
       [] {
         Json noId = Entry(kOther, true);
         noId.erase("a");
         // The faulty entry comes first, so the check on hero 101 proves that skipping it does not
         // stop the ones behind it.
         return Json::array({noId, Entry(kHero, false)});
       },
       "hero 0 skipped: key \"a\" missing",
       [this] {
         EXPECT_EQ(codex().GetTuJianHeroVo(kOther), nullptr);
         EXPECT_FALSE(codex().GetTuJianHeroVo(kHero)->newReward);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Without this, hero 102 from the second case would still be held and the third case's nullptr
    // check would fail.
    codex().heroList.clear();
    Json first = Entry(kHero, true);
    first["g"] = Json::array({4});
    ASSERT_TRUE(codex().UpdateHero({{"tujians", Json::array({first})}}));
    // Created after the first message so that the lines searched belong to the case's own message.
    Engine::LogRecorder log;
    EXPECT_TRUE(codex().UpdateHero({{"tujians", c.entries()}}));
    EXPECT_TRUE(log.Contains(std::string("TuJianModel.UpdateHero: response 1073: ") + c.logged))
        << (log.Lines().empty() ? "" : log.Lines().back().text);
    c.check();
  }
  Engine::LogRecorder log;
  EXPECT_FALSE(codex().UpdateHero(Json::array()));
  // An empty object is accepted although "tujians" is missing; returning false is kept for a
  // message that is no object. The single record left at the end is hero 101 from the last case.
  EXPECT_TRUE(codex().UpdateHero(Json::object()));
  EXPECT_TRUE(log.Contains("TuJianModel.UpdateHero: response 1073: not a JSON object; nothing changed"));
  EXPECT_TRUE(log.Contains("TuJianModel.UpdateHero: response 1073: key \"tujians\" missing"));
  EXPECT_EQ(codex().heroList.size(), 1u);
}

TEST_F(CodexModelTest, TipsAndThePlainRecordsKeepTheirDefaults) {
  codex().UpdateTip(kHero, true);
  // A second tip for the same hero overwrites the first: the map keeps one entry, now false, and
  // does not drop it.
  codex().UpdateTip(kHero, false);
  EXPECT_EQ(codex().tipDic, (std::map<int32_t, bool>{{kHero, false}}));
  ASSERT_TRUE(codex().UpdateChenLiePin({{"tujians", {{{"a", 5}, {"b", true}, {"c", {1}}, {"d", {2, 3}}}}}}));
  ASSERT_EQ(codex().chenliepinList.size(), 1u);
  EXPECT_EQ(codex().chenliepinList[0]->starList, (std::vector<int32_t>{2, 3}));
  const UIDataModel ui;
  EXPECT_EQ(ui.scrollGroupIndex, 1);
  EXPECT_EQ(ui.nowGroupIndex, -1);
  EXPECT_EQ(ParamData{}.param4, 0);
}

}  // namespace
}  // namespace Veyrun
