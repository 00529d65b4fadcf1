// The limited recruitment dungeon: each stage's state from the server's progress, the claim, the
// challenge with its formation tip and stage popup, and the victory report that the battle
// itself sends, whether or not the dungeon is still open.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/LocalStorage.h"
#include "battle/core/BattleEndReport.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/recruit/events/LimitedEventsFixture.h"
#include "features/recruit/events/XianDingZhaoMuBuZhenTipPanel.h"
#include "features/recruit/events/XianDingZhaoMuFuBenInfoPanels.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

using State = FuBenStageState;

class XianDingZhaoMuFuBenPanelTest : public LimitedEventsTest {
 protected:
  void TearDown() override {
    // A listener left by a challenge goes with its test.
    XianDingZhaoMuFuBenReport::StopWatching();
    LimitedEventsTest::TearDown();
  }
  UiObject OpenDungeon() {
    UiObject screen = Open(PANEL_ID::XianDingZhaoMuFuBenPanel);
    RunFrames(3);
    return screen;
  }
  XianDingZhaoMuFuBenBar* BarOf(int32_t stageId) const {
    auto* panel = ui->GetPanelComponentById<XianDingZhaoMuFuBenPanel>(PANEL_ID::XianDingZhaoMuFuBenPanel);
    EndlessScrollView* list = panel ? panel->scrollView.Get() : nullptr;
    if (list)
      for (const auto& ref : list->bars)
        if (auto* bar = dynamic_cast<XianDingZhaoMuFuBenBar*>(ref.Get());
            bar && bar->gameObject()->activeSelf() && bar->staticXianDingZhaoMuFuBenVo &&
            bar->staticXianDingZhaoMuFuBenVo->id == stageId)
          return bar;
    return nullptr;
  }
  // Which of the four state elements each stage shows; "?" for none or more than one.
  std::string ElementOf(int32_t stageId) const {
    XianDingZhaoMuFuBenBar* bar = BarOf(stageId);
    if (!bar) return "no row";
    const std::pair<const char*, Engine::GameObject*> elements[] = {{"challenge", bar->btnChallenge.Get()},
                                                                    {"claim", bar->btnLingQu.Get()},
                                                                    {"claimed", bar->btnYiLingQu.Get()},
                                                                    {"locked", bar->btnLock.Get()}};
    std::string shown;
    for (const auto& [name, object] : elements)
      if (object && object->activeSelf()) shown += shown.empty() ? name : "+";
    return shown.empty() ? "?" : shown;
  }
  static Payload Result(int32_t jieJuType, int32_t count) {
    auto report = std::make_shared<BattleEndReport>();
    report->jieJuType = jieJuType;
    report->remUseSkiFrames = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{120, 300});
    report->remUseSkis = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1, 2});
    report->seed = 777;
    report->count = count;
    return Payload::Of(std::shared_ptr<const BattleEndReport>(report));
  }
  static void RaiseResult(int32_t jieJuType, int32_t count = BattleEndReport::kItemCount) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult, Result(jieJuType, count));
  }
  void Challenge(int32_t stageId) {
    XianDingZhaoMuFuBenBar* bar = BarOf(stageId);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(UiObject(bar->gameObject()).Find("btnChallenge").Click());
    RunFrames(5);
  }
};

TEST_F(XianDingZhaoMuFuBenPanelTest, EachStageShowsTheOneElementItsProgressGives) {
  struct Case {
    int32_t nowBattleId;
    std::vector<int32_t> claimed;
    std::vector<std::string> shown;  // stages 1 to 3
  };
  const Case cases[] = {
      {0, {}, {"challenge", "locked", "locked"}},
      {1, {}, {"claim", "challenge", "locked"}},
      {1, {1}, {"claimed", "challenge", "locked"}},
      {3, {2}, {"claim", "claimed", "claim"}},
      {3, {1, 2, 3}, {"claimed", "claimed", "claimed"}},
  };
  Start();
  Use();
  UiObject screen = OpenDungeon();
  ASSERT_TRUE(screen);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nowBattleId);
    Respond(Progress(1219, c.nowBattleId, c.claimed));
    RunFrames(3);
    for (int32_t s = 1; s <= kStages; ++s) EXPECT_EQ(ElementOf(s), c.shown[s - 1]) << "stage " << s;
  }
  XianDingZhaoMuFuBenBar* first = BarOf(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(UiObject(first->gameObject()).Find("txtDesc").Text(), "关卡1");
}

