// The limited recruitment dungeon: each stage's state from the server's progress, the claim, the
// challenge with its formation tip and stage popup, and the victory report that the battle
// itself sends, whether or not the dungeon is still open.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/LocalStorage.h"
#include "battle/core/BattleEndReport.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/collections/codex/HuoBanTuJianSkillBar.h"
#include "features/recruit/events/LimitedEventsFixture.h"
#include "features/recruit/events/XianDingZhaoMuBuZhenTipPanel.h"
#include "features/recruit/events/XianDingZhaoMuFuBenInfoPanels.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

using State = FuBenStageState;

// Drives the dungeon screen by taps, server responses and raised battle results, and reads back
// the rows, the battle starts and the packets sent. A challenge arms a static listener that
// outlives the panel; a raised win makes it send the report and stop. Many tests therefore need a
// fresh Challenge before each RaiseResult, and close the popups of one round before the next.
class XianDingZhaoMuFuBenPanelTest : public LimitedEventsTest {
 protected:
  void TearDown() override {
    // A listener left by a challenge goes with its test.
    XianDingZhaoMuFuBenReport::StopWatching();
    LimitedEventsTest::TearDown();
  }
  // The extra frames let the list lay out its rows before a test looks for them.
  UiObject OpenDungeon() {
    UiObject screen = Open(PANEL_ID::XianDingZhaoMuFuBenPanel);
    RunFrames(3);
    return screen;
  }
  // Matches on the id in the row's static data, not on the row's place in the list. Gives null
  // when the dungeon is closed, the stage has no row or its row is inactive.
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
    // The row is fetched on each call, so the answer holds for the list as it stands after a
    // redraw.
    XianDingZhaoMuFuBenBar* bar = BarOf(stageId);
    if (!bar) return "no row";
    const std::pair<const char*, Engine::GameObject*> elements[] = {{"challenge", bar->btnChallenge.Get()},
                                                                    {"claim", bar->btnLingQu.Get()},
                                                                    {"claimed", bar->btnYiLingQu.Get()},
                                                                    {"locked", bar->btnLock.Get()}};
    std::string shown;
    // The first active element gives its name and each further one adds a plus sign, so a row
    // showing both challenge and claim reads "challenge+". That equals none of the expected names
    // and fails the comparison.
    for (const auto& [name, object] : elements)
      if (object && object->activeSelf()) shown += shown.empty() ? name : "+";
    return shown.empty() ? "?" : shown;
  }
  // Builds the payload the battle sends with its result. The replay lists and the seed are filled
  // whatever the count is, so a packet without them shows that the count made the difference and
  // not missing data.
  static Payload Result(int32_t jieJuType, int32_t count) {
    auto report = std::make_shared<BattleEndReport>();
    report->jieJuType = jieJuType;
    report->remUseSkiFrames = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{120, 300});
    report->remUseSkis = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1, 2});
    report->seed = 777;
    report->count = count;
    return Payload::Of(std::shared_ptr<const BattleEndReport>(report));
  }
  // Goes through the global event center, as the battle does, so it reaches the listener whether
  // or not the dungeon is open. The default count stands for a full report.
  static void RaiseResult(int32_t jieJuType, int32_t count = BattleEndReport::kItemCount) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult, Result(jieJuType, count));
  }
  // Taps the row's own button, so the stage has to be the open one for its button to be there. A
  // failed ASSERT here leaves only this helper; the calling test runs on. The frames afterwards
  // let the tip and popup open.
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
  // A stage up to nowBattleId is won and shows claimed or claim, the one after it shows challenge,
  // and later ones are locked. With progress 3 and claim list {2}, stages 1 and 3 show claim and
  // stage 2 shows claimed.
  const Case cases[] = {
      {0, {}, {"challenge", "locked", "locked"}},        {1, {}, {"claim", "challenge", "locked"}},
      {1, {1}, {"claimed", "challenge", "locked"}},      {3, {2}, {"claim", "claimed", "claim"}},
      {3, {1, 2, 3}, {"claimed", "claimed", "claimed"}},
  };
  Start();
  Use();
  UiObject screen = OpenDungeon();
  ASSERT_TRUE(screen);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nowBattleId);
    // The screen stays open over all cases, so each response has to redraw rows that already
    // exist.
    Respond(Progress(1219, c.nowBattleId, c.claimed));
    RunFrames(3);
    // Stages count from 1 and the expected names from 0, hence s - 1.
    for (int32_t s = 1; s <= kStages; ++s) EXPECT_EQ(ElementOf(s), c.shown[s - 1]) << "stage " << s;
  }
  // Fetched after the last case, in which stage 1 is claimed; the recorded dump is of that state.
  XianDingZhaoMuFuBenBar* first = BarOf(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(UiObject(first->gameObject()).Find("txtDesc").Text(), "关卡1");
  // Recorded from the row itself, so the dump only shows change; the states are pinned above.
  ExpectDump(UiObject(first->gameObject()), "XianDingZhaoMuFuBenBar-claimed.txt");
}

