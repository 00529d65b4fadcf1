// The result screens: the one in use waits for the reward of the event's battle type and draws
// winner, pick, reward and teams once; the variant pays a fixed rate after the best hero's show.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/defines/Opcodes.h"
#include "framework/prefab/Prefab.h"
#include "features/competitive/guessing/DravikCCCFixture.h"
#include "features/competitive/guessing/DravikCCCResultPanel.h"
#include "models/formation/BattlePlayModel.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

// Checks the two result screens: the one opened by id, and the variant tree built directly by the
// second fixture. For the first, Guess leaves the model as a confirmed bet would, the test opens
// the screen, and a reward message or an already known winner makes it draw. Read then takes all
// the markers in one go, so a test can compare the waiting and drawn states. The variant takes no
// message: it reads the winner from the battle play model and the stake and pick from the guessing
// model.
class DravikCCCResultPanelTest : public DravikCCCTest {
 protected:
  void SetUp() override {
    DravikCCCTest::SetUp();
    sideA = DravikCCCSide(0, "甲", 1200, {DravikCCCFighter(101, 1, 1, 0)});
    sideB = DravikCCCSide(0, "乙", 1300, {DravikCCCFighter(201, 2, 3, 4)});
  }
  // The guess of side `camp` confirmed on the last event message, as the betting screen leaves it.
  void Guess(int32_t camp, int32_t winner = 0) {
    Start();
    RespondEvent({{"c", winner}});
    RunFrames(1);
    // The fresh record and the pick have to be in place before InitLastResult, which fills the
    // record from the last event message. That is how a winner passed to Guess reaches the screen;
    // 0 means undecided.
    models->dravikCCCModel->battleResult = std::make_shared<BattleVideoModel>();
    models->dravikCCCModel->lastYaCamp = camp;
    models->dravikCCCModel->InitLastResult();
  }
  // A reward message: a is the battle type, c the winning side and h the drops. Drops are split by
  // # and their fields by |, so 16|0|200#1|0|5 holds two, the first of type 16 with a count of
  // 200.
  static std::string Reward(int32_t type, int32_t winner, const std::string& drops) {
    return nlohmann::json{{"pd", Opcodes::RESPONSE_BATTLE_RESULT_REWARD},
                          {"a", type},
                          {"b", 77},
                          {"c", winner},
                          {"h", drops},
                          {"i", ""},
                          {"j", 0},
                          {"n", ""}}
        .dump();
  }
  struct Shown {
    bool wait, group, win, fail, ya1, ya2, camp1, camp2;
  };
  // The values are matched to the fields by position, and all of them are bool, so a swapped pair
  // would still compile. Keep this order the same as in Shown.
  static Shown Read(const UiObject& r) {
    return {r.Find("groupWait").Active(),        r.Find("group").Active(),
            r.Find("group/objWin").Active(),     r.Find("group/objFail").Active(),
            r.Find("group/objYa1").Active(),     r.Find("group/objYa2").Active(),
            r.Find("group/objCamp1Win").Active(), r.Find("group/objCamp2Win").Active()};
  }
};

TEST_F(DravikCCCResultPanelTest, TheScreenWaitsThroughOtherBattleTypesAndDrawsTheEventsReward) {
  Guess(2);
  UiObject result = Open(PANEL_ID::DravikCCCResultPanel);
  EXPECT_TRUE(Read(result).wait);
  EXPECT_FALSE(Read(result).group);
  // Names a winner and a drop, so it would draw a full result if the battle type were not checked.
  // Type 5 is ignored and the record keeps winner 0; type 24 below is the event's own.
  Respond(Reward(5, 2, "16|0|100"));
  RunFrames(2);
  EXPECT_TRUE(Read(result).wait);
  EXPECT_EQ(models->dravikCCCModel->battleResult->winCamp, 0);
  Respond(Reward(24, 2, "16|0|200#1|0|5"));
  RunFrames(2);
  // The pick and the winner are both side 2, so the win mark shows, along with the second marker
  // of each pair.
  const Shown s = Read(result);
  EXPECT_FALSE(s.wait);
  EXPECT_TRUE(s.group);
  EXPECT_TRUE(s.win);
  EXPECT_FALSE(s.fail);
  EXPECT_FALSE(s.ya1);
  EXPECT_TRUE(s.ya2);
  EXPECT_FALSE(s.camp1);
  EXPECT_TRUE(s.camp2);
  // The first drop of the list is the one shown. The pointer is kept so that the same item can be
  // read again after the second reward.
  auto* drop = result.Find("group/reward/dropItem").get()->GetComponent<DropItem>();
  ASSERT_TRUE(drop->dropVo.has_value());
  EXPECT_EQ(drop->dropVo->itemType, 16);
  EXPECT_EQ(drop->dropVo->itemNum, 200);
  EXPECT_EQ(result.Find("group/side1/txtName0").Text(), "甲");
  // Side A at x 1, y 0: slot 1; side B at x 3, y 4: slot 3.
  EXPECT_TRUE(result.Find("group/side1/groupBuZhen1/heroIcon1").Active());
  EXPECT_TRUE(result.Find("group/side2/groupBuZhen2/heroIcon3").Active());
  EXPECT_FALSE(result.Find("group/side2/groupBuZhen2/heroIcon0").Active());
  // Drawn once: a later reward changes nothing.
  Respond(Reward(24, 1, "16|0|999"));
  RunFrames(2);
  EXPECT_TRUE(Read(result).win);
  EXPECT_EQ(drop->dropVo->itemNum, 200);
}

