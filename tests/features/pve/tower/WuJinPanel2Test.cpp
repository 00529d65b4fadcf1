// The tower screen: the floor cell and the chest from the model and the clock, the report of a
// fight in request 5, the record panels after a win, the refusals of the challenge buttons and
// the download gate above floor 30.

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TowerFixture.h"
#include "battle/core/BattleEndReport.h"
#include "core/GameMain.h"
#include "features/competitive/ranking/RankingPanel.h"
#include "features/pve/tower/TowerParts.h"
#include "features/pve/tower/WuJinPanel2.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/role/SystemOpenModel.h"
#include "platform/engine/media/Playback.h"
#include "platform/store/PlayerPrefs.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/battle/result/BattleWinPanel.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun::Testing {
namespace {

// Drives the tower screen through the shared fixture: a test sets the model and the clock, opens
// the screen at a floor, then clicks buttons, raises the end-of-fight event or signals the closing
// of another panel. Results are read back from the shown texts, the fixture's lists of sent
// requests, started fights and tips, and the log. No fight is played: Report() builds its outcome
// and Raise() delivers it to the open screen. The order matters, since the screen takes the floor
// when it opens or refreshes, the fight's figures at the event, and the follow-up when the victory
// panel closes.
class WuJinPanel2Test : public TowerTest {
 protected:
  // count says how many of the report's items are valid, all of them by default. The fields are
  // filled whatever count is, so a smaller count shows whether the reader stops at it: with 8, the
  // seed 777 is still in the object but must not be sent.
  static Payload Report(int32_t jieJuType, int64_t frames, int32_t count = BattleEndReport::kItemCount) {
    auto report = std::make_shared<BattleEndReport>();
    report->jieJuType = jieJuType;
    report->battleFm = frames;
    report->buZhenId = kFormation;
    report->remUseSkiFrames = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{120, 300});
    report->remUseSkis = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1, 2});
    report->seed = 777;
    report->wjBuff = 12;
    report->count = count;
    return Payload::Of(std::shared_ptr<const BattleEndReport>(report));
  }
  static void Raise(const Payload& report) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult, report);
  }
  WuJinCell* Cell() const { return Screen() ? Screen()->wujinCell.Get() : nullptr; }
  // The animation on track 0, with "/loop" added when it repeats, so one string comparison covers
  // both the name and the looping. Empty when the screen, the chest or the track entry is missing,
  // which matches no expected value.
  std::string ChestAnim() const {
    Engine::SkeletonAnimation* chest = Screen() ? Screen()->skeletonAnimation.Get() : nullptr;
    Engine::SkeletonAnimation::TrackEntry* entry = chest ? chest->GetCurrent(0) : nullptr;
    return entry ? entry->animation + (entry->loop ? "/loop" : "") : "";
  }
};

