/*
 * Checks how ZuDuiModel turns its messages into tasks, map heroes, the player's own squad and the
 * list of squads, and how Lua scripts read the result. Role, Squad and Tasks build complete
 * messages, and each test then removes or spoils single keys. UpdateJunTuanInfo changes the
 * own-squad record in place, whereas NoneJunTuan puts another record there, so a reference taken
 * earlier must not be read after that call.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "../ModelsFixture.h"
#include "framework/lua/XluaCallCsTool.h"
#include "models/ModelSet.h"
#include "models/bosses/ZuDuiModel.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

// "a" is the id that the squad's leader is matched against, "c" the level the script test reads,
// and "k" becomes lastLoginTm.
Json Role(const std::string& roleId) {
  return {{"a", roleId}, {"b", "n" + roleId}, {"c", 50}, {"d", 9000}, {"e", 101}, {"f", 7}, {"g", 3},
          {"h", 2},      {"i", true},         {"j", 1},  {"k", 5},    {"l", 4},   {"m", 6}};
}

// "e" names the leader by role id, "f" lists the members and "g" those asking to join. "j" and "k"
// are times that the model stores one day (86400000 ms) earlier. The optional "l" and "m" are left
// for the tests to add.
Json Squad(const std::string& leader) {
  return {{"a", 88},
          {"b", "小队"},
          {"c", "desc"},
          {"d", 1000},
          {"e", leader},
          {"f", {Role("r1"), Role("r2")}},
          {"g", Json::array({Role("r3")})},
          {"h", {"in"}},
          {"i", {"hit"}},
          {"j", 1700000000000},
          {"k", 1700086400000}};
}

// "e" and "f" are parallel lists: map 3 has hero 101 and map 5 has hero 205. The leave time "i" is
// optional and therefore not set here.
Json Tasks() {
  return {{"a", {{{"a", 1}, {"b", 99}, {"c", {1, 2}}, {"d", {5}}, {"e", {101}}, {"f", false}}}},
          {"b", {4}},
          {"c", 2},
          {"d", 50},
          {"e", {3, 5}},
          {"f", {101, 205}},
          {"g", 10},
          {"h", 20}};
}

class ZuDuiModelTest : public Testing::ModelsTest {
 protected:
  ZuDuiModel& squad() { return *pool->models->zuDuiModel; }
};

TEST_F(ZuDuiModelTest, TasksMapsAndTheLeaveTimeComeFromTheDailyResponse) {
  // Before any message there is already a record, and the id -1 marks it as no squad.
  EXPECT_EQ(squad().junTuanInfoVo->id, -1);
  Json tasks = Tasks();
  tasks["i"] = 1700000000000;
  ASSERT_TRUE(squad().UpdateTask(tasks));
  EXPECT_EQ(squad().outGroupTime, 1700000000000 - 86400000);
  struct Case {
    int32_t map;
    int32_t hero;
  };
  // Map 4 is not in "e", so it answers 0 instead of failing.
  for (const Case& c : {Case{5, 205}, Case{3, 101}, Case{4, 0}}) EXPECT_EQ(squad().GetMapHero(c.map), c.hero) << c.map;
  ASSERT_NE(squad().GetTask(1), nullptr);
  EXPECT_EQ(squad().GetTask(1)->workHeroTemplateIds, (std::vector<int32_t>{101}));

  // The leave time may be any 64-bit value: one a day from the range's start stays at the start.
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  // Taking a day off kMin + 86400000 - 1 would pass the lower limit by one, so it must stop at
  // kMin. The next value up lands exactly on kMin, and kMax has room to spare.
  const struct {
    int64_t leave, outGroupTime;
  } edges[] = {{kMin, kMin}, {kMin + 86400000 - 1, kMin}, {kMin + 86400000, kMin}, {kMax, kMax - 86400000}};
  for (const auto& e : edges) {
    tasks["i"] = e.leave;
    ASSERT_TRUE(squad().UpdateTask(tasks));
    EXPECT_EQ(squad().outGroupTime, e.outGroupTime) << e.leave;
  }
  // Puts an ordinary time back, so that the next message, which has no "i", shows that value being
  // kept.
  tasks["i"] = 1700000000000;
  ASSERT_TRUE(squad().UpdateTask(tasks));

  Json shorter = Tasks();
  shorter["f"] = {101};
  ASSERT_TRUE(squad().UpdateTask(shorter));  // no "i": the leave time stays
  EXPECT_EQ(squad().outGroupTime, 1700000000000 - 86400000);
  EXPECT_EQ(squad().GetMapHero(5), 0);  // past the end of the hero list

  // The squad's messages have no ids: a key that cannot be read keeps its value (a task is new
  // with every message and keeps the default), a map whose hero cannot be read goes with it, each
  // with a log line; a message that is no object is refused.
  Json partial = Tasks();
  // Hero "x" takes map 5 out with it, so 6 still pairs with 306. Dropping only the hero would
  // shift the list and give map 5 the hero 306.
  partial["a"][0]["c"] = "1,2";
  partial["e"] = {3, 5, 6};
  partial["f"] = {101, "x", 306};
  partial.erase("g");
  Engine::LogRecorder log;
  EXPECT_TRUE(squad().UpdateTask(partial));
  EXPECT_TRUE(
      log.Contains("ZuDuiModel.UpdateTask: response 1067: key \"a\" element 0: key \"c\": not an array; "
                   "key \"e\": 1 element(s) left out with the unreadable ones in step; "
                   "key \"f\" element 1 skipped: not a 32-bit integer; key \"g\" missing; the rest applied"));
  ASSERT_NE(squad().GetTask(1), nullptr);
  EXPECT_TRUE(squad().GetTask(1)->heroTypes.empty());
  EXPECT_EQ(squad().GetTask(1)->workHeros, std::vector<int32_t>{5});
  EXPECT_EQ(squad().GetMapHero(6), 306);
  EXPECT_EQ(squad().GetMapHero(5), 0);
  // The 10 comes from the earlier messages, since this one had "g" removed.
  EXPECT_EQ(squad().todayDamage, 10);
  EXPECT_FALSE(squad().UpdateTask(Json::array()));
  EXPECT_EQ(squad().GetMapHero(6), 306);
}

TEST_F(ZuDuiModelTest, TheOwnSquadMarksItsLeaderAndKeepsOptionalLists) {
  Json json = Squad("r2");
  json["l"] = {"r1"};
  json["m"] = 2;
  ASSERT_TRUE(squad().UpdateJunTuanInfo(json));
  // This reference stays in use across the later updates, which works only while UpdateJunTuanInfo
  // keeps filling the same record.
  const auto& own = *squad().junTuanInfoVo;
  ASSERT_EQ(own.roles.size(), 2u);
  EXPECT_FALSE(own.roles[0]->leader);
  EXPECT_TRUE(own.roles[1]->leader);
  // GetLeader hands out the very record in roles, not a copy. Leader "r2" matches the second
  // member, so the first stays unmarked.
  EXPECT_EQ(own.GetLeader(), own.roles[1]);
  EXPECT_FALSE(own.requests[0]->leader);
  EXPECT_EQ(own.changeLeadTime, 1700000000000 - 86400000);
  EXPECT_EQ(own.forceOutTime, 1700000000000);

  Json later = Squad("nobody");
  // A null "h" empties the log, while "l" and "m", absent from this message, keep what the first
  // one set.
  later["h"] = nullptr;
  ASSERT_TRUE(squad().UpdateJunTuanInfo(later));
  EXPECT_EQ(squad().junTuanInfoVo->GetLeader(), nullptr);
  EXPECT_TRUE(own.inoutLog.empty());
  EXPECT_EQ(own.damageLog, (std::vector<std::string>{"hit"}));
  EXPECT_EQ(own.guanli, (std::vector<std::string>{"r1"}));
  EXPECT_EQ(own.shenHeType, 2);

  Json partial = Squad("r1");
  partial["g"][0]["k"] = "soon";
  partial["j"] = "later";
  Engine::LogRecorder log;
  EXPECT_TRUE(squad().UpdateJunTuanInfo(partial));
  EXPECT_TRUE(
      log.Contains("ZuDuiModel.UpdateJunTuanInfo: response 1068: key \"j\": not a 64-bit integer; "
                   "key \"g\" element 0: key \"k\": not a 64-bit integer; the rest applied"));
  // The readable keys still apply around the two bad ones: "e" makes r1 the leader, so the mark
  // moves to the first member.
  EXPECT_EQ(own.leaderId, "r1");
  EXPECT_EQ(own.changeLeadTime, 1700000000000 - 86400000) << "kept, not moved a day again";
  EXPECT_EQ(own.requests[0]->lastLoginTm, 0) << "a new member keeps the default";
  EXPECT_TRUE(own.roles[0]->leader);
  EXPECT_FALSE(squad().UpdateJunTuanInfo(Json::array()));
  EXPECT_TRUE(log.Contains("ZuDuiModel.UpdateJunTuanInfo: response 1068: not a JSON object; nothing changed"));

  // From here on own refers to a record the model has let go, so the id is read through the model
  // again.
  squad().NoneJunTuan();
  EXPECT_EQ(squad().junTuanInfoVo->id, -1);
}

TEST_F(ZuDuiModelTest, TheSquadListIsRebuiltWithItsOptionalDamage) {
  Json one = {{"a", 1}, {"b", "x"}, {"c", 5}, {"d", 3}, {"e", 101}, {"f", "lead"}, {"g", 6000000000}};
  Json two = one;
  // The second squad lacks "g" and gets 0. The first has 6000000000, which only a 64-bit field can
  // hold.
  two.erase("g");
  ASSERT_TRUE(squad().UpdateJtList({{"groupList", {one, two}}}));
  ASSERT_EQ(squad().jtList.size(), 2u);
  EXPECT_EQ(squad().jtList[0]->lastDayDamage, 6000000000);
  EXPECT_EQ(squad().jtList[1]->lastDayDamage, 0);
  ASSERT_TRUE(squad().UpdateJtList({{"groupList", Json::array()}}));
  EXPECT_TRUE(squad().jtList.empty());
}

TEST_F(ZuDuiModelTest, ScriptsReadTheOwnSquadsFields) {
  ASSERT_TRUE(squad().UpdateJunTuanInfo(Squad("r2")));
  Lua::State& lua = XluaCallCsTool::getLuaEnv();
  // The script receives the model itself rather than a copy, so it sees the squad stored just
  // before.
  lua.Set(lua.Globals(), "zuDuiModel", Lua::Value(Lua::ObjectValue::Of(&squad())));
  // Lua counts list entries from 1, so damageLog[1] is the first entry. A field the model does not
  // have reads as nil and raises no error.
  ASSERT_TRUE(
      lua.DoString("squadName = zuDuiModel.junTuanInfoVo.name\n"
                   "leaderLevel = zuDuiModel.junTuanInfoVo:GetLeader().level\n"
                   "firstLog = zuDuiModel.junTuanInfoVo.damageLog[1]\n"
                   "unknown = zuDuiModel.noSuchField",
                   "squad"));
  auto global = [&lua](const char* name) { return lua.Get(lua.Globals(), name); };
  EXPECT_EQ(Lua::ArgString(std::vector<Lua::Value>{global("squadName")}, 0), "小队");
  EXPECT_EQ(Lua::ArgInteger(std::vector<Lua::Value>{global("leaderLevel")}, 0), 50);
  EXPECT_EQ(Lua::ArgString(std::vector<Lua::Value>{global("firstLog")}, 0), "hit");
  EXPECT_TRUE(std::holds_alternative<Lua::Nil>(global("unknown")));

  // A record replaced by the model is gone for the script that still holds it.
  ASSERT_TRUE(lua.DoString("held = zuDuiModel.junTuanInfoVo", "squad"));
  squad().NoneJunTuan();
  // The stale record must be reported as a script error in the returned status, with a message the
  // script's writer can understand.
  const Lua::Status gone = lua.DoString("return held.name", "squad");
  EXPECT_FALSE(gone.ok);
  EXPECT_NE(gone.message.find("no longer exists"), std::string::npos) << gone.message;
  // Clears the globals, so that the Lua state does not go on holding the model and the record
  // after the test.
  lua.DoString("zuDuiModel = nil held = nil", "squad");
}

}  // namespace
}  // namespace Veyrun