TEST_F(XianDingZhaoMuFuBenPanelTest, TheTitleNamesTheFeaturedHeroAndTheClaimIsOperate5OfTheEventInUse) {
  Start();
  Use(2).nowHeroId = kOtherHero;  // the player chose another target
  Event(2).nowBattleId = 2;
  UiObject screen = OpenDungeon();
  EXPECT_EQ(screen.Find("txtName").Text(), "英雄301");
  XianDingZhaoMuFuBenBar* bar = BarOf(2);
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(UiObject(bar->gameObject()).Find("btnLingQu").Click());
  RunFrames(2);
  EXPECT_EQ(EventSends(), (std::vector<std::vector<int32_t>>{{62, 5, 2}}));
}

TEST_F(XianDingZhaoMuFuBenPanelTest, AChallengeStartsTheStagesBattleOpensTheTipAndTheStagesPopupOfTheTarget) {
  struct Case {
    int32_t stage;
    int32_t popup;
  };
  const Case cases[] = {{1, PANEL_ID::XianDingZhaoMuFuBenInfo1Panel},
                        {2, PANEL_ID::XianDingZhaoMuFuBenInfo2Panel},
                        {3, PANEL_ID::XianDingZhaoMuFuBenInfo3Panel}};
  Start();
  Use().nowHeroId = kOtherHero;
  UiObject screen = OpenDungeon();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    starts.clear();
    Event().nowBattleId = c.stage - 1;
    Respond(Progress(1219, c.stage - 1, {}));
    RunFrames(3);
    Challenge(c.stage);
    EXPECT_EQ(starts, (std::vector<std::vector<int32_t>>{{c.stage, 4100 + c.stage, 0}}));
    ASSERT_NE(XianDingZhaoMuFuBenPanel::nowBattleVo, nullptr);
    EXPECT_EQ(XianDingZhaoMuFuBenPanel::nowBattleVo->id, c.stage);
    auto* tip = ui->GetPanelComponentById<XianDingZhaoMuBuZhenTipPanel>(PANEL_ID::XianDingZhaoMuBuZhenTipPanel);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->txtTip->text, "提示" + std::to_string(c.stage));
    auto* popup = ui->GetPanelComponentById<XianDingZhaoMuFuBenInfoPanel>(c.popup);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->staticHeroVo, nullptr);
    EXPECT_EQ(popup->staticHeroVo->id, kOtherHero) << "the popups follow the target";
    EXPECT_EQ(screen.Find("txtName").Text(), "英雄301") << "the title keeps the featured hero";
    ui->Destroy(c.popup);
    ui->Destroy(PANEL_ID::XianDingZhaoMuBuZhenTipPanel);
    RunFrames(30);
  }
}

TEST_F(XianDingZhaoMuFuBenPanelTest, AStageWhoseEnemyRowIsMissingStartsNothingAndSaysSo) {
  Start();
  Use().nowBattleId = 0;  // stage 1 open
  tables->staticBattleXianDingZhaoMuPool->datapool.clear();
  OpenDungeon();
  Challenge(1);
  EXPECT_TRUE(starts.empty());
  EXPECT_FALSE(IsOpen(PANEL_ID::XianDingZhaoMuBuZhenTipPanel));
  EXPECT_TRUE(log->Contains("enemy 4101"));
}

TEST_F(XianDingZhaoMuFuBenPanelTest, AVictorySendsOperate4OnceWithTheReplayOnlyFromAListOfMoreThan7) {
  struct Case {
    int32_t count;
    Json fList, sList;
    int32_t seed;
  };
  const Case cases[] = {
      {12, Json::array({120, 300}), Json::array({1, 2}), 777},
      {10, Json::array({120, 300}), Json::array({1, 2}), 777},
      {7, Json::array(), Json::array(), 0},
      {3, Json::array(), Json::array(), 0},
  };
  Start();
  Use().nowBattleId = 0;  // stage 1 open
  OpenDungeon();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    sent.clear();
    Challenge(1);
    RaiseResult(XianDingZhaoMuFuBenReport::kWin, c.count);
    RaiseResult(XianDingZhaoMuFuBenReport::kWin, c.count);  // a repeat of the same result
    RunFrames(2);
    const std::vector<Json> packets = EventPackets();
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0].value("operate", -1), 4);
    EXPECT_EQ(packets[0].value("id", -1), 1);
    EXPECT_EQ(packets[0]["fList"], c.fList);
    EXPECT_EQ(packets[0]["sList"], c.sList);
    EXPECT_EQ(packets[0].value("seed", -1), c.seed);
    ui->Destroy(PANEL_ID::XianDingZhaoMuFuBenInfo1Panel);
    ui->Destroy(PANEL_ID::XianDingZhaoMuBuZhenTipPanel);
    RunFrames(30);
  }
}