TEST_F(XianDingZhaoMuFuBenPanelTest, TheTitleNamesTheFeaturedHeroAndTheClaimIsOperate5OfTheEventInUse) {
  Start();
  Use(2).nowHeroId = kOtherHero;  // the player chose another target
  // With progress 2 and no claims, stage 2 is won and unclaimed, which is what puts its claim
  // button on show.
  Event(2).nowBattleId = 2;
  UiObject screen = OpenDungeon();
  // The title keeps hero 301 although the target was just set to another hero.
  EXPECT_EQ(screen.Find("txtName").Text(), "英雄301");
  XianDingZhaoMuFuBenBar* bar = BarOf(2);
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(UiObject(bar->gameObject()).Find("btnLingQu").Click());
  RunFrames(2);
  // Each entry is packet id, operation and stage. The first event sends with 62 replaced by 61, so
  // this also shows that the claim follows the event in use.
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
    // Cleared each round so that the comparison below sees the start of this stage alone.
    starts.clear();
    // Progress of stage - 1 makes this stage the open one: for stage 3 it is 2, which leaves stage
    // 3 with the challenge button.
    Event().nowBattleId = c.stage - 1;
    Respond(Progress(1219, c.stage - 1, {}));
    RunFrames(3);
    Challenge(c.stage);
    // The second number is the id of the stage's enemy row, 4100 plus the stage, so stage 2 starts
    // with {2, 4102, 0}.
    EXPECT_EQ(starts, (std::vector<std::vector<int32_t>>{{c.stage, 4100 + c.stage, 0}}));
    // nowBattleVo is static, so it is checked against this round's stage to rule out a value left
    // by the round before.
    ASSERT_NE(XianDingZhaoMuFuBenPanel::nowBattleVo, nullptr);
    EXPECT_EQ(XianDingZhaoMuFuBenPanel::nowBattleVo->id, c.stage);
    auto* tip = ui->GetPanelComponentById<XianDingZhaoMuBuZhenTipPanel>(PANEL_ID::XianDingZhaoMuBuZhenTipPanel);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->txtTip->text, "提示" + std::to_string(c.stage));
    // Asked for by the common base type, so one lookup serves the three different popups.
    auto* popup = ui->GetPanelComponentById<XianDingZhaoMuFuBenInfoPanel>(c.popup);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->staticHeroVo, nullptr);
    EXPECT_EQ(popup->staticHeroVo->id, kOtherHero) << "the popups follow the target";
    EXPECT_EQ(screen.Find("txtName").Text(), "英雄301") << "the title keeps the featured hero";
    // Popup and tip are closed, and given frames to go, so that the next round finds only what its
    // own challenge opened.
    ui->Destroy(c.popup);
    ui->Destroy(PANEL_ID::XianDingZhaoMuBuZhenTipPanel);
    RunFrames(30);
  }
}