TEST_F(DravikCCCResultPanelTest, AWinnerInTheLastEventMessageDrawsOnTheFirstFrame) {
  // Side 1 is picked and side 2 has already won, so the screen has its result without any reward
  // message.
  Guess(1, 2);
  UiObject result = Open(PANEL_ID::DravikCCCResultPanel);
  const Shown s = Read(result);
  EXPECT_FALSE(s.wait);
  EXPECT_TRUE(s.fail);
  EXPECT_FALSE(s.win);
  EXPECT_TRUE(s.ya1);
  EXPECT_TRUE(s.camp2);
}

TEST_F(DravikCCCResultPanelTest, AResultWithoutARewardItemLeavesTheRewardAreaEmpty) {
  Guess(2);
  UiObject result = Open(PANEL_ID::DravikCCCResultPanel);
  // Winner 1 against pick 2. The outcome is still drawn; only the reward area stays empty, and the
  // log says why.
  Respond(Reward(24, 1, ""));
  RunFrames(2);
  const Shown s = Read(result);
  EXPECT_TRUE(s.fail);
  EXPECT_TRUE(s.ya2);
  EXPECT_TRUE(s.camp1);
  EXPECT_FALSE(result.Find("group/reward/dropItem").Active());
  EXPECT_TRUE(log->Contains("the result carries no reward item"));
}

TEST_F(DravikCCCResultPanelTest, ClosingTheResultClosesTheBattleScreen) {
  AddScreen(PANEL_ID::BattlePanel, ScreenBuilder({.name = "BattlePanel", .intPanelId = PANEL_ID::BattlePanel}));
  // The winner is already known, so the result screen is past waiting when it is destroyed.
  Guess(1, 1);
  Open(PANEL_ID::BattlePanel);
  Open(PANEL_ID::DravikCCCResultPanel);
  // Nothing closes the battle screen directly: destroying the result has to do it, within 120
  // frames.
  ui->DestroyInt(PANEL_ID::DravikCCCResultPanel);
  EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::BattlePanel); }, 120));
}

// The variant, built by the test: nothing opens it by id.
class DravikCCCResultVariantTest : public DravikCCCTest {};

TEST_F(DravikCCCResultVariantTest, WithoutTheBestHerosTemplateTheFixedRewardShowsAtOnce) {
  struct Case {
    int32_t pick, winner;
    bool right;
    int64_t coins;
  };
  Start();
  // With a stake of 30 a right guess pays ten times as much, 300, and a wrong one five times, 150.
  for (const Case& c : {Case{1, 1, true, 300}, Case{2, 1, false, 150}}) {
    SCOPED_TRACE(c.pick);
    models->dravikCCCModel->lastYazhuNum = 30;
    models->dravikCCCModel->lastYaCamp = c.pick;
    // The variant takes the winner from the battle play model, not from the result record the
    // other screen uses.
    models->battlePlayModel->theWinCamp = c.winner;
    models->battlePlayModel->battleMvpHeroId = 999;  // no such template
    Engine::GameObject* go = Prefab::Build::Tree("DravikCCCResultPanel", DravikCCCResultPanel::Describe(), nullptr);
    ASSERT_NE(go, nullptr);
    RunFrames(1);
    auto* panel = go->GetComponent<DravikCCCResultPanel>();
    // The hero's show has nothing to play, so it counts as finished after one frame: the result is
    // up and the skip button is gone.
    EXPECT_TRUE(panel->playEnd);
    UiObject result(go);
    EXPECT_TRUE(result.Find("objUI").Active());
    EXPECT_FALSE(result.Find("btnSkip").Active());
    EXPECT_EQ(result.Find("objUI/objWin").Active(), c.right);
    EXPECT_EQ(result.Find("objUI/objFail").Active(), !c.right);
    // Winning and losing have separate reward items, so the one that belongs to the outcome has to
    // be read.
    DropItem* paid = (c.right ? panel->dropItem : panel->dropItemFail).Get();
    ASSERT_TRUE(paid->dropVo.has_value());
    EXPECT_EQ(paid->dropVo->itemType, 16);
    EXPECT_EQ(paid->dropVo->itemNum, c.coins);
    EXPECT_TRUE(result.Find("objUI/BtnClose").Active());
    // The tree was built outside ui, so closing by id would not reach it; the test destroys it
    // before building the next.
    Engine::Object::Destroy(go);
    RunFrames(1);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
