// The matching show: the five-second countdown on the fixed step whatever the answer's timing,
// the fake opponents' shared factor, the real opponent's fighters and assists, the battle screen
// entered once, and the refusals that end the roll.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/competitive/weekly/XueZhanFixture.h"
#include "features/competitive/weekly/XueZhanPiPeiPanel.h"
#include "framework/tools/UITool.h"
#include "models/records/BatVideoRoleVo.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/formation/XueZhanZhuZhanCell.h"
#include "ui/common/items/HeroIcon.h"

namespace Veyrun::Testing {
namespace {

using P = XueZhanPiPeiPanel;

// Plays the matching screen frame by frame and notes what it shows and when the battle starts.
// SetUp takes over the battle screen's entry method, so a started battle only adds its type to
// `replays`. A test opens the screen through OpenMatching, moves time on with RunTo and sends the
// server's answer between two RunTo calls; `frame`, `digits` and `enteredAt` carry the
// observations from one call to the next.
class XueZhanPiPeiPanelTest : public XueZhanTest {
 protected:
  void SetUp() override {
    XueZhanTest::SetUp();
    VEYRUN_HOTFIX_SLOT_(&BattlePanel::CreatePiPeiXueZhan).Fill([this](BattlePanel*, int32_t type) {
      replays.push_back(type);
    });
  }
  void TearDown() override {
    // The filled slot belongs to the method, not to this test, and its lambda holds `this`. It is
    // emptied before the base takes the screens down, so no later call can reach a finished test.
    VEYRUN_HOTFIX_SLOT_(&BattlePanel::CreatePiPeiXueZhan).Clear();
    XueZhanTest::TearDown();
  }
  UiObject OpenMatching() {
    screen = Open(PANEL_ID::XueZhanPiPeiPanel);
    panel = screen ? screen.get()->GetComponent<P>() : nullptr;
    return screen;
  }
  // Frames until `seconds` have passed since opening, recording every countdown picture shown.
  void RunTo(double seconds) {
    // `seconds` counts from opening and is not a further wait: RunTo(1) runs 60 frames, and
    // RunTo(5.5) after it runs 270 more, up to frame 330. A time already passed runs nothing.
    while (frame < seconds * 60) {
      RunFrames(1);
      ++frame;
      if (!replays.empty() && enteredAt < 0) enteredAt = frame;
      // The matching screen closes itself when the battle begins, so later frames still count but
      // have no picture to read.
      if (!screen) continue;
      const UiObject digit = screen.Find("imgCountDown");
      // A picture is noted only when it differs from the last one, so a digit shown for sixty
      // frames gives one entry, and one that came back would show up as a second.
      if (digit.Active() && (digits.empty() || digits.back() != digit.SpriteName()))
        digits.push_back(digit.SpriteName());
    }
  }

  UiObject screen;
  P* panel = nullptr;
  int frame = 0;
  // -1 until the first replay; later replays don't move it.
  int enteredAt = -1;
  std::vector<std::string> digits;
  std::vector<int32_t> replays;
};

TEST_F(XueZhanPiPeiPanelTest, AnAnswerAfterOneSecondStillCountsFiveDownAndTheBattleStartsAboutSevenSecondsInOnce) {
  UseArenaFormation(2);
  Model().jifen = 1200;
  Start();
  const Json record = Record(1);
  ASSERT_TRUE(OpenMatching());
  // The challenge goes out on opening, before any answer, and the points held at that moment are
  // kept in `lastJiFen`.
  EXPECT_EQ(Operates(), std::vector<int32_t>{1});
  EXPECT_EQ(Model().lastJiFen, 1200);
  RunTo(1);
  // The answer comes four seconds before the countdown ends. If it cut the countdown short, some
  // of the five pictures would be missing below.
  Respond(record.dump());
  RunTo(5.5);
  EXPECT_EQ(digits,
            (std::vector<std::string>{"XUEZHAN_VS5", "XUEZHAN_VS4", "XUEZHAN_VS3", "XUEZHAN_VS2", "XUEZHAN_VS1"}));
  EXPECT_TRUE(panel->showResult);
  EXPECT_TRUE(screen.Find("imgVS").Active());
  EXPECT_FALSE(screen.Find("imgCountDown").Active());
  EXPECT_EQ(screen.Find("sideEnemy/txtJiFenEnemy").Text(), "1500");
  EXPECT_EQ(screen.Find("sideEnemy/txtZhanLiEnemy").Text(), "4321");
  EXPECT_EQ(screen.Find("sideEnemy/txtNameEnemy").Text(), UITool::EscapeMarkup(opponentName));
  EXPECT_TRUE(replays.empty());
  RunTo(9);
  ASSERT_EQ(replays, std::vector<int32_t>{WeeklyParts::kBattleType});
  // Five seconds of countdown, then two under the VS sign (a few fixed steps either way).
  EXPECT_NEAR(enteredAt / 60.0, 7.0, 0.15);
  // The matching screen gives way to the battle screen; the tolerance of 0.15 s above is nine
  // frames.
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::XueZhanPiPeiPanel));
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::BattlePanel));
}

