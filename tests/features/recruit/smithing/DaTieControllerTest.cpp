// The smithing game's rules, headless: round times, the rounds and their end, strikes and
// lives, the bonus round's trigger and points, the end-of-game report and result screen, and
// tables that leave ores without a kind. The shared generator is seeded by the fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/GuideCommonManagerBase.h"
#include "core/services/StandIns.h"
#include "features/recruit/smithing/DaTieConfig.h"
#include "features/recruit/smithing/SmithingFixture.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/time/Time.h"

namespace Veyrun::Testing {
namespace {

using Engine::Time;

// A round takes two steps to begin: one Update ends the pause and sets roundStart, the next draws
// the three ores. Several tests below count their frames by this. The table row with limit 1 is a
// gold kind; kinds with limit 0 are drawn by weight.
class DaTieControllerTest : public SmithingTest {};

TEST_F(DaTieControllerTest, RoundTimeFollowsTheScoreInBandsOfAHundred) {
  // Neither Init nor GameStart runs; GetRoundTime answers from the score and the default settings
  // alone.
  DaTieController c;
  struct Case {
    int32_t score;
    float seconds;
  };
  // A band includes its upper edge: 100 still gives 3.0 seconds and 101 gives 2.8. Scores below
  // zero count as the first band, and from 901 on the time no longer shrinks.
  for (const Case& k : {Case{-40, 3.0f}, Case{0, 3.0f}, Case{100, 3.0f}, Case{101, 2.8f}, Case{500, 2.2f},
                        Case{501, 2.0f}, Case{900, 1.4f}, Case{901, 1.2f}, Case{5000, 1.2f}})
    EXPECT_FLOAT_EQ(c.GetRoundTime(k.score), k.seconds) << "score " << k.score;
}

TEST_F(DaTieControllerTest, TheGameEndsAtTheCheckThatWouldBeginTheRoundAfterTheLast) {
  Start();
  struct Case {
    int32_t gameTime;
    int rounds;
  };
  // Game number 0 is guided and has 5 rounds; number 5 is an ordinary game with 10.
  for (const Case& k : {Case{5, 10}, Case{0, 5}}) {
    SCOPED_TRACE(k.gameTime);
    rounds = 0;
    DaTieController& c = Begin(k.gameTime);
    for (int played = 0; played < k.rounds; ++played) {
      ASSERT_TRUE(UntilRound());
      c.Hit(OreWhere(IsGold));
    }
    // The last pause: the game is still on until the frame after it ends.
    while (!c.roundStart) Frame();
    EXPECT_TRUE(c.gameStart);
    // The pause is over and roundStart is set again, but the round number still names the last
    // round. The next step counts it up, finds it past the total and ends the game instead of
    // drawing ores, which is why the number ends one above the rounds played.
    EXPECT_EQ(c.nowRound, k.rounds);
    Frame();
    EXPECT_FALSE(c.gameStart);
    EXPECT_EQ(c.nowRound, k.rounds + 1);
    EXPECT_EQ(rounds, k.rounds);
  }
}

TEST_F(DaTieControllerTest, RandomRoundsHaveOneGoldOreAtItsOwnPosition) {
  Start();
  DaTieController& c = Begin(5);
  std::set<int32_t> goldSeen;
  // UntilRound turns false once the game is over, which ends the loop.
  while (UntilRound()) {
    ASSERT_EQ(c.nowKuangShiVos.size(), 3u);
    int golds = 0;
    for (size_t i = 0; i < 3; ++i) {
      const KuangShiVo& ore = *c.nowKuangShiVos[i];
      EXPECT_EQ(ore.pos, static_cast<int32_t>(i));
      ASSERT_NE(ore.staticDaTieOddsVo, nullptr);
      const int32_t kind = ore.staticDaTieOddsVo->id;
      if (IsGold(kind)) {
        ++golds;
        EXPECT_EQ(ore.pos, kind - 1) << "a gold ore stands at its id - 1";
        goldSeen.insert(kind);
      } else {
        EXPECT_TRUE(kind == 4 || kind == 6 || kind == 8);
      }
    }
    EXPECT_EQ(golds, 1);
    // Striking gold costs no life, so the game lasts its full ten rounds and gives ten draws for
    // the check on goldSeen.
    c.Hit(OreWhere(IsGold));
  }
  EXPECT_GT(goldSeen.size(), 1u) << "the gold kind is drawn, not fixed";
}

TEST_F(DaTieControllerTest, ATimedOutRoundStrikesExactlyOneOreAndLaterTapsDoNothing) {
  Start();
  DaTieController& c = Begin(5);
  int struckUi = 0;
  c.hitUICallBack = [&](KuangShiVo&) { ++struckUi; };
  ASSERT_TRUE(UntilRound());
  // The round's end empties the controller's list, so this copy is what still reaches the ores to
  // see which one was struck.
  const DaTieController::Ores ores = c.nowKuangShiVos;
  while (c.roundStart) Frame();
  int struck = 0;
  int32_t points = 0;
  for (const auto& ore : ores)
    if (ore->hited) {
      ++struck;
      points = ore->staticDaTieOddsVo->jifen;
    }
  // The timeout strikes one ore on the player's behalf: it counts its points and calls the
  // screen's callback just as a tap would.
  EXPECT_EQ(struck, 1);
  EXPECT_EQ(struckUi, 1);
  EXPECT_EQ(c.nowPoint, points);
  EXPECT_TRUE(c.nowKuangShiVos.empty());
  // After a timeout the ore list is empty, so a late tap finds nothing and must leave the pause's
  // end untouched. A round decided by a tap behaves differently, as the next test shows.
  const float pauseEnd = c.nextRundStartTime;
  Frame();
  c.Hit(0);
  EXPECT_EQ(c.nowPoint, points);
  EXPECT_EQ(c.nextRundStartTime, pauseEnd) << "no round to end again";
}

// The score is fixed by the first tap, but each further tap on an ore of the round moves the
// pause's end to the current time plus roundWaitTime.
TEST_F(DaTieControllerTest, ASecondTapOnADecidedRoundScoresNothingAndRestartsThePause) {
  Start();
  DaTieController& c = Begin(5);
  ASSERT_TRUE(UntilRound());
  const int32_t gold = OreWhere(IsGold);
  c.Hit(gold);
  EXPECT_EQ(c.nowPoint, 100);
  EXPECT_FALSE(c.roundStart);
  const float firstPause = c.nextRundStartTime;
  // Two frames move the clock on, so that a restarted pause ends measurably later than the first.
  Frame();
  Frame();
  // The struck ore and another one are both tried; the remainder keeps the index within 0 to 2, so
  // gold at 2 is followed by 0.
  for (int32_t index : {gold, (gold + 1) % 3}) c.Hit(index);
  EXPECT_EQ(c.nowPoint, 100);
  EXPECT_FLOAT_EQ(c.nextRundStartTime, Time::realtimeSinceStartup() + c.roundWaitTime);
  EXPECT_GT(c.nextRundStartTime, firstPause);
  c.Hit(7);  // a cell of no ore of the round
  EXPECT_EQ(c.nowPoint, 100);
}

TEST_F(DaTieControllerTest, ThreeLifeStrikesEndTheGameAtOnceWithoutABonusRound) {
  Start();
  struct Case {
    const char* name;
    int32_t gameTime;
    std::vector<Kind> kinds;
    bool win;
    int32_t score;
    int32_t reported;
  };
  // Won: three strikes of 400 make 1200, above the default target of 750. Lost: kind 8 scores
  // nothing.
  const std::vector<Case> cases = {
      // High score and heat would give a bonus round after the last round; lives end it first.
      {"won", 5, {{1, 1, 0, 0, 100}, {2, 1, 0, 0, 100}, {3, 1, 0, 0, 100}, {6, 0, 1, 1, 400}}, true, 1200, 1200},
      {"lost", 5, {{1, 1, 0, 0, 100}, {2, 1, 0, 0, 100}, {3, 1, 0, 0, 100}, {8, 0, 1, 1, 0}}, false, 0, 0},
      // Guided: the target is 0, so any score of 0 or more wins; the report says 1000.
      {"guided", 0, DefaultKinds(), true, 0, 1000},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SetKinds(k.kinds);
    // Results, messages and the bonus count outlive a game, so each case starts them afresh; the
    // front result and the single report below would otherwise belong to an earlier case.
    SmithingResults().clear();
    sent.clear();
    bonusRounds = 0;
    DaTieController& c = Begin(k.gameTime, 1000);
    for (int strike = 0; strike < 3; ++strike) {
      ASSERT_TRUE(UntilRound());
      // Kinds 6 and 8 cost a life each, and a game starts with three.
      c.Hit(OreWhere([](int32_t kind) { return kind == 6 || kind == 8; }));
    }
    // The strike takes the last life but leaves the game running; the step that follows notices it
    // and ends the game in round 3.
    EXPECT_EQ(c.nowLife, 0);
    EXPECT_TRUE(c.gameStart) << "ended by the next step";
    Frame();
    EXPECT_FALSE(c.gameStart);
    EXPECT_EQ(c.nowRound, 3);
    EXPECT_EQ(bonusRounds, 0);
    EXPECT_FALSE(c.happyTimeStart);
    ASSERT_TRUE(RunUntil([] { return !SmithingResults().empty(); }));
    const SmithingResult& r = SmithingResults().front();
    EXPECT_EQ(r.win, k.win);
    EXPECT_EQ(r.reward, k.win ? 1000 : 700);
    EXPECT_EQ(r.nowPoint, k.score);
    const std::vector<Json> ends = Ends();
    ASSERT_EQ(ends.size(), 1u);
    // The report and the result screen can differ: the guided game shows its real score of 0 but
    // reports 1000.
    EXPECT_EQ(ends[0].value("score", -1), k.reported);
    EXPECT_EQ(ends[0].value("tie", -1), 0);
  }
}

// An ordinary game needs the target score and a heat of at least 200; the step is the heat divided
// by 200, rounded down, at most 5. So 399 gives 1, 400 gives 2 and 4000 stops at 5. Game 1 gets
// step 1 whatever its heat and score, and game 0 gets none.
TEST_F(DaTieControllerTest, TheBonusRoundFollowsByHeatAndScoreWithItsStep) {
  Start();
  struct Case {
    int32_t gameTime;
    int32_t luhuo;
    int32_t happyTimePoint;  // ten gold strikes score 1000, five (a guided game) 500
    int32_t step;            // 0: no bonus round
  };
  for (const Case& k : {Case{5, 199, 1000, 0}, Case{5, 200, 1000, 1}, Case{5, 399, 1000, 1}, Case{5, 400, 1000, 2},
                        Case{5, 599, 1000, 2}, Case{5, 1000, 1000, 5}, Case{5, 4000, 1000, 5}, Case{5, 1000, 1001, 0},
                        Case{1, 0, 1000, 1}, Case{1, 5000, 99999, 1}, Case{0, 1000, 1000, 0}}) {
    SCOPED_TRACE("gameTime " + std::to_string(k.gameTime) + " luhuo " + std::to_string(k.luhuo) + " target " +
                 std::to_string(k.happyTimePoint));
    DaTieConfig config;
    config.happyTimePoint = k.happyTimePoint;
    bonusRounds = 0;
    DaTieController& c = Begin(k.gameTime, k.luhuo, 1, config);
    PlayAll();
    // The game's end, and with it the start of the bonus round, falls in the step after the last
    // pause.
    Frame();
    EXPECT_FALSE(c.gameStart);
    EXPECT_EQ(bonusRounds, k.step == 0 ? 0 : 1);
    EXPECT_EQ(c.happyTimeStart, k.step != 0);
    if (k.step != 0) {
      ASSERT_NE(c.happyTimeController, nullptr);
      EXPECT_EQ(c.happyTimeController->bonus, k.step);
    }
  }
}

// Step 2 doubles the points: 6000 is 2·3000, and the drawn range runs from 2·2800 to 2·2999. Nine
// taps bring no more than five.
TEST_F(DaTieControllerTest, BonusPointsAreFullFromFiveTapsAndDrawnBelowThem) {
  Start();
  struct Case {
    int taps;
    int32_t low;
    int32_t high;
  };
  for (const Case& k : {Case{5, 6000, 6000}, Case{9, 6000, 6000}, Case{4, 5600, 5998}, Case{0, 5600, 5998}}) {
    SCOPED_TRACE(k.taps);
    // The bonus controller runs here without a game around it, so the test has to call Update
    // itself after each frame.
    HappyTimeController h;
    h.Init(DaTieConfig{});
    int32_t points = -1;
    int finishes = 0;
    h.Start(2, [&](int32_t p) {
      points = p;
      ++finishes;
    });
    // Taps during the entry delay count for nothing.
    h.Hit(Engine::RaycastHit{});
    EXPECT_EQ(h.hitTime, 0);
    while (!h.happyTimeStart) {
      RunFrames(1);
      h.Update();
    }
    // The five seconds count from the moment the entry delay ends, not from Start; the small
    // tolerance covers the frame in which that happens.
    EXPECT_NEAR(h.tartgetEndTime - Time::realtimeSinceStartup(), 5.0f, 0.02f);
    for (int i = 0; i < k.taps; ++i) h.Hit(Engine::RaycastHit{});
    // The callback is the sign that the round is over; it delivers the points.
    while (finishes == 0) {
      RunFrames(1);
      h.Update();
    }
    EXPECT_EQ(h.hitTime, k.taps);
    EXPECT_GE(points, k.low);
    EXPECT_LE(points, k.high);
    h.Hit(Engine::RaycastHit{});
    EXPECT_EQ(h.hitTime, k.taps) << "taps after the end count for nothing";
  }
}

// On a held clock: a pause, a round and the bonus round's entry delay are over only once their
// time has passed, and the bonus round ends on its end time itself.
TEST_F(DaTieControllerTest, TimesArePassedOnlyAfterThemAndTheBonusRoundEndsOnItsTime) {
  Start();
  DaTieController& c = Begin(5);
  ASSERT_TRUE(UntilRound());
  c.Hit(OreWhere(IsGold));  // the round is decided: the pause begins
  ASSERT_FALSE(c.roundStart);
  const float now = Time::realtimeSinceStartup();
  // No frame runs from here on, so the clock stands still and the times are moved around it
  // instead. A time equal to now counts as not yet passed; one millisecond earlier counts as
  // passed.
  c.nextRundStartTime = now;
  c.Update();
  EXPECT_FALSE(c.roundStart) << "the pause ends only once its time has passed";
  c.nextRundStartTime = now - 0.001f;
  c.Update();
  ASSERT_TRUE(c.roundStart);
  // The Update before ended the pause; this one draws the ores, which must lie there before the
  // timeout can be tried.
  c.Update();
  ASSERT_EQ(c.nowKuangShiVos.size(), 3u);
  c.tartgetRoundEndTime = now;
  c.Update();
  EXPECT_EQ(c.nowKuangShiVos.size(), 3u) << "the round times out only once its time has passed";
  c.tartgetRoundEndTime = now - 0.001f;
  c.Update();
  EXPECT_TRUE(c.nowKuangShiVos.empty());

  HappyTimeController h;
  h.Init(DaTieConfig{});
  int finishes = 0;
  h.Start(2, [&](int32_t) { ++finishes; });
  h.startTime = now;
  h.Update();
  EXPECT_FALSE(h.happyTimeStart);
  h.startTime = now - 0.001f;
  h.Update();
  ASSERT_TRUE(h.happyTimeStart);
  // Unlike the three times above, the end of the bonus round is reached when it equals the current
  // time.
  h.tartgetEndTime = now;
  h.Update();
  EXPECT_FALSE(h.happyTimeStart);
  EXPECT_EQ(finishes, 1);
}

TEST_F(DaTieControllerTest, TheReportCarriesTheGuidedScoreAndTheBonus) {
  Start();
  // A second guided game: always a bonus round at step 1; five taps give 3000.
  DaTieController& c = Begin(1, 0, 2);
  int ended = 0;
  int gameOvers = 0;
  c.endHappyTimeCallBack = [&] { ++ended; };
  c.gameOverCallBack = [&](int32_t type, int32_t reward) {
    // The reward is the bonus points plus the win reward of 1000 times the factor 2 the game was
    // begun with.
    ++gameOvers;
    EXPECT_EQ(type, DaTieController::kWon);
    EXPECT_EQ(reward, 3000 + 2 * 1000);
  };
  PlayAll([](int32_t kind) { return kind == 4; });
  Frame();
  ASSERT_TRUE(c.happyTimeStart);
  // The controller lets go of its bonus round when that ends, and the loop below waits for this.
  // Holding a share of it here keeps the object valid for the taps.
  std::shared_ptr<HappyTimeController> bonus = c.happyTimeController;
  while (!bonus->happyTimeStart) Frame();
  for (int i = 0; i < 5; ++i) bonus->Hit(Engine::RaycastHit{});
  while (c.happyTimeController) Frame();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(gameOvers, 1);
  ASSERT_TRUE(RunUntil([] { return !SmithingResults().empty(); }));
  // The fields are won or lost, the reward without the bonus, the bonus points, the score and the
  // target, which is 0 in a guided game.
  EXPECT_EQ(SmithingResults().front(), (SmithingResult{true, 2000, 3000, c.nowPoint, 0}));
  const std::vector<Json> ends = Ends();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].value("score", -1), 1000) << "a won guided game reports 1000";
  EXPECT_EQ(ends[0].value("tie", -1), 3000);
  EXPECT_EQ(ends[0].value("beishu", -1), 1);
  // The game just played was number 1, and its end moves the counter to the next; the lost game
  // further down goes from 5 to 6 in the same way.
  EXPECT_EQ(Smithing().sendGameTime, 2);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(Ends().size(), 1u) << "once per game";
}

