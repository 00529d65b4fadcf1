// The result panel after a won floor and the record panels: the floors and times shown, and the
// countdown of a continuous run, on the result panel or, after a record, on the record panel.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TowerFixture.h"
#include "battle/core/BattleEndReport.h"
#include "features/pve/tower/TowerParts.h"
#include "features/pve/tower/WuJinResultPanel.h"

namespace Veyrun::Testing {
namespace {

// Checks the panels that follow a won floor: which floors, times and powers they show, and which
// of them carries the countdown of a continuous run. The tests with a countdown open the tower
// screen first, because it keeps the fight's figures that the result panel compares with the
// record; the last test leaves it out on purpose. A stub stands in for the victory panel, so its
// closing can be observed without the real one.
class WuJinResultPanelTest : public TowerTest {
 protected:
  void SetUp() override {
    TowerTest::SetUp();
    // The stub has no closing tween, so the checks that it has closed do not depend on an
    // animation.
    AddScreen(PANEL_ID::BattleWinPanel,
              ScreenBuilder<BasePanel>(
                  {.name = "StubWin", .intPanelId = PANEL_ID::BattleWinPanel, .useDestroyTween = false}));
  }
  void Win(int32_t frames) {
    auto report = std::make_shared<BattleEndReport>();
    report->jieJuType = 1, report->battleFm = frames, report->buZhenId = kFormation;
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult,
                                      Payload::Of(std::shared_ptr<const BattleEndReport>(report)));
  }
  WuJinUpdateRecodePanel* RecordPanel(int32_t id) const {
    return ui->GetPanelComponentById<WuJinUpdateRecodePanel>(id);
  }
};

TEST_F(WuJinResultPanelTest, TheTimesOfLogicFramesShowAsMinutesAndSeconds) {
  struct Case {
    int64_t frames;
    const char* text;
  };
  // 30 logic frames make a second and the rest is dropped: 1950 / 30 is 65 s, while 1799 is just
  // short of 60 s and shows 00:59. Minutes do not turn into hours, so 108000 frames read 60:00.
  for (const Case& c : {Case{1950, "01:05"}, Case{1799, "00:59"}, Case{0, "00:00"}, Case{108000, "60:00"}})
    EXPECT_EQ(TowerParts::FramesText(c.frames), c.text) << c.frames;
}

TEST_F(WuJinResultPanelTest, TheResultPanelShowsTheFloorsBeforeAndAfterTheFightAndTheRates) {
  Start();
  // The model already holds the floor after the win. Current floor 7 therefore means that 6 was
  // just cleared and 5 before it.
  Tower().nowLevel = 7;
  UiObject panel = Open(PANEL_ID::WuJinResultPanel);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel.Find("txtLast").Text(), "5层");
  EXPECT_EQ(panel.Find("txtNow").Text(), "6层");
  EXPECT_EQ(panel.Find("txtJingBi").Text(), "7200/h");
  EXPECT_FALSE(panel.Find("groupWuJinLianXu").Active());
}

TEST_F(WuJinResultPanelTest, TheRecordPanelShowsTheBetterOfTheRecordAndThePlayersFight) {
  struct Case {
    bool record;
    int32_t mytime, myzhanli;
    const char* fast;
    const char* power;
  };
  // Time and power are compared separately and the lower one wins. In the second row the record's
  // 1000 frames (33 s) beat 1950, but the player's 4000 beats 5000; in the third it is the other
  // way round, with 900 frames giving 00:30. Without a record the player's own figures are shown.
  const Case cases[] = {
      {false, 1950, 4000, "01:05", "4000"},
      {true, 1950, 4000, "00:33", "4000"},  // the record: 1000 frames, power 5000
      {true, 900, 6000, "00:30", "5000"},
  };
  Start();
  Record(10, 1000, 5000);
  for (const Case& c : cases) {
    UiObject panel = Open(PANEL_ID::WuJinUpdateRecode1Panel);
    ASSERT_TRUE(panel);
    // The panel is filled by hand here, with null for a floor without a record. The last argument
    // is false for no continuous run, so the close group shows and the countdown group does not.
    RecordPanel(PANEL_ID::WuJinUpdateRecode1Panel)
        ->Create(c.record ? Tower().GetWuJinVo(10) : nullptr, c.mytime, c.myzhanli, false);
    EXPECT_EQ(panel.Find("txtFast").Text(), c.fast);
    EXPECT_EQ(panel.Find("txtZhanLi").Text(), c.power);
    EXPECT_EQ(panel.Find("txtFastName").Text(), "玩家甲");
    EXPECT_TRUE(panel.Find("groupClose").Active());
    EXPECT_FALSE(panel.Find("groupWuJinLianXu").Active());
    if (c.record && c.mytime == 1950) {
      // Recorded from the panel itself: it only shows change; the values are pinned above.
      ExpectDump(panel, "features/pve/tower/WuJinUpdateRecodePanel-record.txt");
    }
    ui->Destroy(PANEL_ID::WuJinUpdateRecode1Panel);
    RunFrames(40);
  }
}

