/*
 * Checks the guessing event, the battle pass and the ultimate boss by sending messages through the
 * fixture's Dispatch and reading the models afterwards. The guessing tests follow a bet and its
 * fight from the message to the shown result. The pass tests add a task table and a movable clock
 * for the monthly notice. The boss tests build four linked tables, because the message names just
 * a level and the boss has to be found from it. The partial-message test covers all three models
 * on those tables.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "../CompetitiveFixture.h"
#include "core/StaticServerListVo.h"
#include "models/bosses/ZJWXBossModel.h"
#include "models/competitive/DravikCCCModel.h"
#include "models/events/ZhanLingModel.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/DailyTables.h"
#include "tables/exploration/TowerTables.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

constexpr int64_t kMarch10Noon = 1710043200000;  // UTC+8
constexpr int64_t kApril1 = 1711900800000;       // 00:00 UTC+8
// In milliseconds, so this is 23:59:59 in UTC+8. At kApril1 it is still 16:00 on the last day of
// March in UTC, so a month worked out in UTC would fail the notice test.
constexpr int64_t kLastSecondOfMarch = kApril1 - 1000;

class GuessPassBossModelsTest : public Testing::CompetitiveModelsTest {
 protected:
  void SetUp() override {
    CompetitiveModelsTest::SetUp();
    // Set after the base SetUp, so that the base cannot replace the time these tests start from.
    now = kMarch10Noon;
  }
};

// ---- Guessing event ----

Json Guess(int32_t bet, const std::string& sideA, int32_t seed = 5) {
  // The replay record supplies the fight with its two sides; the keys added below turn it into a
  // guessing message. The three times differ so that endTime, expected to be 3000, can come just
  // from "a3". The bet is "a6", and the battle type 24 is the one the reward test later has to
  // match.
  Json message = Testing::ReplayRecord(sideA, "right");
  message["pd"] = 1142;
  message["a"] = 24;
  message["b"] = seed;
  message["a1"] = 1000;
  message["a2"] = 2000;
  message["a3"] = 3000;
  message["a4"] = 40;
  message["a5"] = 2;
  message["a6"] = bet;
  message["a7"] = 6;
  return message;
}

TEST_F(GuessPassBossModelsTest, EachGuessMovesTheBetBackAndReadsItsFight) {
  DravikCCCModel& model = *models->dravikCCCModel;
  // Two guesses are needed to see the bet move back: the first stores 3, the second moves that 3
  // to lastYazhuNum before storing 5.
  ASSERT_TRUE(Dispatch(Guess(3, "L1")));
  ASSERT_TRUE(Dispatch(Guess(5, "L2")));
  EXPECT_EQ(model.yazhuNum, 5);
  EXPECT_EQ(model.lastYazhuNum, 3);
  EXPECT_EQ(model.endTime, 3000);
  EXPECT_EQ(model.lingquCCbi, 40);
  EXPECT_EQ(model.yaCamp, 2);
  EXPECT_EQ(model.buyTime, 6);
  ASSERT_TRUE(model.battle->roleVo_A);
  EXPECT_EQ(model.battle->roleVo_A->roleId, "L2");
  ASSERT_TRUE(model.lastData);
  // The raw message is kept beside the read fields, and InitLastResult below fills the result
  // without a further message.
  EXPECT_EQ((*model.lastData)["a6"], 5);
  EXPECT_FALSE(model.battleResult->roleVo_A) << "the result waits for the betting screen";
  model.InitLastResult();
  ASSERT_TRUE(model.battleResult->roleVo_A);
  EXPECT_EQ(model.battleResult->roleVo_A->roleId, "L2");
}

TEST_F(GuessPassBossModelsTest, ARewardChangesTheShownResultOnlyForTheEventsBattleType) {
  DravikCCCModel& model = *models->dravikCCCModel;
  // The first fight has seed 5; the rewards below use 77 and 88, so the seed tells which message
  // reached which record.
  ASSERT_TRUE(Dispatch(Guess(3, "L1", 5)));
  model.InitLastResult();
  auto reward = [](int32_t type, int32_t seed) {
    return Json{{"pd", 1016}, {"a", type}, {"b", seed}, {"c", 2}, {"h", "1|1|1"}, {"i", ""}, {"j", 9}, {"n", ""}};
  };
  ASSERT_TRUE(Dispatch(reward(7, 77)));
  // Type 7 is not the event's type: the general video model takes seed 77 and the shown result
  // keeps 5.
  EXPECT_EQ(model.battleResult->seed, 5);
  EXPECT_EQ(models->battleVideoModel->seed, 77);
  ASSERT_TRUE(Dispatch(reward(24, 88)));
  EXPECT_EQ(model.battleResult->seed, 88);
  EXPECT_EQ(model.battleResult->winCamp, 2);
  EXPECT_EQ(model.battleResult->roleVo_A->roleId, "L1") << "the sides stay";
  // The result and the fight on the betting screen are separate records, so the reward's 88 must
  // not leak into the fight.
  EXPECT_EQ(model.battle->seed, 5);
}

// ---- Battle pass ----

Json Pass(Json tasks) {
  // Wraps a task list into a pass message: "a" is the level, "c" the normal rewards taken and "e"
  // whether the pass is bought.
  return {{"pd", 1225}, {"als", std::move(tasks)}, {"a", 12}, {"b", 340}, {"c", {1, 2}}, {"d", {1}}, {"e", true}};
}

Json Task(int32_t id) { return {{"id", id}, {"num", 3}, {"param", 0}, {"hadGetReward", false}}; }

TEST_F(GuessPassBossModelsTest, ThePassReadsItsTasksAndLevels) {
  // Never handed to the model: building it is enough for the tasks to find it, and it must live as
  // long as their rows are looked up.
  StaticDataPool store;
  auto table = std::make_shared<StaticEverydayTaskPool>();
  table->datapool.push_back(StaticEverydayTaskVo{});
  table->datapool.back().id = 501;
  table->datapool.back().param2 = 10;
  store.staticZhanLingTaskPool = table;

  ZhanLingModel& model = *models->zhanLingModel;
  // Read before any message has come, so this is the model's own starting value.
  EXPECT_EQ(model.openTime, 1725120000000);
  ASSERT_TRUE(Dispatch(Pass({Task(501), Task(502)})));
  ASSERT_EQ(model.tasks.size(), 2u);
  ASSERT_NE(model.tasks[0]->staticEverydayTaskVo(), nullptr);
  EXPECT_EQ(model.tasks[0]->staticEverydayTaskVo()->param2, 10);
  // Task 502 has no table row. It stays in the list all the same, so a user of the list must allow
  // for a null row.
  EXPECT_EQ(model.tasks[1]->staticEverydayTaskVo(), nullptr);
  EXPECT_EQ(model.level, 12);
  EXPECT_EQ(model.normalRewards, (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(model.pay);
}

TEST_F(GuessPassBossModelsTest, TheMonthlyNoticeComesBackEachMonthPerAccountAndServer) {
  // The key joins the account, the server id and the month number, so all three are fixed first:
  // "acc", 12 and March give a key that ends in 3.
  main->loginName = "acc";
  auto server = std::make_shared<StaticServerListVo>();
  server->serverId = 12;
  main->serverVo = server;
  ZhanLingModel& model = *models->zhanLingModel;
  EXPECT_EQ(ZhanLingModel::ClickTipKey(), "acc_12_zhanLingClickTip3");
  model.CheckClickTip();
  EXPECT_TRUE(model.clickTip);
  // Turns the notice off and stores a 1 under the current key. CheckClickTip then looks for that
  // mark.
  model.SetClickTip();
  EXPECT_FALSE(model.clickTip);
  EXPECT_EQ(Store::PlayerPrefs::GetInt("acc_12_zhanLingClickTip3", 0), 1);
  // The month is still March, so the key is the same and the mark still hides the notice. One
  // second later the key ends in 4, where no mark exists.
  now = kLastSecondOfMarch;
  model.CheckClickTip();
  EXPECT_FALSE(model.clickTip);
  now = kApril1;
  model.CheckClickTip();
  EXPECT_TRUE(model.clickTip);
  EXPECT_EQ(ZhanLingModel::ClickTipKey(), "acc_12_zhanLingClickTip4");
  now = kMarch10Noon;
  // The model reaches the server through the shared pointer, so changing the id here changes the
  // key. The clock is back in March, where server 12 has its mark, so the notice shows because of
  // the server alone.
  server->serverId = 13;
  model.CheckClickTip();
  EXPECT_TRUE(model.clickTip) << "another server's mark";
}

// ---- Ultimate boss ----

class UltimateBossTest : public GuessPassBossModelsTest {
 protected:
  void SetUp() override {
    GuessPassBossModelsTest::SetUp();
    // The tables form a chain: a boss row names a battle, the battle's first cell names an enemy,
    // and the enemy names a hero. Leaving out one link leaves the boss underived, as level 3 does
    // on purpose.
    store = std::make_unique<StaticDataPool>();
    bosses = std::make_shared<StaticZJWXBossPool>();
    battles = std::make_shared<StaticBattleEnemyPool>();
    enemies = std::make_shared<StaticEnemyShuXingPool>();
    heroes = std::make_shared<StaticHeroPool>();
    // Level 3 names a battle the table lacks.
    for (auto [level, battle, jump] : {std::tuple{1, 501, 0}, {2, 502, 10}, {3, 999, 30}}) {
      bosses->datapool.push_back(StaticZJWXBossVo{});
      bosses->datapool.back().level = level;
      bosses->datapool.back().battleId = battle;
      bosses->datapool.back().jumpLv = jump;
    }
    // 16777217 has no single-precision form: the full hit points show 16777216.
    for (auto [battle, enemy, factor, weijie, hp, hero] :
         {std::tuple{501, 9001, 1.5f, 7, int64_t{1000000}, 1001}, {502, 9002, 1.0f, 8, int64_t{16777217}, 1002}}) {
      battles->datapool.push_back(StaticBattleEnemyVo{});
      battles->datapool.back().tempLateId = battle;
      // The factor scales the enemy's hit points: 1000000 times 1.5 gives the 1500000 expected for
      // level 1.
      EnemyBuZhenVo cell;
      cell.enemyHeroId = enemy;
      cell.QiangHuaXiShu = factor;
      cell.weijie = weijie;
      battles->datapool.back().buZhenVos.push_back(cell);
      enemies->datapool.push_back(StaticEnemyShuXingVo{});
      enemies->datapool.back().id = enemy;
      enemies->datapool.back().initHp = hp;
      enemies->datapool.back().heroId = hero;
      heroes->datapool.push_back(StaticHeroVo{});
      heroes->datapool.back().id = hero;
    }
    store->staticZJWXBossPool = bosses;
    store->staticBattleZJWXBossPool = battles;
    store->staticEnemyShuXingPool = enemies;
    store->staticHeroPool = heroes;
    // Lies between the jump levels 10 and 30, so levels 1 and 2 can be skipped to and level 3
    // cannot; canJumpLv comes out as 2.
    models->roleVo->level = 20;
  }
  void TearDown() override {
    // The store goes before the base tears down, the reverse of the order in SetUp.
    store.reset();
    GuessPassBossModelsTest::TearDown();
  }
  static Json Clear(const std::string& name) {
    return {{"a", name}, {"b", 30001}, {"c", 900}, {"d", 5000}, {"e", {1}}, {"f", {1001}}, {"g", {60001}}, {"h", 77}};
  }
  // Here "g" is the hit points already lost, "c" the list of best clears and "l" the buff level.
  // The remaining values are fixed, since the tests vary just the level, the loss and the records.
  static Json Boss(int32_t level, int64_t lost, Json records = Json::array()) {
    return {{"pd", 1018}, {"a", level}, {"b", 1}, {"c", std::move(records)},
            {"d", 10},    {"e", 20},    {"f", 5}, {"g", lost},
            {"h", false}, {"i", 2},     {"j", 3}, {"k", 4},
            {"l", 6}};
  }

  ZJWXBossModel& model() { return *models->zJWXBossModel; }

  std::unique_ptr<StaticDataPool> store;
  // The fixture keeps its own pointers to the tables so that a test can drop or clear rows after
  // the store has taken them.
  std::shared_ptr<StaticZJWXBossPool> bosses;
  std::shared_ptr<StaticBattleEnemyPool> battles;
  std::shared_ptr<StaticEnemyShuXingPool> enemies;
  std::shared_ptr<StaticHeroPool> heroes;
};

TEST_F(UltimateBossTest, TheBossOfTheLevelAndTheShareOfItsHitPointsLost) {
  EXPECT_EQ(model().couldAtkMaxNum, 1000);
  EXPECT_TRUE(model().dailyReward);
  struct Case {
    int32_t level;
    int64_t lost;
    int64_t allHp;
    int32_t percent;
  };
  const Case cases[] = {
      {1, 0, 1500000, 0},         {1, 750000, 1500000, 50}, {1, 1499999, 1500000, 99},
      {1, 2000000, 1500000, 100}, {1, -10, 1500000, 0},     {2, 8388608, 16777216, 50},
  };
  // The share is cut, not rounded: 1499999 of 1500000 gives 99. It is also held within 0 and 100,
  // so a loss of 2000000 gives 100 and a loss of -10 gives 0.
  for (const Case& c : cases) {
    ASSERT_TRUE(Dispatch(Boss(c.level, c.lost))) << c.level << " " << c.lost;
    EXPECT_EQ(model().nowBossAllHp, c.allHp) << c.lost;
    EXPECT_EQ(model().dmgToBossPfb, c.percent) << c.lost;
  }
  // The checks from here on describe the last case, level 2, because the loop sent that one last.
  EXPECT_EQ(model().enemyBossId, 9002);
  EXPECT_EQ(model().nowBossWeiJie, 8);
  ASSERT_TRUE(model().staticbossHeroVo && model().staticEnemyVo && model().showZJWXBattle);
  EXPECT_EQ(model().staticbossHeroVo->id, 1002);
  EXPECT_EQ(model().showZJWXBattle->tempLateId, 502);
  EXPECT_EQ(model().zjwxmodelNowBuffL, 6);
  EXPECT_FALSE(model().dailyReward);
  EXPECT_EQ(model().canJumpLv, 2);
}

TEST_F(UltimateBossTest, BestClearsAreKeptOnlyForTheCurrentLevel) {
  ASSERT_TRUE(Dispatch(Boss(1, 0, Json::array({Json{{"a", 1}, {"b", Clear("Fast")}, {"c", Clear("Low")}}}))));
  EXPECT_EQ(model().fastInfoVo->roleName, "Fast");
  EXPECT_EQ(model().zhanLiInfoVo->makeDmg, 77);
  auto held = model().fastInfoVo;
  // The record is for level 2 while the boss is at level 1, so it is passed over. The earlier
  // clears are emptied inside the same objects, so a pointer held elsewhere sees the empty values
  // too.
  ASSERT_TRUE(Dispatch(Boss(1, 0, Json::array({Json{{"a", 2}, {"b", Clear("Other")}, {"c", Clear("Other")}}}))));
  EXPECT_EQ(model().fastInfoVo, held);
  for (const auto& clear : {model().fastInfoVo, model().zhanLiInfoVo}) {
    EXPECT_EQ(clear->roleName, "");
    EXPECT_EQ(clear->zhanli, 0);
    EXPECT_EQ(clear->makeDmg, 0);
    EXPECT_TRUE(clear->heroIds.empty());
  }
}

TEST_F(UltimateBossTest, ALevelPastTheTableTakesTheLastRowOnceABossWasDerived) {
  models->roleVo->level = 40;
  // Level 7 is past the three rows, so row 3 is taken. Its battle 999 does not exist, and since no
  // boss was derived before, the hero stays null and the hit points 0.
  ASSERT_TRUE(Dispatch(Boss(7, 0)));
  ASSERT_TRUE(model().staticZJWXBossVo);
  EXPECT_EQ(model().staticZJWXBossVo->level, 3);
  EXPECT_EQ(model().staticbossHeroVo, nullptr);
  EXPECT_EQ(model().nowBossAllHp, 0);
  EXPECT_EQ(model().canJumpLv, 0) << "no boss yet: the skip level stays";
  EXPECT_EQ(model().hadloseHp, 0);

  // The last row names a battle the table lacks: logged, the boss kept.
  ASSERT_TRUE(Dispatch(Boss(2, 0)));
  ASSERT_TRUE(model().staticbossHeroVo);
  Engine::LogRecorder log;
  // Now a boss is held: the failed lookup keeps hero 1002 and its hit points, while the loss of
  // 100 from the message is applied.
  ASSERT_TRUE(Dispatch(Boss(7, 100)));
  EXPECT_TRUE(log.Contains("ZJWXBossModel.Update: level 3 names enemy battle 999"));
  EXPECT_EQ(model().staticbossHeroVo->id, 1002);
  EXPECT_EQ(model().nowBossAllHp, 16777216);
  EXPECT_EQ(model().hadloseHp, 100);

  // With row 3 gone the last row is level 2, whose battle exists, so the same message now yields a
  // boss.
  bosses->datapool.pop_back();
  ASSERT_TRUE(Dispatch(Boss(7, 0)));
  EXPECT_EQ(model().staticZJWXBossVo->level, 2) << "past the table: the last row's boss";
  EXPECT_EQ(model().enemyBossId, 9002);
}

// The guessing, pass and boss-trial messages have no ids, apart from a task's "id" and a clear
// record's level "a": an element without its id is skipped; another key that cannot be read
// keeps its value (a new task its default), with a log line; only a message that is no object is
// refused.
TEST_F(UltimateBossTest, APartialMessageAppliesWhatItCanRead) {
  DravikCCCModel& guess = *models->dravikCCCModel;
  ZhanLingModel& pass = *models->zhanLingModel;
  struct Case {
    const char* label;
    std::function<Json()> message;
    const char* logged;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"a guess without its bet",
       [] {
         Json next = Guess(9, "L3");
         next.erase("a6");
         next["a7"] = 8;
         return next;
       },
       "DravikCCCModel.Update: response 1142: key \"a6\" missing; the rest applied",
       [&] {
         // The old bet is moved back before the new one is read, so both fields show 5 although
         // the 9 never arrived. The key after the missing one is still applied.
         EXPECT_EQ(guess.yazhuNum, 5);
         EXPECT_EQ(guess.lastYazhuNum, 5);
         EXPECT_EQ(guess.buyTime, 8);
         EXPECT_EQ(guess.battle->roleVo_A->roleId, "L3");
       }},
      {"a guess without its side A",
       [] {
         Json next = Guess(9, "L3", 6);
         next.erase("d");
         return next;
       },
       "DravikCCCModel.Update: response 1142: key \"d\" missing; the rest applied",
       [&] {
         // The side that could not be read stays that of the fight before, while the seed and the
         // bet are the new ones.
         EXPECT_EQ(guess.battle->roleVo_A->roleId, "L2");
         EXPECT_EQ(guess.battle->seed, 6);
         EXPECT_EQ(guess.yazhuNum, 9);
       }},
      {"a new pass task without its progress",
       [] {
         Json noProgress = Task(503);
         noProgress.erase("num");
         return Pass({Task(501), noProgress, Json{{"num", 1}}});
       },
       "ZhanLingModel.Update: response 1225: key \"als\" element 1: key \"num\" missing; "
       "key \"als\" element 2 skipped: key \"id\" missing",
       [&] {
         // Task 503 has an id and is kept with progress 0; the third has none and is skipped. Both
         // problems share one log line.
         ASSERT_EQ(pass.tasks.size(), 2u);
         EXPECT_EQ(pass.tasks[1]->num, 0);
       }},
      {"the pass without its purchase",
       [] {
         Json next = Pass(Json::array());
         next.erase("e");
         next["a"] = 13;
         return next;
       },
       "ZhanLingModel.Update: response 1225: key \"e\" missing; the rest applied",
       [&] {
         // The purchase stays true from the setup. The task list was sent empty and so empties the
         // held one.
         EXPECT_TRUE(pass.pay);
         EXPECT_EQ(pass.level, 13);
         EXPECT_TRUE(pass.tasks.empty());
       }},
      {"the boss without its buff level",
       [] {
         Json next = Boss(1, 0);
         next.erase("l");
         return next;
       },
       "ZJWXBossModel.Update: response 1018: key \"l\" missing; the rest applied",
       [&] {
         // The buff level 6 is left over from the setup, and the boss is still derived for the new
         // level 1.
         EXPECT_EQ(model().zjwxmodelNowBuffL, 6);
         EXPECT_EQ(model().nowLevel, 1);
         EXPECT_EQ(model().enemyBossId, 9001);
       }},
      {"a clear record without its level",
       [] {
         return Boss(2, 0, Json::array({Json{{"b", Clear("Fast")}, {"c", Clear("Low")}}}));
       },
       "ZJWXBossModel.Update: response 1018: record 0 skipped: key \"a\" missing",
       [&] { EXPECT_EQ(model().fastInfoVo->roleName, ""); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The models belong to the fixture and live through all cases, so these messages put them back
    // into a known state first: bets 3 and 5, one task, and level 2 with clears named "Held".
    ASSERT_TRUE(Dispatch(Guess(3, "L1")));
    ASSERT_TRUE(Dispatch(Guess(5, "L2")));
    ASSERT_TRUE(Dispatch(Pass({Task(501)})));
    ASSERT_TRUE(Dispatch(Boss(2, 0, Json::array({Json{{"a", 2}, {"b", Clear("Held")}, {"c", Clear("Held")}}}))));
    Engine::LogRecorder log;
    EXPECT_TRUE(Dispatch(c.message()));
    EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "" : log.Lines().back().text);
    c.check();
  }
  Engine::LogRecorder log;
  // Update is called directly because a value that is no object has no "pd" to be routed by.
  EXPECT_FALSE(guess.Update(Json::array()));
  EXPECT_FALSE(pass.Update(Json(1)));
  EXPECT_FALSE(model().Update(Json("boss")));
  EXPECT_EQ(log.Count("not a JSON object; nothing changed"), 3u);
  EXPECT_EQ(guess.yazhuNum, 5);
}

TEST_F(UltimateBossTest, AnEmptyBossTableKeepsTheBoss) {
  ASSERT_TRUE(Dispatch(Boss(1, 0)));
  bosses->datapool.clear();
  Engine::LogRecorder log;
  ASSERT_TRUE(Dispatch(Boss(2, 5)));
  EXPECT_TRUE(log.Contains("ZJWXBossModel.Update: the ultimate boss table has no rows; the boss stays as it was"));
  EXPECT_EQ(model().enemyBossId, 9001);
  EXPECT_EQ(model().staticZJWXBossVo->level, 1);
  // The level from the message is stored even though no boss could be derived for it, so nowLevel
  // and the held boss row may disagree.
  EXPECT_EQ(model().nowLevel, 2);
}

}  // namespace
}  // namespace Veyrun
