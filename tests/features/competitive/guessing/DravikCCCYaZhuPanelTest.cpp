// The betting screen: both formations by slot, the side kept across openings, the stake locks by
// rank, the refusals, the guess and the battle it starts, and the release of a guess that got no
// answer.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "features/competitive/guessing/DravikCCCFixture.h"
#include "features/competitive/guessing/DravikCCCHeroInfoPanel.h"
#include "features/competitive/guessing/DravikCCCYaZhuPanel.h"
#include "framework/tools/UITool.h"
#include "framework/widgets/SelectGroup.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun::Testing {
namespace {

// Covers the betting screen from drawing both teams to starting the battle or giving up on an
// unanswered guess. OpenBet sets rank and coins, delivers the event message and opens the screen;
// Confirm then goes through side, stake, support button and dialog. After that the screen is
// locked until an event message starts the battle, or until a refusal, a lost connection or the
// time-out releases it. The picked side is static and outlives the screen, so SetUp, TearDown and
// the looping tests reset it. The stake belongs to one opening only.
class DravikCCCYaZhuPanelTest : public DravikCCCTest {
 protected:
  void SetUp() override {
    DravikCCCTest::SetUp();
    DravikCCCYaZhuPanel::chooseCamp = 0;
    // Each pair is the rank level that opens a stake, then its price. At OpenBet's default level
    // of 3 the stakes of 10 and 20 are open and 30 is locked.
    SetStakes({{1, 10}, {3, 20}, {5, 30}});
    AddRank(1, 1, 1);
    AddRank(3, 1, 3);
    // Level 5 is displayed as step 4 of the second rank; the tip for a locked stake must show this
    // name, not the bare level.
    AddRank(5, 2, 4);
    for (int32_t id : {101, 102, 201}) {
      StaticHeroVo hero;
      hero.id = id, hero.name = "英雄" + std::to_string(id), hero.maxLevel = 120, hero.color = 3;
      tables->staticHeroPool->datapool.push_back(hero);
    }
    // The last two numbers of a fighter are its x and y. Side A uses rows 0 and 1, side B the rows
    // from 4 up.
    sideA = DravikCCCSide(0, "甲", 1200, {DravikCCCFighter(101, 1, 0, 0), DravikCCCFighter(102, 2, 2, 1)});
    sideB = DravikCCCSide(0, "乙", 1300, {DravikCCCFighter(201, 3, 2, 5)});
    AddScreen(PANEL_ID::BattlePanel, ScreenBuilder({.name = "BattlePanel", .intPanelId = PANEL_ID::BattlePanel}));
  }
  void TearDown() override {
    DravikCCCTest::TearDown();
    DravikCCCYaZhuPanel::chooseCamp = 0;
  }
  UiObject OpenBet(int32_t level = 3, int64_t coins = 100) {
    Start();
    // Rank and coins are set before the opening, so the stake buttons find the right level when
    // they are first drawn.
    models->roleVo->level = level;
    models->roleVo->ccbi = coins;
    RespondEvent();
    RunFrames(1);
    return Open(PANEL_ID::DravikCCCYaZhuPanel);
  }
  static SelectBtn* Btn(const UiObject& o) { return o.get()->GetComponent<SelectBtn>(); }
  // Looked up afresh on each call and null once the screen is closed, so no pointer outlives it.
  DravikCCCYaZhuPanel* Panel() const {
    Engine::GameObject* go = ui->GetPanelByIntId(PANEL_ID::DravikCCCYaZhuPanel);
    return go ? go->GetComponent<DravikCCCYaZhuPanel>() : nullptr;
  }
  void Close(int32_t id) {
    ui->DestroyInt(id);
    RunFrames(40);
  }
  // Side 2 and the first stake, confirmed.
  void Confirm(const UiObject& bet) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the tests check the
    // resulting state themselves.
    ASSERT_TRUE(bet.Find("group/selectGroupCamp/camp2").Click());
    ASSERT_TRUE(bet.Find("group/selectGroup/stake0").Click());
    ASSERT_TRUE(bet.Find("group/btnSupport").Click());
    UiObject dialog = Shown(kConfirmPanelId);
    ASSERT_TRUE(dialog.Find("BtnOK").Click());
    RunFrames(1);
  }
};

TEST_F(DravikCCCYaZhuPanelTest, FightersFillTheirSlotsAndSideBStandsFromRowFour) {
  UiObject bet = OpenBet();
  for (int i = 0; i < 10; ++i) {
    const std::string slot = "heroIcon" + std::to_string(i);
    // A slot is five times the row plus x. Side A has fighters at x 0, y 0 and at x 2, y 1, which
    // gives slots 0 and 7.
    EXPECT_EQ(bet.Find("group/side1/groupBuZhen1/" + slot).Active(), i == 0 || i == 7) << slot;
    // x 2, y 5 of side B is slot 7.
    EXPECT_EQ(bet.Find("group/side2/groupBuZhen2/" + slot).Active(), i == 7) << slot;
  }
  EXPECT_EQ(bet.Find("group/side1/txtName0").Text(), "甲");
  EXPECT_EQ(bet.Find("group/side2/txtZhanLi1").Text(), "1300");
}