// The ticket text is the number of floors left in a block of five, this one included: 5 - (level -
// 1) % 5 gives 5 for floor 1, 1 for floor 5 and 5 again for floor 6. For the lowest int32_t, level
// - 1 wraps to 2147483647, whose remainder is 2, hence 3.
TEST_F(WuJinPanel2Test, FloorsToTheTicketAndTheChestFollowTheFloorAndTheHangUpTime) {
  struct Case {
    int32_t nowLevel;
    int32_t over;     // guajiOverSecond
    int64_t sinceMs;  // server time - lastGuaJiTime
    std::string ticket, label, anim;
    std::optional<int64_t> claimedAt = {};  // lastGuaJiTime itself, for the ends of the range
  };
  // The label is guajiOverSecond plus the whole seconds since the last claim, capped at 64800 s.
  // Row three: 64000 + 800 (the 999 ms are dropped) is exactly 18:00:00. Row four holds 70000 and
  // is cut to the same value. The first two rows sit on either side of the chest's first change,
  // 1799 s and 1800 s; at the cap it plays "dong2".
  const Case cases[] = {
      {1, 0, 1799'000, "5", "00:29:59", "budong/loop"},
      {5, 1000, 800'000, "1", "00:30:00", "dong/loop"},
      {6, 64000, 800'999, "5", "18:00:00", "dong2/loop"},
      {7, 70000, 0, "4", "18:00:00", "dong2/loop"},
      // A clock behind the last claim counts nothing.
      {8, 100, -5000'000, "3", "00:01:40", "budong/loop"},
      // A claim at the start of the range is long past: the full 18 hours; one at its end counts
      // nothing. The floor below the lowest wraps, as the game's integers do.
      {std::numeric_limits<int32_t>::min(), 0, 0, "3", "18:00:00", "dong2/loop", std::numeric_limits<int64_t>::min()},
      {9, 0, 0, "2", "00:00:00", "budong/loop", std::numeric_limits<int64_t>::max()},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nowLevel);
    Tower().guajiOverSecond = c.over;
    Tower().lastGuaJiTime = c.claimedAt.value_or(now - c.sinceMs);
    UiObject screen = OpenTower(c.nowLevel);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen.Find("txtDanChouQuan").Text(), c.ticket);
    EXPECT_EQ(screen.Find("groupGuaJi/txtGuaJi").Text(), c.label);
    EXPECT_EQ(ChestAnim(), c.anim);
    ui->Destroy(PANEL_ID::WuJinPanel);
    // Closing needs some frames; they run here so that the next case opens a new screen instead of
    // meeting the old one.
    RunFrames(40);
  }
}

TEST_F(WuJinPanel2Test, TheCellShowsTheFloorItsRecordHoldersAndIncome) {
  AddAsset("PicRes/heroIcon/h301_tx.tex", Assets::AssetKind::Texture, "36 36\nPIXELS");
  Start();
  Record(12, 1950, 8000);
  Tower().jianBuff = 15;
  UiObject screen = OpenTower(12);
  ASSERT_TRUE(screen);
  UiObject cell = screen.Find("wujinCell");
  EXPECT_EQ(cell.Find("txtLevel0").Text(), "12");
  EXPECT_EQ(cell.Find("txtJianbuff").Text(), "15%");
  EXPECT_EQ(cell.Find("txtJianDesc").Text(), "次日削弱该层怪物5%属性");
  EXPECT_EQ(cell.Find("txtZhuJueJingYan").Text(), "3600/h");
  EXPECT_EQ(cell.Find("txtJingBi").Text(), "7200/h");
  EXPECT_EQ(cell.Find("txtChenLiePinYuanShi").Text(), "1800/h");
  EXPECT_EQ(cell.Find("jiLu/txtFastName").Text(), "对手");
  EXPECT_FALSE(cell.Find("jiLu/objNoFast").Active());
  // Both portraits loaded, their handles kept by the cell.
  RunFrames(5);
  EXPECT_EQ(Cell()->iconFast.Get()->mainTexture, "PicRes/heroIcon/h301_tx");
  // Two handles although only one texture was added: each portrait keeps its own, even when both
  // show the same picture.
  EXPECT_EQ(Cell()->assetHandles.size(), 2u);
  // Recorded from the screen itself: it only shows change; the values are pinned above.
  ExpectDump(screen, "features/pve/tower/WuJinPanel2-floor12.txt");
}

TEST_F(WuJinPanel2Test, AWinIsReportedWithTheReplayItemsOfTheEndReport) {
  Start();
  UiObject screen = OpenTower(9);
  ASSERT_TRUE(screen);
  // Set before the event, because the screen notes the formation's power when the fight ends; it
  // is checked below as lastZhanLi.
  formationPower = 4321;
  Raise(Report(1, (int64_t{1} << 32) + 1950));
  const std::vector<TowerSend> sends = TowerSends();
  ASSERT_EQ(sends.size(), 1u);
  const Json& p = sends[0].json;
  // The defaults passed to value() differ from the expected values, so a field missing from the
  // request fails the check instead of passing by accident.
  EXPECT_EQ(p.value("operate", 0), 1);
  EXPECT_EQ(p.value("time", 0), 1950);  // the low 32 bits of the frame count
  EXPECT_EQ(p.value("bzId", 0), kFormation);
  EXPECT_EQ(p.value("win", false), true);
  EXPECT_EQ(p.value("buff", 0), 12);
  EXPECT_EQ(p["fList"], Json::parse("[120,300]"));
  EXPECT_EQ(p["sList"], Json::parse("[1,2]"));
  EXPECT_EQ(p.value("seed", 0), 777);
  EXPECT_TRUE(sends[0].offlineSave);
  EXPECT_FALSE(sends[0].showWaitingPanel);
  EXPECT_EQ(Screen()->lastTime, 1950);
  EXPECT_EQ(Screen()->lastZhanLi, 4321);
}

TEST_F(WuJinPanel2Test, ALossGoesWithoutReplayAndTurnsTheSkipFormationOffAWinLeavesIt) {
  Start();
  const std::string key = TowerParts::SkipBuZhenKey();
  // 1 is a win and 2 a loss. Both start with the skip setting stored as 1 and a newly opened
  // screen, so the second pass does not depend on what the first one left behind.
  for (int32_t result : {1, 2}) {
    SCOPED_TRACE(result);
    towerSends.clear();
    Store::PlayerPrefs::SetInt(key, 1);
    UiObject screen = OpenTower(9);
    ASSERT_TRUE(screen);
    SelfCheckBox* box = Cell()->checkSkipBuZhen.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->Selected());
    Raise(Report(result, 900));
    const std::vector<TowerSend> sends = TowerSends();
    ASSERT_EQ(sends.size(), 1u);
    const bool won = result == 1;
    // The default is the opposite of the expected result, so a request without "win" fails in both
    // passes.
    EXPECT_EQ(sends[0].json.value("win", !won), won);
    EXPECT_TRUE(sends[0].offlineSave);
    EXPECT_FALSE(sends[0].showWaitingPanel);
    if (!won) {
      // The raised report does carry a buff of 12, the cast lists and the seed 777. A loss must
      // replace them with zeros and an empty array, and an empty array is not equal to null.
      EXPECT_EQ(sends[0].json.value("buff", -1), 0);
      EXPECT_EQ(sends[0].json["fList"], Json::array());
      EXPECT_EQ(sends[0].json.value("seed", -1), 0);
    }
    // Both the stored setting and the visible box are checked: the box was drawn before the fight
    // ended, so changing the setting alone would leave it ticked.
    EXPECT_EQ(Store::PlayerPrefs::GetInt(key, -1), won ? 1 : 0);
    EXPECT_EQ(box->Selected(), won);
    ui->Destroy(PANEL_ID::WuJinPanel);
    RunFrames(40);
  }
}

TEST_F(WuJinPanel2Test, AShortEndReportIsStillSentWithDefaultsAndLogged) {
  Start();
  UiObject screen = OpenTower(9);
  ASSERT_TRUE(screen);
  // Items 0 to 7: the frames of the casts are there, their ids (item 8) are not.
  Raise(Report(1, 600, 8));
  const std::vector<TowerSend> sends = TowerSends();
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sends[0].json.value("time", 0), 600);
  EXPECT_EQ(sends[0].json["fList"], Json::parse("[120,300]"));
  EXPECT_EQ(sends[0].json["sList"], Json::array());
  // Seed and buff lie beyond the eight valid items, so 0 is sent although the report object holds
  // 777 and 12. The frame count and the cast frames lie within them and go out unchanged.
  EXPECT_EQ(sends[0].json.value("seed", -1), 0);
  EXPECT_EQ(sends[0].json.value("buff", -1), 0);
  EXPECT_TRUE(log->Contains("holds 8 of its 12 items"));
}

