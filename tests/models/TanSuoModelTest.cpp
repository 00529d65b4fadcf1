/*
 * Drives the exploration model with map and task responses and checks the records, progress, tips
 * and packets that result. The fixture supplies small tables of tasks, maps, progress entries,
 * buffs and items, and most tests call the model's update methods directly instead of going
 * through the message queue. Map and task records are merged by id and keep their identity, which
 * progress, conditions and tracking build on. Several results need both responses, or a current
 * map, before they appear. Outgoing packets, flown tips and opened panels are recorded and
 * compared.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "ModelsFixture.h"
#include "base/EventCenter.h"
#include "core/NetWebSocket.h"
#include "core/StaticServerListVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/pathfinding/Map.h"
#include "models/ModelSet.h"
#include "models/PackageModel.h"
#include "models/RoleVo.h"
#include "models/TanSuoModel.h"
#include "models/WuJinModel.h"
#include "models/services/TanSuoScreens.h"
#include "platform/engine/Debug.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/BuffTables.h"
#include "tables/EquipTables.h"
#include "tables/ExplorationTaskTables.h"
#include "tables/MapCellTables.h"
#include "tables/MapTables.h"
#include "tables/StaticDataPool.h"

namespace Veyrun {
namespace {

using ModelServices::TanSuoScreens;

// Conditions are separated by "#", and each is kind|id|amount: "1|900|2#1|901|1" asks for two of
// item 900 and one of item 901. An empty text gives no conditions, so the task finishes at its
// first check.
StaticTanSuoTaskVo TaskRow(int32_t id, const char* conditions, int32_t taskType = 1, int32_t npcId = 0) {
  StaticTanSuoTaskVo row;
  row.id = id;
  row.npcId = npcId;
  row.condition = StaticTanSuoTaskCondition::GetList(conditions);
  row.taskType = taskType;
  return row;
}

// taskId and bossId are what must be done before the map may be entered, and 0 asks for nothing.
// finalTaskId names the task whose finishing opens the finish panel.
StaticTanSuoMapVo MapRow(int32_t id, int32_t taskId, int32_t bossId, Tables::IntPair start, int32_t finalTaskId = 0) {
  StaticTanSuoMapVo row;
  row.id = id;
  row.taskId = taskId;
  row.bossId = bossId;
  row.startPos = start;
  row.finalTaskId = finalTaskId;
  return row;
}

// The type decides what param is matched with: 1 finished tasks, 2 defeated enemies, 3 opened
// boxes. For kBox the first param is the number of points needed instead. jifen is what a claimed
// entry of the other types adds to the map's points.
StaticTanSuoProgressVo ProgressRow(int32_t id, int32_t mapId, int32_t type, std::vector<int32_t> param, int32_t jifen) {
  StaticTanSuoProgressVo row;
  row.id = id;
  row.mapId = mapId;
  row.type = type;
  row.param = std::move(param);
  row.jifen = jifen;
  return row;
}

// One map object of 1201 with the given enemies, claimed progress and buffs.
Json MapObject(int32_t id, std::vector<int32_t> enemies = {}, std::vector<int32_t> claimed = {},
               std::vector<int32_t> buffs = {}) {
  // Teleports ("i") are left out on purpose; tests that need them add the key.
  return {{"a", id},   {"b", {1, 2}},        {"c", {3}},     {"d", enemies},
          {"e", {51}}, {"f", Json::array()}, {"g", claimed}, {"h", buffs}};
}

// Gives each test freshly booted models and its own tables, small enough for the expected counts
// to be worked out by hand.
class TanSuoModelTest : public Testing::ModelsTest {
 protected:
  void SetUp() override {
    ModelsTest::SetUp();
    // The models are never given this pool; they find the one that exists, so it must live as long
    // as the test uses rows.
    store = std::make_unique<StaticDataPool>();
    auto taskPool = std::make_shared<StaticTanSuoTaskPool>();
    taskPool->datapool = {
        TaskRow(100, ""),                 // nothing to do
        TaskRow(101, "2|0|3#2|0|2"),      // two counters: "b", then "c"
        TaskRow(102, "4|0|10"),           // tower floor 10
        TaskRow(103, "3|0|10", 1, 7),     // role level 10, given by NPC 7
        TaskRow(104, "5|66|1", 2),        // teleport 66 opened
        TaskRow(105, "1|900|2#1|901|1"),  // bag items; 901 is a hidden kind
        TaskRow(106, "2|0|1", 2, 8),      // a second-kind chain
    };
    store->staticTanSuoTaskPool = taskPool;
    auto mapPool = std::make_shared<StaticTanSuoMapPool>();
    mapPool->datapool = {MapRow(1, 0, 0, {4, 5}), MapRow(2, 300, 0, {8, 9}), MapRow(3, 0, 77, {1, 1}),
                         MapRow(4, 0, 0, {6, 7}, 104)};
    store->staticTanSuoMapPool = mapPool;
    auto progressPool = std::make_shared<StaticTanSuoProgressPool>();
    progressPool->datapool = {
        ProgressRow(1, 1, 1, {100, 101, 102}, 10), ProgressRow(2, 1, 2, {77, 78}, 20), ProgressRow(3, 1, 3, {51}, 40),
        ProgressRow(4, 1, StaticTanSuoProgressVo::kBox, {30}, 500), ProgressRow(5, 2, 1, {100}, 5)};
    store->staticTanSuoProgressPool = progressPool;
    auto buffPool = std::make_shared<StaticBattleBuffPool>();
    // One local is filled twice; push_back copies it, so the first row keeps its values.
    StaticBattleBuffVo buff;
    buff.id = 11;
    buff.buffType = 12;
    buffPool->datapool.push_back(buff);
    // Id 12 is also the buffType of the row before, so a lookup by the wrong field would return
    // row 11 and show up in the buff test.
    buff.id = 12;
    buff.buffType = 13;
    buffPool->datapool.push_back(buff);
    store->staticBattleBuffPool = buffPool;
    auto itemPool = std::make_shared<StaticItemPool>();
    StaticItemVo item;
    item.recordId = 900;
    itemPool->datapool.push_back(item);
    item.recordId = 901;
    // The first item was pushed before this, so only 901 gets sub-type 4.
    item.subType = 4;
    itemPool->datapool.push_back(item);
    store->staticItemPool = itemPool;
    model = pool->models->tanSuoModel.get();
    // The recorded screen calls live outside the fixture and would carry over from another test;
    // hence a reset at both ends.
    TanSuoScreens::standIn().Reset();
  }
  void TearDown() override {
    TanSuoScreens::standIn().Reset();
    store.reset();
    ModelsTest::TearDown();
  }

  // Sends a complete task response. Tasks not listed are dropped, and leaving out the second
  // argument empties the finished ids. A failed assertion here ends only this helper, not the
  // calling test.
  void Tasks(Json tasks, std::vector<int32_t> finished = {}) {
    ASSERT_TRUE(model->UpdateTask({{"a", std::move(tasks)}, {"b", std::move(finished)}}));
  }
  // Returns the held record itself, so tests can compare pointers to see whether it survived a
  // response; null when the task is not held.
  std::shared_ptr<TanSuoTaskVo> Task(int32_t id) const {
    for (const auto& vo : model->tasks)
      if (vo->id == id) return vo;
    return nullptr;
  }
  std::vector<std::string> Offline() const { return main->net->offlinePackets; }

  std::unique_ptr<StaticDataPool> store;
  // Owned by the pool's set of models and valid only while that set lives.
  TanSuoModel* model = nullptr;
};

TEST_F(TanSuoModelTest, TwoMapResponsesKeepOneRecordPerMapUpdatedInPlace) {
  Json first = {{"a", {MapObject(1, {77}), MapObject(2)}}, {"b", 2}, {"c", 14}, {"d", 15}, {"e", 1}};
  first["a"][0]["i"] = {66};
  ASSERT_TRUE(model->UpdateMap(first));
  ASSERT_EQ(model->mapVos.size(), 2u);
  // Held across the second response to tell an updated record from a new one with equal values.
  const std::shared_ptr<TanSuoMapVo> one = model->mapVos[0];
  EXPECT_EQ(one->openChuanSongId, std::vector<int32_t>{66});
  EXPECT_EQ(model->nowMap, model->mapVos[1]);
  EXPECT_EQ(model->nowMapId, 2);
  EXPECT_EQ(model->nowPos, (Tables::IntPair{14, 15}));
  EXPECT_EQ(model->operate, 1);

  // The maps come in the opposite order, yet the held order stays: map 1 is still first.
  Json second = {{"a", {MapObject(2), MapObject(1, {77, 78})}}, {"b", 1}, {"c", 3}, {"d", 4}, {"e", 7}};
  second["a"][1]["i"] = nullptr;
  ASSERT_TRUE(model->UpdateMap(second));
  ASSERT_EQ(model->mapVos.size(), 2u);
  EXPECT_EQ(model->mapVos[0], one) << "the record is read again in place";
  EXPECT_EQ(one->killEnemys, (std::vector<int32_t>{77, 78}));
  EXPECT_TRUE(one->openChuanSongId.empty()) << "a null \"i\" leaves no teleports";
  EXPECT_EQ(model->nowMap, one);
  EXPECT_TRUE(model->DefeatedEnemy(78));
  EXPECT_FALSE(model->DefeatedEnemy(79));
}

// A map merges by its id "a" and a task by "a": an element without its id is skipped; another
// key that cannot be read keeps its value (a new record its default), with a log line; only a
// message that is no object is refused.
TEST_F(TanSuoModelTest, APartialMapResponseAppliesWhatItCanRead) {
  ASSERT_TRUE(model->UpdateMap({{"a", {MapObject(1, {7})}}, {"b", 1}, {"c", 5}, {"d", 6}, {"e", 1}}));
  Engine::LogRecorder log;
  // "b" cannot be read, so map 1 stays current, while map 2 is still added and the position still
  // moves.
  ASSERT_TRUE(model->UpdateMap({{"a", {MapObject(2)}}, {"b", "two"}, {"c", 8}, {"d", 0}, {"e", 1}}));
  EXPECT_TRUE(log.Contains("TanSuoModel.UpdateMap: response 1201: key \"b\": not a 32-bit integer; the rest applied"));
  EXPECT_EQ(model->mapVos.size(), 2u);
  EXPECT_EQ(model->nowMapId, 1);
  EXPECT_EQ(model->nowPos.x, 8);

  // Map 1 is sent again with one bad enemy id and no "c": the list becomes its readable part, {7}
  // turning into {9}, and the absent key keeps the fog ids.
  Json broken = MapObject(1);
  broken["d"] = {"x", 9};
  broken.erase("c");
  Json noId = MapObject(3);
  noId.erase("a");
  ASSERT_TRUE(model->UpdateMap({{"a", {broken, noId, MapObject(4)}}, {"b", 4}, {"c", 0}, {"d", 0}, {"e", 1}}));
  // Maps 1, 2 and 4; the element without an id leaves no record behind.
  ASSERT_EQ(model->mapVos.size(), 3u);
  EXPECT_EQ(model->mapVos[2]->mapId, 4);
  EXPECT_EQ(model->mapVos[0]->killEnemys, std::vector<int32_t>{9});
  EXPECT_EQ(model->mapVos[0]->openFogIds, std::vector<int32_t>{3}) << "a held map keeps what the message cannot give";
  EXPECT_TRUE(log.Contains("map 0: key \"c\" missing; key \"d\" element 0 skipped: not a 32-bit integer"));
  EXPECT_TRUE(log.Contains("map 1 skipped: key \"a\" missing"));
  // Map 4 arrives in the same message that makes it current, so the current record has to be
  // looked up after the list is merged.
  EXPECT_EQ(model->nowMap, model->GetMapVo(4));

  EXPECT_FALSE(model->UpdateMap(Json::array()));
  EXPECT_FALSE(model->UpdateTask(Json(1)));
  EXPECT_EQ(log.Count("not a JSON object; nothing changed"), 2u);
  EXPECT_EQ(model->nowMapId, 4);
}

TEST_F(TanSuoModelTest, TaskRecordsSurviveResponsesAndKeepTheirSecondCounterWithoutC) {
  Tasks({{{"a", 101}, {"b", 1}, {"c", 2}}, {{"a", 102}, {"b", 0}}}, {7, 8});
  const std::shared_ptr<TanSuoTaskVo> kept = Task(101);
  // A new record starts its second counter at 0 when "c" is absent.
  EXPECT_EQ(Task(102)->progress2, 0);
  // Task 101 comes without "c": its first counter goes from 1 to 3 and the second keeps 2. Task
  // 102 is missing from the list and goes.
  Tasks({{{"a", 101}, {"b", 3}}, {{"a", 103}, {"b", 0}}}, {9});
  ASSERT_EQ(model->tasks.size(), 2u);
  EXPECT_EQ(Task(101), kept);
  EXPECT_EQ(kept->progress, 3);
  EXPECT_EQ(kept->progress2, 2);
  EXPECT_EQ(Task(102), nullptr) << "tasks the server no longer lists are dropped";
  EXPECT_EQ(model->finishedTaskIds, std::vector<int32_t>{9});
  EXPECT_TRUE(model->checkLevelUp) << "task 103 waits for a role level";

  Engine::LogRecorder log;
  // A missing list differs from an empty one: without "a" no task is dropped, and "b" is still
  // read, less its bad element.
  EXPECT_TRUE(model->UpdateTask({{"b", {"x", 10}}}));
  EXPECT_TRUE(log.Contains("TanSuoModel.UpdateTask: response 1202: key \"a\" missing"));
  EXPECT_EQ(model->tasks.size(), 2u) << "without the list the tasks stay";
  EXPECT_EQ(model->finishedTaskIds, std::vector<int32_t>{10});
  // The element without an id is passed over, task 100 is new, and task 101 keeps progress 3
  // because "4" is text, not a number.
  Tasks({{{"b", 1}}, {{"a", 100}, {"b", 0}}, {{"a", 101}, {"b", "4"}}});
  ASSERT_EQ(model->tasks.size(), 2u);
  EXPECT_EQ(Task(101), kept);
  EXPECT_EQ(kept->progress, 3) << "a held task keeps what the message cannot give";
  EXPECT_TRUE(log.Contains("task 0 skipped: key \"a\" missing"));
  EXPECT_TRUE(log.Contains("task 2: key \"b\": not a 32-bit integer; the rest applied"));
}

// Runs one task at a time through a series of world states, checking after each whether it is
// finished and which progress tips flew.
TEST_F(TanSuoModelTest, ConditionsFinishAndTipAsTheirKindsSay) {
  ModelSet& models = *pool->models;
  // Each step sets the world, evaluates once and names the tips that flew.
  struct Step {
    std::function<void()> set;
    bool finish;
    std::vector<int32_t> tips;  // progress values shown
  };
  struct Case {
    const char* label;
    int32_t task;
    std::vector<Step> steps;
  };
  // nowLevel is the floor to fight next, one above the last cleared, so floor 10 counts as reached
  // at nowLevel 11.
  auto tower = [&](int32_t floor) { return [&, floor] { models.wujinModel->nowLevel = floor + 1; }; };
  auto level = [&](int32_t value) { return [&, value] { models.roleVo->level = value; }; };
  // Goes through a task response, since these counters come from the server and not from another
  // model.
  auto counters = [&](int32_t b, int32_t c) { return [this, b, c] { Tasks({{{"a", 101}, {"b", b}, {"c", c}}}); }; };
  // Adds to the bag without clearing it, so the last items step holds two of 900 and one of 901
  // together.
  auto item = [&](int32_t id, int32_t num) {
    return [&, id, num] {
      auto vo = std::make_shared<PackageVo>();
      vo->recordId = id;
      vo->num = num;
      models.packageModel->items.push_back(vo);
    };
  };
  auto none = [] {};
  // The tower's first check only notes floor 5. Floor 6 then tips once, 10 finishes with a tip,
  // and 11 stays silent because the goal was already met. A role level tips only when it lands
  // exactly on its goal: 9 to 10 does, 9 to 12 finishes without one.
  const Case cases[] = {
      {"no conditions: finished at the first check", 100, {{none, true, {}}}},
      {"two counters: the first reads b, the second c",
       101,
       {{counters(3, 1), false, {}}, {counters(2, 2), false, {}}, {counters(3, 2), true, {}}}},
      {"tower: silent first, a tip per rise, the last at the goal",
       102,
       {{tower(5), false, {}},
        {tower(6), false, {6}},
        {tower(6), false, {}},
        {tower(10), true, {10}},
        {tower(11), true, {}}}},
      {"level reached exactly tips", 103, {{level(9), false, {}}, {level(10), true, {10}}}},
      {"level rising short of the goal gives no tip", 103, {{level(8), false, {}}, {level(9), false, {}}}},
      {"level jumping past the goal gives no tip", 103, {{level(9), false, {}}, {level(12), true, {}}}},
      {"items count from the bag, absent as 0, and never tip",
       105,
       {{none, false, {}}, {item(900, 2), false, {}}, {item(901, 1), true, {}}}},
  };
  for (const Case& c : cases) {
    models.packageModel->items.clear();
    models.wujinModel->nowLevel = 1;
    models.roleVo->level = 1;
    // Merging would otherwise keep the record of an earlier case with the same task, along with
    // the progress it last saw, and the first check would no longer be a first one.
    model->tasks.clear();
    Tasks({{{"a", c.task}, {"b", 0}}});
    for (size_t i = 0; i < c.steps.size(); ++i) {
      // Clears earlier tips so that what is compared comes from this step alone.
      TanSuoScreens::standIn().Reset();
      c.steps[i].set();
      const std::shared_ptr<TanSuoTaskVo> vo = Task(c.task);
      vo->CheckFinish();
      EXPECT_EQ(vo->finish, c.steps[i].finish) << c.label << ", step " << i;
      std::vector<int32_t> shown;
      for (const auto& tip : TanSuoScreens::standIn().flyPanel.shown) {
        shown.push_back(tip.nowProgress);
        EXPECT_EQ(tip.task.get(), vo->staticTanSuoTaskVo()) << c.label;
      }
      EXPECT_EQ(shown, c.steps[i].tips) << c.label << ", step " << i;
      // The panel opens only when there is a tip to show, so a silent check must not open it.
      EXPECT_EQ(TanSuoScreens::standIn().flyOpens, shown.empty() ? 0 : 1) << c.label << ", step " << i;
    }
  }
  // Task 105 is still held from the last case; its results stand in the order of its conditions.
  EXPECT_FALSE(Task(105)->conditionResults[0].hideItem);
  EXPECT_TRUE(Task(105)->conditionResults[1].hideItem) << "an item of sub-type 4 is hidden";
}

TEST_F(TanSuoModelTest, ATaskWithoutItsRowStaysOpenLoggedOnce) {
  Tasks({{{"a", 999}, {"b", 5}}});
  Engine::LogRecorder log;
  // Checked twice on purpose: the missing row is reported once per record, not at each check.
  model->CheckTaskFinish();
  model->CheckTaskFinish();
  EXPECT_FALSE(Task(999)->finish);
  EXPECT_EQ(log.Count("task 999 has no task row"), 1u);
}

TEST_F(TanSuoModelTest, ATeleportConditionReadsTheCurrentMap) {
  Tasks({{{"a", 104}, {"b", 0}}});
  model->CheckTaskFinish();
  EXPECT_FALSE(Task(104)->finish) << "no current map: not opened";
  Json maps = {{"a", {MapObject(1)}}, {"b", 1}, {"c", 0}, {"d", 0}, {"e", 1}};
  // Teleport 66 counts because it is in the "i" list of map 1, which the same message makes
  // current.
  maps["a"][0]["i"] = {66};
  ASSERT_TRUE(model->UpdateMap(maps));
  model->CheckTaskFinish();
  EXPECT_TRUE(Task(104)->finish);
  ASSERT_EQ(TanSuoScreens::standIn().flyPanel.shown.size(), 1u);
  EXPECT_EQ(TanSuoScreens::standIn().flyPanel.shown[0].condition.id, 66);
}

// Tracking is judged during a task response. A first-kind task stays tracked while it is listed
// and unfinished; a second-kind one must also be the assigned record.
TEST_F(TanSuoModelTest, TheTrackedTaskIsKeptOnlyWhileItIsListedAndStillToDo) {
  Tasks({{{"a", 100}, {"b", 0}}, {{"a", 106}, {"b", 0}}});
  struct Case {
    const char* label;
    int32_t tracked;
    Json listed;
    bool finishedBefore;
    bool assigned;
    bool reset;
  };
  const Case cases[] = {
      {"first kind, listed and open", 100, {{{"a", 100}, {"b", 0}}}, false, false, false},
      {"first kind, already finished", 100, {{{"a", 100}, {"b", 0}}}, true, false, true},
      {"no longer listed", 100, {{{"a", 106}, {"b", 0}}}, false, false, true},
      {"second kind, the assigned record", 106, {{{"a", 106}, {"b", 0}}}, false, true, false},
      {"second kind, not assigned", 106, {{{"a", 106}, {"b", 0}}}, false, false, true},
  };
  for (const Case& c : cases) {
    // Lists both tasks again. The case before may have dropped 100, and Task(100) on the next line
    // would then be null.
    Tasks({{{"a", 100}, {"b", 0}}, {{"a", 106}, {"b", 0}}});
    // The mark is set on the held record, which the second response keeps, so it still counts when
    // tracking is judged.
    Task(100)->finish = c.finishedBefore;
    model->nowTrackingStaticVo =
        store->staticTanSuoTaskPool->Hold(store->staticTanSuoTaskPool->GetStaticDataVo(c.tracked));
    model->nowAssignedTrankingVo = c.assigned ? Task(c.tracked) : nullptr;
    // Cleared after the setup response, which may have raised it, so that only the next one is
    // measured.
    model->resetTracking = false;
    Tasks(c.listed);
    EXPECT_EQ(model->resetTracking, c.reset) << c.label;
  }
}

TEST_F(TanSuoModelTest, ProgressIsCountedOnceBothResponsesArrivedAndBoxesStayApart) {
  ASSERT_TRUE(model->UpdateMap({{"a", {MapObject(1, {77}, {1, 3, 4})}}, {"b", 1}, {"c", 0}, {"d", 0}, {"e", 1}}));
  const std::shared_ptr<TanSuoMapVo> map = model->mapVos[0];
  EXPECT_TRUE(map->progressVoList.empty()) << "no task list yet";
  // The task list completes the pair and the counting happens now. Finished task 555 is in no
  // entry and counts nowhere.
  Tasks(Json::array(), {100, 102, 555});
  ASSERT_EQ(map->progressVoList.size(), 3u);
  ASSERT_EQ(map->boxProgressVoList.size(), 1u);
  EXPECT_EQ(map->boxProgressVoList[0].staticTanSuoProgressVo->id, 4);
  EXPECT_EQ(map->progressVoList[0].progress, 2);  // tasks 100 and 102
  EXPECT_EQ(map->progressVoList[1].progress, 1);  // enemy 77
  EXPECT_EQ(map->progressVoList[2].progress, 1);  // box 51
  // 10 for entry 1 and 40 for entry 3 make 50. Entry 2 is unclaimed, and the box's 500 is never
  // added.
  EXPECT_EQ(map->totalJiFen, 50) << "claimed entries 1 and 3; the claimed box adds nothing";

  map->UpdateTip();
  // A 4 in "g" does not mark the box as claimed; box claims are kept in lingquBoxProgressList, as
  // the next test shows.
  EXPECT_TRUE(map->tip) << "box 4 needs 30 points of the 50 and is not claimed";
}

TEST_F(TanSuoModelTest, TheRedDotShowsAnUnclaimedDoneEntryOrAnAffordableBox) {
  ASSERT_TRUE(model->UpdateMap({{"a", {MapObject(1, {77, 78}, {1})}}, {"b", 1}, {"c", 0}, {"d", 0}, {"e", 1}}));
  Tasks(Json::array());
  const std::shared_ptr<TanSuoMapVo> map = model->mapVos[0];
  map->UpdateTip();
  // Only entry 1 is claimed, which gives 10 points, too few for the box's 30, so the dot here
  // comes from the finished entries.
  EXPECT_TRUE(map->tip) << "both enemies of entry 2 defeated, not claimed";
  map->lingquProgressList = {1, 2, 3};
  // The points must be counted again after the claims change, since the box is judged by the
  // total: 10 + 20 + 40 = 70.
  map->UpdateTanSuoProgress(model->finishedTaskIds);
  map->UpdateTip();
  EXPECT_TRUE(map->tip) << "70 points reach box 4's 30";
  // Entries and box are now all claimed, which leaves nothing for the dot to point at.
  map->lingquBoxProgressList = {4};
  map->UpdateTip();
  EXPECT_FALSE(map->tip);
}

TEST_F(TanSuoModelTest, ChangingMapsChecksTheRowTaskAndBossAndSendsOnlyWhenAllowed) {
  CaptureSends();
  std::vector<int32_t> raised;
  // The listener writes to a local of this test, so the event centre must be cleared before the
  // test returns.
  EventCenter::instance().AddListener(GameEventTypeDefine::StartChangeMap,
                                      CallBackFunctionWithObject::Named(nullptr, "seen", [&](const Payload& p) {
                                        raised.push_back(static_cast<int32_t>(p.AsInt(-1)));
                                      }));
  EXPECT_EQ(model->ChangeMap(99), nullptr) << "no row";
  EXPECT_EQ(model->ChangeMap(2), nullptr) << "task 300 unfinished";
  EXPECT_EQ(model->ChangeMap(3), nullptr) << "boss 77 not defeated";
  // A refused change still raises the event with the wanted map id, but sends no packet and adds
  // no record.
  EXPECT_EQ(raised, (std::vector<int32_t>{99, 2, 3}));
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(model->mapVos.empty());

  // An allowed change creates the record and sets id and position at once, before the server has
  // answered.
  std::shared_ptr<TanSuoMapVo> first = model->ChangeMap(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(model->nowPos, (Tables::IntPair{4, 5}));
  EXPECT_EQ(model->nowMapId, 1);
  EXPECT_EQ(model->nowMap, nullptr) << "the current record waits for the server";
  EXPECT_TRUE(model->chuansong && model->showChuanSongEft);
  ASSERT_EQ(sent.size(), 1u);
  const Json packet = Json::parse(sent[0]);
  EXPECT_EQ(packet["pktId"], 51);
  EXPECT_EQ(packet["operate"], 7);
  EXPECT_EQ(packet["id"], 1);

  ASSERT_TRUE(model->UpdateMap({{"a", {MapObject(1, {77})}}, {"b", 1}, {"c", 9}, {"d", 9}, {"e", 7}}));
  EXPECT_EQ(model->mapVos.size(), 1u);
  // The server's answer is merged into the record ChangeMap returned, so a pointer kept by the
  // caller stays current.
  EXPECT_EQ(model->mapVos[0], first);
  // Moved off any start position, so the next checks show which change sets it. Map 3 is new and
  // moves the avatar to its start (1,1); map 1 is held, so its start (4,5) is not applied.
  model->nowPos = {0, 0};
  ASSERT_NE(model->ChangeMap(3), nullptr) << "the boss is now defeated";
  EXPECT_EQ(model->nowPos, (Tables::IntPair{1, 1}));
  ASSERT_NE(model->ChangeMap(1), nullptr);
  EXPECT_EQ(model->nowPos, (Tables::IntPair{1, 1})) << "a map already held keeps the avatar where it is";
  EventCenter::instance().Clear();
}

// The optional battle values use -1 and null for "not given". The packet then carries 0 and empty
// lists, so its keys are there in every case.
TEST_F(TanSuoModelTest, AFinishedTaskIsQueuedOfflineWithOnlyTheBattleValuesGiven) {
  const std::vector<int32_t> frames{30, 90}, slots{1, 2};
  struct Case {
    const char* label;
    int32_t bzId;
    const std::vector<int32_t>* frames;
    const std::vector<int32_t>* slots;
    int32_t seed;
    int32_t wantBzId;
    std::vector<int32_t> wantFrames, wantSlots;
    int32_t wantSeed;
  };
  const Case cases[] = {
      {"nothing given", -1, nullptr, nullptr, -1, 0, {}, {}, 0},
      {"a battle", 3, &frames, &slots, 4242, 3, frames, slots, 4242},
      {"a formation only", 5, nullptr, nullptr, -1, 5, {}, {}, 0},
  };
  for (const Case& c : cases) {
    // Packets pile up in the queue; emptying it lets each case expect exactly one.
    main->net->offlinePackets.clear();
    model->FinishTask(104, c.bzId, c.frames, c.slots, c.seed);
    ASSERT_EQ(Offline().size(), 1u) << c.label;
    const Json packet = Json::parse(Offline()[0]);
    EXPECT_EQ(packet["pktId"], 51) << c.label;
    EXPECT_EQ(packet["operate"], 4) << c.label;
    EXPECT_EQ(packet["id"], 104) << c.label;
    EXPECT_EQ(packet["bzId"], c.wantBzId) << c.label;
    EXPECT_EQ(packet["fList"].get<std::vector<int32_t>>(), c.wantFrames) << c.label;
    EXPECT_EQ(packet["sList"].get<std::vector<int32_t>>(), c.wantSlots) << c.label;
    EXPECT_EQ(packet["seed"], c.wantSeed) << c.label;
    EXPECT_EQ(model->lastFinishTaskId, 104) << c.label;
  }
  main->net->offlinePackets.clear();
  model->ChangeMap(1);
  EXPECT_TRUE(Offline().empty()) << "a map change is not kept for later";
}

TEST_F(TanSuoModelTest, FinishingTheMapsLastTaskOpensTheFinishPanelAndClearsItsAssignment) {
  Tasks({{{"a", 104}, {"b", 0}}});
  model->nowAssignedTrankingVo = Task(104);
  // Without a current map there is no last task to compare with, and 101 is not the assigned task,
  // so neither the panel nor the assignment changes.
  model->FinishTask(101);
  EXPECT_EQ(TanSuoScreens::standIn().finishOpens, 0) << "no current map";
  EXPECT_NE(model->nowAssignedTrankingVo, nullptr);
  ASSERT_TRUE(model->UpdateMap({{"a", {MapObject(4)}}, {"b", 4}, {"c", 0}, {"d", 0}, {"e", 1}}));
  // 104 is both the assigned task and map 4's finalTaskId, so this one call clears the assignment
  // and opens the panel.
  model->FinishTask(104);
  EXPECT_EQ(model->nowAssignedTrankingVo, nullptr);
  EXPECT_EQ(TanSuoScreens::standIn().finishPanel.shown, std::vector<int32_t>{104});
}

TEST_F(TanSuoModelTest, AnNpcStartsItsFirstTask) {
  CaptureSends();
  Tasks({{{"a", 103}, {"b", 0}}, {{"a", 106}, {"b", 0}}});
  // The NPC is matched through the table row of each held task: row 106 names NPC 8, and no held
  // task names 9.
  EXPECT_EQ(model->GetTaskByNPC(8)->id, 106);
  EXPECT_EQ(model->GetTaskByNPC(9), nullptr);
  StaticTanSuoNPCVo npc;
  npc.id = 7;
  model->StartNPCTask(npc);
  EXPECT_TRUE(sent.empty()) << "an NPC without tasks starts nothing";
  // Two tasks, of which the first counts: 103 becomes the last finished task, and the assignment
  // to it is cleared.
  npc.taskId = {103, 104};
  model->nowAssignedTrankingVo = Task(103);
  model->StartNPCTask(npc);
  ASSERT_EQ(sent.size(), 1u);
  const Json packet = Json::parse(sent[0]);
  EXPECT_EQ(packet["operate"], 10);
  // The packet names the NPC, not the task.
  EXPECT_EQ(packet["id"], 7);
  EXPECT_EQ(model->lastFinishTaskId, 103);
  EXPECT_EQ(model->nowAssignedTrankingVo, nullptr);
}

TEST_F(TanSuoModelTest, BattleBuffsComeFromTheCurrentMapAndNoneBeforeOne) {
  Engine::LogRecorder log;
  EXPECT_TRUE(model->GetBuffList().empty());
  EXPECT_TRUE(log.Contains("TanSuoModel.GetBuffList: no current exploration map"));
  ASSERT_TRUE(model->UpdateMap({{"a", {MapObject(1, {}, {}, {12, 99, 11})}}, {"b", 1}, {"c", 0}, {"d", 0}, {"e", 1}}));
  const std::vector<const StaticBattleBuffVo*> buffs = model->GetBuffList();
  // The order of the map's list is kept, 12 before 11, and 99, which has no row, is logged and
  // left out.
  ASSERT_EQ(buffs.size(), 2u);
  EXPECT_EQ(buffs[0]->id, 12);
  EXPECT_EQ(buffs[1]->id, 11);
  EXPECT_TRUE(log.Contains("exploration buff 99 has no battle buff row"));
}

TEST_F(TanSuoModelTest, SelfTalkIdsRoundTripUnderTheAccountKeyAndBadTextReadsAsNone) {
  main->loginName = "alice";
  auto server = std::make_shared<StaticServerListVo>();
  server->serverId = 7;
  main->serverVo = server;
  const std::string key = "TanSuoSelfTalkIndex_alice_7";
  EXPECT_EQ(TanSuoModel::SelfTalkKey(), key);
  struct Case {
    const char* stored;  // null: no key
    std::vector<int32_t> read;
    bool logged;
  };
  // Absent, null and empty values read as no ids without a log line. Broken text and a bare number
  // are logged. A mixed list keeps its whole numbers, 1 and 3, and logs the rest.
  const Case cases[] = {
      {nullptr, {}, false},     {"null", {}, false}, {"{}", {}, false}, {"[]", {}, false},
      {"[5,6]", {5, 6}, false}, {"[1,", {}, true},   {"7", {}, true},   {"[1,\"x\",2.5,3]", {1, 3}, true},
  };
  for (const Case& c : cases) {
    if (c.stored)
      Store::PlayerPrefs::SetString(key, c.stored);
    else
      Store::PlayerPrefs::DeleteKey(key);
    Engine::LogRecorder log;
    // A new model per case, so ids read in an earlier case cannot pass for this one's.
    TanSuoModel fresh;
    fresh.LoadSelfTalkId();
    EXPECT_EQ(fresh.selfTalkId, c.read) << (c.stored ? c.stored : "no key");
    EXPECT_EQ(log.Contains("TanSuoModel.LoadSelfTalkId"), c.logged) << (c.stored ? c.stored : "no key");
    if (c.stored) {
      // Loading only reads; even text it cannot use is left as stored.
      EXPECT_EQ(Store::PlayerPrefs::GetString(key), c.stored) << "the key stays";
    }
  }
  TanSuoModel writer;
  writer.selfTalkId = {3, 1, 2};
  writer.SaveSelfTalkId();
  ASSERT_TRUE(model->UpdateMap({{"a", Json::array()}, {"b", 0}, {"c", 0}, {"d", 0}, {"e", 1}}));
  EXPECT_EQ(model->selfTalkId, (std::vector<int32_t>{3, 1, 2})) << "the first 1201 loads them";
  writer.selfTalkId.clear();
  writer.SaveSelfTalkId();
  // The stored list is empty by now, so the three ids still held show that a second map response
  // does not read it again.
  ASSERT_TRUE(model->UpdateMap({{"a", Json::array()}, {"b", 0}, {"c", 0}, {"d", 0}, {"e", 1}}));
  EXPECT_EQ(model->selfTalkId.size(), 3u) << "only once per model";
  TanSuoModel again;
  again.LoadSelfTalkId();
  EXPECT_TRUE(again.selfTalkId.empty()) << "an empty list reads back empty";
}

TEST_F(TanSuoModelTest, ARoleLevelRiseTellsTheTaskScreensOnlyWhenATaskWaitsForIt) {
  int raised = 0;
  EventCenter::instance().AddListener(1202, CallBackFunctionWithObject::Named(nullptr, "seen", [&](const Payload& p) {
                                        EXPECT_TRUE(p.IsNone());
                                        ++raised;
                                      }));
  pool->models->roleVo->level = 5;
  model->UpdateRoleLevel();
  EXPECT_EQ(raised, 0) << "no task waits for a level";
  // The level is noted even when nothing is raised, so a later call compares with the latest one.
  EXPECT_EQ(model->lastLevel, 5);
  // Task 103 asks for a role level, which makes the model start watching for rises.
  Tasks({{{"a", 103}, {"b", 0}}});
  model->UpdateRoleLevel();
  EXPECT_EQ(raised, 0) << "the level did not rise";
  // Any rise counts: 6 is still short of the task's goal of 10, yet the event is raised.
  pool->models->roleVo->level = 6;
  model->UpdateRoleLevel();
  EXPECT_EQ(raised, 1);
  EventCenter::instance().Clear();
}

TEST_F(TanSuoModelTest, AMapGridIsBuiltOncePerMapFromItsLoadedText) {
  const StaticTanSuoMapVo& row = store->staticTanSuoMapPool->datapool[0];
  Engine::LogRecorder log;
  EXPECT_EQ(model->GetMapData(row, false), nullptr);
  EXPECT_TRUE(log.Contains("TanSuoModel.GetMapData: map 1 has no map text loaded"));
  // A failed build leaves no entry behind, so a null result is not kept as the map's grid.
  EXPECT_TRUE(model->loadedMapData.empty());
}

}  // namespace
}  // namespace Veyrun
