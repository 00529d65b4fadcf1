// The cross-server contest's bracket: standings, matches, fights with their replays and the past
// months.

#include "ContestModelsFixture.h"

namespace Veyrun {
namespace {

// ---- Tournament ----

Json Match(int32_t index, int32_t rank, const std::string& id1, const std::string& id2, const std::string& winId,
           int32_t points1 = 0, int32_t points2 = 0) {
  // Here "i" holds the round and "j" the match's index, unlike the weekly arena's message, where
  // "i" is the index. An empty id gets an empty object for a card, which the model reads as a side
  // without a player.
  return {{"a", id1},
          {"b", 0},
          {"c", id2},
          {"d", 0},
          {"e", 3},
          {"f", 4},
          {"g", id1.empty() ? Json::object() : ContestCard(id1, points1, 10)},
          {"h", id2.empty() ? Json::object() : ContestCard(id2, points2, 10)},
          {"i", rank},
          {"j", index},
          {"k", winId},
          {"ya1", 0},
          {"ya2", 0}};
}

// All rounds share one list, and the model files each match by its own round number. "operate" 1
// clears the bracket first and 2 merges into it. "day" is fixed at 5.
Json Bracket(std::vector<Json> matches, int32_t operate = 1) {
  return {{"pd", 1133}, {"operate", operate}, {"biwuList", std::move(matches)}, {"day", 5}};
}

std::vector<std::pair<std::string, int32_t>> Standings(WeiMianZhanBiWuModel& model) {
  std::vector<std::pair<std::string, int32_t>> out;
  for (const auto& card : model.GetRankList()) out.emplace_back(card->roleId, card->rank);
  return out;
}

// The final's winner ranks 0 and its loser 1, with no semi-final needed. Everyone else gets half
// the last round won, or 64 without a win: p3 won in the round of 64, so 32. Within a rank more
// points come first: p6 with 2 stands before p2 and p4 with 1, and p8 with 0 is last.
TEST_F(ContestModelsTest, StandingsRankEachPlayerByTheLastRoundWon) {
  WeiMianZhanBiWuModel& model = *models->weiMianZhanBiWuModel;
  // p2 and p4 are equal in every key: they keep their bracket order.
  ASSERT_TRUE(Dispatch(Bracket({
      Match(1, 64, "p1", "p2", "p1", 5, 1),
      Match(2, 64, "p3", "p4", "p3", 9, 1),
      Match(3, 64, "p5", "p6", "p5", 8, 2),
      Match(4, 64, "p7", "p8", "p7", 1, 0),
      Match(5, 32, "p1", "p3", "p1"),
      Match(6, 32, "p5", "p7", "p7"),
      Match(7, 2, "p1", "p7", "p7"),
  })));
  EXPECT_EQ(model.day, 5);
  EXPECT_EQ(model.biwu64.size(), 4u);
  EXPECT_EQ(model.biwu2->index, 7);
  EXPECT_EQ(Standings(model),
            (std::vector<std::pair<std::string, int32_t>>{
                {"p7", 0}, {"p1", 1}, {"p3", 32}, {"p5", 32}, {"p6", 64}, {"p2", 64}, {"p4", 64}, {"p8", 64}}));

  // The last four before the final and third place arrive.
  ASSERT_TRUE(Dispatch(Bracket({Match(1, 64, "a", "b", "a"), Match(2, 8, "a", "c", "a"), Match(3, 3, "", "", "")})));
  EXPECT_EQ(Standings(model), (std::vector<std::pair<std::string, int32_t>>{{"a", 4}, {"b", 64}}));
}

// Unlike the weekly arena, a merge here fills the existing cards as well as the existing match, so
// pointers to either stay good until a message with "operate" 1 starts afresh.
TEST_F(ContestModelsTest, AKnownMatchIsReadInPlaceAndKeepsItsRound) {
  WeiMianZhanBiWuModel& model = *models->weiMianZhanBiWuModel;
  ASSERT_TRUE(Dispatch(Bracket({Match(1, 64, "p1", "p2", ""), Match(2, 64, "p3", "p4", "")})));
  auto match = model.GetBiWuVo(1);
  ASSERT_TRUE(match);
  auto card1 = match->roleVo1;
  auto card2 = match->roleVo2;

  Json again = Match(1, 64, "p1", "p2", "p1");
  // The heroes 21 and 22 replace the card's list. The repeat further down would give four if they
  // were appended.
  again["g"] = ContestCard("p1", 7, 10, {21, 22});
  again["h"] = Json::object();  // an empty side: the card stays
  again["e"] = 40;
  ASSERT_TRUE(Dispatch(Bracket({again}, 2)));
  EXPECT_EQ(model.GetBiWuVo(1), match);
  EXPECT_EQ(match->roleVo1, card1);
  EXPECT_EQ(match->roleVo2, card2);
  EXPECT_EQ(match->winId, "p1");
  EXPECT_EQ(match->yazhuRenShu1, 40);
  ASSERT_EQ(card1->heros.size(), 2u);
  EXPECT_EQ(card1->heros[0]->index, 21);
  EXPECT_EQ(card2->roleId, "p2");
  // The match known already is neither added to the full list again nor filed again under its
  // round.
  EXPECT_EQ(model.biwuList.size(), 2u);
  EXPECT_EQ(model.biwu64.size(), 2u);

  ASSERT_TRUE(Dispatch(Bracket({again}, 2)));
  EXPECT_EQ(card1->heros.size(), 2u) << "a repeat brings no duplicate heroes";

  ASSERT_TRUE(Dispatch(Bracket({Match(9, 64, "x", "y", "")})));
  // Starting afresh drops the old matches from the lookup by index as well as from the rounds.
  EXPECT_EQ(model.GetBiWuVo(1), nullptr);
  EXPECT_EQ(model.biwu64.size(), 1u);
  EXPECT_EQ(WeiMianZhanBiWuModel::GetBiWuRoleVo(*model.GetBiWuVo(9), true)->roleId, "x");
}

TEST_F(ContestModelsTest, ABadMatchIsSkippedAndABadBracketChangesNothing) {
  WeiMianZhanBiWuModel& model = *models->weiMianZhanBiWuModel;
  ASSERT_TRUE(Dispatch(Bracket({Match(1, 64, "p1", "p2", "")})));
  Json noIndex = Match(2, 64, "p3", "p4", "");
  // Without "j" a match can't be found or merged later, so it is skipped. Without a card's "z1"
  // only that value is lost.
  noIndex.erase("j");
  Json badCard = Match(3, 64, "p5", "p6", "");
  badCard["g"].erase("z1");
  Engine::LogRecorder log;
  ASSERT_TRUE(Dispatch(Bracket({noIndex, badCard, Match(4, 32, "p1", "p7", "")}, 2)));
  // One line for the message: the first of each kind of problem, with their counts.
  EXPECT_TRUE(log.Contains("WeiMianZhanBiWuModel.Update: response 1133: match 0 skipped: key \"j\" missing "
                           "(1 of 3 matches skipped); match 1: key \"g\": key \"z1\" missing (1 of 3 matches read "
                           "in part); the rest applied"));
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
  // One match from the first message plus the two of these three that have an index.
  EXPECT_EQ(model.biwuList.size(), 3u);
  EXPECT_EQ(model.GetBiWuVo(3)->roleVo1->zhanli1, 0) << "a new card keeps the default";
  EXPECT_EQ(model.biwu32.size(), 1u);

  // Without "day" the rest applies; without "operate" nothing does.
  Json noDay = Bracket({Match(5, 16, "p1", "p9", "")}, 2);
  noDay.erase("day");
  // Bracket sends 5, so the model already holds 5 from before. Setting 2 makes a kept day differ
  // from one that was read again or reset.
  model.day = 2;
  EXPECT_TRUE(Dispatch(noDay));
  EXPECT_EQ(model.day, 2);
  EXPECT_EQ(model.biwuList.size(), 4u);
  Json noOperate = Bracket({});
  noOperate.erase("operate");
  EXPECT_FALSE(Dispatch(noOperate));
  EXPECT_TRUE(log.Contains("WeiMianZhanBiWuModel.Update: response 1133: key \"operate\" missing; nothing changed"));
  EXPECT_EQ(model.biwuList.size(), 4u) << "a rejected start afresh clears nothing";
}

TEST_F(ContestModelsTest, AByeIsDataAndAMalformedBracketLogsOneLineWithItsCounts) {
  WeiMianZhanBiWuModel& model = *models->weiMianZhanBiWuModel;
  // A good bracket of three matches with byes: the side without a player has no card at all.
  Json bye = Match(2, 64, "p3", "", "p3");
  bye.erase("h");
  Json emptyMatch = Match(3, 64, "", "", "");
  emptyMatch.erase("g");
  emptyMatch.erase("h");
  Engine::LogRecorder log;
  ASSERT_TRUE(Dispatch(Bracket({Match(1, 64, "p1", "p2", ""), bye, emptyMatch})));
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 0u);
  EXPECT_EQ(model.biwu64.size(), 3u);
  EXPECT_EQ(WeiMianZhanBiWuModel::GetBiWuRoleVo(*model.GetBiWuVo(2), true)->roleId, "p3");
  EXPECT_EQ(WeiMianZhanBiWuModel::GetBiWuRoleVo(*model.GetBiWuVo(2), false), nullptr);