TEST_F(XueZhanPiPeiPanelTest, ALateAnswerKeepsTheFakeOpponentsRollingOnTheLastDigit) {
  UseArenaFormation(2);
  Start();
  static int draws = 0;
  // The static outlives the test, so a repeated run in the same process would otherwise go on from
  // the old count.
  draws = 0;
  // Walks through the rows in turn: for a range from 0 up to but not including 2 the picks are 0,
  // 1, 0, 1.
  FakeOpponentRoll::rowPick = [](int32_t minInclusive, int32_t maxExclusive) {
    return minInclusive + (draws++ % (maxExclusive - minInclusive));
  };
  const Json record = Record(2);
  ASSERT_TRUE(OpenMatching());
  RunTo(8);
  EXPECT_EQ(digits.back(), "XUEZHAN_VS1");
  EXPECT_TRUE(screen.Find("imgCountDown").Active());
  EXPECT_FALSE(panel->showResult);
  // One at opening and one every half second.
  EXPECT_GE(draws, 16);
  // Eight seconds of half-second rolls make 16, and the one at opening 17, so the bound above
  // leaves one to spare. The next second must add two more.
  const int before = draws;
  RunTo(9);
  EXPECT_GE(draws, before + 2);
  EXPECT_TRUE(replays.empty());
  // With the countdown already over, a late answer is shown within 0.1 s, and the two seconds
  // under the VS sign run from there: the battle is due at about 11 s.
  Respond(record.dump());
  RunTo(9.1);
  EXPECT_TRUE(panel->showResult);
  const int atResult = draws;
  RunTo(10.5);
  EXPECT_EQ(draws, atResult);  // no more fakes under the VS sign
  RunTo(11.5);
  EXPECT_EQ(replays.size(), 1u);
}

TEST_F(XueZhanPiPeiPanelTest, FakePowerAndPointsShareOneFactor) {
  struct Case {
    int32_t points;
    float factor;
    const char* jifen;
    const char* zhanli;
  };
  // Two heroes of power 100 and no assists: own power 200.
  for (const Case& c : {Case{0, 1.2f, "0", "240"}, Case{1000, 0.8f, "800", "160"}, Case{1000, 1.2f, "1200", "240"}}) {
    // The lambda captures nothing and reads this static when Roll calls it. The initialiser runs
    // only on the first turn, so the assignment below is what sets each case's factor.
    static float factor = 1;
    factor = c.factor;
    FakeOpponentRoll::factor = [] { return factor; };
    const FakeOpponent fake = FakeOpponentRoll::Roll(200, c.points);
    EXPECT_EQ(std::to_string(fake.jifen), c.jifen) << c.points << " " << c.factor;
    EXPECT_EQ(std::to_string(fake.zhanli), c.zhanli) << c.points << " " << c.factor;
    // The fixture's row pick returns the lowest row, which is the first of the two fake opponents.
    EXPECT_EQ(fake.name, "假甲");
  }
  // The same factor seen through the screen: 200 × 1.2 = 240, while 0 points stay 0. No answer is
  // sent, so the fake opponent remains on show.
  UseArenaFormation(2);
  Model().jifen = 0;
  FakeOpponentRoll::factor = [] { return 1.2f; };
  Start();
  ASSERT_TRUE(OpenMatching());
  EXPECT_EQ(screen.Find("sideMe/txtZhanLiMe").Text(), "200");
  EXPECT_EQ(screen.Find("sideEnemy/txtJiFenEnemy").Text(), "0");
  EXPECT_EQ(screen.Find("sideEnemy/txtZhanLiEnemy").Text(), "240");
  EXPECT_EQ(screen.Find("sideEnemy/txtNameEnemy").Text(), "假甲");
}

TEST(XueZhanPowerTest, TheAssistBonusRaisesTheBasePowerInSinglePrecisionTruncated) {
  struct Case {
    int64_t base;
    float bonus;
    int64_t power;
  };
  // 333 × 1.1 = 366.3 gives 366, and 999 × 1.001 = 999.999 gives 999, where rounding would give
  // 1000.
  for (const Case& c :
       {Case{1000, 0, 1000}, Case{1000, 12.5f, 1125}, Case{333, 10, 366}, Case{0, 50, 0}, Case{999, 0.1f, 999}})
    EXPECT_EQ(WeeklyParts::WithBonus(c.base, c.bonus), c.power) << c.base << " " << c.bonus;
}