// Ten strikes of 50 make exactly the 500 set as target. The heat of 0 keeps the bonus round out,
// so the result follows at once from the score.
TEST_F(DaTieControllerTest, AScoreOfExactlyTheTargetWins) {
  Start();
  // Besides the gold ores only kind 4 (50): ten rounds of it score 500.
  SetKinds({{1, 1, 0, 0, 100}, {2, 1, 0, 0, 100}, {3, 1, 0, 0, 100}, {4, 0, 10, 10, 50}});
  DaTieConfig config;
  config.winPoint = 500;
  DaTieController& c = Begin(5, 0, 1, config);
  PlayAll([](int32_t kind) { return kind == 4; });
  Frame();
  ASSERT_FALSE(c.gameStart);
  EXPECT_FALSE(c.happyTimeStart);
  ASSERT_TRUE(RunUntil([] { return !SmithingResults().empty(); }));
  EXPECT_EQ(SmithingResults().front(), (SmithingResult{true, 1000, 0, 500, 500}));
}

TEST_F(DaTieControllerTest, ALostGameReportsItsRealScoreAndTheLossReward) {
  Start();
  // Ten rounds of kind 4 (50 each) stay below 750.
  DaTieController& c = Begin(5, 0, 5);
  PlayAll([](int32_t kind) { return kind == 4; });
  Frame();
  ASSERT_FALSE(c.gameStart);
  ASSERT_TRUE(RunUntil([] { return !SmithingResults().empty(); }));
  // A loss pays 700 instead of 1000, still multiplied by the factor of the game, here 5·700 =
  // 3500.
  EXPECT_EQ(SmithingResults().front(), (SmithingResult{false, 5 * 700, 0, c.nowPoint, 750}));
  const std::vector<Json> ends = Ends();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].value("score", -1), c.nowPoint);
  EXPECT_LT(c.nowPoint, 750);
  EXPECT_EQ(ends[0].value("tie", -1), 0);
  EXPECT_EQ(Smithing().sendGameTime, 6);
}

