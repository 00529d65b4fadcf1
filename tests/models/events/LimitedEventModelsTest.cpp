/*
 * Checks the two recruiting event models and the forging event model by passing JSON objects
 * directly to their Update, without going through message text or a frame. The fixture fixes the
 * server time and fills task tables with just an id and a type per row, which decide whether a new
 * task goes to the points list or the daily list. Tasks merge by id into held objects that the
 * lists share, so the tests often keep a task and look at it again after a later Update.
 */
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "../ModelsFixture.h"
#include "models/ModelSet.h"
#include "models/events/XianDingZhaoMuModel.h"
#include "models/events/XianShiDaZaoModel.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/RecruitTables.h"

namespace Veyrun {
namespace {

constexpr int64_t kNow = 1709784000000;

Json Task(int32_t id, int32_t done) { return {{"a", id}, {"b", done}, {"c", 0}, {"d", false}}; }

// One shape serves both kinds of model: "b" is read as the hero id by one and as the set id by the
// other. The optional "h" is left out, and "f" is the end time that the tests vary.
Json Event(Json tasks, int64_t end, Json claimed = {1, 2}) {
  return {{"a", std::move(tasks)},  {"b", 5001}, {"c", 20}, {"d", 3}, {"e", 1000}, {"f", end},
          {"g", std::move(claimed)}};
}

// Builds a table from pairs of id and type; the other columns keep their defaults, as sorting a
// task needs only these two.
template <class Pool, class Row>
std::shared_ptr<Pool> Tasks(std::vector<std::pair<int32_t, int32_t>> idAndType) {
  auto table = std::make_shared<Pool>();
  for (auto [id, type] : idAndType) {
    Row row;
    row.id = id;
    row.activeType = type;
    table->datapool.push_back(row);
  }
  return table;
}

class LimitedEventModelsTest : public Testing::ModelsTest {
 protected:
  void SetUp() override {
    ModelsTest::SetUp();
    // With the clock fixed, the end time set by InitReview can be compared with an exact number.
    pool->SetServerTime(kNow);
    owned = std::make_unique<StaticDataPool>();
    store = owned.get();
    // Type 21 is sorted to the points list, and the types 3 and 4 used here to the daily list.
    store->staticXianDingZhaoMuTaskPool =
        Tasks<StaticXianDingZhaoMuTaskPool, StaticXianDingZhaoMuTaskVo>({{1, 21}, {2, 3}});
    // Model 2 reads its own table: there task 1 is a daily task.
    store->staticXianDingZhaoMuTask2Pool = Tasks<StaticXianDingZhaoMuTaskPool, StaticXianDingZhaoMuTaskVo>({{1, 4}});
    store->staticXianShiDaZaoTaskPool = Tasks<StaticXianShiDaZaoTaskPool, StaticXianShiDaZaoTaskVo>({{1, 21}});
  }
  void TearDown() override {
    owned.reset();
    ModelsTest::TearDown();
  }
  XianDingZhaoMuModel& first() { return *pool->models->xianDingZhaoMuModel; }
  XianDingZhaoMuModel& second() { return *pool->models->xianDingZhaoMu2Model; }
  std::unique_ptr<StaticDataPool> owned;
  StaticDataPool* store = nullptr;
};

TEST_F(LimitedEventModelsTest, ANewTaskIsSortedOnceByItsOwnEventsTable) {
  ASSERT_TRUE(first().Update(Event({Task(1, 0), Task(2, 0)}, 9)));
  ASSERT_EQ(first().jifenTask.size(), 1u);
  ASSERT_EQ(first().dailyTask.size(), 1u);
  const auto points = first().GetDailyTaskById(1);
  // The lists and the lookup by id give the same object, not copies, so a change is seen through
  // each of them.
  EXPECT_EQ(first().jifenTask[0], points);
  EXPECT_EQ(first().taskList[0], points);

  // A held task is updated in place and not sorted again: points now reads 4, and the points list
  // still has one entry. Task 2 stays although this message lacks it. Json::array is spelled out
  // because braces around a single object could be taken for the object itself.
  ASSERT_TRUE(first().Update(Event(Json::array({Task(1, 4)}), 9)));
  EXPECT_EQ(points->complateTimes, 4);
  EXPECT_EQ(first().taskList.size(), 2u);
  EXPECT_EQ(first().jifenTask.size(), 1u);
  EXPECT_EQ(first().GetDailyTaskById(2), first().dailyTask[0]);

  // The same id 1 that counted as a points task in the first event has type 4 in the second
  // event's table, so it is daily here.
  ASSERT_TRUE(second().Update(Event(Json::array({Task(1, 0)}), 9)));
  EXPECT_EQ(second().dailyTask.size(), 1u);
  EXPECT_TRUE(second().jifenTask.empty());
  EXPECT_EQ(second().taskList[0]->modelId, 2);

  XianShiDaZaoModel& forging = *pool->models->xianShiDaZaoModel;
  ASSERT_TRUE(forging.Update(Event(Json::array({Task(1, 2)}), 9)));
  EXPECT_EQ(forging.jifenTask.size(), 1u);
  EXPECT_EQ(forging.nowTaoZhuangId, 5001);
}

TEST_F(LimitedEventModelsTest, ATaskWithoutRowStaysInTheFullListOnly) {
  Engine::LogRecorder log;
  ASSERT_TRUE(first().Update(Event(Json::array({Task(77, 0)}), 9)));
  EXPECT_TRUE(log.Contains("task 77 has no row"));
  EXPECT_EQ(first().taskList.size(), 1u);
  EXPECT_TRUE(first().dailyTask.empty());
  EXPECT_TRUE(first().jifenTask.empty());
  const auto task = first().GetDailyTaskById(77);
  EXPECT_EQ(task->staticXianDingZhaoMuTaskVo(), nullptr);
  // The row is looked up again once the table has it.
  store->staticXianDingZhaoMuTaskPool = Tasks<StaticXianDingZhaoMuTaskPool, StaticXianDingZhaoMuTaskVo>({{77, 21}});
  ASSERT_NE(task->staticXianDingZhaoMuTaskVo(), nullptr);
  EXPECT_EQ(task->staticXianDingZhaoMuTaskVo()->activeType, 21);
}

TEST_F(LimitedEventModelsTest, TheReviewEndHoldsOnlyForTheSecondEventUnderReview) {
  struct Case {
    bool second;
    bool review;
    int64_t endAfterInit;  // 0: InitReview changes nothing
  };
  // 604,800,000 ms are seven days of 86,400,000 ms, counted from the fixed server time.
  const Case cases[] = {{true, true, kNow + 604800000}, {true, false, 0}, {false, true, 0}};
  for (const Case& c : cases) {
    main->inReview = c.review;
    XianDingZhaoMuModel model(c.second ? 2 : 1);
    model.endTime = 0;
    model.InitReview();
    EXPECT_EQ(model.endTime, c.endAfterInit) << c.second << c.review;
    EXPECT_EQ(model.inReviewEndTime, c.endAfterInit);
    // The message brings the end time 123. The second event under review keeps its own end against
    // it; in the other two cases 123 is taken over.
    ASSERT_TRUE(model.Update(Event(Json::array(), 123)));
    EXPECT_EQ(model.endTime, c.endAfterInit ? c.endAfterInit : 123) << c.second << c.review;
  }
  main->inReview = false;
}

TEST_F(LimitedEventModelsTest, ThePreviewTimeIsKeptWithoutItsKeyAndClaimsAreReplaced) {
  Json json = Event(Json::array(), 9);
  json["h"] = 500;
  ASSERT_TRUE(first().Update(json));
  EXPECT_EQ(first().preTime, 500);
  EXPECT_EQ(first().lingquBattleId, (std::vector<int32_t>{1, 2}));
  // An empty "g" clears the claims, whereas the absent "h" leaves the preview time at 500.
  ASSERT_TRUE(first().Update(Event(Json::array(), 9, Json::array())));
  EXPECT_EQ(first().preTime, 500);
  EXPECT_TRUE(first().lingquBattleId.empty());
  EXPECT_EQ(first().nowHeroId, 5001);
  EXPECT_EQ(first().nowBattleId, 3);
}

// The limited events' tasks merge by "a": a task without it is skipped; another key that cannot
// be read keeps its value (a new task its default), with a log line; only a message that is no
// object is refused.
TEST_F(LimitedEventModelsTest, APartialMessageAppliesWhatItCanRead) {
  ASSERT_TRUE(first().Update(Event(Json::array({Task(1, 2)}), 9)));
  const int64_t start = first().startTime;
  Json noStart = Event(Json::array({Task(2, 0)}), 10);
  noStart.erase("e");
  noStart["e"] = "soon";
  // Three elements for three outcomes: a held task with an unreadable count, one without an id,
  // and a new task that lacks "c" and "d". The log names them by position, 0 to 2, not by id.
  Json tasks = Event(Json::array({Json{{"a", 1}, {"b", "x"}}, Json{{"b", 1}}, Json{{"a", 3}, {"b", 4}}}), 11);
  Engine::LogRecorder log;
  ASSERT_TRUE(first().Update(noStart));
  EXPECT_TRUE(
      log.Contains("XianDingZhaoMuModel.Update: response 1219: key \"e\": not a 64-bit integer; the rest applied"));
  EXPECT_EQ(first().startTime, start);
  EXPECT_EQ(first().endTime, 10);
  ASSERT_TRUE(first().Update(tasks));
  EXPECT_TRUE(log.Contains("XianDingZhaoMuModel.Update: response 1219: task 0: key \"b\": not a 32-bit integer"));
  EXPECT_TRUE(log.Contains("XianDingZhaoMuModel.Update: response 1219: task 1 skipped: key \"a\" missing"));
  EXPECT_TRUE(log.Contains("task 2: key \"c\" missing; key \"d\" missing; the rest applied"));
  EXPECT_EQ(first().GetDailyTaskById(1)->complateTimes, 2) << "a held task keeps what it cannot read";
  ASSERT_NE(first().GetDailyTaskById(3), nullptr);
  EXPECT_EQ(first().GetDailyTaskById(3)->complateTimes, 4);
  EXPECT_EQ(first().GetDailyTaskById(3)->param, 0) << "a new task keeps the default";
  // Task 1 from the first message, 2 from the one with the unreadable start time, and 3 from the
  // last; the element without an id adds nothing.
  EXPECT_EQ(first().taskList.size(), 3u);
  EXPECT_FALSE(first().Update(Json::array()));
  // The refused array leaves the end time of the last accepted message.
  EXPECT_EQ(first().endTime, 11);
}

}  // namespace
}  // namespace Veyrun