TEST_F(XianDingZhaoMuFuBenPanelTest, AStageWhoseEnemyRowIsMissingStartsNothingAndSaysSo) {
  Start();
  Use().nowBattleId = 0;  // stage 1 open
  // Only the enemy rows go; the stage rows stay, so the list still draws and the challenge can be
  // tapped. The lookup of 4101 is what fails.
  tables->staticBattleXianDingZhaoMuPool->datapool.clear();
  OpenDungeon();
  Challenge(1);
  // The missing row has to stop the challenge before the battle start and before the tip, so
  // neither leaves a trace.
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
  // The replay goes out only for a count above 7. Counts 12 and 10 carry the lists and seed 777,
  // while 7, the edge itself, and 3 give empty lists and seed 0, although Result fills them in all
  // four cases.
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
    // Packets of earlier rounds are dropped so that the count of 1 below speaks for this round.
    sent.clear();
    // A reported win ends the listener, so each round needs a new challenge. Progress stays at 0
    // because no response follows the win, and stage 1 can be challenged again.
    Challenge(1);
    RaiseResult(XianDingZhaoMuFuBenReport::kWin, c.count);
    // Raised in the same frame as the first, so the listener has to be gone by the time the first
    // call returns.
    RaiseResult(XianDingZhaoMuFuBenReport::kWin, c.count);  // a repeat of the same result
    RunFrames(2);
    const std::vector<Json> packets = EventPackets();
    ASSERT_EQ(packets.size(), 1u);
    // The fallback of -1 keeps a missing field apart from a real 0, which matters for the seed of
    // 0 in the short reports.
    EXPECT_EQ(packets[0].value("operate", -1), 4);
    EXPECT_EQ(packets[0].value("id", -1), 1);
    EXPECT_EQ(packets[0]["fList"], c.fList);
    EXPECT_EQ(packets[0]["sList"], c.sList);
    EXPECT_EQ(packets[0].value("seed", -1), c.seed);
    // The dungeon stays open and only the challenge's own screens are closed, ready for the next
    // tap.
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
  // Enough frames for the dungeon to be fully gone, which the assertion checks before the win is
  // raised.
  RunFrames(60);
  ASSERT_FALSE(IsOpen(PANEL_ID::XianDingZhaoMuFuBenPanel));
  RaiseResult(XianDingZhaoMuFuBenReport::kWin);
  RunFrames(2);
  // Stage 1 still reaches the packet with its panel destroyed, so the report does not depend on
  // the dungeon's rows.
  EXPECT_EQ(EventSends(), (std::vector<std::vector<int32_t>>{{61, 4, 1}}));
  // The listener that survived the defeat and the closing ends with the one win it reports.
  EXPECT_FALSE(XianDingZhaoMuFuBenReport::Watching());
}

TEST_F(XianDingZhaoMuFuBenPanelTest, AResultWithoutAChallengeOrWithoutAReportSendsNothing) {
  Start();
  Use().nowBattleId = 0;  // stage 1 open
  OpenDungeon();
  // No challenge was made yet, so nothing listens for this win and it must leave no packet.
  RaiseResult(XianDingZhaoMuFuBenReport::kWin);
  Challenge(1);
  // The payload holds a plain number in place of a report. The listener is armed by now, so it has
  // to check what it got, log it and send nothing.
  EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult, Payload(3));
  RunFrames(2);
  EXPECT_TRUE(EventPackets().empty());
  EXPECT_TRUE(log->Contains("without an end report"));
}

