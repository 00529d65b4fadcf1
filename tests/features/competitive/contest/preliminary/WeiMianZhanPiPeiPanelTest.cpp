// The contest's matching show: the challenge sent on opening, the five-second countdown kept
// whatever the answer's timing, the fake opponents' factors, the real opponent under the VS sign,
// the battle screen entered once on team 1's replay, and the refusals that end the roll.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "battle/core/BattleModel.h"
#include "core/DataPool.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/competitive/contest/preliminary/WeiMianZhanPreliminaryFixture.h"
#include "framework/tools/UITool.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun::Testing {
namespace {

using P = WeiMianZhanPiPeiPanel;

// Follows the matching screen from its opening to the battle screen or to a refusal. Replay builds
// a small battle record with two named sides, Answer stores three of them in the fight model and
// raises the answer event, and RunTo moves the clock while it notes countdown pictures and the
// frame of battle entry. Only RunTo advances the frame count, so tests that measure time from the
// opening have to use it and not RunFrames.
std::shared_ptr<BattleVideoModel> Replay(int32_t zhanliB) {
  auto video = std::make_shared<BattleVideoModel>();
  video->roleVo_A = std::make_shared<BatVideoRoleVo>();
  video->roleVo_A->roleName = "我";
  video->roleVo_B = std::make_shared<BatVideoRoleVo>();
  video->roleVo_B->roleName = "敌[b]";
  video->roleVo_B->zhanli = zhanliB;
  return video;
}

class WeiMianZhanPiPeiPanelTest : public WeiMianZhanPreliminaryTest {
 protected:
  UiObject OpenMatching() {
    screen = Open(PANEL_ID::WeiMianZhanPiPeiPanel);
    panel = screen ? screen.get()->GetComponent<P>() : nullptr;
    return screen;
  }
  // The fight's answer as the model holds it once 1131 has been read, then the event itself.
  void Answer() {
    // Each team gets a power of its own, 1001 to 1003, so a value shown on the wrong team's line
    // is noticed.
    fight().battle1 = Replay(1001), fight().battle2 = Replay(1002), fight().battle3 = Replay(1003);
    fight().defenceJiFen = 777;
    // Gives team 1 a kept battle model, so the later check that battleModel1 is null has something
    // to see emptied.
    fight().CloneBattleModel(1, BattleModel());
    EventCenter::instance().CallEvent(Opcodes::RESPONSE_WEIMIANZHAN_BATTLE, Payload());
  }
  // Frames until `seconds` since opening, recording each countdown picture shown.
  void RunTo(double seconds) {
    // The time is counted from the opening, not from the last call: RunTo(9) after RunTo(5.5) runs
    // 210 more frames.
    while (frame < seconds * 60) {
      RunFrames(1);
      ++frame;
      // Noted before the screen check below, because the matching screen may already be gone when
      // the battle screen opens. Only the first entry is kept.
      if (IsOpen(PANEL_ID::BattlePanel) && enteredAt < 0) enteredAt = frame;
      if (!screen) continue;
      const UiObject digit = screen.Find("imgCountDown");
      // A picture is added only when it differs from the last one, so a digit shown for many
      // frames counts once.
      if (digit.Active() && (digits.empty() || digits.back() != digit.SpriteName()))
        digits.push_back(digit.SpriteName());
    }
  }
  UiObject screen;
  P* panel = nullptr;
  int frame = 0;
  int enteredAt = -1;
  std::vector<std::string> digits;
};

TEST_F(WeiMianZhanPiPeiPanelTest, AnEarlyAnswerKeepsTheCountdownThenTheOpponentShowsAndTheBattleStartsOnce) {
  contest().saijiJiFen = 640;
  Start();
  ASSERT_TRUE(OpenMatching());
  EXPECT_EQ(Operates(), std::vector<int32_t>{WeiMianZhanChallengePacket::CHALLENGE});
  // Opening the match keeps the points from before the fight; the tier change show starts from the
  // same field.
  EXPECT_EQ(contest().lastJiFen, 640);
  RunTo(1);
  // The answer comes after one second, yet all five digits must still be shown.
  Answer();
  RunTo(5.5);
  EXPECT_EQ(digits,
            (std::vector<std::string>{"XUEZHAN_VS5", "XUEZHAN_VS4", "XUEZHAN_VS3", "XUEZHAN_VS2", "XUEZHAN_VS1"}));
  EXPECT_TRUE(panel->showResult);
  EXPECT_TRUE(screen.Find("imgVS").Active());
  EXPECT_FALSE(screen.Find("imgCountDown").Active());
  EXPECT_EQ(screen.Find("sideEnemy/txtNameEnemy").Text(), UITool::EscapeMarkup("敌[b]"));
  EXPECT_EQ(screen.Find("sideEnemy/txtJiFenEnemy").Text(), "777");
  EXPECT_EQ(screen.Find("sideEnemy/txtZhanLiEnemy1").Text(), "1001");
  EXPECT_EQ(screen.Find("sideEnemy/txtZhanLiEnemy3").Text(), "1003");
  EXPECT_FALSE(IsOpen(PANEL_ID::BattlePanel));
  RunTo(9);
  ASSERT_TRUE(IsOpen(PANEL_ID::BattlePanel));
  // The VS sign is up at 5.5 seconds and the battle follows at about 7; 0.15 seconds is nine
  // frames.
  EXPECT_NEAR(enteredAt / 60.0, 7.0, 0.15);
  EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanPiPeiPanel));
  EXPECT_EQ(models->battleVideoModel, fight().battle1);
  EXPECT_EQ(fight().battleModel1, nullptr) << "the kept copies are emptied";
  // With the battle screen removed, a second request for it in the next three seconds would open
  // it again.
  ui->Destroy(PANEL_ID::BattlePanel);
  RunTo(12);
  EXPECT_FALSE(IsOpen(PANEL_ID::BattlePanel)) << "the battle screen is asked for once";
}

