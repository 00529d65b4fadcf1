/*
 * Checks how the two tower models, the tower's task list and the records of single clears read
 * JSON responses and merge them into what they hold. Clear, Floor and Tower build one nested
 * message: a tower lists floors, and a floor carries two clears. A message goes in through
 * Dispatch, which hands it to the pool, steps one frame and reports whether the event was raised,
 * or straight into Update, which returns false when it refuses. Floors and tasks merge by id and
 * keep their record, but a floor left out of a message is dropped while a task left out stays. The
 * models live in the pool, so messages sent within one test build on each other.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "../ModelsFixture.h"
#include "base/EventCenter.h"
#include "models/ModelSet.h"
#include "models/bosses/ActBossInfoVo.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "models/exploration/WuJinTaskModel.h"
#include "models/records/BattleInfoVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/DailyTables.h"

namespace Veyrun {
namespace {

// The tests read "a" back as roleName, "d" as zhanli, "e" as poses, "f" as heroIds and "g" as
// skillId.
Json Clear(const std::string& name, int32_t zhanli) {
  return {{"a", name},
          {"b", 30002},
          {"c", 900},
          {"d", zhanli},
          {"e", Json::array({1, 7})},
          {"f", Json::array({101, 102})},
          {"g", Json::array({60001})}};
}

// The two clears get different zhanli, 100 for the fast one and 50 for the low one, so a mix-up of
// "b" and "c" shows. The second team's clears, "d" and "e", are left out; a test that needs them
// adds them.
Json Floor(int32_t level, const std::string& fast, const std::string& low) {
  return {{"a", level}, {"b", Clear(fast, 100)}, {"c", Clear(low, 50)}};
}

Json Tower(int32_t nowLevel, Json floors) {
  return {{"a", nowLevel}, {"b", 15},   {"c", std::move(floors)}, {"d", 3},   {"e", 1.5},
          {"f", 20},       {"g", 0.25}, {"h", 1710680400000},     {"i", 600}, {"j", 1}};
}

class TowerModelsTest : public Testing::ModelsTest {
 protected:
  // The message through the dispatch; true when its event was raised.
  bool Dispatch(Json message, int32_t code) {
    // The message is taken by value, so the added code does not reach the caller's copy.
    message["pd"] = code;
    bool raised = false;
    // The listener writes to the local variable raised and must not outlive this call, which is
    // why the event centre is cleared before the return.
    EventCenter::instance().AddListener(
        code, CallBackFunctionWithObject::Named(nullptr, "seen", [&](const Payload&) { raised = true; }));
    pool->AddServerData(message.dump());
    // The frame has to run before the flag is read, to give the pool its turn to handle the
    // message.
    Engine::Player::Step(1.0 / 60.0);
    EventCenter::instance().Clear();
    return raised;
  }
  WuJinModel& tower() { return *pool->models->wujinModel; }
  WuJinModel2& advance() { return *pool->models->wujinModel2; }
};

TEST_F(TowerModelsTest, ResponseReadsEveryValueAndTheFloorsClears) {
  ASSERT_TRUE(Dispatch(Tower(12, Json::array({Floor(12, "fast", "low")})), 1008));
  const WuJinModel& m = tower();
  EXPECT_EQ(m.nowLevel, 12);
  EXPECT_EQ(m.jianBuff, 15);
  EXPECT_EQ(m.challengeNum, 3);
  EXPECT_FLOAT_EQ(m.guajiExp, 1.5f);
  EXPECT_FLOAT_EQ(m.guajiGold, 20.0f);
  EXPECT_FLOAT_EQ(m.guajiChenLiePinYuanShi, 0.25f);
  EXPECT_EQ(m.lastGuaJiTime, 1710680400000);
  EXPECT_EQ(m.guajiOverSecond, 600);
  EXPECT_EQ(m.saodangNum, 1);
  const std::shared_ptr<WuJinVo> floor = m.GetWuJinVo(12);
  ASSERT_TRUE(floor && floor->fastInfoVo && floor->zhanliInfoVo);
  EXPECT_EQ(floor->fastInfoVo->roleName, "fast");
  EXPECT_EQ(floor->zhanliInfoVo->zhanli, 50);
  EXPECT_EQ(floor->zhanliInfoVo->skillId, std::vector<int32_t>{60001});
  // The message had no second-team clears, so the pointer stays null and callers have to test it.
  EXPECT_FALSE(floor->fastInfoVo2);
  // Being on floor 12 creates no records for the floors below; only listed floors can be found.
  EXPECT_EQ(m.GetWuJinVo(11), nullptr);
}

TEST_F(TowerModelsTest, FloorsNoLongerListedGoAndListedOnesKeepTheirRecord) {
  ASSERT_TRUE(tower().Update(Tower(5, Json::array({Floor(3, "a", "b"), Floor(4, "c", "d"), Floor(5, "e", "f")}))));
  const std::shared_ptr<WuJinVo> three = tower().GetWuJinVo(3);
  // 4 is gone, 6 is new, and 3 and 5 are held. The result is 3, 5, 6 and not the message's 5, 3,
  // 6, so the order of the message does not decide the order of the records.
  ASSERT_TRUE(tower().Update(Tower(5, Json::array({Floor(5, "g", "h"), Floor(3, "i", "j"), Floor(6, "k", "l")}))));
  std::vector<int32_t> order;
  for (const auto& vo : tower().levels) order.push_back(vo->level);
  EXPECT_EQ(order, (std::vector<int32_t>{3, 5, 6}));
  // The floor record is the same object, while the clear inside it now shows the new name.
  EXPECT_EQ(tower().GetWuJinVo(3), three);
  EXPECT_EQ(three->fastInfoVo->roleName, "i");
}

TEST_F(TowerModelsTest, SecondTeamClearsStayWhenAFloorLeavesThemOut) {
  Json both = Floor(2, "a", "b");
  // Within a floor "d" and "e" are the second team's clears; the "d" of the outer message is the
  // reward text.
  both["d"] = Clear("team2fast", 1);
  both["e"] = Clear("team2low", 2);
  ASSERT_TRUE(advance().Update(Json{{"a", 2}, {"b", 5}, {"c", Json::array({both})}, {"d", "1|1001|5"}}));
  const std::shared_ptr<WuJinBattleInfoVo> team2 = advance().GetWuJinVo(2)->zhanliInfoVo2;
  ASSERT_TRUE(team2);
  // This floor 2 has only "b" and "c". The first team's clears are replaced, and the second team's
  // must remain the very objects they were.
  ASSERT_TRUE(advance().Update(Json{{"a", 3}, {"b", 6}, {"c", Json::array({Floor(2, "x", "y")})}, {"d", ""}}));
  const std::shared_ptr<WuJinVo> floor = advance().GetWuJinVo(2);
  EXPECT_EQ(floor->fastInfoVo->roleName, "x");
  EXPECT_EQ(floor->zhanliInfoVo2, team2);
  ASSERT_TRUE(floor->fastInfoVo2);
  EXPECT_EQ(floor->fastInfoVo2->roleName, "team2fast");
  EXPECT_EQ(advance().nowLevel, 3);
  EXPECT_EQ(advance().reward, "");
}

TEST_F(TowerModelsTest, LongNamesGiveWayToTheRecordsPlaceholder) {
  struct Case {
    const char* name;
    const char* tower;
    const char* ladder;
  };
  // The limit counts UTF-16 units, not bytes or characters. Nine Chinese characters take 27 bytes
  // in UTF-8 and stay, ten are replaced, and eight letters with one character outside the basic
  // plane make 8 + 2 = 10 units and are replaced too.
  const Case cases[] = {
      {"一二三四五六七八九十", "新角色", "Dravik"},                        // 10 units
      {"一二三四五六七八九", "一二三四五六七八九", "一二三四五六七八九"},  // 9 units
      {"abcdefgh\xF0\x9F\x98\x80", "新角色", "Dravik"},                    // 8 + a surrogate pair
      {"", "", ""},
  };
  // The same text goes through three kinds of record. Two swap a long name for a placeholder of
  // their own, and the third keeps the name as it came.
  for (const Case& c : cases) {
    WuJinBattleInfoVo tower;
    ASSERT_TRUE(tower.Update(Clear(c.name, 1))) << c.name;
    EXPECT_EQ(tower.roleName, c.tower) << c.name;
    Json boss = Clear(c.name, 1);
    // The ladder record gets a value for "h" that is past the 32-bit range and must still accept
    // the message.
    boss["h"] = 5000000000;
    ActBossInfoVo ladder;
    ASSERT_TRUE(ladder.Update(boss)) << c.name;
    EXPECT_EQ(ladder.roleName, c.ladder) << c.name;
    BattleInfoVo best;
    ASSERT_TRUE(best.Update(19, Clear(c.name, 1))) << c.name;
    EXPECT_EQ(best.roleName, c.name) << c.name;
  }
}

TEST_F(TowerModelsTest, BestRecordsCopyTheClearsLists) {
  WuJinBattleInfoVo tower;
  ASSERT_TRUE(tower.Update(Clear("Kel", 7)));
  BattleInfoVo record;
  record.UpdateWuJin(tower);
  // The source is changed after the copy. If the record shared its lists with the clear, it would
  // now show the 9 and no heroes.
  tower.poses.push_back(9);
  tower.heroIds.clear();
  EXPECT_EQ(record.battleType, 3);
  EXPECT_EQ(record.roleName, "Kel");
  EXPECT_EQ(record.zhanli, 7);
  EXPECT_EQ(record.poses, (std::vector<int32_t>{1, 7}));
  EXPECT_EQ(record.heroIds, (std::vector<int32_t>{101, 102}));

  ActBossInfoVo boss;
  boss.CreateKong();
  EXPECT_TRUE(boss.poses.empty() && boss.heroIds.empty() && boss.skillId.empty());
  boss.skillId = {60002};
  // The same record is filled a second time, now from the boss: the type goes from 3 to 23, and
  // the tower's poses 1 and 7 must not linger.
  record.UpdateWuXianBoss(boss);
  boss.skillId.push_back(60003);
  EXPECT_EQ(record.battleType, 23);
  EXPECT_EQ(record.roleName, "");
  EXPECT_TRUE(record.poses.empty());
  EXPECT_EQ(record.skillId, std::vector<int32_t>{60002});
}

// A floor merges by its level "a" and a tower task by "a": an element without its id is skipped;
// another key that cannot be read keeps its value (a new record its default), with a log line;
// only a message that is no object is refused.
TEST_F(TowerModelsTest, APartialMessageAppliesWhatItCanRead) {
  // Each case damages one full message through edit, names the log text that has to follow the
  // model's prefix, and then looks at the tower.
  struct Case {
    const char* label;
    std::function<void(Json&)> edit;
    const char* logged;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"no idle time", [](Json& m) { m.erase("h"); }, "key \"h\" missing; the rest applied",
       [&] {
         EXPECT_EQ(tower().lastGuaJiTime, 1710680400000);
         EXPECT_EQ(tower().nowLevel, 9);
       }},
      {"floors not a list", [](Json& m) { m["c"] = 3; }, "key \"c\" is not an array",
       [&] {
         EXPECT_EQ(tower().levels.size(), 2u);
         EXPECT_EQ(tower().nowLevel, 9);
       }},
      {"gold as text", [](Json& m) { m["f"] = "20"; }, "key \"f\": not a number; the rest applied",
       [&] {
         EXPECT_EQ(tower().guajiGold, 20.0f);
         EXPECT_EQ(tower().nowLevel, 9);
       }},
      {"a held floor's clear without its skills",
       [](Json& m) {
         // The clear loses its skills key, and the list ends with a floor that has no id. Floor 4
         // held a clear with skill 60001, yet the list comes out empty: the floor record is kept,
         // but its clears are built anew and fall back to defaults, not to held values.
         Json four = Floor(4, "c2", "d2");
         four["c"].erase("g");
         m["c"] = Json::array({Floor(3, "new", "new"), four, Json{{"b", 1}}});
       },
       "floor 1: key \"c\": key \"g\" missing; the rest applied",
       [&] {
         EXPECT_EQ(tower().GetWuJinVo(4)->zhanliInfoVo->roleName, "d2");
         EXPECT_TRUE(tower().GetWuJinVo(4)->zhanliInfoVo->skillId.empty()) << "a new clear keeps the default";
         EXPECT_EQ(tower().levels.size(), 2u);
       }},
      {"a floor without its level",
       [](Json& m) {
         // Floor 4 is not in this list, and the second element has no id, so of the two held
         // floors only 3 is left. A skipped element does not keep any floor alive.
         m["c"] = Json::array({Floor(3, "new", "new"), Json{{"b", 1}}});
       },
       "floor 1 skipped: key \"a\" missing",
       [&] { EXPECT_EQ(tower().levels.size(), 1u) << "the floors of the message are the tower's"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case starts from freshly set up models at level 5 with floors 3 and 4. The message
    // carries level 9, so a 9 afterwards shows that the readable keys were applied.
    pool->Init();
    ASSERT_TRUE(tower().Update(Tower(5, Json::array({Floor(3, "a", "b"), Floor(4, "c", "d")}))));
    Json message = Tower(9, Json::array({Floor(3, "new", "new"), Floor(4, "c", "d")}));
    c.edit(message);
    // Recording starts after the base message, so the line found comes from the damaged one.
    Engine::LogRecorder log;
    // A message that applies only in part still raises its event.
    EXPECT_TRUE(Dispatch(message, 1008));
    EXPECT_TRUE(log.Contains(std::string("WuJinModel.Update: response 1008: ") + c.logged))
        << (log.Lines().empty() ? "" : log.Lines().back().text);
    c.check();
  }
  Engine::LogRecorder log;
  EXPECT_FALSE(tower().Update(Json::array()));
  EXPECT_TRUE(log.Contains("WuJinModel.Update: response 1008: not a JSON object; nothing changed"));
  // The refused message leaves the 9 of the last case in place.
  EXPECT_EQ(tower().nowLevel, 9);
}

TEST_F(TowerModelsTest, TasksMergeByIdAndKeepThoseAMessageLeavesOut) {
  auto tasks = std::make_shared<StaticEverydayTaskPool>();
  Tables::TableReport report("Config/ActiveManHuang");
  // One row under a header line; the 10 in its "0|10" field is the param2 checked further down.
  tasks->AddData(StaticDataPool::LoadData("h\r\n801,3,0|10,1|1001|5,climb,0,ic,1\r\n", &report));
  // The text after << is built only when the assertion fails, so issues()[0] is not touched while
  // the report is empty.
  ASSERT_TRUE(report.empty()) << report.Describe(report.issues()[0]);
  WuJinTaskModel& m = *pool->models->wuJinTaskModel;
  const Json first = {{"a", Json::array({{{"a", 801}, {"b", 4}, {"c", 0}, {"d", false}},
                                         {{"a", 802}, {"b", 1}, {"c", 2}, {"d", true}}})},
                      {"b", 1710000000000},
                      {"c", 1710600000000}};
  ASSERT_TRUE(m.Update(first));
  // The task is first asked for its row while the test has no table store. Building the store
  // earlier would skip that path, and a failed lookup that was remembered would go unnoticed.
  const WuJinTaskModel::Task task = m.GetTaskById(801);
  ASSERT_TRUE(task);
  EXPECT_EQ(task->staticWuJinTaskVo(), nullptr) << "no table yet";

  StaticDataPool store;
  store.staticWuJinTaskPool = tasks;
  Engine::LogRecorder log;
  // 802 is left out and stays, 801 is updated in place and 803 is new, which makes three tasks.
  // 803 has neither "b" nor "c", so both are logged and it starts from the defaults.
  ASSERT_TRUE(m.Update({{"a", Json::array({{{"a", 801}, {"b", 10}, {"c", 0}, {"d", true}}, {{"a", 803}}})},
                        {"b", 1711000000000},
                        {"c", 1711600000000}}));
  EXPECT_TRUE(log.Contains("WuJinTaskModel.Update: response 1222: task 1: key \"b\" missing; key \"c\" missing"));
  EXPECT_EQ(m.GetTaskById(801), task);
  EXPECT_EQ(task->complateTimes, 10);
  EXPECT_TRUE(task->hadGetReward);
  ASSERT_NE(task->staticWuJinTaskVo(), nullptr) << "looked up again once the table is there";
  EXPECT_EQ(task->staticWuJinTaskVo()->param2, 10);
  ASSERT_TRUE(m.GetTaskById(802));
  EXPECT_EQ(m.GetTaskById(802)->param, 2);
  ASSERT_NE(m.GetTaskById(803), nullptr);
  EXPECT_EQ(m.GetTaskById(803)->complateTimes, 0) << "a new task keeps the default";
  EXPECT_EQ(m.taskList.size(), 3u);
  EXPECT_EQ(m.startTime, 1711000000000);
  EXPECT_EQ(m.endTime, 1711600000000);

  // The only task has no id and is skipped, "b" moves the start to 1, and the missing "c" leaves
  // the end time of the message before.
  EXPECT_TRUE(m.Update({{"a", Json::array({{{"c", 5}}})}, {"b", 1}}));
  EXPECT_TRUE(log.Contains("WuJinTaskModel.Update: response 1222: task 0 skipped: key \"a\" missing"));
  EXPECT_EQ(m.startTime, 1);
  EXPECT_EQ(m.endTime, 1711600000000);
  EXPECT_FALSE(m.Update(Json::array()));
}

}  // namespace
}  // namespace Veyrun