TEST_F(WuJinPanel2Test, TheRecordsBeatenChooseTheRecordPanelOnceTheVictoryPanelCloses) {
  struct Case {
    int32_t time, power;
    int32_t panel;  // 0: none
  };
  // The floor's records: fastest 1000 frames, lowest power 5000.
  const Case cases[] = {
      {900, 4000, PANEL_ID::WuJinUpdateRecode1Panel},
      {900, 6000, PANEL_ID::WuJinUpdateRecode2Panel},
      {1100, 4000, PANEL_ID::WuJinUpdateRecode3Panel},
      {1100, 6000, 0},
  };
  Start();
  Record(10, 1000, 5000);
  UiObject screen = OpenTower(10);
  ASSERT_TRUE(screen);
  // A record is beaten by a lower value, in time as in power. 900 frames with power 4000 beats
  // both records, 900 with 6000 only the time, 1100 with 4000 only the power, and 1100 with 6000
  // neither. The same screen serves all four cases, so the figures of one fight must not leak into
  // the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    formationPower = c.power;
    Raise(Report(1, c.time));
    // No victory panel was opened here; the signal of its closing is enough to make the screen
    // choose a record panel from the figures it kept at Raise().
    Closed<BattleWinPanel>();
    RunFrames(5);
    for (int32_t id :
         {PANEL_ID::WuJinUpdateRecode1Panel, PANEL_ID::WuJinUpdateRecode2Panel, PANEL_ID::WuJinUpdateRecode3Panel}) {
      EXPECT_EQ(IsOpen(id), id == c.panel) << id;
      if (IsOpen(id)) ui->Destroy(id);
    }
    RunFrames(40);
  }
  // A floor without records compares with the largest value: any win beats both.
  Tower().levels.clear();
  // Clearing the model does not by itself change what the screen holds; ShowView() makes it read
  // the floor again, now without records.
  Screen()->ShowView();
  formationPower = 999999;
  Raise(Report(1, 99999));
  Closed<BattleWinPanel>();
  RunFrames(5);
  EXPECT_TRUE(IsOpen(PANEL_ID::WuJinUpdateRecode1Panel));
}