TEST_F(WuJinResultPanelTest, AContinuousRunCountsDownOnTheResultPanelThenClosesItAndTheVictoryPanel) {
  Start();
  Record(8, 100, 100);  // not beaten
  UiObject screen = OpenTower(8);
  ASSERT_TRUE(screen);
  formationPower = 9000;
  // 5000 frames and power 9000 stay above the record of 100 and 100, so no record panel is due and
  // the result panel counts down itself.
  Win(5000);
  Tower().lianXu = true;
  ASSERT_TRUE(OpenAsync(PANEL_ID::BattleWinPanel));
  UiObject panel = Open(PANEL_ID::WuJinResultPanel);
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel.Find("groupWuJinLianXu").Active());
  // During the countdown the close button is hidden; the panel closes by itself and takes the
  // victory panel with it.
  EXPECT_FALSE(panel.Find("BtnClose").Active());
  RunFrames(1);
  EXPECT_EQ(panel.Find("groupWuJinLianXu/txtWuJinLianXu").Text(), "5秒后挑战下一关");
  // About one second of frames, after which the text has gone from 5 to 4.
  RunFrames(60);
  EXPECT_EQ(panel.Find("groupWuJinLianXu/txtWuJinLianXu").Text(), "4秒后挑战下一关");
  RunFrames(200);
  EXPECT_FALSE(IsOpen(PANEL_ID::WuJinResultPanel));
  EXPECT_FALSE(IsOpen(PANEL_ID::BattleWinPanel));
}

TEST_F(WuJinResultPanelTest, AfterARecordTheRecordPanelOpensAfter3sAndTakesTheCountdown) {
  Start();
  Record(8, 10000, 10000);
  UiObject screen = OpenTower(8);
  ASSERT_TRUE(screen);
  formationPower = 9000;
  Win(5000);  // both beaten
  Tower().lianXu = true;
  ASSERT_TRUE(OpenAsync(PANEL_ID::BattleWinPanel));
  UiObject panel = Open(PANEL_ID::WuJinResultPanel);
  ASSERT_TRUE(panel);
  // A record panel is still to come, so the result panel must not count down as well.
  EXPECT_FALSE(panel.Find("groupWuJinLianXu").Active());
  // 150 frames fall short of the 3 s delay, so the record panel may not be there yet; Shown()
  // below then waits for it.
  RunFrames(150);
  EXPECT_FALSE(IsOpen(PANEL_ID::WuJinUpdateRecode1Panel));
  UiObject record = Shown(PANEL_ID::WuJinUpdateRecode1Panel);
  ASSERT_TRUE(record);
  EXPECT_TRUE(record.Find("groupWuJinLianXu").Active());
  EXPECT_FALSE(record.Find("groupClose").Active());
  // The player's 5000 frames beat the record's 10000: 5000 / 30 is 166 whole seconds, or 02:46.
  EXPECT_EQ(record.Find("txtFast").Text(), "02:46");
  // The countdown starts anew on the record panel. After 200 frames it is still open; 80 frames
  // later it has closed, along with the two panels beneath it.
  RunFrames(200);
  EXPECT_TRUE(IsOpen(PANEL_ID::WuJinUpdateRecode1Panel));
  RunFrames(80);
  for (int32_t id : {PANEL_ID::WuJinUpdateRecode1Panel, PANEL_ID::WuJinResultPanel, PANEL_ID::BattleWinPanel})
    EXPECT_FALSE(IsOpen(id)) << id;
}

TEST_F(WuJinResultPanelTest, WithoutTheTowerScreenTheResultPanelOnlyCountsDown) {
  Start();
  Tower().nowLevel = 9;
  Tower().lianXu = true;
  UiObject panel = Open(PANEL_ID::WuJinResultPanel);
  ASSERT_TRUE(panel);
  // Without the tower screen there are no kept fight figures to compare, so showRecord stays false
  // and the countdown is not left waiting for a record panel.
  EXPECT_FALSE(ui->GetPanelComponentById<WuJinResultPanel>(PANEL_ID::WuJinResultPanel)->showRecord);
  EXPECT_TRUE(panel.Find("groupWuJinLianXu").Active());
}

}  // namespace
}  // namespace Veyrun::Testing