  // A player's side without its card is a fault; so is a match without its number. Thousands
  // of them still make one line.
  std::vector<Json> matches;
  // Thirds of 1000 each: no index, no card for side 2, and whole. The indexes 100 + k differ, so
  // no two matches merge.
  for (int32_t k = 0; k < 3000; ++k) {
    Json m = Match(100 + k, 64, "q" + std::to_string(k), "r" + std::to_string(k), "");
    if (k % 3 == 0) m.erase("j");
    if (k % 3 == 1) m.erase("h");
    matches.push_back(std::move(m));
  }
  ASSERT_TRUE(Dispatch(Bracket(std::move(matches))));
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
  EXPECT_TRUE(log.Contains("response 1133: match 0 skipped: key \"j\" missing (1000 of 3000 matches skipped); "
                           "match 1: key \"h\" missing (1000 of 3000 matches read in part); the rest applied"));
  // 3000 less the 1000 without an index. Matches with a missing card still count, and the three
  // from the first bracket are gone because "operate" is 1.
  EXPECT_EQ(model.biwu64.size(), 2000u) << "every readable match is kept";
}

// ---- Fights and replays ----

Json Fight(int32_t code, bool withPoints) {
  // "b" is the winning camp. WithReplays adds the three replays under "c", "d" and "e", which
  // become battle1, battle2 and battle3. "f" to "i" carry the points and are left out of a message
  // that has none.
  Json fight = {{"pd", code}, {"a", 26}, {"b", 2}};
  fight = WithReplays(std::move(fight), "me", "them");
  if (withPoints) {
    fight["f"] = 1000;
    fight["g"] = 15;
    fight["h"] = 1100;
    fight["i"] = -15;
  }
  return fight;
}

// Responses 1131 and 1145 fill two instances of the same class, so one must not show up in the
// other: the points of the 1145 model are still 0 after own has received 1000.
TEST_F(ContestModelsTest, AFightKeepsItsThreeReplaysAndThePointsOnlyWhenSent) {
  WeiMianZhanBattleModel& own = *models->weiMianZhanBattleModel;
  WeiMianZhanBattleModel& replays = *models->weiMianZhanBiWuBattleModel;
  ASSERT_TRUE(Dispatch(Fight(1131, true)));
  EXPECT_EQ(own.winCamp, 2);
  ASSERT_TRUE(own.battle1 && own.battle2 && own.battle3);
  EXPECT_EQ(own.battle2->winCamp, 2);
  EXPECT_EQ(own.battle3->roleVo_B->roleId, "them");
  EXPECT_EQ(own.defenceGetJiFen, -15);

  Json next = Fight(1131, false);
  next["b"] = 1;
  ASSERT_TRUE(Dispatch(next));
  // winCamp changes with each fight, but the points stay from the fight before. They describe the
  // last message that carried points, not necessarily the fight now held.
  EXPECT_EQ(own.winCamp, 1);
  EXPECT_EQ(own.attackJiFen, 1000);
  EXPECT_EQ(own.defenceGetJiFen, -15);

  ASSERT_TRUE(Dispatch(Fight(1145, false)));
  ASSERT_TRUE(replays.battle1);
  EXPECT_EQ(replays.winCamp, 2);
  EXPECT_EQ(replays.attackJiFen, 0);
  EXPECT_NE(replays.battle1, own.battle1);
}

TEST_F(ContestModelsTest, AReplayThatCannotBeReadKeepsItsPlaceAndTheRestOfTheFightApplies) {
  WeiMianZhanBattleModel& own = *models->weiMianZhanBattleModel;
  std::string deep = "{\"a\":";
  // The 70 brackets are never closed, so this is broken JSON as well. The expected line shows that
  // the depth is what gets reported.
  for (int i = 0; i < 70; ++i) deep += "[";
  struct Case {
    const char* label;
    const char* key;
    Json value;
    const char* logged;
  };
  Json noSide = Testing::ReplayRecord("me", "them");
  // Drops side B of the record. Only the step after the loop uses it.
  noSide.erase("f");
  // A replay travels as a text that holds JSON, so a plain object under the key is refused too. A
  // null value marks the case where the key is erased.
  const Case cases[] = {
      {"not JSON", "e", "{\"a\":", "key \"e\": replay refused: not JSON text, so that replay is kept"},
      {"not an object", "d", "[1]", "key \"d\": replay refused, so that replay is kept"},
      {"too deep", "c", deep, "nested deeper than"},
      {"an object, not text", "c", Testing::ReplayRecord("me", "them"),
       "key \"c\": not a text, so that replay is kept"},
      {"missing", "d", nullptr, "key \"d\" missing, so that replay is kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_TRUE(Dispatch(Fight(1131, true)));
    // These shared pointers keep the old replays alive, so a new replay can't land at an old
    // address and pass for a kept one.
    const std::shared_ptr<BattleVideoModel> kept[] = {own.battle1, own.battle2, own.battle3};
    Json next = Fight(1131, true);
    // Both values differ from the fight just sent, 2 and 1000, to prove that the rest of the
    // message is applied.
    next["b"] = 1;
    next["f"] = 5;
    if (c.value.is_null())
      next.erase(c.key);
    else
      next[c.key] = c.value;
    Engine::LogRecorder log;
    EXPECT_TRUE(Dispatch(next));
    EXPECT_TRUE(log.Contains("WeiMianZhanBattleModel.Update: response 1131")) << c.label;
    EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "" : log.Lines().back().text);
    const std::shared_ptr<BattleVideoModel> now[] = {own.battle1, own.battle2, own.battle3};
    // Turns the key into the replay's place: 'c' gives 0, 'd' 1 and 'e' 2. That place alone must
    // hold the old pointer.
    const int kept_at = c.key[0] - 'c';
    for (int i = 0; i < 3; ++i) EXPECT_EQ(now[i] == kept[i], i == kept_at) << i;
    EXPECT_EQ(own.winCamp, 1);
    EXPECT_EQ(own.attackJiFen, 5);
  }
  // A replay the battle's reader takes, though its side B is missing: the rest of the record
  // is read and side B stays as a new record leaves it.
  Json next = Fight(1131, true);
  next["e"] = noSide.dump();
  ASSERT_TRUE(Dispatch(next));
  ASSERT_TRUE(own.battle3);
  EXPECT_EQ(own.battle3->roleVo_A->roleId, "me");
  // The battle3 of the loop's last fight had a side B. That it is empty now shows that a replay is
  // read into a new record, not over the old one.
  EXPECT_FALSE(own.battle3->roleVo_B);
}

TEST_F(ContestModelsTest, APastMatchShowsItsReplaysWithTheWinnersSide) {
  WeiMianZhanBattleModel& model = *models->weiMianZhanBiWuBattleModel;
  WeiMianZhanBiWuLogVo log;
  Models::ContestReplays replays;
  ASSERT_TRUE(Models::ReadContestReplays(WithReplays(Json::object(), "a", "b"), "test", replays, nullptr));
  log.battle1 = replays[0];
  log.battle2 = replays[1];
  log.battle3 = replays[2];
  // The log gets only a winner and replays here, so the side can be told only from the players in
  // the replays. A winner on side A gives camp 1; anything else gives 2, an empty winner included.
  for (const auto& [winId, camp] : std::vector<std::pair<std::string, int32_t>>{{"a", 1}, {"b", 2}, {"", 2}}) {
    log.winId = winId;
    model.SetBiWuLog(log);
    EXPECT_EQ(model.winCamp, camp) << winId;
    EXPECT_EQ(model.battle2, replays[1]);
  }
}

// ---- Past months ----

Json MatchLog(int32_t rank, int32_t index, const std::string& a, const std::string& b, const std::string& winner) {
  // The message names the players only inside the replays. "f" is the match's index here, not
  // points as in a fight.
  return WithReplays({{"a", rank}, {"b", winner}, {"f", index}}, a, b);
}

Json Month(int32_t jie, std::vector<Json> logs) {
  return {{"pd", 1135}, {"index", jie}, {"time", 1700000000000}, {"logs", std::move(logs)}};
}

// The final gives places 1 and 2 and the third place match 3 and 4. The losers of round 8 follow
// by match index, not by arrival: G, F, H and E arrive in that order, but their matches 12, 11, 13
// and 10 make it E, F, G, H.
TEST_F(ContestModelsTest, APastMonthRanksTheFinalistsFirstWhateverTheOrderOfArrival) {
  WeiMianZhanLogModel& model = *models->weiMianZhanLogModel;
  const std::vector<Json> logs = {
      MatchLog(8, 12, "G", "C", "C"), MatchLog(4, 5, "B", "D", "B"),  MatchLog(8, 11, "B", "F", "B"),
      MatchLog(3, 4, "C", "D", "C"),  MatchLog(8, 13, "D", "H", "D"), MatchLog(2, 1, "A", "B", "A"),
      MatchLog(8, 10, "A", "E", "A"), MatchLog(4, 6, "A", "C", "A"),
  };
  ASSERT_TRUE(Dispatch(Month(3, logs)));
  // Sent twice on purpose: the month is replaced under its number, so there is still one month,
  // and its bracket has 8 matches, not 16.
  ASSERT_TRUE(Dispatch(Month(3, logs)));
  ASSERT_EQ(model.logs.size(), 1u);
  auto month = model.GetLog(3);
  ASSERT_TRUE(month);
  std::vector<std::pair<std::string, int32_t>> standings;
  for (const auto& line : month->rankList) standings.emplace_back(line->roleId, line->rank);
  EXPECT_EQ(standings, (std::vector<std::pair<std::string, int32_t>>{
                           {"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}, {"F", 6}, {"G", 7}, {"H", 8}}));
  EXPECT_EQ(month->rankList[1]->roleName, "Side B");

  const WeiMianZhanBiWuModel& bracket = *month->biwuModel;
  ASSERT_EQ(bracket.biwuList.size(), 8u);
  EXPECT_EQ(bracket.biwu8.size(), 4u);
  EXPECT_EQ(bracket.biwu4.size(), 2u);
  EXPECT_EQ(bracket.biwu2->index, 1);
  EXPECT_EQ(bracket.biwu2->winId, "A");
  EXPECT_EQ(bracket.biwu2->roleVo2->roleId, "B");
  ASSERT_TRUE(bracket.biwu3->log);
  EXPECT_EQ(bracket.biwu3->log->index, 4);
  EXPECT_EQ(bracket.biwu8[0]->roleId1, "A") << "the round filed in match order";
  EXPECT_EQ(model.GetLog(4), nullptr);
}

TEST_F(ContestModelsTest, APastMonthKeepsWhatItsMatchesCanGive) {
  WeiMianZhanLogModel& model = *models->weiMianZhanLogModel;
  Json badReplay = MatchLog(2, 1, "A", "B", "A");
  // "d" is the second replay, so battle2 alone stays empty.
  badReplay["d"] = "nope";
  Json noRank = MatchLog(3, 2, "C", "D", "C");
  noRank.erase("a");
  Engine::LogRecorder log;
  ASSERT_TRUE(Dispatch(Month(5, {noRank, badReplay})));
  // One line for the month's matches: the first problem and how many matches had one.
  EXPECT_TRUE(log.Contains("WeiMianZhanLogModel.Update: response 1135: match 0: key \"a\" missing (2 of 2 matches "
                           "read in part); the rest applied"));
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
  ASSERT_TRUE(model.GetLog(5));
  const auto& battles = model.GetLog(5)->battles;
  ASSERT_EQ(battles.size(), 2u);
  // A match without its round is kept in battles with rank 0, where a match without its index in
  // the live bracket is dropped.
  EXPECT_EQ(battles[0]->rank, 0) << "a new match keeps the default";
  EXPECT_FALSE(battles[0]->winId.empty());
  EXPECT_TRUE(battles[1]->battle1 && battles[1]->battle3);
  EXPECT_FALSE(battles[1]->battle2);

  // The month it fills is named by "index": without it nothing changes.
  Json noMonth = Month(6, {MatchLog(2, 1, "A", "B", "A")});
  noMonth.erase("index");
  EXPECT_FALSE(Dispatch(noMonth));
  EXPECT_TRUE(log.Contains("WeiMianZhanLogModel.Update: response 1135: key \"index\" missing; nothing changed"));
  EXPECT_EQ(model.logs.size(), 1u);
}

TEST_F(ContestModelsTest, OwnRecordsAndPastMonthsAreRebuiltEachTime) {
  Json record =
      WithReplays({{"a", 26}, {"b", 1}, {"f", 1}, {"g", 2}, {"h", 3}, {"i", 4}, {"j", 1700000000001}}, "me", "x");
  Json noTime = record;
  noTime.erase("j");
  Engine::LogRecorder log;
  ASSERT_TRUE(Dispatch({{"pd", 1143}, {"logs", {record, noTime, record}}}));
  EXPECT_TRUE(
      log.Contains("WeiMianZhanZhanJiModel.Update: response 1143: record 1: key \"j\" missing; the rest applied"));
  // Refers to the model's own list, so after the second message below it shows the rebuilt
  // records.
  auto& records = models->weiMianZhanZhanJiModel->logs;
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0]->time, 1700000000001);
  EXPECT_EQ(records[1]->time, 0);
  EXPECT_EQ(records[0]->defenceGetJiFen, 4);
  EXPECT_EQ(records[2]->battle3->roleVo_B->roleId, "x");
  Json badReplay = record;
  // Valid JSON but not an object. In a fight the earlier replay would be kept; a rebuilt record
  // has no earlier one to keep.
  badReplay["e"] = "[]";
  EXPECT_TRUE(Dispatch({{"pd", 1143}, {"logs", {record, badReplay}}}));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_FALSE(records[1]->battle3) << "a new record's replay that cannot be read stays empty";
  EXPECT_TRUE(records[1]->battle2);

  // "a" is the number GetLog searches by, so the second month, which has none, is dropped. The
  // third lacks only its start and stays with 0, which leaves three of four.
  ASSERT_TRUE(Dispatch({{"pd", 1137}, {"logs", {{{"a", 1}, {"b", 5}}, {{"b", 6}}, {{"a", 2}}, {{"a", 3}, {"b", 7}}}}}));
  EXPECT_TRUE(log.Contains("WeiMianZhanLogTimeModel.Update: response 1137: month 1 skipped: key \"a\" missing"));
  auto& months = *models->weiMianZhanLogTimeModel;
  ASSERT_EQ(months.logs.size(), 3u);
  EXPECT_EQ(months.GetLog(3)->startTime, 7);
  EXPECT_EQ(months.GetLog(2)->startTime, 0);
  // An empty list clears the months; it is not taken as nothing to update.
  ASSERT_TRUE(Dispatch({{"pd", 1137}, {"logs", Json::array()}}));
  EXPECT_TRUE(months.logs.empty());
}

}  // namespace
}  // namespace Veyrun