TEST_F(DravikCCCYaZhuPanelTest, AFilledSlotOpensTheHeroInformationAndAnEmptyOneNothing) {
  UiObject bet = OpenBet();
  RunFrames(2);  // the slots take taps a moment after the start
  // The result of the click is not checked, since an empty slot need not accept one; what counts
  // is that no panel opens.
  bet.Find("group/side2/groupBuZhen2/heroIcon3").Click();
  RunFrames(10);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::DravikCCCHeroInfoPanel));
  ASSERT_TRUE(bet.Find("group/side2/groupBuZhen2/heroIcon7").Click());
  ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::DravikCCCHeroInfoPanel); }));
  RunFrames(2);
  auto* info = ui->GetPanelByIntId(PANEL_ID::DravikCCCHeroInfoPanel)->GetComponent<DravikCCCHeroInfoPanel>();
  // 201 is the fighter standing in slot 7 of side B, so the tap leads to the right template.
  EXPECT_EQ(info->staticHeroVo.id, 201);
}

TEST_F(DravikCCCYaZhuPanelTest, ThePickedSideSurvivesReopeningTheStakeDoesNot) {
  UiObject bet = OpenBet();
  ASSERT_TRUE(bet.Find("group/selectGroupCamp/camp2").Click());
  ASSERT_TRUE(bet.Find("group/selectGroup/stake0").Click());
  Close(PANEL_ID::DravikCCCYaZhuPanel);
  UiObject again = Open(PANEL_ID::DravikCCCYaZhuPanel);
  EXPECT_TRUE(again.Find("group/selectGroupCamp/camp2/s").Active());
  EXPECT_FALSE(again.Find("group/selectGroupCamp/camp1/s").Active());
  // The side is checked before the stake, so the tip about the missing stake proves two things:
  // the side was kept and the stake was not.
  ASSERT_TRUE(again.Find("group/btnSupport").Click());
  RunFrames(3);
  EXPECT_EQ(Tips(), std::vector<std::string>{"尚未选择猜猜币"});
}

TEST_F(DravikCCCYaZhuPanelTest, TheSupportButtonRefusesInOrder) {
  struct Case {
    const char* name;
    const char* camp;   // nullptr: none picked
    const char* stake;  // nullptr: none picked
    int64_t coins;
    const char* tip;  // nullptr: the confirm dialog
  };
  // The checks run side, stake, coins, and the first that fails gives the tip. A stake without a
  // side therefore still asks for the side, and 19 coins fail against a stake of 20 where 20 pass.
  const Case cases[] = {
      {"nothing picked", nullptr, nullptr, 100, "尚未选择竞猜玩家"},
      {"a stake without a side", nullptr, "stake0", 100, "尚未选择竞猜玩家"},
      {"a side without a stake", "camp1", nullptr, 100, "尚未选择猜猜币"},
      {"one coin short", "camp1", "stake1", 19, "猜猜币不足"},
      {"coins equal to the stake", "camp2", "stake1", 20, nullptr},
  };
  Start();
  RespondEvent();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the side picked in one case would still be set in the next, and the cases
    // without a side would test nothing.
    DravikCCCYaZhuPanel::chooseCamp = 0;
    models->roleVo->level = 3;
    models->roleVo->ccbi = c.coins;
    UiObject bet = Open(PANEL_ID::DravikCCCYaZhuPanel);
    if (c.camp) {
      ASSERT_TRUE(bet.Find(std::string("group/selectGroupCamp/") + c.camp).Click());
    }
    if (c.stake) {
      ASSERT_TRUE(bet.Find(std::string("group/selectGroup/") + c.stake).Click());
    }
    // Tips pile up over the cases, so each one is measured against the count before its own click.
    const size_t tipsBefore = Tips().size();
    ASSERT_TRUE(bet.Find("group/btnSupport").Click());
    RunFrames(3);
    if (c.tip) {
      ASSERT_EQ(Tips().size(), tipsBefore + 1);
      EXPECT_EQ(Tips().back(), c.tip);
      EXPECT_FALSE(ui->HadOpenPanel(kConfirmPanelId));
    } else {
      UiObject dialog = Shown(kConfirmPanelId);
      auto* confirm = dialog.get()->GetComponent<TestConfirmPanel>();
      // The question names the stake of 20 and the player of side 2, so both picks must have
      // reached the dialog.
      EXPECT_EQ(confirm->request.desc, "是否确定消耗20猜猜币支持乙？");
      EXPECT_EQ(confirm->request.strTitle, "提示");
      ASSERT_TRUE(dialog.Find("BtnCancel").Click());
      RunFrames(40);
    }
    // Holds for every case: the refusals send nothing, and neither does opening the dialog and
    // cancelling it.
    EXPECT_TRUE(Sent(Opcodes::REQUEST_CAICAI).empty());
    Close(PANEL_ID::DravikCCCYaZhuPanel);
  }
}