TEST_F(XianDingZhaoMuFuBenPanelTest, TheFormationTipOpensByItselfOncePerAccountAndServerThenOnlyOnItsButton) {
  Start();
  Use();
  // The login name becomes part of the storage key, so it has to be set before TipKey is called.
  GameMain::instance->loginName = "tester";
  const std::string key = XianDingZhaoMuBuZhenTipPanel::TipKey();
  EXPECT_EQ(key, "0_tester_XianDingZhaoMuBuZhenTip_1");
  localStorage::setItem(key, "");
  OpenDungeon();
  std::vector<bool> opened;
  // Two events with two openings each make four. The remembered mark is shared by the events, so
  // switching to the second one does not bring the bubble back.
  for (int32_t modelId : {1, 2}) {
    Use(modelId);
    for (int32_t stage : {1, 1}) {
      UiObject tip;
      {
        // The tip is created directly, without a challenge, so only the tip's own memory decides
        // whether the bubble shows.
        ui->CreateAsync(PANEL_ID::XianDingZhaoMuBuZhenTipPanel, [this, stage](Engine::GameObject* go) {
          auto* panel = go ? go->GetComponent<XianDingZhaoMuBuZhenTipPanel>() : nullptr;
          // The object can be null, so the component is looked for only when there is one. Stages
          // count from 1, hence the index stage - 1 for the row handed over.
          if (panel)
            panel->Create(tables->staticXianDingZhaoMuFuBenPool->Hold(
                &tables->staticXianDingZhaoMuFuBenPool->datapool[stage - 1]));
        });
        tip = Shown(PANEL_ID::XianDingZhaoMuBuZhenTipPanel);
      }
      ASSERT_TRUE(tip);
      // Read before any tap, so it records what the opening itself decided.
      opened.push_back(tip.Find("objTip").Active());
      ASSERT_TRUE(tip.Find("btnTip").Click());
      RunFrames(1);
      EXPECT_NE(tip.Find("objTip").Active(), opened.back()) << "btnTip toggles the bubble";
      // A second tap brings the bubble back to the state it opened in.
      ASSERT_TRUE(tip.Find("btnTip").Click());
      RunFrames(1);
      // Two taps cancel out, so this is entered only on an opening that showed the bubble by
      // itself, which is the first one. There the close button is tried as well.
      if (tip.Find("objTip").Active()) {
        ASSERT_TRUE(tip.Find("objTip/btnCloseTip").Click());
        RunFrames(1);
        EXPECT_FALSE(tip.Find("objTip").Active());
      }
      // Each pass needs a new opening, since the decision about the bubble is made as the panel
      // opens.
      ui->Destroy(PANEL_ID::XianDingZhaoMuBuZhenTipPanel);
      RunFrames(30);
    }
  }
  EXPECT_EQ(opened, (std::vector<bool>{true, false, false, false}));
  // The first opening leaves the mark that keeps the three later ones quiet.
  EXPECT_EQ(localStorage::getItem(key), "true");
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

// Bare formation and battle screens: only their kinds matter to who closes with them.
class XianDingZhaoMuFuBenLifetimeTest : public XianDingZhaoMuFuBenPanelTest {
 protected:
  // The base fixture comes first because the screens are added to what it sets up. Both screens
  // skip the closing tween, so a Destroy is not stretched over frames by an animation.
  void SetUp() override {
    XianDingZhaoMuFuBenPanelTest::SetUp();
    AddScreen(PANEL_ID::BuZhenPanel,
              ScreenBuilder<BuZhenPanel>(
                  {.name = "BuZhenPanel", .intPanelId = PANEL_ID::BuZhenPanel, .useDestroyTween = false}));
    AddScreen(PANEL_ID::BattlePanel,
              ScreenBuilder<BattlePanel>(
                  {.name = "BattlePanel", .intPanelId = PANEL_ID::BattlePanel, .useDestroyTween = false}));
  }
};

TEST_F(XianDingZhaoMuFuBenLifetimeTest, TheBattlesListenerEndsWithItsBattleScreenOrAFormationLeftWithoutABattle) {
  Start();
  Use().nowBattleId = 0;
  OpenDungeon();
  // Formation, then the battle screen (the formation closes as it opens), then its close.
  Challenge(1);
  // The battle screen has to be open before the formation is destroyed. The other order would look
  // like a formation left without a battle, which ends the listener.
  Open(PANEL_ID::BuZhenPanel);
  Open(PANEL_ID::BattlePanel);
  ui->Destroy(PANEL_ID::BuZhenPanel);
  RunFrames(10);
  EXPECT_TRUE(XianDingZhaoMuFuBenReport::Watching()) << "the formation closed for its battle";
  EXPECT_FALSE(IsOpen(PANEL_ID::XianDingZhaoMuBuZhenTipPanel)) << "the tip closes with the formation";
  // A retry: the battle screen closes and the formation opens again at once.
  ui->Destroy(PANEL_ID::BattlePanel);
  // Requested with no frames run after the battle's closing, so the listener must see the
  // formation on its way and not take the closing for the end.
  ui->CreateAsync(PANEL_ID::BuZhenPanel);
  RunFrames(10);
  EXPECT_TRUE(XianDingZhaoMuFuBenReport::Watching()) << "the retry's battle is still this stage's";
  Open(PANEL_ID::BattlePanel);
  ui->Destroy(PANEL_ID::BuZhenPanel);
  RunFrames(10);
  // This time no formation follows the closing, so the battle is over for good and the listener
  // ends.
  ui->Destroy(PANEL_ID::BattlePanel);
  RunFrames(10);
  EXPECT_FALSE(XianDingZhaoMuFuBenReport::Watching());
  // Raised with nothing listening. The empty packet list at the end of the test covers this win
  // and the later one together.
  RaiseResult(XianDingZhaoMuFuBenReport::kWin);
  // A formation left without a battle.
  ui->Destroy(PANEL_ID::XianDingZhaoMuFuBenInfo1Panel);
  RunFrames(10);
  // Arms a new listener for the second half, since the first ended with its battle screen.
  Challenge(1);
  Open(PANEL_ID::BuZhenPanel);
  // No battle screen is open at this point, which sets this closing apart from the earlier ones.
  ui->Destroy(PANEL_ID::BuZhenPanel);
  RunFrames(10);
  EXPECT_FALSE(XianDingZhaoMuFuBenReport::Watching());
  RaiseResult(XianDingZhaoMuFuBenReport::kWin);
  RunFrames(2);
  EXPECT_TRUE(EventPackets().empty());
}

TEST_F(XianDingZhaoMuFuBenPanelTest, ThePopupsShowTheTargetsProfileSkillsAndArtifactAtTheHighestLevel) {
  Start();
  Use().nowHeroId = kHero;
  // Opens a popup as a challenge would, handing it the hero's row. The lambda keeps a bare pointer
  // into the hero pool, so the pool must not be changed before the callback has run.
  auto open = [&](int32_t id, int32_t hero) {
    const StaticHeroVo* row = tables->staticHeroPool->GetStaticDataVo(hero);
    ui->CreateAsync(id, [row](Engine::GameObject* go) {
      if (auto* info = go ? go->GetComponent<XianDingZhaoMuFuBenInfoPanel>() : nullptr) info->Create(row);
    });
    return Shown(id);
  };
  UiObject one = open(PANEL_ID::XianDingZhaoMuFuBenInfo1Panel, kHero);
  EXPECT_EQ(one.Find("txtName").Text(), "英雄301");
  EXPECT_EQ(one.Find("txtJianPing").Text(), "评301");
  auto* profile = ui->GetPanelComponentById<XianDingZhaoMuFuBenInfo1Panel>(PANEL_ID::XianDingZhaoMuFuBenInfo1Panel);
  // The card and its row are checked before the level is read through them.
  ASSERT_TRUE(profile->skillBar.Get() && profile->skillBar->staticSkillVo);
  EXPECT_EQ(profile->skillBar->staticSkillVo->level, 2);
  // Ratings 1, 2, 3, 4, 5, 0 out of five stars each.
  const char* lists[] = {"imgShengCunRating", "imgDanShangRating", "imgQunShangRating",
                         "imgHuiFuRating",    "imgXueRuoRating",   "imgQiangHuaRating"};
  // The expected count is (k + 1) % 6: the first five lists show 1 to 5 stars, and the last, with
  // k = 5, gives 6 % 6 = 0 and shows none.
  for (int k = 0; k < 6; ++k) {
    int shown = 0;
    for (int i = 0; i < XianDingZhaoMuFuBenInfo1Panel::kStars; ++i)
      shown += one.Find(std::string(lists[k]) + "/star" + std::to_string(i)).Active();
    EXPECT_EQ(shown, (k + 1) % 6) << lists[k];
  }
  UiObject two = open(PANEL_ID::XianDingZhaoMuFuBenInfo2Panel, kHero);
  // The second popup has two skills, each with a text of its own taken from the level 2 row.
  EXPECT_EQ(two.Find("txtJianPing1").Text(), "技能72级2");
  EXPECT_EQ(two.Find("txtJianPing2").Text(), "技能73级2");
  UiObject three = open(PANEL_ID::XianDingZhaoMuFuBenInfo3Panel, kHero);
  EXPECT_EQ(three.Find("txtName").Text(), "神器301");
  EXPECT_EQ(three.Find("txtDesc").Text(), "神器说明");
  // The third popup describes skill 74 beside the artifact's name and text.
  EXPECT_EQ(three.Find("txtJianPing").Text(), "技能74级2");
}

TEST_F(XianDingZhaoMuFuBenPanelTest, EachPopupSkillIsACodexCardAtTheHighestLevelThatStepsDown) {
  Start();
  struct Case {
    int32_t popup;
    const char* card;
    const char* name;
    const char* kind;
  };
  // The second popup appears twice because it holds two cards; each card gets a newly opened
  // popup, so steps on one cannot colour the other.
  const Case cases[] = {{PANEL_ID::XianDingZhaoMuFuBenInfo1Panel, "skillBar", "技能71", "JINENG_5"},
                        {PANEL_ID::XianDingZhaoMuFuBenInfo2Panel, "skillBar1", "技能72", "JINENG_6"},
                        {PANEL_ID::XianDingZhaoMuFuBenInfo2Panel, "skillBar2", "技能73", "JINENG_6"},
                        {PANEL_ID::XianDingZhaoMuFuBenInfo3Panel, "skillBar", "技能74", "JINENG_13"}};
  const StaticHeroVo* hero = tables->staticHeroPool->GetStaticDataVo(kHero);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    ui->CreateAsync(c.popup, [hero](Engine::GameObject* go) {
      if (auto* info = go ? go->GetComponent<XianDingZhaoMuFuBenInfoPanel>() : nullptr) info->Create(hero);
    });
    UiObject popup = Shown(c.popup);
    ASSERT_TRUE(popup);
    UiObject card = popup.Find(c.card);
    // The card is tested before its component is fetched, so a wrong child name fails the
    // assertion below instead of crashing.
    auto* bar = card ? card.get()->GetComponent<HuoBanTuJianSkillBar>() : nullptr;
    ASSERT_TRUE(bar && bar->staticSkillVo);
    EXPECT_EQ(card.Find("labSkillName").Text(), c.name);
    EXPECT_EQ(card.Find("sprZhuDongXing").SpriteName(), c.kind);
    // The highest row while the counter reads 1; the first step down reads level 1.
    EXPECT_EQ(bar->staticSkillVo->level, 2);
    EXPECT_EQ(card.Find("labLevel").Text(), "等级1");
    // Row and label are followed through one step down and one up. The row goes 2, 1, 2, while the
    // label starts at 1 and has caught up with the row at 2 after the step up.
    ASSERT_TRUE(card.Find("btnReduce").Click());
    EXPECT_EQ(bar->staticSkillVo->level, 1);
    ASSERT_TRUE(card.Find("btnAdd").Click());
    EXPECT_EQ(bar->staticSkillVo->level, 2);
    EXPECT_EQ(card.Find("labLevel").Text(), "等级2");
    // Closed before the next case, which may open this same popup again.
    ui->Destroy(c.popup);
    RunFrames(10);
  }
}

