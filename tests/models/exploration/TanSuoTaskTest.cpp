// The exploration model's map and task records from their responses, the task conditions and the
// tracked task.

#include "TanSuoModelFixture.h"

namespace Veyrun {
namespace {

// The second response names the maps in the other order and changes the values of the first, so a
// merge by position, or a second record for a known id, would fail here.
TEST_F(TanSuoModelTest, TwoMapResponsesKeepOneRecordPerMapUpdatedInPlace) {
  Json first = {{"a", {MapObject(1, {77}), MapObject(2)}}, {"b", 2}, {"c", 14}, {"d", 15}, {"e", 1}};
  first["a"][0]["i"] = {66};
  ASSERT_TRUE(model->UpdateMap(first));
  ASSERT_EQ(model->mapVos.size(), 2u);
  // The shared pointer keeps the record alive across the second response, so an equal pointer
  // afterwards can only mean the same record, not a new one placed at a freed address.
  const std::shared_ptr<TanSuoMapVo> one = model->mapVos[0];
  EXPECT_EQ(one->openChuanSongId, std::vector<int32_t>{66});
  EXPECT_EQ(model->nowMap, model->mapVos[1]);
  EXPECT_EQ(model->nowMapId, 2);
  EXPECT_EQ(model->nowPos, (Tables::IntPair{14, 15}));
  EXPECT_EQ(model->operate, 1);

  // Map 1 comes second in this message, yet it must stay at mapVos[0], where the first response
  // put it.
  Json second = {{"a", {MapObject(2), MapObject(1, {77, 78})}}, {"b", 1}, {"c", 3}, {"d", 4}, {"e", 7}};
  second["a"][1]["i"] = nullptr;
  ASSERT_TRUE(model->UpdateMap(second));
  ASSERT_EQ(model->mapVos.size(), 2u);
  EXPECT_EQ(model->mapVos[0], one) << "the record is read again in place";
  EXPECT_EQ(one->killEnemys, (std::vector<int32_t>{77, 78}));
  EXPECT_TRUE(one->openChuanSongId.empty()) << "a null \"i\" leaves no teleports";
  EXPECT_EQ(model->nowMap, one);
  // 78 is in the list of map 1, which "b" has just made the current map; the first response gave
  // that map only 77.
  EXPECT_TRUE(model->DefeatedEnemy(78));
  EXPECT_FALSE(model->DefeatedEnemy(79));
}

// A map merges by its id "a" and a task by "a": an element without its id is skipped; another
// key that cannot be read keeps its value (a new record its default), with a log line; only a
// message that is no object is refused.
TEST_F(TanSuoModelTest, APartialMapResponseAppliesWhatItCanRead) {
  ASSERT_TRUE(model->UpdateMap({{"a", {MapObject(1, {7})}}, {"b", 1}, {"c", 5}, {"d", 6}, {"e", 1}}));
  Engine::LogRecorder log;
  // Map 2 is added and "c" moves x from 5 to 8 although "b" is text, so one bad key does not hold
  // back the others.
  ASSERT_TRUE(model->UpdateMap({{"a", {MapObject(2)}}, {"b", "two"}, {"c", 8}, {"d", 0}, {"e", 1}}));
  EXPECT_TRUE(log.Contains("TanSuoModel.UpdateMap: response 1201: key \"b\": not a 32-bit integer; the rest applied"));
  EXPECT_EQ(model->mapVos.size(), 2u);
  EXPECT_EQ(model->nowMapId, 1);
  EXPECT_EQ(model->nowPos.x, 8);

  // Only the word in "d" is dropped, and 9 replaces the held 7. The missing "c" leaves the fog ids
  // alone, so a missing list is not taken for an empty one.
  Json broken = MapObject(1);
  broken["d"] = {"x", 9};
  broken.erase("c");
  Json noId = MapObject(3);
  noId.erase("a");
  // The log names elements by their place in the message, from 0, and not by map id: "map 0" is
  // map 1, and "map 1" is the element without an id. Map 4 is new in this same message, and the
  // current map must still resolve to its record.
  ASSERT_TRUE(model->UpdateMap({{"a", {broken, noId, MapObject(4)}}, {"b", 4}, {"c", 0}, {"d", 0}, {"e", 1}}));
  ASSERT_EQ(model->mapVos.size(), 3u);
  EXPECT_EQ(model->mapVos[2]->mapId, 4);
  EXPECT_EQ(model->mapVos[0]->killEnemys, std::vector<int32_t>{9});
  EXPECT_EQ(model->mapVos[0]->openFogIds, std::vector<int32_t>{3}) << "a held map keeps what the message cannot give";
  EXPECT_TRUE(log.Contains("map 0: key \"c\" missing; key \"d\" element 0 skipped: not a 32-bit integer"));
  EXPECT_TRUE(log.Contains("map 1 skipped: key \"a\" missing"));
  EXPECT_EQ(model->nowMap, model->GetMapVo(4));

  EXPECT_FALSE(model->UpdateMap(Json::array()));
  EXPECT_FALSE(model->UpdateTask(Json(1)));
  EXPECT_EQ(log.Count("not a JSON object; nothing changed"), 2u);
  EXPECT_EQ(model->nowMapId, 4);
}

TEST_F(TanSuoModelTest, TaskRecordsSurviveResponsesAndKeepTheirSecondCounterWithoutC) {
  Tasks({{{"a", 101}, {"b", 1}, {"c", 2}}, {{"a", 102}, {"b", 0}}}, {7, 8});
  const std::shared_ptr<TanSuoTaskVo> kept = Task(101);
  EXPECT_EQ(Task(102)->progress2, 0);
  // 101 comes without "c", so its second counter stays at 2 while "b" moves the first from 1 to 3.
  // 102 is left out and 103 is new, which makes two tasks again.
  Tasks({{{"a", 101}, {"b", 3}}, {{"a", 103}, {"b", 0}}}, {9});
  ASSERT_EQ(model->tasks.size(), 2u);
  EXPECT_EQ(Task(101), kept);
  EXPECT_EQ(kept->progress, 3);
  EXPECT_EQ(kept->progress2, 2);
  EXPECT_EQ(Task(102), nullptr) << "tasks the server no longer lists are dropped";
  EXPECT_EQ(model->finishedTaskIds, std::vector<int32_t>{9});
  EXPECT_TRUE(model->checkLevelUp) << "task 103 waits for a role level";

  Engine::LogRecorder log;
  // The two lists are read apart from each other: "a" is missing and the tasks stay, while "b"
  // still replaces the finished ids, less its unreadable element.
  EXPECT_TRUE(model->UpdateTask({{"b", {"x", 10}}}));
  EXPECT_TRUE(log.Contains("TanSuoModel.UpdateTask: response 1202: key \"a\" missing"));
  EXPECT_EQ(model->tasks.size(), 2u) << "without the list the tasks stay";
  EXPECT_EQ(model->finishedTaskIds, std::vector<int32_t>{10});
  // The element without an id adds nothing, 100 is new and 101 is held, so two tasks remain and
  // 103 is gone.
  Tasks({{{"b", 1}}, {{"a", 100}, {"b", 0}}, {{"a", 101}, {"b", "4"}}});
  ASSERT_EQ(model->tasks.size(), 2u);
  EXPECT_EQ(Task(101), kept);
  EXPECT_EQ(kept->progress, 3) << "a held task keeps what the message cannot give";
  EXPECT_TRUE(log.Contains("task 0 skipped: key \"a\" missing"));
  EXPECT_TRUE(log.Contains("task 2: key \"b\": not a 32-bit integer; the rest applied"));
}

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
  // The condition counts the floors below nowLevel: tower(6) sets nowLevel to 7, and the tip shows
  // 6. The inner lambda copies floor because the parameter is gone by the time the step runs.
  auto tower = [&](int32_t floor) { return [&, floor] { models.wujinModel->nowLevel = floor + 1; }; };
  auto level = [&](int32_t value) { return [&, value] { models.roleVo->level = value; }; };
  // Sends a whole response instead of writing the fields. Since 101 merges into its held record,
  // the steps of a case go on working with the same record.
  auto counters = [&](int32_t b, int32_t c) { return [this, b, c] { Tasks({{{"a", 101}, {"b", b}, {"c", c}}}); }; };
  // Items pile up over the steps of a case: when 901 is added, the two of 900 are still in the
  // bag, and only both together finish the task.
  auto item = [&](int32_t id, int32_t num) {
    return [&, id, num] {
      auto vo = std::make_shared<PackageVo>();
      vo->recordId = id;
      vo->num = num;
      models.packageModel->items.push_back(vo);
    };
  };
  auto none = [] {};
  // A tower tip needs an earlier check to compare with, so floor 5 is silent, 6 tips, 6 again does
  // not, and 11 comes after the finish. A level tips only when it lands on the goal: 9 to 10 shows
  // 10, 9 to 12 finishes without a tip. For the counters, 3 with 1 and 2 with 2 each miss one
  // goal.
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
    // The old records have to go before the response arrives, or the merge would hand the next
    // case a used one. Three cases in a row use task 103, and the finish and last progress of one
    // would spoil the next.
    model->tasks.clear();
    Tasks({{{"a", c.task}, {"b", 0}}});
    for (size_t i = 0; i < c.steps.size(); ++i) {
      TanSuoScreensSeam::standIn().Reset();
      c.steps[i].set();
      const std::shared_ptr<TanSuoTaskVo> vo = Task(c.task);
      vo->CheckFinish();
      EXPECT_EQ(vo->finish, c.steps[i].finish) << c.label << ", step " << i;
      std::vector<int32_t> shown;
      for (const auto& tip : TanSuoScreensSeam::standIn().flyPanel.shown) {
        shown.push_back(tip.nowProgress);
        EXPECT_EQ(tip.task.get(), vo->staticTanSuoTaskVo()) << c.label;
      }
      EXPECT_EQ(shown, c.steps[i].tips) << c.label << ", step " << i;
      // The panel opens once in a step that shows a tip and not at all in a silent one.
      EXPECT_EQ(TanSuoScreensSeam::standIn().flyOpens, shown.empty() ? 0 : 1) << c.label << ", step " << i;
    }
  }
  // This reads the record left by the last case, which is the one for task 105. A case for another
  // task placed after it would clear that record away.
  EXPECT_FALSE(Task(105)->conditionResults[0].hideItem);
  EXPECT_TRUE(Task(105)->conditionResults[1].hideItem) << "an item of sub-type 4 is hidden";
}