TEST_F(DravikCCCYaZhuPanelTest, StakesOpenAtTheirRankAndALockedOneNamesIt) {
  // Two options of one stake: the tip takes the first one's rank.
  SetStakes({{1, 10}, {3, 20}, {5, 30}, {7, 30}});
  // The second option of 30 gets a rank of its own, so a tip that used the wrong row would show a
  // different name.
  AddRank(7, 4, 1);
  UiObject bet = OpenBet(3);
  EXPECT_TRUE(Btn(bet.Find("group/selectGroup/stake0"))->Enable());
  EXPECT_TRUE(Btn(bet.Find("group/selectGroup/stake1"))->Enable());
  EXPECT_FALSE(Btn(bet.Find("group/selectGroup/stake2"))->Enable());
  EXPECT_FALSE(Btn(bet.Find("group/selectGroup/stake3"))->Enable());
  // The price is written on both the normal and the disabled face, so it can be read whether or
  // not the stake is locked.
  EXPECT_EQ(bet.Find("group/selectGroup/stake2/ns/txtPrice").Text(), "30");
  EXPECT_EQ(bet.Find("group/selectGroup/stake2/disable/txtPrice2").Text(), "30");
  for (const char* locked : {"stake2", "stake3"}) {
    ASSERT_TRUE(bet.Find(std::string("group/selectGroup/") + locked).Click());
    RunFrames(3);
    EXPECT_EQ(Tips().back(), "主角白银4阶后开启。") << locked;
  }
  // Tapping locked stakes gave tips only; no stake was picked.
  EXPECT_EQ(Panel()->nowYa, 0);
}

TEST_F(DravikCCCYaZhuPanelTest, AnEventMessageBeforeConfirmingChangesNothing) {
  UiObject bet = OpenBet();
  // The next event message now carries another name and an empty team. The open screen must go on
  // showing the teams it was opened with, and with no guess confirmed the message must not start a
  // battle.
  sideA = DravikCCCSide(0, "丙", 999, {});
  RespondEvent();
  RunFrames(2);
  EXPECT_EQ(bet.Find("group/side1/txtName0").Text(), "甲");
  EXPECT_TRUE(bet.Find("group/side1/groupBuZhen1/heroIcon0").Active());
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::DravikCCCYaZhuPanel));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BattlePanel));
}

TEST_F(DravikCCCYaZhuPanelTest, TheGuessIsSentLocksTheScreenAndTheNextEventMessageStartsTheBattle) {
  UiObject bet = OpenBet();
  Confirm(bet);
  const std::vector<nlohmann::json> sent = Sent(Opcodes::REQUEST_CAICAI);
  // One confirmation sends two requests: operate 2 with the side and the stake, then operate 3,
  // which locks the guess and carries no side.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]["operate"], 2);
  EXPECT_EQ(sent[0]["camp"], 2);
  EXPECT_EQ(sent[0]["num"], 10);
  EXPECT_EQ(sent[1]["operate"], 3);
  EXPECT_EQ(sent[1]["camp"], 0);
  DravikCCCYaZhuPanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  // From here until an answer the screen can neither be closed nor used.
  EXPECT_TRUE(panel->startbattle);
  EXPECT_FALSE(panel->closeable);
  EXPECT_EQ(models->dravikCCCModel->lastYaCamp, 2);
  // The result record is a fresh one, filled from the last message.
  EXPECT_EQ(models->dravikCCCModel->battleResult->seed, 77);
  EXPECT_FALSE(Btn(bet.Find("group/selectGroup/stake0"))->Enable());
  // The result is ignored because a locked button may refuse the click; no second dialog may
  // appear.
  bet.Find("group/btnSupport").Click();
  RunFrames(3);
  EXPECT_FALSE(ui->HadOpenPanel(kConfirmPanelId));
  RespondEvent({{"a5", 2}, {"a6", 10}, {"c", 2}});
  ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::BattlePanel); }));
  // The battle screen plays the very record held by the guessing model, not a copy, and that
  // record has the winner from the answer.
  EXPECT_EQ(models->battleVideoModel, models->dravikCCCModel->battle);
  EXPECT_EQ(models->battleVideoModel->winCamp, 2);
}