TEST_F(WuJinPanel2Test, ChallengesStartTheFloorFightOrAreRefusedWithATip) {
  Start();
  UiObject screen = OpenTower(5);
  ASSERT_TRUE(screen);
  UiObject cell = screen.Find("wujinCell");
  // Continuous before floor 6: the background panel has closed, then the tip.
  ASSERT_TRUE(OpenAsync(PANEL_ID::BattleSimplePanel));
  // Floor 5 is the current floor, so it has not been cleared yet, and the continuous run needs it
  // cleared. Floor 6 is the first that passes, as a later test checks.
  ASSERT_TRUE(cell.Find("btnLianXuChallenge").Click());
  RunFrames(40);
  EXPECT_FALSE(IsOpen(PANEL_ID::BattleSimplePanel));
  EXPECT_FALSE(Tower().lianXu);
  EXPECT_EQ(Tips().back(), "通过蛮荒试炼第五层开启连续挑战");
  EXPECT_TRUE(starts.empty());
  // A single challenge clears the run and starts the floor.
  Tower().lianXu = true, Tower().lianXuLevel = 3;
  // The leftovers of a run, lianXu and level 3, must be gone after this click; otherwise the end
  // of this single fight would be taken for a step of a continuous run.
  ASSERT_TRUE(cell.Find("btnChallenge").Click());
  RunFrames(2);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].entry, "InitManHuangShiLian");
  // The enemy id is 5000 plus the floor in the fixture's tables, so 5005 proves that floor 5 was
  // started.
  EXPECT_EQ(starts[0].enemy, 5005);
  EXPECT_FALSE(starts[0].houTai);
  EXPECT_FALSE(Tower().lianXu);
  EXPECT_EQ(Tower().lianXuLevel, 0);
  // During a background run every foreground challenge is refused.
  Tower().battlehouTaiLianXu = true;
  for (const char* button : {"btnChallenge", "btnLianXuChallenge"}) {
    ASSERT_TRUE(cell.Find(button).Click());
    RunFrames(2);
    EXPECT_EQ(Tips().back(), "正在后台连续挑战中") << button;
  }
  // Still the one fight from the single challenge: the two refused clicks added none.
  EXPECT_EQ(starts.size(), 1u);
}