TEST_F(DaTieControllerTest, TheEndOfAGameMovesTheSmithingGuideOnOnlyWhileItRuns) {
  Start();
  std::vector<int64_t> continued;
  const auto listener = CallBackFunctionWithObject::Named(nullptr, "smithingGuide",
                                                          [&](const Payload& p) { continued.push_back(p.AsInt(-1)); });
  // The event center is shared by the whole program and the listener writes into a local vector,
  // so it has to be removed before the test returns.
  EventCenter::instance().AddListener(GameEventTypeDefine::GuideContinue, listener);
  struct Case {
    int32_t guide;
    size_t raised;
  };
  // Another guide step, 39, must stay where it is; during the smithing guide the end of the game
  // raises the event once, with 40 as its value.
  for (const Case& k : {Case{39, 0}, Case{DaTieController::kSmithingGuide, 1}}) {
    continued.clear();
    GuideSeam::standIn().nowGuideStep.guideOpenId = k.guide;
    DaTieController& c = Begin(0);
    PlayAll();
    Frame();
    ASSERT_FALSE(c.gameStart);
    EXPECT_EQ(continued.size(), k.raised) << "guide " << k.guide;
    if (k.raised) {
      EXPECT_EQ(continued[0], 40);
    }
  }
  EventCenter::instance().RemoveListener(GameEventTypeDefine::GuideContinue, listener);
  GuideSeam::standIn().nowGuideStep = {};
}

