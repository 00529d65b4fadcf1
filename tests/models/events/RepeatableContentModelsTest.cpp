/*
 * Sends server responses 1216 (dungeons), 1217 (daily tasks) and 1218 (goals) to the models as
 * JSON text and checks the records that result. SetUp fills a small StaticDataPool from literal
 * table rows, so the targets, unlock levels and guide rules that the expectations rely on sit in
 * those rows. Dispatch hands over a message and runs one engine step, after which the tests read
 * the models directly. State builds up inside a test: a second message merges into the records of
 * the first, so the order of the Dispatch calls matters.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "../ModelsFixture.h"
#include "models/ModelSet.h"
#include "models/events/EverydayTaskModel.h"
#include "models/events/MuBiaoTaskModel.h"
#include "models/exploration/EverydayFuBenModel.h"
#include "models/role/RoleVo.h"
#include "models/role/SystemOpenModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/GoalTables.h"
#include "tables/exploration/DailyTables.h"
#include "tables/hero/RankTables.h"
#include "tables/reader/TableReport.h"
#include "tables/systems/SystemOpenTables.h"

namespace Veyrun {
namespace {

class RepeatableContentTest : public Testing::ModelsTest {
 protected:
  // The base SetUp runs first because the pool that the models pointer is taken from comes from
  // it. TearDown goes the other way round and drops the tables before the base fixture.
  void SetUp() override {
    ModelsTest::SetUp();
    store = std::make_unique<StaticDataPool>();
    Tables::TableReport report("fixture");
    store->staticZhuJueWeiJiePool =
        Load<StaticZhuJueWeiJiePool>("30,10,9001,传奇,d,ic,2,1,3|0|100,88,,120\r\n", report);
    // Unlock row 1 needs role level 30.
    store->staticSystemOpenPool = Load<StaticSystemOpenPool>("1,1,30,600,a,i,d,0,0,0,0\r\n", report);
    // 101 daily, 102 points, 103 locked behind system 1, 104 sharing.
    store->staticEveryDayTaskPool = Load<StaticEverydayTaskPool>(
        "101,5,0|3,3|0|20,登录,10,i,1\r\n"
        "102,21,0|100,3|0|50,活跃,0,i,1\r\n"
        "103,6,0|1,3|0|20,竞技,10,i,1,1\r\n"
        "104,77,0|1,3|0|20,分享,10,i,1\r\n",
        report);
    // Guide 40 shows once, guide 41 always.
    store->staticMuBiaoTaskPool = Load<StaticMuBiaoTaskPool>(
        "1,1,0|1,0|0,d,0,i,1,x,40,1\r\n"
        "2,1,0|1,0|0,d,0,i,1,x,40,1\r\n"
        "3,1,0|1,0|0,d,0,i,1,x,41,0\r\n"
        "4,1,0|1,0|0,d,0,i,1,x,41,0\r\n",
        report);
    // The rows above all report into one object, so a row the reader objects to stops the test
    // here and not in a later, harder to read expectation.
    ASSERT_TRUE(report.empty());
    models = pool->models.get();
  }
  void TearDown() override {
    store.reset();
    ModelsTest::TearDown();
  }
  // Builds one table pool from literal rows. LoadData is given a header line "h" in front of them,
  // so callers pass data rows only.
  template <class Pool>
  static std::shared_ptr<Pool> Load(const std::string& rows, Tables::TableReport& report) {
    auto made = std::make_shared<Pool>();
    made->AddData(StaticDataPool::LoadData("h\r\n" + rows, &report));
    return made;
  }
  // Runs a single frame of 1/60 second, by the end of which the message has reached its model;
  // callers can check results straight after the call.
  void Dispatch(const std::string& text) {
    pool->AddServerData(text);
    Engine::Player::Step(1.0 / 60.0);
  }
  // Keeps the order of the list, so comparing the result checks the order of the records as well
  // as their ids.
  static std::vector<int32_t> Ids(const std::vector<EverydayTaskModel::Task>& tasks) {
    std::vector<int32_t> ids;
    for (const auto& task : tasks) ids.push_back(task->taskId);
    return ids;
  }

  std::unique_ptr<StaticDataPool> store;
  // Borrowed from the fixture's pool and valid only between SetUp and TearDown; the store above is
  // owned here.
  ModelSet* models = nullptr;
};

// Progress is the server's "e" plus 1, and the current dungeon is the last element whose "b" is
// not 0. Here types 2 (stage 501) and 3 (stage 601) both qualify, and type 3 wins by coming later.
TEST_F(RepeatableContentTest, DungeonsMergeByTypeAndTheLastStageInProgressIsCurrent) {
  EverydayFuBenModel& model = *models->everydayFuBenModel;
  EXPECT_EQ(model.maxSaoDangTime, 3);
  EXPECT_EQ(model.remberBattleFuBenType, -1);
  Dispatch(R"({"pd":1216,"a":[{"a":1,"b":0,"c":[],"d":[],"e":0,"f":1},)"
           R"({"a":2,"b":501,"c":[7,8],"d":[3],"e":2,"f":0},)"
           R"({"a":3,"b":601,"c":[],"d":[],"e":5,"f":2}]})");
  ASSERT_EQ(model.vos.size(), 3u);
  EXPECT_EQ(model.GetVo(1)->nowProgress, 1) << "the server's 0 plus 1";
  EXPECT_EQ(model.GetVo(2)->nowKillEnemys, (std::vector<int32_t>{7, 8}));
  EXPECT_EQ(model.GetVo(2)->nowOpenBoxIds, (std::vector<int32_t>{3}));
  EXPECT_EQ(model.nowFuBenVo, model.GetVo(3)) << "a later element with a stage replaces an earlier";

  std::weak_ptr<EverydayFuBenVo> second = model.GetVo(2);
  // Type 1 is left out of this message and must survive it, hence still three records. Both
  // elements sent have "b" 0, so no dungeon is current any more.
  Dispatch(R"({"pd":1216,"a":[{"a":2,"b":0,"c":[],"d":[],"e":3,"f":1},{"a":3,"b":0,"c":[],"d":[],"e":6,"f":3}]})");
  EXPECT_EQ(model.nowFuBenVo, nullptr);
  EXPECT_EQ(model.vos.size(), 3u);
  EXPECT_EQ(model.vos[1], second.lock()) << "merged in place";
  EXPECT_TRUE(model.GetVo(2)->nowKillEnemys.empty()) << "refilled on every update";
  EXPECT_EQ(model.GetVo(3)->saoDangTime, 3);
  EXPECT_EQ(model.GetVo(9), nullptr);
}

// A dungeon merges by its type "a", a daily task and a goal by "a": an element without its id is
// skipped; another key that cannot be read keeps its value (a new record its default), with a
// log line; a message without its list changes no record; one that is no object is refused.
TEST_F(RepeatableContentTest, APartialMessageAppliesWhatItCanRead) {
  Dispatch(R"({"pd":1216,"a":[{"a":2,"b":7,"c":[1],"d":[],"e":4,"f":1}]})");
  Engine::LogRecorder log;
  // A held dungeon without its progress keeps it (no second +1); a new one keeps the default.
  Dispatch(R"({"pd":1216,"a":[{"b":1},{"a":2,"b":0,"c":[],"d":[],"f":2},{"a":3,"b":0,"c":[],"d":[],"f":0}]})");
  EXPECT_TRUE(log.Contains("response 1216: dungeon 0 skipped: key \"a\" missing"));
  EXPECT_TRUE(log.Contains("response 1216: dungeon 1: key \"e\" missing; the rest applied"));
  const auto& dungeons = *models->everydayFuBenModel;
  ASSERT_EQ(dungeons.vos.size(), 2u);
  // The first message gave 4 + 1 = 5. The second one lacks "e", and adding 1 again would give 6.
  EXPECT_EQ(dungeons.GetVo(2)->nowProgress, 5);
  EXPECT_EQ(dungeons.GetVo(2)->saoDangTime, 2);
  EXPECT_EQ(dungeons.GetVo(3)->nowProgress, 0) << "a new dungeon keeps the default";
  // The one element of the second message with a stage has no type and was skipped, so it cannot
  // become the current dungeon.
  EXPECT_EQ(dungeons.nowFuBenVo, nullptr);

  // An id sent as the string "101" is not converted, so element 0 is dropped. Element 1 carries
  // the same id as a number and creates the task.
  Dispatch(R"({"pd":1217,"a":[{"a":"101","b":0,"c":0,"d":false},{"a":101,"b":3,"c":0,"d":0},{"a":102,"b":"x"}]})");
  EXPECT_TRUE(log.Contains("response 1217: task 0 skipped: key \"a\": not a 32-bit integer"));
  EXPECT_TRUE(log.Contains("response 1217: task 2: key \"b\": not a 32-bit integer; key \"c\" missing"));
  EXPECT_EQ(Ids(models->everydayTaskModel->taskList), (std::vector<int32_t>{101, 102}));
  EXPECT_EQ(models->everydayTaskModel->GetTaskById(102)->complateTimes, 0);

  // A JSON true does not count as the integer 1, which is why goal 1 is created with num still 0.
  Dispatch(R"({"pd":1218,"a":[{"a":1,"b":true,"c":0,"d":0},{"a":2,"b":1,"c":0,"d":0}]})");
  EXPECT_TRUE(log.Contains("response 1218: goal 0: key \"b\": not a 32-bit integer; the rest applied"));
  ASSERT_EQ(models->muBiaoTaskModel->tasks.size(), 2u);
  EXPECT_EQ(models->muBiaoTaskModel->GetTaskById(1)->num, 0);

  Dispatch(R"({"pd":1218})");
  EXPECT_TRUE(log.Contains("MuBiaoTaskModel.Update: response 1218: key \"a\" missing"));
  EXPECT_EQ(models->muBiaoTaskModel->tasks.size(), 2u);
  // Update is called directly here, since a bare array carries no "pd" key to name its response.
  EXPECT_FALSE(models->everydayTaskModel->Update(Json::array()));
  EXPECT_TRUE(log.Contains("EverydayTaskModel.Update: response 1217: not a JSON object; nothing changed"));
}

// Each task enters taskList, and its table row decides which further list it joins. Task 999 has
// no row, so it is found in taskList alone.
TEST_F(RepeatableContentTest, TasksJoinOneListAtFirstArrivalAndStayThere) {
  EverydayTaskModel& model = *models->everydayTaskModel;
  Engine::LogRecorder log;
  Dispatch(R"({"pd":1217,"a":[{"a":101,"b":0,"c":0,"d":0},{"a":102,"b":10,"c":0,"d":0},)"
           R"({"a":999,"b":0,"c":0,"d":0}]})");
  EXPECT_EQ(Ids(model.taskList), (std::vector<int32_t>{101, 102, 999}));
  EXPECT_EQ(Ids(model.dailyTask), (std::vector<int32_t>{101}));
  EXPECT_EQ(Ids(model.jifenTask), (std::vector<int32_t>{102}));
  EXPECT_TRUE(model.weeklyTask.empty());
  EXPECT_FALSE(model.GetTaskById(999)->open) << "no row, no unlock rule";
  EXPECT_TRUE(log.Contains("task 999 has no row in the daily-task table"));

  // The same tasks come back in reverse order. The lists must neither be reordered nor gain a
  // second 102; only the values inside the records change.
  Dispatch(R"({"pd":1217,"a":[{"a":102,"b":20,"c":0,"d":1},{"a":101,"b":1,"c":0,"d":0}]})");
  EXPECT_EQ(Ids(model.taskList), (std::vector<int32_t>{101, 102, 999}));
  EXPECT_EQ(Ids(model.jifenTask), (std::vector<int32_t>{102}));
  EXPECT_EQ(model.GetDailyTaskById(101)->complateTimes, 1);
  // Task 102 is held, but in jifenTask, and this lookup covers the daily list only.
  EXPECT_EQ(model.GetDailyTaskById(102), nullptr);
  EXPECT_TRUE(model.GetTaskById(102)->hadGetReward);
  EXPECT_EQ(model.GetDailyWeeklyById(101), nullptr);
}

// By their rows, task 101 is complete at 3 and task 102 at 100. The last message shows both sides:
// 101 has 2 of 3 and does not count, while 102 has 100 of 100 with "d" 0 and lights the tip.
TEST_F(RepeatableContentTest, TheTipFollowsTheLatestResponseOnly) {
  EverydayTaskModel& model = *models->everydayTaskModel;
  Dispatch(R"({"pd":1217,"a":[{"a":101,"b":3,"c":0,"d":0}]})");
  EXPECT_TRUE(model.tip) << "complete and unclaimed";
  Dispatch(R"({"pd":1217,"a":[{"a":102,"b":100,"c":0,"d":1}]})");
  EXPECT_FALSE(model.tip) << "task 101 is still complete, but not in this response";
  Dispatch(R"({"pd":1217,"a":[{"a":101,"b":2,"c":0,"d":0},{"a":102,"b":100,"c":0,"d":0}]})");
  EXPECT_TRUE(model.tip);
}

TEST_F(RepeatableContentTest, ALockedTaskOpensAfterALaterUnlockAndNeverCloses) {
  EverydayTaskModel& model = *models->everydayTaskModel;
  models->systemOpenModel->Update();  // level 1: system 1 closed
  Dispatch(R"({"pd":1217,"a":[{"a":103,"b":0,"c":0,"d":0},{"a":101,"b":0,"c":0,"d":0}]})");
  EXPECT_FALSE(model.GetTaskById(103)->open);
  EXPECT_TRUE(model.GetTaskById(101)->open) << "a row without a system is always open";

  // Response 1202 re-checks the tasks before it refreshes the unlocks: the next one opens it.
  models->roleVo->level = 30;
  Dispatch(R"({"pd":1202,"a":[],"b":[]})");
  EXPECT_FALSE(model.GetTaskById(103)->open);
  Dispatch(R"({"pd":1202,"a":[],"b":[]})");
  EXPECT_TRUE(model.GetTaskById(103)->open);

  // Response 1001 refreshes the unlocks first.
  models->systemOpenModel->systemOpenVos.clear();
  models->roleVo->level = 1;
  models->systemOpenModel->Update();
  Dispatch(R"({"pd":1217,"a":[{"a":104,"b":0,"c":0,"d":0}]})");
  // The first record of task 103 is open already and could not show a change. A second one is
  // added by hand and checked through its own pointer, because the list now holds two records with
  // id 103.
  auto fresh = std::make_shared<EverydayTaskVo>();
  fresh->taskId = 103;
  model.taskList.push_back(fresh);
  std::string role = Testing::kWholeRoleInfo;
  // Swaps the five characters "h":1 for level 30. If the text lacked them, find would return npos
  // and replace would throw; the level check below confirms that the right key was changed.
  role.replace(role.find("\"h\":1"), 5, "\"h\":30");
  Dispatch(role);
  EXPECT_EQ(models->roleVo->level, 30);
  EXPECT_TRUE(fresh->open);

  models->systemOpenModel->systemOpenVos.clear();
  models->roleVo->level = 1;
  models->systemOpenModel->Update();
  // The unlock is gone again at level 1, so a CheckOpen that recomputed the flag from scratch
  // would close the task here.
  model.CheckOpen();
  EXPECT_TRUE(fresh->open) << "an open task never closes";
}

TEST_F(RepeatableContentTest, ASharingTaskOpensExactlyWhenSharingIsOffered) {
  struct Case {
    int32_t platId;
    bool inReview;
    bool open;
  };
  const Case cases[] = {{0, false, true},  {1, false, true},  {2, false, true},
                        {3, false, false}, {6, false, false}, {1, true, false}};
  for (const Case& c : cases) {
    main->platId = c.platId;
    main->inReview = c.inReview;
    // A new model for each case, because an open task stays open and would carry over into the
    // cases that expect it closed. The platform values are set before Update, which decides the
    // flag.
    EverydayTaskModel model;
    ASSERT_TRUE(model.Update(Json::parse(R"({"a":[{"a":104,"b":0,"c":0,"d":0}]})")));
    EXPECT_EQ(model.GetTaskById(104)->open, c.open) << c.platId << (c.inReview ? " in review" : "");
  }
}

// Goals 1 and 2 share guide 40 with repeatTime 1, goals 3 and 4 share guide 41 with repeatTime 0.
// Goal 1 still guides although it is claimed itself, since no earlier goal of its guide is. Goal 9
// is not held and gives false.
TEST_F(RepeatableContentTest, GoalsMergeByIdAndTheGuideRepeatsAsItsRowSays) {
  MuBiaoTaskModel& model = *models->muBiaoTaskModel;
  Dispatch(R"({"pd":1218,"a":[{"a":1,"b":1,"c":0,"d":1},{"a":2,"b":0,"c":0,"d":0},)"
           R"({"a":3,"b":1,"c":0,"d":1},{"a":4,"b":0,"c":0,"d":0}]})");
  ASSERT_EQ(model.tasks.size(), 4u);
  EXPECT_TRUE(model.ShowGuide(1));
  EXPECT_FALSE(model.ShowGuide(2)) << "one earlier goal of guide 40 claimed";
  EXPECT_TRUE(model.ShowGuide(4)) << "repeatTime 0 always guides";
  EXPECT_FALSE(model.ShowGuide(9));

  // Goal 2 is updated in its place at index 1, and goal 7 is added as the fifth record although
  // the table has no row for it.
  Dispatch(R"({"pd":1218,"a":[{"a":2,"b":1,"c":5,"d":0},{"a":7,"b":0,"c":0,"d":0}]})");
  EXPECT_EQ(model.tasks.size(), 5u);
  EXPECT_EQ(model.tasks[1]->param, 5);
  EXPECT_EQ(model.GetTaskById(2)->staticMuBiaoTaskVo()->guideId, 40);
  EXPECT_EQ(model.GetTaskById(7)->staticMuBiaoTaskVo(), nullptr);
}

}  // namespace
}  // namespace Veyrun