TEST_F(WuJinPanel2Test, TheContinuousRunStartsTheNextFloorWhenTheVictoryPanelCloses) {
  Start();
  UiObject screen = OpenTower(7);
  ASSERT_TRUE(screen);
  ASSERT_TRUE(screen.Find("wujinCell/btnLianXuChallenge").Click());
  RunFrames(2);
  EXPECT_TRUE(Tower().lianXu);
  Tower().nowLevel = 8;  // the server's answer to the won fight
  // This is what starts the next fight. The floor is read from the model at that moment, so the
  // answer has to be in place first: 8 gives enemy 5008. No frames run before the checks, so the
  // start and the new floor text must follow within the signal itself.
  Closed<BattleWinPanel>();
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[1].entry, "Init3");
  EXPECT_EQ(starts[1].enemy, 5008);
  EXPECT_TRUE(starts[1].autoChallenge);
  EXPECT_EQ(screen.Find("wujinCell/txtLevel0").Text(), "8");
}

// The lower bound of the rule: floor 5 is refused with a tip, floor 6 starts a fight.
TEST_F(WuJinPanel2Test, TheContinuousRunOpensAtFloorSix) {
  Start();
  UiObject screen = OpenTower(6);
  ASSERT_TRUE(screen);
  ASSERT_TRUE(screen.Find("wujinCell/btnLianXuChallenge").Click());
  RunFrames(2);
  EXPECT_TRUE(Tower().lianXu);
  EXPECT_EQ(starts.size(), 1u);
}

TEST_F(WuJinPanel2Test, ClosingTheFormationScreenWithoutAFightRefreshes) {
  Start();
  UiObject screen = OpenTower(3);
  ASSERT_TRUE(screen);
  Tower().nowLevel = 4;
  // The model moved to floor 4 while the screen still showed 3; the closing signal alone must
  // bring the text up to date, with no frames in between.
  Closed<BuZhenPanel>();
  EXPECT_EQ(screen.Find("wujinCell/txtLevel0").Text(), "4");
}

TEST_F(WuJinPanel2Test, AboveFloor30WithoutTheDownloadEveryButtonOpensTheDownloadPanel) {
  const char* buttons[] = {"btnChallenge", "btnLianXuChallenge", "btnHouTaiLianXu", "btnJingYanInfo",
                           "btnJinBiInfo", "btnYuanShiInfo",     "btnJiLuOpen",     "jiLu/iconFast"};
  Start();
  PackageDownloader::Instance()->downloadFinish = false;
  // Both floors get a record so that the record buttons have something to show, and the two passes
  // differ only in the floor.
  Record(31, 100, 100);
  Record(30, 100, 100);
  // 31 is the first floor behind the gate and 30 the last one in front of it, so the same eight
  // clicks must open the download panel on the first pass and never on the second.
  for (int32_t level : {31, 30}) {
    SCOPED_TRACE(level);
    UiObject screen = OpenTower(level);
    ASSERT_TRUE(screen);
    for (const char* button : buttons) {
      SCOPED_TRACE(button);
      starts.clear();
      UiObject target = screen.Find(std::string("wujinCell/") + button);
      ASSERT_TRUE(target);
      target.Click();
      RunFrames(30);
      EXPECT_EQ(IsOpen(PANEL_ID::CheckDownloadPanel), level == 31);
      if (IsOpen(PANEL_ID::CheckDownloadPanel)) ui->Destroy(PANEL_ID::CheckDownloadPanel);
      // On floor 30 the buttons do their normal work and may open these panels. They are closed
      // before the next click so that each button is tried on the bare tower screen.
      for (int32_t id : {PANEL_ID::ItemInfoPanel, PANEL_ID::BattleInfoPanel, PANEL_ID::BattleSimplePanel})
        if (IsOpen(id)) ui->Destroy(id);
      RunFrames(30);
    }
    ui->Destroy(PANEL_ID::WuJinPanel);
    RunFrames(40);
  }
}