TEST_F(DaTieControllerTest, EveryStrikeRaisesTheScreenEffectWithItsKind) {
  Start();
  std::vector<int32_t> kinds;
  const auto listener = CallBackFunctionWithObject::Named(nullptr, "smithingEffect", [&](const Payload& p) {
    // The payload holds a pointer to the kind's table row. A payload of another type or a null row
    // is noted as -1, so it fails the comparison and does not crash.
    const StaticDaTieOddsVo* const* kind = p.As<const StaticDaTieOddsVo*>();
    kinds.push_back(kind && *kind ? (*kind)->id : -1);
  });
  EventCenter::instance().AddListener(GameEventTypeDefine::DaTieUIEffect, listener);
  DaTieController& c = Begin(0);
  ASSERT_TRUE(UntilRound());
  c.Hit(OreWhere([](int32_t kind) { return kind == 4; }));
  c.Hit(0);  // decided already: no second effect
  EXPECT_EQ(kinds, (std::vector<int32_t>{4}));
  EventCenter::instance().RemoveListener(GameEventTypeDefine::DaTieUIEffect, listener);
}

// Tables that can leave a position without a kind: the load check logs it, such an ore cannot
// be hit and the round goes on until a real ore is struck or the time runs out.
TEST_F(DaTieControllerTest, AnOreWithoutAKindCannotBeHitAndTheRoundGoesOn) {
  Start();
  struct Case {
    const char* name;
    int32_t gameTime;
    std::vector<Kind> kinds;
    std::vector<StaticDaTieYinDaoVo> guide;
    const char* logged;
  };
  // In the first case kind 4 has weight 0 at score 0, so the draw finds nothing for the places
  // beside the gold ore. In the second the guide's row names a kind the odds table lacks.
  const std::vector<Case> cases = {
      {"no weighted kind at score 0",
       5,
       {{1, 1, 0, 0, 100}, {2, 1, 0, 0, 100}, {3, 1, 0, 0, 100}, {4, 0, 0, 10, 50}},
       {},
       "no kind with limit 0 has a weight of 1 or more at score 0"},
      {"guide row of an unknown kind", 0, DefaultKinds(), {{1, 1, 1, 77, 0}}, "names kind 77, not in Config/DaTieOdds"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SetKinds(k.kinds);
    if (!k.guide.empty()) SetGuide(k.guide);
    // Cleared after the tables are replaced and before Begin, since the check writes its line when
    // the game first uses them.
    log->Clear();
    DaTieController& c = Begin(k.gameTime);
    EXPECT_TRUE(log->Contains(k.logged)) << "checked when the tables are first used";
    ASSERT_TRUE(UntilRound());
    // The index of the first ore without a kind, or -1 when each has one, which the assertion
    // below catches before the index is used.
    const int32_t kindless = [&] {
      for (size_t i = 0; i < c.nowKuangShiVos.size(); ++i)
        if (!c.nowKuangShiVos[i]->staticDaTieOddsVo) return static_cast<int32_t>(i);
      return -1;
    }();
    ASSERT_GE(kindless, 0);
    EXPECT_FALSE(c.nowKuangShiVos[static_cast<size_t>(kindless)]->hitable);
    c.Hit(kindless);
    EXPECT_TRUE(c.roundStart) << "the round goes on";
    EXPECT_EQ(c.nowPoint, 0);
    // The gold ore of the same round can still be struck and decides it, which shows that the
    // empty hit used nothing up.
    c.Hit(OreWhere(IsGold));
    EXPECT_EQ(c.nowPoint, 100);
    EXPECT_FALSE(c.roundStart);
  }
}

TEST_F(DaTieControllerTest, ThreeGoldKindsAreEnoughForTheRandomRounds) {
  Start();
  std::vector<Kind> kinds = DefaultKinds();
  // Guards the premise: if the default table had another number of gold kinds, the missing log
  // line would prove nothing.
  ASSERT_EQ(std::count_if(kinds.begin(), kinds.end(), [](const Kind& k) { return k.limit == 1; }), 3);
  SetKinds(kinds);
  log->Clear();
  Begin(5);
  EXPECT_FALSE(log->Contains("kinds with limit 1"));
}

TEST_F(DaTieControllerTest, ShortOrMisnumberedGoldKindsPutNoGoldOreYetKeepTheDraws) {
  Start();
  // Gold 7 stands at no position; picks 1 and 2 fall past the one gold row.
  const std::vector<Kind> kinds = {{7, 1, 0, 0, 100}, {4, 0, 10, 10, 50}, {5, 0, 30, 30, 20}};
  SetKinds(kinds);
  log->Clear();
  DaTieController& c = Begin(5);
  EXPECT_TRUE(log->Contains("1 kinds with limit 1"));
  // Stops early if the game ends before ten rounds, as the ore at index 0 may be one that costs a
  // life.
  for (int round = 0; round < 10 && UntilRound(); ++round) {
    ASSERT_EQ(c.nowKuangShiVos.size(), 3u);
    for (const auto& ore : c.nowKuangShiVos) {
      ASSERT_NE(ore->staticDaTieOddsVo, nullptr);
      EXPECT_NE(ore->staticDaTieOddsVo->id, 7);
    }
    c.Hit(0);
  }
  EXPECT_LE(log->Count("gold kinds; this round has no gold ore"), 1u) << "logged once";

  // One gold draw and three weighted draws per round, whatever the gold pick: the generator
  // moves on exactly as far as those four draws.
  for (int32_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    // Seeded before Begin so that the draws of the first round are the first ones after the seed;
    // the number taken once the round is there marks how far the generator has moved.
    Engine::Random::InitState(seed);
    DaTieController& d = Begin(5);
    ASSERT_TRUE(UntilRound());
    const int32_t after = Engine::Random::Range(0, 1 << 30);
    Engine::Random::InitState(seed);
    Engine::Random::Range(0, 3);
    // The weights add up to 10 + 30 = 40 and the draw includes 40 itself, hence the upper bound of
    // 41. Another bound or another number of draws would make the next number differ.
    for (int i = 0; i < 3; ++i) Engine::Random::Range(0, 40 + 1);
    EXPECT_EQ(after, Engine::Random::Range(0, 1 << 30));
    d.Hit(0);
  }
}

TEST_F(DaTieControllerTest, TheWeightedDrawFollowsTheScoreBands) {
  // Kind 4 fades out as the score grows; kind 5 takes over from 500.
  SetKinds({{1, 1, 0, 0, 100}, {4, 0, 100, 0, -1, -1}, {5, 0, 0, 10, 50, 0}});
  DaTieController c;
  struct Case {
    int32_t score;
    std::set<int32_t> kinds;
  };
  // From 100 to 499 neither kind has a weight left, so GetRandomType returns null and the set
  // stays empty. Both edges are tried: 99 still draws kind 4, and 500 already draws kind 5.
  for (const Case& k : {Case{0, {4}}, Case{99, {4}}, Case{100, {}}, Case{499, {}}, Case{500, {5}}, Case{900, {5}}}) {
    std::set<int32_t> seen;
    for (int i = 0; i < 50; ++i)
      if (const StaticDaTieOddsVo* kind = c.GetRandomType(k.score)) seen.insert(kind->id);
    EXPECT_EQ(seen, k.kinds) << "score " << k.score;
  }
  // The first kind taking part has one chance more than its weight: 0 draws it.
  SetKinds({{4, 0, 1, 1, 0}, {5, 0, 1, 1, 0}});
  std::map<int32_t, int> counts;
  for (int i = 0; i < 3000; ++i) ++counts[c.GetRandomType(0)->id];
  // Weights 1 and 1 draw from 0, 1 and 2: the first two numbers give kind 4 and the last gives
  // kind 5, so kind 4 comes up in two of three draws. The tolerance is narrow enough to rule out
  // an even split.
  EXPECT_NEAR(counts[4] / 3000.0, 2.0 / 3.0, 0.04);
}

TEST_F(DaTieControllerTest, SettingsComeFromTheAssetWithDefaultsForWhatItLacks) {
  log->Clear();
  const DaTieConfig set = DaTieConfig::Parse(R"({"winPoint":500,"_900Sec":0.9,"roundWaitTime":1})");
  EXPECT_EQ(set.winPoint, 500);
  EXPECT_FLOAT_EQ(set._900Sec, 0.9f);
  EXPECT_FLOAT_EQ(set.roundWaitTime, 1.0f);
  EXPECT_EQ(set.maxLife, 3);
  EXPECT_FLOAT_EQ(set._0Sec, 3.0f);
  EXPECT_TRUE(log->Lines().empty()) << "left-out keys are not faults";

  // A text, or a fraction for a whole number, is logged by its key and leaves that one default in
  // place; the valid key beside them is still read.
  const DaTieConfig bad = DaTieConfig::Parse(R"({"maxLife":"five","winPoint":2.5,"happyTimeDuration":4})");
  EXPECT_EQ(bad.maxLife, 3);
  EXPECT_EQ(bad.winPoint, 750);
  EXPECT_FLOAT_EQ(bad.happyTimeDuration, 4.0f);
  EXPECT_TRUE(log->Contains("maxLife"));
  EXPECT_TRUE(log->Contains("winPoint"));

  log->Clear();
  // An array has no keys at all, so the whole asset is set aside with one message and no setting
  // changes.
  const DaTieConfig none = DaTieConfig::Parse("[1,2]");
  EXPECT_EQ(none.winReward, 1000);
  EXPECT_TRUE(log->Contains("the defaults are used"));

  // A guided game needs no score to win; the others copy the asset's target.
  DaTieConfig config;
  config.winPoint = 600;
  config.maxLife = 2;
  struct Case {
    int32_t gameTime;
    int32_t winPoint;
  };
  // Games 0 and 1 are guided: target 0 and five rounds. From game 2 the target of 600 is copied.
  // The two lives apply to each of them.
  for (const Case& k : {Case{0, 0}, Case{1, 0}, Case{2, 600}}) {
    DataPool::instance->Init();
    // Fetched again after Init, because Smithing() has to write the game number into the models
    // the controller will read.
    models = DataPool::instance->models.get();
    // Set before GameStart, which chooses the target and the number of rounds by it.
    Smithing().gameTime = k.gameTime;
    DaTieController c;
    c.Init(config);
    c.GameStart(1);
    EXPECT_EQ(c.winPoint, k.winPoint);
    EXPECT_EQ(c.nowLife, 2);
    EXPECT_EQ(c.totalRoundCount, k.gameTime < 2 ? 5 : 10);
  }
}

TEST_F(DaTieControllerTest, LeavingAGameReportsItLostWithTheScoreSoFar) {
  Start();
  DaTieController& c = Begin(5);
  ASSERT_TRUE(UntilRound());
  c.Hit(OreWhere(IsGold));
  // Quitting in the middle reports at once, with the one gold strike's 100 points and no bonus.
  c.QuitGame();
  EXPECT_FALSE(c.InProgress());
  const std::vector<Json> ends = Ends();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].value("score", -1), 100);
  EXPECT_EQ(ends[0].value("tie", -1), 0);
  // A second quit finds no game in progress and must not send another report.
  c.QuitGame();
  RunFrames(5);
  EXPECT_EQ(Ends().size(), 1u);
  EXPECT_TRUE(SmithingResults().empty()) << "no result screen for a game left";
}

}  // namespace
}  // namespace Veyrun::Testing