TEST_F(TanSuoModelTest, ATaskWithoutItsRowStaysOpenLoggedOnce) {
  Tasks({{{"a", 999}, {"b", 5}}});
  Engine::LogRecorder log;
  model->CheckTaskFinish();
  // The second check meets the same missing row and must add no further log line.
  model->CheckTaskFinish();
  EXPECT_FALSE(Task(999)->finish);
  EXPECT_EQ(log.Count("task 999 has no task row"), 1u);
}

TEST_F(TanSuoModelTest, ATeleportConditionReadsTheCurrentMap) {
  Tasks({{{"a", 104}, {"b", 0}}});
  model->CheckTaskFinish();
  EXPECT_FALSE(Task(104)->finish) << "no current map: not opened";
  Json maps = {{"a", {MapObject(1)}}, {"b", 1}, {"c", 0}, {"d", 0}, {"e", 1}};
  // Opening teleport 66 on the current map is what finishes the task, and the tip carries that id
  // as its condition.
  maps["a"][0]["i"] = {66};
  ASSERT_TRUE(model->UpdateMap(maps));
  model->CheckTaskFinish();
  EXPECT_TRUE(Task(104)->finish);
  ASSERT_EQ(TanSuoScreensSeam::standIn().flyPanel.shown.size(), 1u);
  EXPECT_EQ(TanSuoScreensSeam::standIn().flyPanel.shown[0].condition.id, 66);
}

TEST_F(TanSuoModelTest, TheTrackedTaskIsKeptOnlyWhileItIsListedAndStillToDo) {
  Tasks({{{"a", 100}, {"b", 0}}, {{"a", 106}, {"b", 0}}});
  struct Case {
    const char* label;
    int32_t tracked;
    // The task list of the response that arrives while the task is tracked.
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
    // Lists both tasks again, because a case before may have dropped one of them.
    Tasks({{{"a", 100}, {"b", 0}}, {{"a", 106}, {"b", 0}}});
    // Written in each case, so the true of the second case cannot reach the third.
    Task(100)->finish = c.finishedBefore;
    model->nowTrackingStaticVo =
        store->staticTanSuoTaskPool->Hold(store->staticTanSuoTaskPool->GetStaticDataVo(c.tracked));
    model->nowAssignedTrankingVo = c.assigned ? Task(c.tracked) : nullptr;
    // Cleared only after the set-up response, which meets the tracked task of the case before and
    // can raise the flag itself.
    model->resetTracking = false;
    Tasks(c.listed);
    EXPECT_EQ(model->resetTracking, c.reset) << c.label;
  }
}

}  // namespace
}  // namespace Veyrun