TEST_F(WuJinPanel2Test, AFloorWithoutItsRowShowsItsNumberAndRefusesTheFight) {
  Start();
  UiObject screen = OpenTower(kFloors + 1);
  ASSERT_TRUE(screen);
  // The number comes from the model's current floor, not from the table row, so it shows even when
  // the row is missing.
  EXPECT_EQ(screen.Find("wujinCell/txtLevel0").Text(), std::to_string(kFloors + 1));
  EXPECT_TRUE(log->Contains("has no row in Config/PaTa"));
  // With the download finished, the gate above floor 30 cannot answer the click first, and the
  // refusal seen below is the one for the missing row.
  PackageDownloader::Instance()->downloadFinish = true;
  ASSERT_TRUE(screen.Find("wujinCell/btnChallenge").Click());
  RunFrames(2);
  EXPECT_TRUE(starts.empty());
  EXPECT_TRUE(log->Contains("the challenge is refused"));
}

TEST_F(WuJinPanel2Test, TheHangUpButtonOpensTheHangUpScreenFromFloor4) {
  Start();
  UiObject screen = OpenTower(3);
  ASSERT_TRUE(screen.Find("groupGuaJi/btnGuaJi").Click());
  RunFrames(10);
  EXPECT_EQ(Tips().back(), "通关蛮荒试炼第三关之后可以领取挂机奖励");
  EXPECT_FALSE(IsOpen(PANEL_ID::WuJinGuaJiPanel));
  // Only the model changes, without a refresh of the screen, so the button must read the current
  // floor at each click. Floor 4 means that three floors are cleared, which is what the tip asks
  // for.
  Tower().nowLevel = 4;
  ASSERT_TRUE(screen.Find("groupGuaJi/btnGuaJi").Click());
  EXPECT_TRUE(Shown(PANEL_ID::WuJinGuaJiPanel));
}

TEST_F(WuJinPanel2Test, TheBackdropLivesWithTheScreenAndTheAdvanceTrialReplacesIt) {
  Start();
  UiObject screen = OpenTower(9);
  ASSERT_TRUE(screen);
  RunFrames(10);
  Base3DScene* backdrop = _3DSceneManager::Instance.Get()->Get3DScene(Scenes::WuJinScene);
  ASSERT_NE(backdrop, nullptr);
  // Its camera is stacked over the main one when it shows: a backdrop without one was refused.
  EXPECT_NE(backdrop->overlayCamera.Get(), nullptr);
  // The advance trial's lock mark follows whether its screen is open to the player.
  EXPECT_EQ(screen.Find("btnJinJie/objJinJieClose").Active(),
            !models->systemOpenModel->CheckOpen(PANEL_ID::WuJinJinJiePanel));
  ASSERT_TRUE(screen.Find("btnJinJie").Click());
  EXPECT_TRUE(Shown(PANEL_ID::WuJinJinJiePanel));
  // The advance trial is shown before the tower screen has gone. The frames let the old screen
  // finish closing, and its backdrop must go with it.
  RunFrames(40);
  EXPECT_FALSE(IsOpen(PANEL_ID::WuJinPanel));
  EXPECT_EQ(_3DSceneManager::Instance.Get()->Get3DScene(Scenes::WuJinScene), nullptr);
}

TEST_F(WuJinPanel2Test, TheRankingButtonOpensTheRankingOnTheTowersList) {
  UsePrefab(PathOf(PANEL_ID::RankingPanel));
  Start();
  UiObject screen = OpenTower(9);
  ASSERT_TRUE(screen.Find("btnRank").Click());
  ASSERT_TRUE(Shown(PANEL_ID::RankingPanel));
  RunFrames(3);
  auto* ranking = ui->GetPanelComponentById<RankingPanel>(PANEL_ID::RankingPanel);
  ASSERT_NE(ranking, nullptr);
  EXPECT_EQ(ranking->nowType, 2);
}

}  // namespace
}  // namespace Veyrun::Testing
