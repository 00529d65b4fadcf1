/*
 * Drives the event, gem, emote and purchase models the way the running program does: a test passes
 * message text to Receive, one frame is stepped, and the models reached through the pool are then
 * checked. The fixture supplies small task tables of its own and replaces the server clock and the
 * system-open query, so a test moves time through now and opens systems through unlocked. The last
 * test sends partial messages against a state rebuilt for each case, and checks both the log line
 * and the values kept.
 */
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "../ModelsFixture.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "models/ModelSet.h"
#include "models/economy/BuyGoldModel.h"
#include "models/events/Active15Model.h"
#include "models/events/Active30Model.h"
#include "models/hero/BaoShiModel.h"
#include "models/role/SystemOpenModel.h"
#include "models/social/BiaoQingModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/EventTables.h"
#include "tables/reader/TableReport.h"

namespace Veyrun {
namespace {

// Times are in milliseconds, the unit of the messages' startTime and endTime: 24 × 3600 × 1000 =
// 86,400,000.
constexpr int64_t kDay = 86'400'000;
constexpr int64_t kStart = 1'700'000'000'000;

// Reduces tasks to their ids in list order, so one comparison covers both the choice of tasks and
// their sequence.
std::vector<int32_t> Ids(const std::vector<std::shared_ptr<Active15Vo>>& tasks) {
  std::vector<int32_t> ids;
  for (const auto& t : tasks) ids.push_back(t->id);
  return ids;
}

// Holds the tables, the clock and the set of open systems that the models consult while a test
// runs. The two replaced functions read now and unlocked at the time of the call, so assigning to
// these members takes effect at the next check.
class EventModelsTest : public Testing::ModelsTest {
 protected:
  void SetUp() override {
    ModelsTest::SetUp();
    store = std::make_unique<StaticDataPool>();
    // Collects what the table readers complain about; the assertion after the second table stops a
    // test whose rows were misread before it can fail for a misleading reason.
    Tables::TableReport report("events");
    auto fifteen = std::make_shared<StaticActive15Pool>();
    // 1, 2: day 1; 3: a day-1 point box; 4: day 2 behind system 40; 5: day 1 behind system 41.
    fifteen->AddData(
        StaticDataPool::LoadData("h\r\n"
                                 "1,3,0|1,1|1|1,a,5,i,1\r\n"
                                 "2,4,0|1,1|1|1,b,5,i,1,-3\r\n"
                                 "3,21,0|100,1|1|1,c,0,i,1\r\n"
                                 "4,3,0|1,1|1|1,d,5,i,2,40\r\n"
                                 "5,3,0|1,1|1|1,e,5,i,1,41\r\n",
                                 &report));
    store->staticActive15Pool = fifteen;
    auto thirty = std::make_shared<StaticActive30Pool>();
    // Colour 1: 11 and 13 share kind and parameter, 12 has another parameter; 14 is colour 2.
    thirty->AddData(
        StaticDataPool::LoadData("h\r\n"
                                 "11,5,7|1,1|1|1,a,5,i,1,1|1|1,1\r\n"
                                 "12,5,8|1,1|1|1,b,5,i,1,1|1|1,1\r\n"
                                 "13,5,7|5,1|1|1,c,5,i,1,1|1|1,1\r\n"
                                 "14,5,7|1,1|1|1,d,5,i,1,1|1|1,2\r\n",
                                 &report));
    store->staticActive30Pool = thirty;
    ASSERT_TRUE(report.empty());
    models = pool->models.get();
    VEYRUN_HOTFIX_FILL(&DataPool::GetServerTime, [this](DataPool*) { return now; });
    // CheckOpen is named through a cast because the member pointer's type has to pick the overload
    // that takes an id.
    VEYRUN_HOTFIX_FILL(static_cast<bool (SystemOpenModel::*)(int32_t) const>(&SystemOpenModel::CheckOpen),
                       [this](auto*, int32_t id) { return unlocked.count(id) > 0; });
  }
  void TearDown() override {
    store.reset();
    ModelsTest::TearDown();
  }
  // Handing over the text is followed by one frame of a sixtieth of a second, and the checks after
  // a call rely on the message having been handled within that step.
  void Receive(const std::string& text) {
    pool->AddServerData(text);
    Engine::Player::Step(1.0 / 60.0);
  }
  // The window runs from kStart to 15 days later; als is the inside of the task array, so several
  // tasks are passed joined by commas and an empty string gives an empty array.
  static std::string Tasks15(const std::string& als, int day = 1) {
    return R"({"pd":1082,"startTime":)" + std::to_string(kStart) + R"(,"endTime":)" +
           std::to_string(kStart + 15 * kDay) + R"(,"nowTime":)" + std::to_string(kStart) + R"(,"nowDay":)" +
           std::to_string(day) + R"(,"als":[)" + als + "]}";
  }
  static std::string Task(int id, int num = 0) {
    return R"({"id":)" + std::to_string(id) + R"(,"num":)" + std::to_string(num) +
           R"(,"param":0,"hadGetReward":false})";
  }