TEST_F(XianDingZhaoMuFuBenPanelTest, ADefeatSendsNothingAndAWinAfterTheDungeonClosedIsStillReported) {
  Start();
  Use().nowBattleId = 0;  // stage 1 open
  OpenDungeon();
  Challenge(1);
  RaiseResult(2);  // camp 2 won
  RunFrames(2);
  EXPECT_TRUE(EventPackets().empty());
  EXPECT_TRUE(XianDingZhaoMuFuBenReport::Watching()) << "a defeat leaves the battle's listener";

  ui->Destroy(PANEL_ID::XianDingZhaoMuFuBenPanel);
  RunFrames(60);
  ASSERT_FALSE(IsOpen(PANEL_ID::XianDingZhaoMuFuBenPanel));
  RaiseResult(XianDingZhaoMuFuBenReport::kWin);
  RunFrames(2);
  EXPECT_EQ(EventSends(), (std::vector<std::vector<int32_t>>{{61, 4, 1}}));
  EXPECT_FALSE(XianDingZhaoMuFuBenReport::Watching());
}

TEST_F(XianDingZhaoMuFuBenPanelTest, AResultWithoutAChallengeOrWithoutAReportSendsNothing) {
  Start();
  Use().nowBattleId = 0;  // stage 1 open
  OpenDungeon();
  RaiseResult(XianDingZhaoMuFuBenReport::kWin);
  Challenge(1);
  EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult, Payload(3));
  RunFrames(2);
  EXPECT_TRUE(EventPackets().empty());
  EXPECT_TRUE(log->Contains("without an end report"));
}

TEST_F(XianDingZhaoMuFuBenPanelTest, TheFormationTipOpensByItselfOncePerAccountAndServerThenOnlyOnItsButton) {
  Start();
  Use();
  GameMain::instance->loginName = "tester";
  const std::string key = XianDingZhaoMuBuZhenTipPanel::TipKey();
  EXPECT_EQ(key, "0_tester_XianDingZhaoMuBuZhenTip_1");
  localStorage::setItem(key, "");
  OpenDungeon();
  std::vector<bool> opened;
  for (int32_t modelId : {1, 2}) {
    Use(modelId);
    for (int32_t stage : {1, 1}) {
      UiObject tip;
      {
        ui->CreateAsync(PANEL_ID::XianDingZhaoMuBuZhenTipPanel, [this, stage](Engine::GameObject* go) {
          auto* panel = go ? go->GetComponent<XianDingZhaoMuBuZhenTipPanel>() : nullptr;
          if (panel) panel->Create(tables->staticXianDingZhaoMuFuBenPool->Hold(&tables->staticXianDingZhaoMuFuBenPool->datapool[stage - 1]));
        });
        tip = Shown(PANEL_ID::XianDingZhaoMuBuZhenTipPanel);
      }
      ASSERT_TRUE(tip);
      opened.push_back(tip.Find("objTip").Active());
      ASSERT_TRUE(tip.Find("btnTip").Click());
      RunFrames(1);
      EXPECT_NE(tip.Find("objTip").Active(), opened.back()) << "btnTip toggles the bubble";
      ASSERT_TRUE(tip.Find("btnTip").Click());
      RunFrames(1);
      if (tip.Find("objTip").Active()) {
        ASSERT_TRUE(tip.Find("objTip/btnCloseTip").Click());
        RunFrames(1);
        EXPECT_FALSE(tip.Find("objTip").Active());
      }
      ui->Destroy(PANEL_ID::XianDingZhaoMuBuZhenTipPanel);
      RunFrames(30);
    }
  }
  EXPECT_EQ(opened, (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(localStorage::getItem(key), "true");
}

}  // namespace
}  // namespace Veyrun::Testing