TEST_F(WeiMianZhanPiPeiPanelTest, FakeOpponentsScaleEachTeamAndThePointsTakeTheThirdFactor) {
  // Static, so the lambda needs no capture and the values outlive the test body; the hook stays
  // set until TearDown.
  static std::vector<float> factors;
  static size_t next = 0;
  // The shared roll draws the third factor first; then teams 1 and 2.
  factors = {1.2f, 0.8f, 1.0f}, next = 0;
  // The index wraps after three draws, so each roll that draws three gets the same factors again.
  FakeOpponentRoll::factor = [] { return factors[next++ % factors.size()]; };
  // Team 3 takes 1.2, so 500 becomes 600; team 1 takes 0.8, so 1000 becomes 800. The points share
  // team 3's factor, so 250 becomes 300.
  contest().zhanli1 = 1000, contest().zhanli2 = 0, contest().zhanli3 = 500, contest().saijiJiFen = 250;
  Start();
  ASSERT_TRUE(OpenMatching());
  EXPECT_EQ(screen.Find("sideEnemy/txtZhanLiEnemy1").Text(), "800");
  EXPECT_EQ(screen.Find("sideEnemy/txtZhanLiEnemy2").Text(), "0") << "a team of power 0 stays 0";
  EXPECT_EQ(screen.Find("sideEnemy/txtZhanLiEnemy3").Text(), "600");
  EXPECT_EQ(screen.Find("sideEnemy/txtJiFenEnemy").Text(), "300");
  EXPECT_EQ(screen.Find("sideEnemy/txtNameEnemy").Text(), UITool::EscapeMarkup("假[b]"));
  // The row's level 60 is the rank row of tier 2 ("白银"), step 3.
  EXPECT_EQ(screen.Find("sideEnemy/txtWeiJieLevelEnemy").Text(), "白银3阶");
  // Looks again every 0.55 seconds up to 3.3, while the countdown still runs, so later rolls are
  // covered too.
  for (int roll = 0; roll < 6; ++roll) {
    RunTo(0.55 * (roll + 1));
    EXPECT_EQ(screen.Find("sideEnemy/txtZhanLiEnemy2").Text(), "0");
  }
}

TEST_F(WeiMianZhanPiPeiPanelTest, ALateAnswerKeepsTheLastDigitAndTheRollGoingWithoutATimeOut) {
  Start();
  ASSERT_TRUE(OpenMatching());
  // Seven seconds past the end of the countdown, with no answer given.
  RunTo(12);
  EXPECT_EQ(digits.back(), "XUEZHAN_VS1");
  EXPECT_FALSE(panel->showResult);
  EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanPiPeiPanel));
  Answer();
  RunTo(15);
  EXPECT_TRUE(IsOpen(PANEL_ID::BattlePanel));
}

TEST_F(WeiMianZhanPiPeiPanelTest, ARefusalOrADisconnectClosesTheMatchingAndEndsASeries) {
  Start();
  for (bool refusal : {true, false}) {
    SCOPED_TRACE(refusal);
    // Set again for each case, otherwise the -1 left by the refusal would satisfy the check for
    // the disconnect.
    contest().lianXuNum = 4;
    ASSERT_TRUE(OpenMatching());
    RunFrames(2);
    if (refusal) {
      auto tip = std::make_shared<ResponseSuccessData>();
      // The refusal is tied to the challenge by its request id; a success type of 0 marks it as
      // failed.
      tip->requestId = Opcodes::REQUEST_WEIMIANZHAN_EVERYDAY, tip->successType = 0;
      // The event has an empty payload, so the tip must be in the data pool before it is raised.
      DataPool::instance->tipData = tip;
      EventCenter::instance().CallEvent(Opcodes::RESPONSE_SUCCESS_PACKAGE, Payload());
    } else {
      EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnectError, Payload());
    }
    RunFrames(3);
    EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanPiPeiPanel));
    EXPECT_EQ(contest().lianXuNum, -1);
    // Eight seconds is longer than the seven a normal match takes to enter the battle, so a timer
    // still running after the close would show itself.
    RunFrames(60 * 8);
    EXPECT_FALSE(IsOpen(PANEL_ID::BattlePanel));
  }
}

}  // namespace
}  // namespace Veyrun::Testing