TEST_F(XianDingZhaoMuFuBenPanelTest, APopupWithAMissingArtifactOrSkillRowShowsWhatItHasAndSaysSo) {
  Start();
  Use();
  // Takes out the rows of skill 73 at every level, so no lower level can stand in. It runs before
  // any popup opens, since erasing moves the rows that a card might point to.
  tables->staticSkillPool->datapool.erase(
      std::remove_if(tables->staticSkillPool->datapool.begin(), tables->staticSkillPool->datapool.end(),
                     [](const StaticSkillVo& row) { return row.id == 73; }),
      tables->staticSkillPool->datapool.end());
  auto open = [&](int32_t id) {
    const StaticHeroVo* row = tables->staticHeroPool->GetStaticDataVo(kOtherHero);  // no artifact row
    ui->CreateAsync(id, [row](Engine::GameObject* go) {
      if (auto* info = go ? go->GetComponent<XianDingZhaoMuFuBenInfoPanel>() : nullptr) info->Create(row);
    });
    return Shown(id);
  };
  UiObject two = open(PANEL_ID::XianDingZhaoMuFuBenInfo2Panel);
  EXPECT_EQ(two.Find("txtJianPing1").Text(), "技能72级2");
  // Only the text of the missing skill stays empty; the first skill of the same popup is drawn in
  // full.
  EXPECT_EQ(two.Find("txtJianPing2").Text(), "");
  EXPECT_EQ(two.Find("skillBar1/labSkillName").Text(), "技能72");
  EXPECT_EQ(two.Find("skillBar2/labSkillName").Text(), "") << "the card keeps its asset state";
  EXPECT_TRUE(log->Contains("skill 73 has no row"));
  UiObject three = open(PANEL_ID::XianDingZhaoMuFuBenInfo3Panel);
  EXPECT_EQ(three.Find("txtName").Text(), "");
  // The skill text does not hang on the artifact row: name stays empty, yet skill 74 is still
  // shown.
  EXPECT_EQ(three.Find("txtJianPing").Text(), "技能74级2");
  EXPECT_TRUE(log->Contains("hero 302 has no artifact row"));
}

}  // namespace
}  // namespace Veyrun::Testing