  std::unique_ptr<StaticDataPool> store;
  ModelSet* models = nullptr;
  int64_t now = kStart;
  std::set<int32_t> unlocked;
};

TEST_F(EventModelsTest, FifteenDayTasksMergeByIdAndListByDayWithoutPointBoxes) {
  Receive(Tasks15(Task(1) + "," + Task(2) + "," + Task(3) + "," + Task(4)));
  // Task 2 is already held and is updated in place, while 5 is new: four tasks plus one make five
  // cells. Tasks 1, 3 and 4 stay although this message does not name them.
  Receive(Tasks15(Task(2, 9) + "," + Task(5), 3));
  Active15Model& model = *models->active15Model;
  EXPECT_EQ(model.nowDay, 3);
  EXPECT_EQ(model.endTime, kStart + 15 * kDay);
  ASSERT_EQ(model.cells.size(), 5u);
  EXPECT_EQ(model.GetActive(2)->num, 9);
  EXPECT_EQ(Ids(model.GetActivesByDay(1)), (std::vector<int32_t>{1, 2, 5}));
  EXPECT_EQ(Ids(model.GetActivesByDay(2)), (std::vector<int32_t>{4}));
  // Task 3 also belongs to day 1 but has type 21, so the day list above leaves it out and it is
  // reached by type instead.
  EXPECT_EQ(Ids(model.GetActivesByType(21)), (std::vector<int32_t>{3}));
  EXPECT_EQ(model.GetActive(6), nullptr);
}

TEST_F(EventModelsTest, TheEventDayStopsAtFifteen) {
  Active15Model& model = *models->active15Model;
  EXPECT_EQ(model.OverDay(), 1);
  for (int day : {15, 16, 18}) {
    model.nowDay = day;
    // OverDay also writes the limit back: after nowDay = 18 the call returns 15 and the member
    // itself reads 15.
    EXPECT_EQ(model.OverDay(), 15) << day;
    EXPECT_EQ(model.nowDay, 15) << day;
  }
}

TEST_F(EventModelsTest, TasksOpenInsideTheWindowOnceTheirSystemIs) {
  Receive(Tasks15(Task(1) + "," + Task(2) + "," + Task(4)));
  Active15Model& model = *models->active15Model;
  model.CheckOpen();  // at startTime: not yet inside
  EXPECT_FALSE(model.GetActive(1)->open);

  now = kStart + 1;
  model.CheckOpen();
  EXPECT_TRUE(model.GetActive(1)->open) << "no system: open at the first check";
  EXPECT_TRUE(model.GetActive(2)->open) << "any negative system";
  EXPECT_FALSE(model.GetActive(4)->open);

  // System 40 is open from here on, so the end of the window alone holds task 4 back in the next
  // check: both ends are exclusive.
  unlocked = {40};
  now = kStart + 15 * kDay;
  model.CheckOpen();  // at endTime: outside again
  EXPECT_FALSE(model.GetActive(4)->open);
  now = kStart + 2 * kDay;
  model.CheckOpen();
  EXPECT_TRUE(model.GetActive(4)->open);
  // Closing the system again shows that CheckOpen only ever turns open on for a task here and does
  // not take it back.
  unlocked.clear();
  model.CheckOpen();
  EXPECT_TRUE(model.GetActive(4)->open) << "an open task stays open";
}

TEST_F(EventModelsTest, ARoleUpdateRechecksTheTasks) {
  Receive(Tasks15(Task(1)));
  now = kStart + kDay;
  // No CheckOpen is called here: handling the role message runs it, with the clock one day into
  // the window.
  Receive(Testing::kWholeRoleInfo);
  EXPECT_TRUE(models->active15Model->GetActive(1)->open);
}

TEST_F(EventModelsTest, ATaskWithoutARowIsHeldButNeverListedOrOpened) {
  Engine::LogRecorder log;
  Receive(Tasks15(Task(99)));
  Active15Model& model = *models->active15Model;
  ASSERT_NE(model.GetActive(99), nullptr);
  EXPECT_TRUE(log.Contains("task 99 has no row in Config/Active15"));
  now = kStart + 1;
  model.CheckOpen();
  EXPECT_FALSE(model.GetActive(99)->open);
  // Without a row there is no day to match, so the task is missing from each list from day 0 to
  // day 15.
  for (int day = 0; day <= 15; ++day) EXPECT_TRUE(model.GetActivesByDay(day).empty());

  Receive(R"({"pd":1140,"startTime":1,"nowTime":2,"nowDay":1,"als":[)" + Task(98) + "]}");
  EXPECT_TRUE(log.Contains("task 98 has no row in Config/Active30"));
  EXPECT_TRUE(models->active30Model->GetListByColor(1).empty());
}

TEST_F(EventModelsTest, ThirtyDayEventCountsWholeDaysAndChainsTasksByColour) {
  Receive(R"({"pd":1140,"startTime":)" + std::to_string(kStart) + R"(,"nowTime":0,"nowDay":2,"als":[)" + Task(11) +
          "," + Task(12) + "," + Task(14) + "," + Task(13) + "]}");
  Active30Model& model = *models->active30Model;
  // 2.9 days are 250,560,000 ms; the part of a day that has not passed in full is dropped, leaving
  // 2.
  now = kStart + 29 * kDay / 10;  // 2.9 days
  EXPECT_EQ(model.OverDay(), 2.0f);
  // Unlike the fifteen-day event, the count is not held at the event's length.
  now = kStart + 31 * kDay;
  EXPECT_EQ(model.OverDay(), 31.0f);
  // Subtracting INT64_MIN from the clock would overflow. Held at the largest 64-bit value, about
  // 9.22e18 ms, the difference divided by 86,400,000 gives about 1.07e11 days, just above the
  // bound checked here.
  model.startTime = INT64_MIN;  // a broken start: the difference saturates
  EXPECT_GT(model.OverDay(), 1e11f);
  model.startTime = kStart;

  // The message sent 11, 12, 14, 13. Tasks of one colour are grouped by kind and parameter: 11 and
  // 13 both have 5 and 7 and form a chain, 12 with parameter 8 stands alone, and 14 is left for
  // colour 2.
  std::vector<std::vector<Active30Model::Task>> groups = model.GetListByColor(1);
  ASSERT_EQ(groups.size(), 2u);
  ASSERT_EQ(groups[0].size(), 2u);
  EXPECT_EQ(groups[0][0]->id, 11);
  EXPECT_EQ(groups[0][1]->id, 13);
  EXPECT_EQ(groups[1][0]->id, 12);
  EXPECT_EQ(model.GetListByColor(2).size(), 1u);
  // Counting the days has not touched the day the server sent.
  EXPECT_EQ(model.nowDay, 2);
}

// Builds one gem element with a single attribute under "d"; "a" is the index by which the model
// finds a gem again.
std::string Gem(int index, int templateId) {
  return R"({"a":)" + std::to_string(index) + R"(,"b":)" + std::to_string(templateId) +
         R"(,"c":false,"d":[{"a":10,"b":5,"c":0}],"e":1})";
}

TEST_F(EventModelsTest, GemsAreAddedRemovedAndSynthesised) {
  int synthesised = 0;
  EventCenter::instance().AddListener(
      GameEventTypeDefine::BAOSHI_HECHENG,
      CallBackFunctionWithObject::Named(nullptr, "hecheng", [&](const Payload&) { ++synthesised; }));
  BaoShiModel& model = *models->baoshiModel;
  // The message's own "a" is the action: 1 adds, 2 removes by index, 3 adds the result of a
  // synthesis. Inside "b" the same letter is a gem's index.
  Receive(R"({"pd":1228,"a":1,"b":[)" + Gem(1, 100) + "," + Gem(2, 200) + "]}");
  ASSERT_EQ(model.baoshis.size(), 2u);
  Receive(R"({"pd":1228,"a":2,"b":[{"a":7}]})");
  EXPECT_EQ(model.baoshis.size(), 2u) << "an unknown index removes nothing";
  // Gem 2 is held, so only its template changes to 201, and the list of synthesised gems takes
  // just the new ones, 3 and 4. The event is sent once for the message, not once per gem.
  Receive(R"({"pd":1228,"a":3,"b":[)" + Gem(2, 201) + "," + Gem(3, 300) + "," + Gem(4, 400) + "]}");
  EXPECT_EQ(synthesised, 1);
  ASSERT_EQ(model.heChengBaoshis.size(), 2u);
  EXPECT_EQ(model.heChengBaoshis[0]->index, 3);
  EXPECT_EQ(model.heChengBaoshis[1], model.GetBaoShiVoByIndex(4));
  EXPECT_EQ(model.GetBaoShiVoByIndex(2)->templateId, 201) << "a known gem is updated only";
  // An index is enough for removal. Four gems were held, 1 to 4, and 2 and 4 remain.
  Receive(R"({"pd":1228,"a":2,"b":[{"a":1},{"a":3}]})");
  EXPECT_EQ(model.baoshis.size(), 2u);
  EXPECT_EQ(model.GetBaoShiVoByIndex(1), nullptr);
  // An action with another number changes nothing, so gem 5 is not added.
  Receive(R"({"pd":1228,"a":9,"b":[)" + Gem(5, 500) + "]}");
  EXPECT_EQ(model.baoshis.size(), 2u);

  // The listener refers to the local counter, so it must be removed before that counter goes out
  // of scope.
  EventCenter::instance().Clear();
}

TEST_F(EventModelsTest, EmotesAndPurchaseCountsAreReplacedWhole) {
  Receive(R"({"pd":1136,"a":[1,2,3]})");
  // The second list takes the place of the first; merging would have left 1, 2, 3 and 4.
  Receive(R"({"pd":1136,"a":[4]})");
  EXPECT_EQ(models->biaoQingModel->jieSuoList, (std::vector<int32_t>{4}));
  Receive(R"({"pd":1021,"buyTiLiTimes":2,"buyGoldTimes":5})");
  Receive(R"({"pd":1021,"buyTiLiTimes":3,"buyGoldTimes":6})");
  EXPECT_EQ(models->buyGoldModel->buyTiLiTimes, 3);
  EXPECT_EQ(models->buyGoldModel->buyGoldTimes, 6);
}

// The event, gem, emote and purchase messages: a task merges by "id" and a gem by "a", and an
// element without its id is skipped; another key that cannot be read keeps its value (a new
// record its default); a gem message without its action, or a message that is no object, is
// refused unchanged.
TEST_F(EventModelsTest, APartialMessageAppliesWhatItCanRead) {
  auto tasks15 = [](const std::string& head, const std::string& als) {
    return R"({"pd":1082,)" + head + R"(,"als":[)" + als + "]}";
  };
  // These four values differ from the ones in the setup message, so a check can tell an applied
  // time or day from a kept one.
  const std::string full = R"("startTime":10,"endTime":20,"nowTime":30,"nowDay":4)";
  using Case = Testing::PartialCase;
  // Each case has a label, the message text, a part of the expected log line and a check. The
  // checks read the member models when they run, so they see the pointer set for their own case.
  const Case cases[] = {
      {"a new task without its claim flag", tasks15(full, R"({"id":2,"num":3,"param":0})"),
       "Active15Model.Update: response 1082: task 0: key \"hadGetReward\" missing; the rest applied",
       [&] {
         EXPECT_EQ(Ids(models->active15Model->cells), (std::vector<int32_t>{1, 2}));
         EXPECT_FALSE(models->active15Model->GetActive(2)->hadGetReward);
         EXPECT_EQ(models->active15Model->GetActive(2)->num, 3);
       }},
      {"a held task's count of the wrong kind", tasks15(full, R"({"id":1,"num":"9","param":4,"hadGetReward":true})"),
       "task 0: key \"num\": not a 32-bit integer",
       [&] {
         // The count 7 comes from the setup message, while the claim flag after the unreadable
         // count is still applied.
         EXPECT_EQ(models->active15Model->GetActive(1)->num, 7);
         EXPECT_TRUE(models->active15Model->GetActive(1)->hadGetReward);
       }},
      {"a time of the wrong kind", tasks15(R"("startTime":"1","endTime":20,"nowTime":30,"nowDay":4)", ""),
       "Active15Model.Update: response 1082: key \"startTime\": not a 64-bit integer; the rest applied",
       [&] {
         EXPECT_EQ(models->active15Model->startTime, kStart);
         EXPECT_EQ(models->active15Model->endTime, 20);
       }},
      {"the day missing", tasks15(R"("startTime":10,"endTime":20,"nowTime":30)", ""), "key \"nowDay\" missing",
       [&] {
         EXPECT_EQ(models->active15Model->nowDay, 1);
         EXPECT_EQ(models->active15Model->startTime, 10);
       }},
      {"a task without its id", tasks15(full, R"({"num":5},{"id":"3"},)" + Task(4)),
       "Active15Model.Update: response 1082: task 0 skipped: key \"id\" missing",
       [&] {
         // Both a missing id and the text "3" in place of one cause a skip, and task 4 behind them
         // is still merged.
         EXPECT_EQ(Ids(models->active15Model->cells), (std::vector<int32_t>{1, 4}));
       }},
      {"the thirty-day tasks missing", R"({"pd":1140,"startTime":10,"nowTime":30,"nowDay":2})",
       "Active30Model.Update: response 1140: key \"als\" missing",
       [&] {
         EXPECT_EQ(models->active30Model->nowDay, 2);
         // The one task left is 11 from the setup message: a missing array does not count as an
         // empty one.
         EXPECT_EQ(models->active30Model->cells.size(), 1u);
       }},
      {"a gem without its index", R"({"pd":1228,"a":1,"b":[)" + Gem(6, 600) + R"(,{"b":7}]})",
       "BaoShiModel.Update: response 1228: gem 1 skipped: key \"a\" missing",
       [&] {
         EXPECT_NE(models->baoshiModel->GetBaoShiVoByIndex(6), nullptr);
         EXPECT_EQ(models->baoshiModel->baoshis.size(), 2u);
       }},
      {"a gem without its attributes", R"({"pd":1228,"a":1,"b":[{"a":1,"b":101,"c":true,"e":2}]})",
       "gem 0: key \"d\" missing; the rest applied",
       [&] {
         const auto gem = models->baoshiModel->GetBaoShiVoByIndex(1);
         EXPECT_EQ(gem->templateId, 101);
         // The attribute is the one gem 1 received in the setup message; its template goes from
         // 100 to 101 all the same.
         EXPECT_EQ(gem->atts.size(), 1u);
       }},
      {"gems without their action", R"({"pd":1228,"b":[)" + Gem(8, 800) + "]}",
       "BaoShiModel.Update: response 1228: key \"a\" missing; nothing changed",
       [&] { EXPECT_EQ(models->baoshiModel->GetBaoShiVoByIndex(8), nullptr); }},
      {"an emote that cannot be read", R"({"pd":1136,"a":[5,"x"]})",
       "BiaoQingModel.Update: response 1136: key \"a\" element 1 skipped: not a 32-bit integer",
       [&] { EXPECT_EQ(models->biaoQingModel->jieSuoList, (std::vector<int32_t>{5})); }},
      {"a purchase count missing", R"({"pd":1021,"buyTiLiTimes":3})",
       "BuyGoldModel.Update: response 1021: key \"buyGoldTimes\" missing; the rest applied",
       [&] {
         EXPECT_EQ(models->buyGoldModel->buyTiLiTimes, 3);
         EXPECT_EQ(models->buyGoldModel->buyGoldTimes, 5);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Starts each case from empty models, without which tasks and gems from an earlier case would
    // upset the id lists and sizes. The pointer is fetched again afterwards.
    pool->Init();
    models = pool->models.get();
    Receive(Tasks15(Task(1, 7)));
    Receive(
        R"({"pd":1140,"startTime":1,"nowTime":2,"nowDay":1,"als":[{"id":11,"num":0,"param":0,"hadGetReward":false}]})");
    Receive(R"({"pd":1228,"a":1,"b":[)" + Gem(1, 100) + "]}");
    Receive(R"({"pd":1136,"a":[1,2]})");
    Receive(R"({"pd":1021,"buyTiLiTimes":2,"buyGoldTimes":5})");
    // Created after the setup messages, so that only lines caused by the case itself are searched.
    Engine::LogRecorder log;
    Receive(c.text);
    EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "" : log.Lines().back().text);
    c.check();
  }

  Engine::LogRecorder log;
  // The plus sign turns each lambda into a plain function pointer; the three then share one type,
  // which the braced list needs. They pass an array, a number and a string straight to Update.
  for (auto* update : {+[](ModelSet& m) { return m.active15Model->Update(Json::array()); },
                       +[](ModelSet& m) { return m.baoshiModel->Update(Json(1)); },
                       +[](ModelSet& m) { return m.buyGoldModel->Update(Json("x")); }})
    EXPECT_FALSE(update(*models));
  EXPECT_EQ(log.Count("not a JSON object; nothing changed"), 3u);
  // Still the 5 from the last case's setup message, as that case left this count out.
  EXPECT_EQ(models->buyGoldModel->buyGoldTimes, 5);
}

}  // namespace
}  // namespace Veyrun
