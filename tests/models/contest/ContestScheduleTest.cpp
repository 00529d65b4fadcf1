// The cross-server contest's schedule, own state and teams, the other players' cards and the mail.

#include "ContestModelsFixture.h"

namespace Veyrun {
namespace {

// _GetTargetTime works from the current date at each call, with nothing stored: for the pair (-1,
// 1), 10 March gives 13 March and 28 March gives 13 April. Results are milliseconds for a wall
// time at UTC+8.
TEST_F(ContestModelsTest, TheMonthsScheduleFollowsTheServerDate) {
  WeiMianZhanModel& model = *models->weiMianZhanModel;
  struct Case {
    int64_t now;
    int32_t index;
    int32_t type;
    int64_t expected;
  };
  // 31 January must give 22 February, and 28 December must carry into the next year. The last four
  // rows are pairs without a time, which give 0: 64 has no phase 5, 0 no phase 3, -1 no phase 0,
  // and 1 is no stage at all. The final, index 2, differs: a phase past its last still answers, so
  // (2, 9) equals (2, 5).
  const Case cases[] = {
      {kMarch10Noon, -1, 1, 1710259200000},  // 13 March 00:00
      {kMarch10Noon, 2, 5, 1711555200000},   // 28 March 00:00
      {kMarch10Noon, 2, 9, 1711555200000},   // past the final's phases: the month's end
      {kMarch10Noon, 64, 2, 1711112100000},  // 22 March 20:55
      {kMarch10Noon, 32, 4, 1711199400000},  // 23 March 21:10
      {kMarch10Noon, 2, 1, 1711458600000},   // 26 March 21:10
      {kMarch28, -1, 1, 1712937600000},      // from the 28th: April's
      {kMarch28, 2, 5, 1714233600000},
      {kJanuary31, 64, 1, 1708531200000},   // 22 February
      {kDecember28, -1, 1, 1736697600000},  // 13 January of the next year
      {kMarch10Noon, 64, 5, 0},
      {kMarch10Noon, 0, 3, 0},
      {kMarch10Noon, -1, 0, 0},
      {kMarch10Noon, 1, 1, 0},
  };
  for (const Case& c : cases) {
    now = c.now;
    EXPECT_EQ(model._GetTargetTime(c.index, c.type), c.expected) << c.now << " (" << c.index << ", " << c.type << ")";
  }
}

// SetTargetTime computes the times and stores them; GetTargetTime only reads them, so it does not
// follow the clock by itself. Past the last phase of stages -1, 0, 64 and 2 it gives the last
// stored time, where _GetTargetTime gives 0 for the same pair (64, 5).
TEST_F(ContestModelsTest, ScreensReadTheScheduleStoredAtTheLastSetTargetTime) {
  WeiMianZhanModel& model = *models->weiMianZhanModel;
  // Before the first SetTargetTime nothing is stored, so 0 can mean "not set yet" as well as "no
  // such phase".
  for (int32_t index : {-1, 0, 64, 32, 16, 8, 4, 2})
    for (int32_t type = 0; type <= 6; ++type) EXPECT_EQ(model.GetTargetTime(index, type), 0) << index << type;

  model.SetTargetTime();
  EXPECT_EQ(model.GetTargetTime(-1, 1), 1710259200000);
  EXPECT_EQ(model.GetTargetTime(-1, 7), model._GetTargetTime(-1, 2));
  EXPECT_EQ(model.GetTargetTime(0, 9), model._GetTargetTime(0, 2));
  EXPECT_EQ(model._GetTargetTime(64, 5), 0);
  EXPECT_EQ(model.GetTargetTime(64, 5), model._64Time4);
  EXPECT_EQ(model._64Time4, model._GetTargetTime(64, 4));
  EXPECT_EQ(model.GetTargetTime(16, 3), model._GetTargetTime(16, 3));
  EXPECT_EQ(model.GetTargetTime(2, 9), model._2Time5);
  EXPECT_EQ(model._2Time5, 1711555200000);
  EXPECT_EQ(model.GetTargetTime(1, 1), 0);

  // Across the 28th the stored month stays until the next call.
  now = kMarch28;
  EXPECT_EQ(model.GetTargetTime(-1, 1), 1710259200000);
  model.SetTargetTime();
  EXPECT_EQ(model.GetTargetTime(-1, 1), 1712937600000);
}

TEST_F(ContestModelsTest, Response1134OverwritesTheOwnStateAndKeepsTheBestPointsWithoutI) {
  WeiMianZhanModel& model = *models->weiMianZhanModel;
  EXPECT_EQ(model.pos1, std::vector<int32_t>(20, 0));
  EXPECT_EQ(model.maxChallengeTime, 300);
  // Set before both messages, so the last check shows that neither of them resets it.
  model.lianXuNum = 3;
  ASSERT_TRUE(Dispatch(ContestData()));
  EXPECT_EQ(model.index, 9);
  EXPECT_EQ(model.rank, 42);
  EXPECT_TRUE(model.baoming);
  EXPECT_EQ(model.saijiJiFen, 1200);
  EXPECT_EQ(model.saijiMaxJiFen, 1500);
  EXPECT_EQ(model.rewards, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(model.ya64, (std::vector<int32_t>{1, 2, 1}));
  ASSERT_EQ(model.heros.size(), 2u);
  EXPECT_EQ(model.heros[1]->index, 12);
  EXPECT_EQ(model.zhanli3, 3000);
  EXPECT_EQ(model.pos2[1], 11);
  ASSERT_EQ(model.skill2.size(), 1u);
  EXPECT_EQ(model.skill2[0].templateId, 60002);

  // The second record leaves "i" out, so the best points stay 1500; its empty "h" is a value and
  // clears the list, and its one hero replaces the two from before.
  Json own = OwnRecord();
  own.erase("i");
  own["h"] = Json::array();
  own["e"] = Json::array({HeroObject(1013, 13)});
  ASSERT_TRUE(Dispatch(ContestData(own)));
  EXPECT_EQ(model.saijiMaxJiFen, 1500);
  EXPECT_TRUE(model.ya64.empty());
  ASSERT_EQ(model.heros.size(), 1u);
  EXPECT_EQ(model.heros[0]->index, 13);
  EXPECT_EQ(model.lianXuNum, 3) << "screen-held fields are the screens'";
}

// The contest's own state has no ids: a key that cannot be read keeps its value, a hero that
// cannot be read (no index) is skipped, each with a log line; only a message that is no object
// is refused.
TEST_F(ContestModelsTest, APartialResponse1134AppliesWhatItCanRead) {
  WeiMianZhanModel& model = *models->weiMianZhanModel;
  struct Case {
    const char* label;
    std::function<void(Json& own, Json& message)> edit;
    const char* logged;
    std::function<void()> check;
  };
  // Each check tells kept from applied by the number: the complete message sent first holds 1200
  // points, 4 times and rank 42, the edited one 1300, 5 and 43. Points as text therefore leave
  // 1200 while todayTimes moves to 5, and a missing "d" leaves 1200 while the rank moves to 43.
  const Case cases[] = {
      {"own record without zone", [](Json& own, Json&) { own.erase("g"); }, "key \"d\": key \"g\" missing",
       [&] {
         EXPECT_EQ(model.zhanquID, 7);
         EXPECT_EQ(model.saijiJiFen, 1300);
       }},
      {"points as text", [](Json& own, Json&) { own["b"] = "9"; }, "key \"d\": key \"b\": not a 32-bit integer",
       [&] {
         EXPECT_EQ(model.saijiJiFen, 1200);
         EXPECT_EQ(model.todayTimes, 5);
       }},
      {"a team without main skills", [](Json& own, Json&) { own.erase("s3"); }, "key \"d\": key \"s3\" missing",
       [&] {
         ASSERT_EQ(model.skill3.size(), 1u);
         EXPECT_EQ(model.skill3[0].templateId, 60003);
         EXPECT_EQ(model.saijiJiFen, 1300);
       }},
      {"no own record", [](Json&, Json& m) { m.erase("d"); }, "key \"d\" missing",
       [&] {
         EXPECT_EQ(model.saijiJiFen, 1200);
         EXPECT_EQ(model.rank, 43);
       }},
      {"rank as a real", [](Json&, Json& m) { m["e"] = 1.5; }, "key \"e\": not a 32-bit integer",
       [&] {
         EXPECT_EQ(model.rank, 42);
         EXPECT_EQ(model.saijiJiFen, 1300);
       }},
      {"a hero without its index", [](Json& own, Json&) { own["e"][0].erase("b"); },
       "key \"d\": hero 0 skipped: key \"b\" missing (1 of 2 heroes skipped); the rest applied",
       [&] {
         // The list is rebuilt from the heroes that can be read: 11 is dropped, not kept from the
         // message before.
         ASSERT_EQ(model.heros.size(), 1u);
         EXPECT_EQ(model.heros[0]->index, 12);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_TRUE(Dispatch(ContestData()));
    Json own = OwnRecord();
    own["b"] = 1300;
    own["c"] = 5;
    Json message = ContestData(own);
    message["e"] = 43;
    // The first argument refers to the "d" inside `message`, so an edit that erases "d" must not
    // touch `own` afterwards.
    c.edit(message["d"], message);
    // Started after the complete message, so a line found here comes from the edited one.
    Engine::LogRecorder log;
    EXPECT_TRUE(Dispatch(message));
    EXPECT_TRUE(log.Contains(std::string("WeiMianZhanModel.Update: response 1134: ") + c.logged))
        << (log.Lines().empty() ? "" : log.Lines().back().text);
    c.check();
  }
  Engine::LogRecorder log;
  EXPECT_FALSE(model.Update(Json::array({ContestData()})));
  EXPECT_TRUE(log.Contains("WeiMianZhanModel.Update: response 1134: not a JSON object; nothing changed"));
  // This is what the last case left, so adding or reordering cases can change it.
  EXPECT_EQ(model.saijiJiFen, 1300);
}

// InitBuZhen sends one packet per team. Positions go out as they are, whatever their length, while
// skills are brought to exactly three: a longer list is cut and a shorter one filled with 0.
TEST_F(ContestModelsTest, InitBuZhenSendsTheThreeTeamsWithAtMostThreeMainSkills) {
  WeiMianZhanModel& model = *models->weiMianZhanModel;
  model.pos1 = std::vector<int32_t>(20, 0);
  model.pos1[2] = 7;
  model.pos2 = {5, 0, 6};
  model.skill1.resize(4);
  for (int i = 0; i < 4; ++i) model.skill1[i].templateId = 61 + i;
  model.skill3.resize(1);
  model.skill3[0].templateId = 90;
  CaptureSends();
  model.InitBuZhen();
  ASSERT_EQ(sent.size(), 3u);
  struct Expected {
    int32_t sysId;
    std::vector<int32_t> heros;
    std::vector<int32_t> skills;
  };
  // Team 1 has four skills, 61 to 64, so 64 is left out; team 2 has none and sends three zeros;
  // team 3 has 90 and two zeros. The order of the rows is the order of sending, 620 to 622.
  const Expected expected[] = {
      {620, model.pos1, {61, 62, 63}}, {621, {5, 0, 6}, {0, 0, 0}}, {622, model.pos3, {90, 0, 0}}};
  for (size_t i = 0; i < 3; ++i) {
    const Json pkt = Json::parse(sent[i]);
    EXPECT_EQ(pkt["pktId"], 34) << i;
    EXPECT_EQ(pkt["sysId"], expected[i].sysId) << i;
    EXPECT_EQ(pkt["heros"].get<std::vector<int32_t>>(), expected[i].heros) << i;
    EXPECT_EQ(pkt["skills"].get<std::vector<int32_t>>(), expected[i].skills) << i;
    EXPECT_EQ(pkt["bzName"], "") << i;
  }
}

// A later card of the same role overwrites the earlier one, heroes included, so three messages
// leave two cards.
TEST_F(ContestModelsTest, OtherPlayersCardsMergeByRoleId) {
  WeiMianZhanOtherDataModel& model = *models->weiMianZhanOtherDataModel;
  Json first = ContestCard("r1", 100, 10, {1, 2});
  first["pd"] = 1144;
  Json second = ContestCard("r1", 300, 10, {3});
  second["pd"] = 1144;
  Json other = ContestCard("r2", 50, 10);
  other["pd"] = 1144;
  ASSERT_TRUE(Dispatch(first));
  ASSERT_TRUE(Dispatch(second));
  ASSERT_TRUE(Dispatch(other));
  ASSERT_EQ(model.weiMianZhanRoleVos.size(), 2u);
  auto card = model.GetRoleVo("r1");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->saijiJiFen, 300);
  ASSERT_EQ(card->heros.size(), 1u);
  EXPECT_EQ(card->heros[0]->index, 3);
  EXPECT_EQ(model.GetRoleVo("r3"), nullptr);

  // A card merges by its role id: without one it changes nothing; a key that cannot be read
  // keeps its value (a new card its default).
  Json partial = ContestCard("r3", 1, 1);
  partial["pd"] = 1144;
  partial.erase("z2");
  Json noId = ContestCard("r4", 1, 1);
  noId["pd"] = 1144;
  noId.erase("d");
  Engine::LogRecorder log;
  EXPECT_TRUE(Dispatch(partial));
  EXPECT_FALSE(Dispatch(noId));
  EXPECT_TRUE(log.Contains("WeiMianZhanOtherDataModel.Update: response 1144: key \"z2\" missing; the rest applied"));
  EXPECT_TRUE(log.Contains("WeiMianZhanOtherDataModel.Update: response 1144: key \"d\" missing; nothing changed"));
  ASSERT_EQ(model.weiMianZhanRoleVos.size(), 3u);
  // r3 is new, so the missing "z2" leaves the default 0, while zhanli3 is read as usual.
  EXPECT_EQ(model.GetRoleVo("r3")->zhanli2, 0);
  EXPECT_EQ(model.GetRoleVo("r3")->zhanli3, 3);
}

// ---- Mail ----

TEST_F(ContestModelsTest, MailMergesOrRemovesAndTheTotalsFollowEveryMessage) {
  WeiMianZhanEmailModel& model = *models->weiMianZhanEmailModel;
  // The four totals count up from `base`, so each expected number points to its key: with base 20,
  // "a" is 20 and "d" is 23.
  auto message = [](int32_t operate, Json emails, int32_t base) {
    return Json{{"pd", 1132},    {"operate", operate}, {"emails", std::move(emails)}, {"a", base}, {"b", base + 1},
                {"c", base + 2}, {"d", base + 3}};
  };
  ASSERT_TRUE(Dispatch(message(1, {{{"a", 1}, {"b", 4}, {"c", "Win"}}, {{"a", 2}, {"b", 5}}}, 10)));
  // Removing id 9, which is not in the box, leaves both mails, and the totals still change.
  ASSERT_TRUE(Dispatch(message(2, Json::array({Json{{"a", 9}}}), 20)));
  EXPECT_EQ(model.cells.size(), 2u);
  EXPECT_EQ(model.yazhuTime, 20);
  EXPECT_EQ(model.jianglizuanshi, 23);
  EXPECT_EQ(model.GetEmail(1)->title, "Win");
  ASSERT_EQ(model.GetEmails(5).size(), 1u);
  ASSERT_TRUE(Dispatch(message(3, Json::array(), 30)));
  EXPECT_EQ(model.yazhuSuccess, 31);
  ASSERT_TRUE(Dispatch(message(2, Json::array({Json{{"a", 1}}}), 30)));
  EXPECT_EQ(model.GetEmail(1), nullptr);

  // A total or the mails the message cannot give keep their values; without "operate" nothing
  // changes.
  Json noTotal = message(1, Json::array({Json{{"a", 7}}}), 40);
  noTotal.erase("c");
  Engine::LogRecorder log;
  EXPECT_TRUE(Dispatch(noTotal));
  EXPECT_TRUE(log.Contains("WeiMianZhanEmailModel.Update: response 1132: key \"c\" missing; the rest applied"));
  // Still 30 + 2 from an earlier message; a "c" in this one would have given 42.
  EXPECT_EQ(model.yazhuzuanshi, 32);
  EXPECT_EQ(model.yazhuTime, 40);
  EXPECT_NE(model.GetEmail(7), nullptr);
  Json noMails = message(1, nullptr, 50);
  noMails.erase("emails");
  EXPECT_TRUE(Dispatch(noMails));
  EXPECT_EQ(model.yazhuTime, 50);
  Json noOperate = message(1, Json::array({Json{{"a", 8}}}), 60);
  noOperate.erase("operate");
  // "operate" decides whether mails are merged or removed, so without it the whole message is
  // refused, totals included: 50 stays and does not become 60.
  EXPECT_FALSE(Dispatch(noOperate));
  EXPECT_EQ(model.GetEmail(8), nullptr);
  EXPECT_EQ(model.yazhuTime, 50);

  // The weekly arena's box is the same class under its own code.
  Json arena = message(1, Json::array({Json{{"a", 3}}}), 50);
  arena["pd"] = 1102;
  // The mail at position 1 has no id to merge by, so it is skipped, and mail 3 before it still
  // applies.
  arena["emails"].push_back(Json{{"b", 1}});
  ASSERT_TRUE(Dispatch(arena));
  EXPECT_TRUE(log.Contains("XueZhanEmailModel.Update: response 1102: mail 1 skipped"));
  EXPECT_EQ(models->xueZhanEmailModel->yazhuTime, 50);
  EXPECT_NE(models->xueZhanEmailModel->GetEmail(3), nullptr);
  EXPECT_EQ(model.GetEmail(3), nullptr);
}

}  // namespace
}  // namespace Veyrun