TEST_F(XueZhanPiPeiPanelTest, TheOpponentsFightersShowAsHeroesOrEnemyUnitsAndItsMissingAssistsLeaveEmptySlots) {
  UseArenaFormation(2);
  Start();
  Json record = Record(1);
  // The record's fighters use templates the hero table lacks. Changing only the first one puts
  // both ways of showing a fighter in one record.
  record["f"]["g"][0]["tid"] = BattleScreenTest::kHeroTemplate;  // in the hero table
  ASSERT_TRUE(OpenMatching());
  Respond(record.dump());
  RunTo(5.3);
  ASSERT_TRUE(panel->showResult);
  const std::vector<Engine::Ref<HeroIcon>>& icons = panel->buzhenHeroEnemy;
  // Two fighters fill icons 0 and 1, so icon 2 is the first that must be hidden.
  ASSERT_GE(icons.size(), 3u);
  ASSERT_NE(icons[0]->heroVo.Get(), nullptr);
  EXPECT_EQ(icons[0]->heroVo->templateId, BattleScreenTest::kHeroTemplate);
  EXPECT_TRUE(icons[0]->gameObject()->activeSelf());
  EXPECT_FALSE(icons[0]->enemyBuZhenVo.has_value());
  ASSERT_TRUE(icons[1]->enemyBuZhenVo.has_value());
  EXPECT_EQ(icons[1]->enemyBuZhenVo->enemyHeroId, BattleScreenTest::kWolf);
  EXPECT_TRUE(icons[1]->gameObject()->activeSelf());
  EXPECT_FALSE(icons[2]->gameObject()->activeSelf());
  EXPECT_TRUE(log->Contains("is not in the hero table; it is shown as an enemy unit"));
  // The record carries the two default assists: slots 1 and 2 show them, the rest stay empty.
  ASSERT_EQ(models->battleVideoModel->roleVo_B->zhuZhanheros.size(), 2u);
  ASSERT_EQ(panel->zhuzhanHeroEnemy.size(), 5u);
  for (size_t i = 0; i < panel->zhuzhanHeroEnemy.size(); ++i) {
    // Slots number themselves from 1 although the vector starts at 0.
    EXPECT_EQ(panel->zhuzhanHeroEnemy[i]->index, static_cast<int32_t>(i) + 1);
    EXPECT_EQ(panel->zhuzhanHeroEnemy[i]->heroVo.Get() != nullptr, i < 2) << i;
  }
}

TEST_F(XueZhanPiPeiPanelTest, ARecordOfAnotherBattleTypeIsIgnoredAndTheRollGoesOn) {
  UseArenaFormation(2);
  Start();
  const Json other = Record(1, 24);
  ASSERT_TRUE(OpenMatching());
  Respond(other.dump());
  // A fitting answer at this moment would have started the battle by about 7 s, so nothing at 8 s
  // means the record was ignored.
  RunTo(8);
  EXPECT_FALSE(panel->battleStart);
  EXPECT_FALSE(panel->showResult);
  EXPECT_TRUE(replays.empty());
  EXPECT_TRUE(log->Contains("a battle record of type 24 while matching; ignored"));
}

TEST_F(XueZhanPiPeiPanelTest, ARefusalOfTheChallengeOrALostConnectionClosesTheMatchingAndEndsTheSeries) {
  UseArenaFormation(2);
  Start();
  struct Case {
    bool refusal;
  };
  for (const Case& c : {Case{true}, Case{false}}) {
    // The first turn clears the flag, so it is set again for the check to mean anything.
    Model().ifLianXu = true;
    // RunTo measures from opening; without the reset the second turn would start at frame 180 and
    // RunTo(2) would run no frames.
    frame = 0;
    ASSERT_TRUE(OpenMatching());
    RunTo(2);
    if (c.refusal) {
      // Another request's refusal changes nothing.
      Respond(Json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 0}, {"b", 0}, {"c", "别的"}, {"d", 7}}.dump());
      RunTo(2.5);
      ASSERT_TRUE(ui->HadOpenPanel(PANEL_ID::XueZhanPiPeiPanel));
      // With `d` 7 the screen stayed open; with `d` 270 the refusal counts as the challenge's own.
      Respond(
          Json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 0}, {"b", 0}, {"c", "不可挑战"}, {"d", 270}}.dump());
    } else {
      EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnectError, Payload());
    }
    RunTo(3);
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::XueZhanPiPeiPanel)) << c.refusal;
    EXPECT_FALSE(Model().ifLianXu) << c.refusal;
    EXPECT_TRUE(replays.empty());
  }
  EXPECT_TRUE(log->Contains("the server refused the challenge"));
  EXPECT_TRUE(log->Contains("the connection dropped before the battle arrived"));
}

}  // namespace
}  // namespace Veyrun::Testing