TEST_F(DravikCCCYaZhuPanelTest, AGuessWithoutAnAnswerGoesBackToPicking) {
  struct Case {
    const char* name;
    int kind;  // 0 refusal notice, 1 lost connection, 2 the time-out
  };
  // The three ways a guess is released. The checks after them are the same, so each must restore
  // the screen completely.
  for (const Case& c : {Case{"a refusal of 322", 0}, Case{"a lost connection", 1}, Case{"10 s", 2}}) {
    SCOPED_TRACE(c.name);
    DravikCCCYaZhuPanel::chooseCamp = 0;
    // The first case starts the client and the later ones reuse it, so this also shows that a
    // released guess does not disturb the next one.
    if (!ui) {
      Start();
      RespondEvent();
    }
    models->roleVo->level = 3;
    models->roleVo->ccbi = 100;
    UiObject bet = Open(PANEL_ID::DravikCCCYaZhuPanel);
    Confirm(bet);
    ASSERT_TRUE(Panel()->startbattle);
    // A notice about another request changes nothing.
    Respond(R"({"pd":1004,"a":2,"b":0,"c":"","d":35})");
    RunFrames(1);
    ASSERT_TRUE(Panel()->startbattle);
    if (c.kind == 0) Respond(R"({"pd":1004,"a":2,"b":0,"c":"","d":322})");
    if (c.kind == 1) EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnectError, Payload());
    // 540 frames are 9 s at 60 frames a second, so the screen must still be locked. The 70 further
    // frames below carry it past 600, which is 10 s.
    if (c.kind == 2) RunFrames(9 * 60);
    RunFrames(1);
    if (c.kind == 2) {
      EXPECT_TRUE(Panel()->startbattle) << "released before 10 s";
      RunFrames(70);
    }
    EXPECT_FALSE(Panel()->startbattle);
    EXPECT_TRUE(Panel()->closeable);
    // Clicks and closing come back as well, and so does the open stake, so the player can pick
    // again.
    EXPECT_TRUE(Panel()->clickable);
    EXPECT_TRUE(Btn(bet.Find("group/selectGroup/stake0"))->Enable());
    // A later message no longer starts the battle.
    RespondEvent();
    RunFrames(3);
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BattlePanel));
    Close(PANEL_ID::DravikCCCYaZhuPanel);
    // Drops this case's requests before the next case confirms again.
    sent.clear();
  }
}

TEST_F(DravikCCCYaZhuPanelTest, ARowWiderThanTheLayoutDrawsWhatFitsAndLogsTheRest) {
  SetStakes({{1, 10}, {1, 20}, {1, 30}, {1, 40}, {1, 50}});
  UiObject bet = OpenBet();
  // The first four prices, 10 to 40, are drawn in table order; the fifth has no button and only
  // reaches the log.
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(bet.Find("group/selectGroup/stake" + std::to_string(k) + "/ns/txtPrice").Text(), std::to_string(10 * (k + 1)));
  EXPECT_TRUE(log->Contains("has 5 options for 4 stake buttons"));
}

TEST_F(DravikCCCYaZhuPanelTest, WithoutTheEventStateNothingCanBeStaked) {
  Start();
  // Above every rank in the stake table, so the missing buttons come from the missing event
  // message and not from a lock.
  models->roleVo->level = 9;
  UiObject bet = Open(PANEL_ID::DravikCCCYaZhuPanel);
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(bet.Find("group/selectGroup/stake" + std::to_string(k)).Active());
}

TEST_F(DravikCCCYaZhuPanelTest, PeerNamesReachTheLabelsEscaped) {
  // The name carries a colour tag, which the label would otherwise read as markup. It is set
  // before the event message that delivers the side.
  sideA = DravikCCCSide(0, "[ff0000]甲", 1, {});
  Start();
  models->roleVo->level = 3;
  RespondEvent();
  RunFrames(1);
  UiObject bet = Open(PANEL_ID::DravikCCCYaZhuPanel);
  EXPECT_EQ(bet.Find("group/side1/txtName0").Text(), UITool::EscapeMarkup("[ff0000]甲"));
  // The check above would also pass if EscapeMarkup changed nothing; this one rules that out.
  EXPECT_NE(bet.Find("group/side1/txtName0").Text(), "[ff0000]甲");
}

TEST_F(DravikCCCYaZhuPanelTest, TheScreenMatchesItsRecordedDump) {
  UiObject bet = OpenBet();
  // Picks a side first, so the recorded dump also holds the selected look of a side button.
  ASSERT_TRUE(bet.Find("group/selectGroupCamp/camp1").Click());
  // Pinned by hand beside the recording, which only detects change.
  EXPECT_EQ(bet.Find("group/selectGroup/stake1/s/txtPrice1").Text(), "20");
  // Slot 7 holds the second fighter of side A, at x 2, y 1.
  EXPECT_TRUE(bet.Find("group/side1/groupBuZhen1/heroIcon7").Active());
  ExpectDump(bet, "features/competitive/guessing/DravikCCCYaZhuPanel.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
