/*
 * Checks the two trial models, whose types open in turn by day, and the artifact model with its
 * active ids and its tasks. The fixture signs in, sets the server clock to a fixed noon and
 * empties the stored preferences, so opening times and the visit mark come out the same on each
 * run. Responses go into Update, which merges records by type and takes its sums from the last
 * response alone. The artifact tasks differ: their list is built anew with each response that
 * carries one, so nothing of an old task is kept.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "../ModelsFixture.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "models/exploration/ShenHuaShiLianModel.h"
#include "models/hero/ShenHuaModel.h"
#include "models/hero/ShenQiModel.h"
#include "platform/engine/Debug.h"
#include "platform/store/PlayerPrefs.h"

namespace Veyrun {
namespace {

using Store::PlayerPrefs;

// 7 March 2024, 12:00 at UTC+8.
constexpr int64_t kNoonOfMarch7 = 1709784000000;
// The noon above in seconds less twelve hours: 1709784000 - 43200 = 1709740800. In seconds the
// time fits in 32 bits, in milliseconds it does not.
constexpr int32_t kMarch7 = 1709740800;  // 00:00 at UTC+8, Unix seconds
constexpr int32_t kDay = 86400;

// Leaves out "g", the daily box flag, so that a test can send a trial with the flag true, false or
// missing.
Json Trial(int32_t type, int32_t progress, int32_t time, bool open) {
  return {{"a", type}, {"b", progress}, {"c", time}, {"d", open}, {"e", 0}, {"f", Json::array({7, 9})}};
}

class TrialModelsTest : public Testing::ModelsTest {
 protected:
  // The base set-up has to run first because it provides the pool used here. The preferences are
  // emptied so that no visit mark of an earlier test is found.
  void SetUp() override {
    ModelsTest::SetUp();
    SignIn("acc", 12);
    pool->SetServerTime(kNoonOfMarch7);
    PlayerPrefs::DeleteAll();
  }
  ShenGeShiLianModel& trials() { return *pool->models->shenGeShiLianModel; }
  ShenHuaShiLianModel& bosses() { return *pool->models->shenHuaShiLianModel; }
  // Made of the account and the number given to SignIn in SetUp, so the two have to be changed
  // together.
  static constexpr const char* kTipKey = "acc_12_ShenGeShiLianTip";
};

TEST_F(TrialModelsTest, TheNextOpeningIsMidnightAtUtc8OfTheTypesDay) {
  struct Case {
    int32_t openToday;  // 0: none open
    int32_t asked;
    int32_t expected;
  };
  // The wait in days is (asked - open + 4) mod 4: from 1 to 3 it is 2, from 4 to 1 it is 1, from 3
  // to 1 it is 2. The type open today gives 0, and so does a rotation in which none is open.
  const Case cases[] = {
      {1, 3, kMarch7 + 2 * kDay},  // 9 March 00:00 at UTC+8
      {3, 3, 0},                   // open today
      {4, 1, kMarch7 + kDay},      // the rotation wraps
      {3, 1, kMarch7 + 2 * kDay},
      {0, 2, 0},
  };
  for (const Case& c : cases) {
    Json a = Json::array();
    for (int32_t type = 1; type <= 4; ++type) a.push_back(Trial(type, 0, 0, type == c.openToday));
    // A new model for each case, so no open flag of the case before is merged in. Both models must
    // give the same time, although a boss element has fewer keys.
    ShenGeShiLianModel model;
    ASSERT_TRUE(model.Update({{"a", a}, {"b", Json::array()}}));
    EXPECT_EQ(model.GetTargetTime(c.asked), c.expected) << c.openToday << " open, " << c.asked << " asked";
    ShenHuaShiLianModel boss;
    Json b = Json::array();
    for (int32_t type = 1; type <= 4; ++type)
      b.push_back({{"a", type}, {"b", 0}, {"c", 0}, {"d", type == c.openToday}});
    ASSERT_TRUE(boss.Update({{"a", b}}));
    EXPECT_EQ(boss.GetTargetTime(c.asked), c.expected) << c.openToday << " open, " << c.asked << " asked";
  }
  // Pins the sum to a written-out number, since the cases above are built from the same constants
  // and would move along with a wrong one.
  EXPECT_EQ(kMarch7 + 2 * kDay, 1709913600);
}

TEST_F(TrialModelsTest, RecordsMergeByTypeAndTheSumsCountOnlyTheLastResponse) {
  Json first = Trial(1, 5, 2, true);
  first["g"] = true;
  Json second = Trial(2, 3, 1, false);
  second["g"] = false;
  // The sums run over both trials: 5 + 3 = 8 levels and 2 + 1 = 3 attempts. One set flag out of
  // two is enough for the model's own dailyBox.
  ASSERT_TRUE(trials().Update({{"a", {first, second}}, {"b", {10, 20}}}));
  EXPECT_EQ(trials().totalChallengeLevel, 8);
  EXPECT_EQ(trials().todayChallengeTime, 3);
  EXPECT_TRUE(trials().dailyBox);
  EXPECT_EQ(trials().boxId, (std::vector<int32_t>{10, 20}));
  const auto held = trials().GetShenGeShiLianVo(1);

  // Without "g" each record keeps its flag; type 2, absent, keeps its record but counts no more.
  ASSERT_TRUE(trials().Update({{"a", Json::array({Trial(1, 6, 3, true)})}, {"b", Json::array()}}));
  EXPECT_EQ(trials().GetShenGeShiLianVo(1), held);
  EXPECT_EQ(held->progress, 6);
  EXPECT_TRUE(held->dailyBox);
  EXPECT_TRUE(trials().dailyBox);
  // Only type 1 was in the last response, so the sum is its 6 and not 6 + 3, though the record of
  // type 2 is still held.
  EXPECT_EQ(trials().totalChallengeLevel, 6);
  EXPECT_EQ(trials().vos.size(), 2u);
  EXPECT_TRUE(trials().boxId.empty());

  // Now both trials send false, and only then does the model's own flag go off.
  first["g"] = false;
  ASSERT_TRUE(trials().Update({{"a", {first, second}}, {"b", Json::array()}}));
  EXPECT_FALSE(trials().dailyBox);

  // Asking for a type that was not received gives a record with that type and zero progress
  // instead of null. It is not added to vos, so asking does not change the model.
  const auto unknown = trials().GetShenGeShiLianVo(4);
  EXPECT_EQ(unknown->type, 4);
  EXPECT_EQ(unknown->progress, 0);
  EXPECT_EQ(trials().vos.size(), 2u);
}

// A trial merges by its type "a", a boss by "a" and an artifact task by "a": an element without
// its id is skipped; another key that cannot be read keeps its value (a new record its default),
// with a log line; only a message that is no object is refused.
TEST_F(TrialModelsTest, APartialMessageAppliesWhatItCanRead) {
  ASSERT_TRUE(trials().Update({{"a", Json::array({Trial(1, 5, 2, true)})}, {"b", {1}}}));
  Json badBoxes = Trial(3, 1, 1, false);
  badBoxes["f"] = "7,9";
  Json heldProgress = Trial(1, 9, 9, true);
  heldProgress["b"] = "9";
  Json noType = Trial(2, 4, 4, false);
  noType.erase("a");
  Engine::LogRecorder log;
  // The sums use what the records hold after the merge: trial 1 keeps progress 5 because "9" is
  // text, but takes the time 9. The element without a type adds neither of its fours.
  EXPECT_TRUE(trials().Update({{"a", {heldProgress, badBoxes, noType}}, {"b", "1,2"}}));
  EXPECT_TRUE(log.Contains("ShenGeShiLianModel.Update: response 1214: trial 0: key \"b\": not a 32-bit integer"));
  EXPECT_TRUE(log.Contains("trial 1: key \"f\": not an array; the rest applied"));
  EXPECT_TRUE(log.Contains("trial 2 skipped: key \"a\" missing"));
  EXPECT_TRUE(log.Contains("ShenGeShiLianModel.Update: response 1214: key \"b\": not an array; the rest applied"));
  ASSERT_EQ(trials().vos.size(), 2u);
  EXPECT_EQ(trials().vos[0]->progress, 5);
  EXPECT_EQ(trials().vos[0]->time, 9);
  EXPECT_TRUE(trials().vos[1]->nowOpenBoxIds.empty()) << "a new trial keeps the default";
  EXPECT_EQ(trials().totalChallengeLevel, 5 + 1);
  EXPECT_EQ(trials().todayChallengeTime, 9 + 1);
  EXPECT_EQ(trials().boxId, (std::vector<int32_t>{1}));

  // This local name hides the fixture's method of the same name for the rest of the test.
  ShenHuaShiLianModel& bosses = *pool->models->shenHuaShiLianModel;
  EXPECT_TRUE(bosses.Update({{"a", Json::array({{{"a", 2}, {"b", "3"}, {"c", 5}, {"d", true}}, {{"b", 1}}})}}));
  EXPECT_TRUE(log.Contains("ShenHuaShiLianModel.Update: response 1221: boss 1 skipped: key \"a\" missing"));
  ASSERT_EQ(bosses.vos.size(), 1u);
  // A new boss with an unreadable "b" starts at the default 0, while "c" of the same element is
  // applied.
  EXPECT_EQ(bosses.vos[0]->time, 0);
  EXPECT_EQ(bosses.vos[0]->maxDamage, 5);

  EXPECT_FALSE(trials().Update(Json::array()));
  EXPECT_FALSE(bosses.Update(Json(1)));
  EXPECT_EQ(log.Count("not a JSON object; nothing changed"), 2u);
  EXPECT_EQ(trials().vos.size(), 2u);
}

TEST_F(TrialModelsTest, TheVisitMarkHoldsTodaysDateWithoutLeadingZeros) {
  trials().InitClickTip();
  EXPECT_FALSE(trials().clickTip);
  // Writes today's date by the server clock under the account's key. The next InitClickTip finds
  // the same date and turns the mark on.
  trials().SetClickTip();
  EXPECT_EQ(PlayerPrefs::GetString(kTipKey), "2024_3_7");
  trials().InitClickTip();
  EXPECT_TRUE(trials().clickTip);

  // Yesterday's date counts as no visit, so the mark lapses by itself when the day changes.
  PlayerPrefs::SetString(kTipKey, "2024_3_6");
  trials().InitClickTip();
  EXPECT_FALSE(trials().clickTip);

  PlayerPrefs::DeleteKey(kTipKey);
  // A number under this key must be logged and read as no visit.
  PlayerPrefs::SetInt(kTipKey, 202437);
  Engine::LogRecorder log;
  trials().InitClickTip();
  EXPECT_FALSE(trials().clickTip);
  EXPECT_TRUE(log.Contains("\"acc_12_ShenGeShiLianTip\" is not stored as text"));
}

TEST_F(TrialModelsTest, TheBossTrialSumsTodaysAttemptsOverItsResponse) {
  ASSERT_TRUE(bosses().Update({{"a", {{{"a", 2}, {"b", 3}, {"c", 9000000000}, {"d", true}}}}}));
  // The sum is 4 + 1 = 5 from this response alone, without the 3 of the one before, and the closed
  // boss counts too. The damage values are past the 32-bit range.
  ASSERT_TRUE(bosses().Update(
      {{"a", {{{"a", 2}, {"b", 4}, {"c", 9100000000}, {"d", true}}, {{"a", 1}, {"b", 1}, {"c", 5}, {"d", false}}}}}));
  EXPECT_EQ(bosses().todayChallengeTime, 5);
  EXPECT_EQ(bosses().vos.size(), 2u);
  EXPECT_EQ(bosses().GetShenGeShiLianVo(2)->maxDamage, 9100000000);
  // As with the other trial model, an unknown type gives a default record that is not added to the
  // list.
  EXPECT_EQ(bosses().GetShenGeShiLianVo(3)->time, 0);
  EXPECT_EQ(bosses().vos.size(), 2u);
}

TEST_F(TrialModelsTest, ArtifactsHoldTheActiveHeroesAndTheTaskUnderWay) {
  ShenQiModel& artifacts = *pool->models->shenQiModel;
  EXPECT_EQ(artifacts.id, 0);
  ASSERT_TRUE(artifacts.Update({{"shenqis", {3, 1}}}));
  EXPECT_EQ(artifacts.shenqis, (std::vector<int32_t>{3, 1}));
  ASSERT_TRUE(artifacts.UpdateTask(
      {{"id", 8001}, {"tasks", {{{"a", 5}, {"b", 2}, {"c", 7}}, {{"a", 6}, {"b", 0}, {"c", 0}}}}}));
  EXPECT_EQ(artifacts.id, 8001);
  ASSERT_NE(artifacts.GetActive(5), nullptr);
  EXPECT_EQ(artifacts.GetActive(5)->param, 7);
  EXPECT_EQ(artifacts.GetActive(9), nullptr);

  Engine::LogRecorder log;
  // Task 5 had num 2, but the unreadable "b" leaves 0, because its record is new. Task 6 is not
  // listed and is gone. The id is a plain field of the model and keeps 8001. The problems are
  // gathered into one log line.
  EXPECT_TRUE(artifacts.UpdateTask({{"id", "8002"}, {"tasks", {{{"a", 5}, {"b", "2"}, {"c", 7}}, {{"b", 1}}}}}));
  EXPECT_TRUE(
      log.Contains("ShenQiModel.UpdateTask: response 1096: key \"id\": not a 32-bit integer; "
                   "key \"tasks\" element 0: key \"b\": not a 32-bit integer; "
                   "key \"tasks\" element 1 skipped: key \"a\" missing; the rest applied"));
  EXPECT_EQ(artifacts.id, 8001);
  ASSERT_EQ(artifacts.tasks.size(), 1u);
  EXPECT_EQ(artifacts.tasks[0]->num, 0) << "the list is new: a task keeps the default";
  EXPECT_EQ(artifacts.tasks[0]->param, 7);
  EXPECT_EQ(pool->models->shenHuaModel->GetShenHuaVo(1), nullptr);
}

}  // namespace
}  // namespace Veyrun
