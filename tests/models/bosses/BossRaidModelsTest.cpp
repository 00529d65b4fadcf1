/*
 * Checks the raid model and its mail model: merging bosses, challengers, shop groups and letters,
 * the login and shop tips, the events they raise, and static rows held by a boss. Small builders
 * make complete messages, and tests erase or spoil single keys to see what is still applied. The
 * fixture signs in, fixes the server time and empties PlayerPrefs, because the shop tip depends on
 * all three. Events are watched through the shared EventCenter, which is cleared after each test.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "../ModelsFixture.h"
#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "models/ModelSet.h"
#include "models/bosses/ShouLingZhanEmailModel.h"
#include "models/bosses/ShouLingZhanModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/TowerTables.h"

namespace Veyrun {
namespace {

using Store::PlayerPrefs;

constexpr int64_t kNoonOfMarch7 = 1709784000000;  // 7 March 2024, 12:00 at UTC+8
// Contains the account and number passed to SignIn in the fixture; the three must change together,
// or the shop tests read a key the model never writes.
constexpr const char* kShopKey = "acc_12_ShouLingZhanShopDayTip";

// "g" is the id by which challengers merge and "d" the damage, so these are the two values a test
// chooses.
Json Challenger(const std::string& roleId, int64_t damage) {
  return {{"a", "name " + roleId}, {"b", 30},  {"c", 1}, {"d", damage}, {"e", ""}, {"f", false},
          {"g", roleId},           {"h", 1001}};
}

// "a" is the index bosses merge by and "f" the current hp. The fixed "c" is the role id that finds
// a boss by role, and "b" is the battle id that has to match a static row.
Json Boss(int32_t index, int64_t hp, Json challengers) {
  return {{"a", index},      {"b", 7001},  {"c", "r1"},
          {"d", "summoner"}, {"f", hp},    {"e", 1000},
          {"g", 5},          {"h", false}, {"i", std::move(challengers)},
          {"j", true},       {"k", ""}};
}

// "a" becomes nowBossId, here 3, and "c" becomes nowbossDamage, chosen too large for 32 bits.
Json BossData(Json bosses) { return {{"bossList", std::move(bosses)}, {"a", 3}, {"b", 2}, {"c", 9000000000}}; }

// "a" is read as challengeNum and "b" as zhaohuanNum. "c" is a list with one shop group, id 1,
// with the bought indices 0 and 2.
Json MeData(int32_t challenges) {
  return {{"a", challenges}, {"b", 4}, {"c", {{{"a", 1}, {"b", {0, 2}}, {"c", false}}}}};
}

class BossRaidModelsTest : public Testing::ModelsTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, since the lines after it use the pool.
    ModelsTest::SetUp();
    SignIn("acc", 12);
    pool->SetServerTime(kNoonOfMarch7);
    // Stored marks outlive a model, so they are wiped to let every test begin with no shop day
    // recorded.
    PlayerPrefs::DeleteAll();
  }
  void TearDown() override {
    // Listeners from Watch hold references to vectors local to a test body, so they must be gone
    // before anything raises an event again.
    EventCenter::instance().Clear();
    ModelsTest::TearDown();
  }
  ShouLingZhanModel& raid() { return *pool->models->shouLingZhanModel; }
  // Counts the events of `id` from now on, with whether each had no payload.
  void Watch(int32_t id, std::vector<bool>& empties) {
    // The listener keeps a reference to the caller's vector and adds one entry per event, so the
    // vector's size is the number of events and must not be read as a number of empty ones.
    EventCenter::instance().AddListener(
        id, CallBackFunctionWithObject::Named(nullptr, "seen",
                                              [&empties](const Payload& p) { empties.push_back(p.IsNone()); }));
  }
};

// The second message names only boss 1 with p1 and p3: hp goes from 900 to 500, p1 from 10 to 70,
// p3 is appended, while p2 and boss 2 stay. Comparing pointers shows that records are updated in
// place, so code that holds one sees the new values.
TEST_F(BossRaidModelsTest, BossesAndChallengersMergeInPlaceAndAbsentOnesStay) {
  ASSERT_TRUE(raid().UpdateBossData(
      BossData({Boss(1, 900, {Challenger("p1", 10), Challenger("p2", 20)}), Boss(2, 800, Json::array())})));
  const auto first = raid().GetShouLingBossVo(1);
  const auto p1 = first->GetChallengeVo("p1");
  ASSERT_NE(p1, nullptr);
  EXPECT_EQ(raid().nowbossDamage, 9000000000);

  // Json::array spells out the list because braces around a single Json value can be taken as that
  // value itself instead of a list of one.
  ASSERT_TRUE(
      raid().UpdateBossData(BossData(Json::array({Boss(1, 500, {Challenger("p1", 70), Challenger("p3", 5)})}))));
  EXPECT_EQ(raid().GetShouLingBossVo(1), first);
  EXPECT_EQ(first->nowHp, 500);
  EXPECT_EQ(first->GetChallengeVo("p1"), p1);
  EXPECT_EQ(p1->damage, 70);
  ASSERT_EQ(first->challengeRoleVo.size(), 3u);
  EXPECT_EQ(first->challengeRoleVo[1]->roleId, "p2");
  EXPECT_EQ(first->challengeRoleVo[2]->roleId, "p3");
  EXPECT_NE(raid().GetShouLingBossVo(2), nullptr);
  EXPECT_EQ(raid().GetShouLingBossVoByRoleId("r1"), first);
}

// The raid's messages: a boss merges by "a", a challenger by "g" and a shop group by "a". An
// element without its id is skipped; another key that cannot be read keeps its value (a new
// record its default); a message that is no object, or mail without its operate, is refused.
TEST_F(BossRaidModelsTest, APartialMessageAppliesWhatItCanRead) {
  // One spoiled message: send builds and delivers it, logged is a part of the expected log line,
  // and check looks at what was applied and what was kept.
  struct Case {
    const char* label;
    std::function<bool(ShouLingZhanModel&)> send;
    const char* logged;
    std::function<void(ShouLingZhanModel&)> check;
  };
  const Case cases[] = {
      {"a counter missing",
       [](ShouLingZhanModel& m) {
         // With "c" erased, nowbossDamage keeps the 9000000000 of the earlier message, while "a"
         // and the boss hp from this same message still take effect.
         Json data = BossData(Json::array({Boss(1, 400, Json::array())}));
         data.erase("c");
         data["a"] = 4;
         return m.UpdateBossData(data);
       },
       "ShouLingZhanModel.UpdateBossData: response 1146: key \"c\" missing; the rest applied",
       [](ShouLingZhanModel& m) {
         EXPECT_EQ(m.nowbossDamage, 9000000000);
         EXPECT_EQ(m.nowBossId, 4);
         EXPECT_EQ(m.GetShouLingBossVo(1)->nowHp, 400);
       }},
      {"a boss without its index",
       [](ShouLingZhanModel& m) {
         // The boss without an index sits at position 0 and the good one behind it at 1, so hp 300
         // on boss 2 shows that the loop goes on after a skip.
         Json noIndex = Boss(3, 1, Json::array());
         noIndex.erase("a");
         return m.UpdateBossData(BossData({noIndex, Boss(2, 300, Json::array())}));
       },
       "ShouLingZhanModel.UpdateBossData: response 1146: boss 0 skipped: key \"a\" missing",
       [](ShouLingZhanModel& m) {
         EXPECT_EQ(m.bossVos.size(), 2u);
         EXPECT_EQ(m.GetShouLingBossVo(2)->nowHp, 300);
       }},
      {"a held challenger's damage of the wrong kind",
       [](ShouLingZhanModel& m) {
         // The same fault has two outcomes: p1 is already held and keeps damage 10, while p9 is
         // new and starts from 0. Both problems are reported in one line, each with its element's
         // position.
         Json boss = Boss(1, 1, Json::array({Challenger("p1", 1), Challenger("p9", 4)}));
         boss["i"][0]["d"] = "1";
         boss["i"][1].erase("d");
         return m.UpdateBossData(BossData(Json::array({boss})));
       },
       "boss 0: key \"i\" element 0: key \"d\": not a 64-bit integer; key \"i\" element 1: key \"d\" missing",
       [](ShouLingZhanModel& m) {
         const auto boss = m.GetShouLingBossVo(1);
         EXPECT_EQ(boss->nowHp, 1);
         EXPECT_EQ(boss->GetChallengeVo("p1")->damage, 10);
         EXPECT_EQ(boss->GetChallengeVo("p9")->damage, 0) << "a new challenger keeps the default";
       }},
      {"a boss without its challengers",
       [](ShouLingZhanModel& m) {
         // Erasing "i" differs from sending a boss with its list intact: the problem is logged,
         // and p1 and p2 remain.
         Json boss = Boss(1, 2, Json::array());
         boss.erase("i");
         return m.UpdateBossData(BossData(Json::array({boss})));
       },
       "boss 0: key \"i\" missing; the rest applied",
       [](ShouLingZhanModel& m) { EXPECT_EQ(m.GetShouLingBossVo(1)->challengeRoleVo.size(), 2u); }},
      {"counters without the summons",
       [](ShouLingZhanModel& m) {
         // challengeNum moves from 3 to 6, while zhaohuanNum keeps the 4 it had from the first
         // message.
         Json me = MeData(6);
         me.erase("b");
         return m.Update(me);
       },
       "ShouLingZhanModel.Update: response 1147: key \"b\" missing; the rest applied",
       [](ShouLingZhanModel& m) {
         EXPECT_EQ(m.challengeNum, 6);
         EXPECT_EQ(m.zhaohuanNum, 4);
       }},
      {"a shop group without its id",
       [](ShouLingZhanModel& m) {
         Json me = MeData(6);
         // The group without an id is skipped, group 2 is added after it, and group 1, which this
         // message does not name, keeps its indices.
         me["c"] = Json::array({{{"b", {5}}, {"c", true}}, {{"a", 2}, {"b", {1}}, {"c", true}}});
         return m.Update(me);
       },
       "ShouLingZhanModel.Update: response 1147: shop group 0 skipped: key \"a\" missing",
       [](ShouLingZhanModel& m) {
         EXPECT_EQ(m.GetShouLingShopVo(1)->buyIndex, (std::vector<int32_t>{0, 2}));
         EXPECT_TRUE(m.GetShouLingShopVo(2)->reward);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A model of its own for each case, filled with two bosses and the counters, keeps the cases
    // independent. The recorder starts only after that, so it holds just the lines of the spoiled
    // message.
    ShouLingZhanModel model;
    ASSERT_TRUE(model.UpdateBossData(
        BossData({Boss(1, 900, {Challenger("p1", 10), Challenger("p2", 20)}), Boss(2, 800, Json::array())})));
    ASSERT_TRUE(model.Update(MeData(3)));
    Engine::LogRecorder log;
    EXPECT_TRUE(c.send(model));
    EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "" : log.Lines().back().text);
    c.check(model);
  }

  ShouLingZhanModel model;
  ASSERT_TRUE(model.UpdateBossData(BossData(Json::array({Boss(1, 900, Json::array())}))));
  Engine::LogRecorder log;
  // Good boss data wrapped in a list, and then a plain string, are refused at the top level. This
  // differs from the cases above, where Update returns true despite the faults.
  EXPECT_FALSE(model.UpdateBossData(Json::array({BossData(Json::array())})));
  EXPECT_FALSE(model.Update(Json("counters")));
  EXPECT_TRUE(log.Contains("ShouLingZhanModel.UpdateBossData: response 1146: not a JSON object; nothing changed"));
  EXPECT_TRUE(log.Contains("ShouLingZhanModel.Update: response 1147: not a JSON object; nothing changed"));
  EXPECT_EQ(model.bossVos.size(), 1u);
  EXPECT_EQ(model.nowBossId, 3);
}

// The first counters decide: 0 challenges leaves the login tip off, raises one event and clears
// init. A second message with 3 challenges updates the numbers but neither the tip nor the event
// count.
TEST_F(BossRaidModelsTest, OnlyTheFirstCountersOfALoginSetTheLoginTipAndEvaluateTheShop) {
  std::vector<bool> tips;
  Watch(GameEventTypeDefine::ShouLingZhanTip, tips);
  ASSERT_TRUE(raid().Update(MeData(0)));
  EXPECT_FALSE(raid().challengeLoginTip);
  EXPECT_TRUE(raid().shopDayTip);  // nothing stored
  EXPECT_EQ(tips.size(), 1u);
  EXPECT_FALSE(raid().init);

  ASSERT_TRUE(raid().Update(MeData(3)));
  EXPECT_FALSE(raid().challengeLoginTip);
  EXPECT_EQ(tips.size(), 1u);
  EXPECT_EQ(raid().challengeNum, 3);
  ASSERT_EQ(raid().shopVos.size(), 1u);
  EXPECT_EQ(raid().GetShouLingShopVo(1)->buyIndex, (std::vector<int32_t>{0, 2}));

  // A new model still has init set, so the same 3 challenges that left raid() unchanged turn the
  // login tip on here.
  ShouLingZhanModel fresh;
  ASSERT_TRUE(fresh.Update(MeData(3)));
  EXPECT_TRUE(fresh.challengeLoginTip);
}

TEST_F(BossRaidModelsTest, TheShopMarkStoresTheDayOfTheMonth) {
  std::vector<bool> tips;
  Watch(GameEventTypeDefine::ShouLingZhanTip, tips);
  raid().ClickShopTip();
  // The default of -1 cannot be a day of the month, so a mark that was never written would not
  // pass for one.
  EXPECT_EQ(PlayerPrefs::GetInt(kShopKey, -1), 7);
  EXPECT_FALSE(raid().shopDayTip);
  raid().UpdateShopTip();
  EXPECT_FALSE(raid().shopDayTip);
  // Only the day is kept: the 7th of another month matches too.
  pool->SetServerTime(kNoonOfMarch7 + int64_t{31} * 86400000);
  raid().UpdateShopTip();
  EXPECT_FALSE(raid().shopDayTip);
  pool->SetServerTime(kNoonOfMarch7 + 86400000);
  raid().UpdateShopTip();
  EXPECT_TRUE(raid().shopDayTip);
  // One event from ClickShopTip and one from each of the three UpdateShopTip calls, none with a
  // payload; they are raised even when the tip does not change.
  EXPECT_EQ(tips, (std::vector<bool>{true, true, true, true}));

  PlayerPrefs::DeleteKey(kShopKey);
  // The time still stands at 8 March, so the text "8" names the right day. The tip is on all the
  // same, because a mark counts only when stored as an integer.
  PlayerPrefs::SetString(kShopKey, "8");
  Engine::LogRecorder log;
  raid().UpdateShopTip();
  EXPECT_TRUE(raid().shopDayTip);
  EXPECT_TRUE(log.Contains("is not stored as an integer"));
}

// Listeners of 1146 meet two forms: a local removal raises it empty, a server message raises it
// with a payload. A handler must therefore check before it reads the message.
TEST_F(BossRaidModelsTest, RemovingABossRaisesItsCodeWithoutPayload) {
  ASSERT_TRUE(raid().UpdateBossData(BossData({Boss(1, 9, Json::array()), Boss(2, 9, Json::array())})));
  std::vector<bool> raised;
  Watch(1146, raised);
  raid().RemoveVo(raid().GetShouLingBossVo(1));
  EXPECT_EQ(raised, (std::vector<bool>{true}));
  ASSERT_EQ(raid().bossVos.size(), 1u);
  EXPECT_EQ(raid().bossVos[0]->index, 2);

  // Through the dispatch the same code carries its message.
  pool->AddServerData(
      Json{{"pd", 1146}, {"bossList", Json::array({Boss(4, 9, Json::array())})}, {"a", 1}, {"b", 1}, {"c", 1}}.dump());
  // The queued text is handled during this step: boss 4 is merged and the event follows with its
  // payload, which adds the false entry.
  Engine::Player::Step(1.0 / 60.0);
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
  EXPECT_NE(raid().GetShouLingBossVo(4), nullptr);
  raid().ClearBossList();
  EXPECT_TRUE(raid().bossVos.empty());
}

TEST_F(BossRaidModelsTest, BossAndShopRowsAreLookedUpOnceAndKept) {
  auto store = std::make_unique<StaticDataPool>();
  auto bosses = std::make_shared<StaticShouLingZhanPool>();
  StaticShouLingZhanVo boss;
  // Equals the "b" that the Boss builder sends, which is how the boss finds this row.
  boss.battleId = 7001;
  boss.bossLevel = 2;
  bosses->datapool.push_back(boss);
  store->staticShouLingZhanPool = bosses;
  ASSERT_TRUE(raid().UpdateBossData(BossData(Json::array({Boss(1, 9, Json::array())}))));
  // This first lookup has to come before the pool is released below, because it is what makes the
  // boss hold the row.
  const auto* row = raid().GetShouLingBossVo(1)->staticShouLingZhanVo();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->bossLevel, 2);
  // The local pointer and the store's member both own the pool, so both have to be dropped; with
  // either left, a repeated lookup could still succeed and the test would show nothing about
  // holding.
  bosses.reset();
  store->staticShouLingZhanPool.reset();  // the row stays held by the boss
  EXPECT_EQ(raid().GetShouLingBossVo(1)->staticShouLingZhanVo(), row);
}

TEST_F(BossRaidModelsTest, RaidMailMergesAndRemovesByOperate) {
  ShouLingZhanEmailModel& mail = *pool->models->shouLingZhanEmailModel;
  auto letter = [](int32_t id, int32_t type) { return Json{{"a", id}, {"b", type}, {"c", "t"}, {"d", "body"}}; };
  ASSERT_TRUE(mail.Update({{"operate", 1}, {"emails", {letter(1, 5), letter(2, 6), letter(3, 5)}}}));
  // Letter 2 changes from type 6 to 5 without a second record appearing, so type 5 now lists all
  // three letters.
  ASSERT_TRUE(mail.Update({{"operate", 1}, {"emails", Json::array({letter(2, 5)})}}));
  EXPECT_EQ(mail.cells.size(), 3u);
  EXPECT_EQ(mail.GetEmails(5).size(), 3u);
  // An unknown id is accepted and removes nothing; the next message removes letter 1 and leaves
  // two.
  ASSERT_TRUE(mail.Update({{"operate", 2}, {"emails", {{{"a", 9}}}}}));
  EXPECT_EQ(mail.cells.size(), 3u);
  ASSERT_TRUE(mail.Update({{"operate", 2}, {"emails", {{{"a", 1}}}}}));
  EXPECT_EQ(mail.GetEmail(1), nullptr);
  // Another operate is accepted but not carried out, so letter 7 is not added and the count stays
  // at 2.
  ASSERT_TRUE(mail.Update({{"operate", 3}, {"emails", Json::array({letter(7, 5)})}}));
  EXPECT_EQ(mail.cells.size(), 2u);
  Engine::LogRecorder log;
  // The list is present, though empty, so the refusal comes from the absent operate alone.
  EXPECT_FALSE(mail.Update({{"emails", Json::array()}}));
  EXPECT_TRUE(log.Contains("ShouLingZhanEmailModel.Update: response 1149: key \"operate\" missing"));
}

}  // namespace
}  // namespace Veyrun
