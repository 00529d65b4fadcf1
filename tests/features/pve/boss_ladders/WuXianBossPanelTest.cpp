// The endless boss screen over the real models, the features' install and a 20-level ladder: the
// four-level window, the rows' hit points, attempts and record, and the end of the event.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/pve/boss_ladders/BossLaddersFixture.h"
#include "features/pve/boss_ladders/WuXianBossPanel.h"
#include "models/bosses/ActBossInfoVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// Puts the server clock in the middle of a two-hour event, so the screen opens with the event
// running. A test ends the event by moving the clock, not the window.
class WuXianBossPanelTest : public BossLaddersTest {
 protected:
  void SetUp() override {
    BossLaddersTest::SetUp();
    Endless().startTime = kBossLadderNow - 3600000;
    Endless().endTime = kBossLadderNow + 3600000;
  }
  // Looked up afresh at each call, because Close destroys the panel and the next OpenAt builds
  // another. Do not keep the pointer across a Close.
  WuXianBossPanel* Screen() const { return ui->GetPanelComponentById<WuXianBossPanel>(PANEL_ID::WuXianBossPanel); }
  // The model is written before the panel opens, so the first fill already shows the wanted state.
  // The defaults also reset attempts and lost hit points left by an earlier call in the same test.
  UiObject OpenAt(int32_t level, int32_t used = 0, int64_t lost = 0) {
    Endless().nowLevel = level, Endless().hadAtkNum = used, Endless().hadloseHp = lost;
    UiObject screen = Open(PANEL_ID::WuXianBossPanel);
    RunFrames(3);
    return screen;
  }
  // "S3" a small row of level 3, "B4" a big one, in list order.
  std::string Rows() const {
    // Reads the list's records, not its widgets. A record whose data is not a level row prints as
    // -1, so it shows up in the comparison instead of crashing the test.
    std::string out;
    for (const auto& record : Screen()->scrollView.Get()->datas) {
      const auto* row = record->data.As<StaticWuXianBossVo>();
      if (!out.empty()) out += " ";
      out += (record->path == WuXianBossBar::kSmallPath ? "S" : "B") + std::to_string(row ? row->level : -1);
    }
    return out;
  }
  // Finds the live row widget of a level, or null when no row shows it. Small rows can be found
  // too: with level 10 current, the hit-point test reads beaten level 9 this way. Rows without
  // level data are passed over.
  WuXianBossBigBar* Bar(int32_t level) const {
    for (const auto& ref : Screen()->scrollView.Get()->bars)
      if (auto* bar = dynamic_cast<WuXianBossBigBar*>(ref.Get());
          bar && bar->staticWuXianBossVo && bar->staticWuXianBossVo->level == level)
        return bar;
    return nullptr;
  }
  // The two frames let the destruction finish before the same panel id is opened again.
  void Close() {
    ui->Destroy(PANEL_ID::WuXianBossPanel);
    RunFrames(2);
  }
};

// The pairs fit this rule: start at n − 1, hold it between 1 and max − 3, and end three later but
// not past max. For 19 of 20, 18 is held to 17, giving 17 to 20. Level 21 of 20 means the whole
// ladder is beaten, and an empty ladder gives 1 to 0, a range with no levels.
TEST_F(WuXianBossPanelTest, TheWindowIsFourLevelsAroundTheCurrentOneNeverBelowOne) {
  const std::tuple<int32_t, int32_t, int32_t, int32_t> cases[] = {
      {1, 20, 1, 4}, {2, 20, 1, 4}, {10, 20, 9, 12}, {19, 20, 17, 20}, {20, 20, 17, 20}, {21, 20, 17, 20},
      // Fewer than four levels: clamped to the ladder.
      {1, 3, 1, 3}, {3, 3, 1, 3}, {4, 3, 1, 3}, {1, 1, 1, 1}, {1, 0, 1, 0},
  };
  for (const auto& [n, max, first, last] : cases)
    EXPECT_EQ(WuXianBossPanel::Window(n, max), std::make_pair(first, last)) << "level " << n << " of " << max;
}

// The index is the current level's place in the window, 10 − 9 = 1 for level 10, and the beaten
// count is the level minus one. At level 21 there is no current row, so -1 here means the index is
// not checked.
TEST_F(WuXianBossPanelTest, TheListShowsBeatenLevelsSmallAndTheRestBig) {
  const std::tuple<int32_t, const char*, int32_t, const char*> cases[] = {
      {1, "B1 B2 B3 B4", 0, "0"},
      {10, "S9 B10 B11 B12", 1, "9"},
      {20, "S17 S18 S19 B20", 3, "19"},
      {21, "S17 S18 S19 S20", -1, "20"},
  };
  for (const auto& [level, rows, index, beaten] : cases) {
    SCOPED_TRACE(level);
    UiObject screen = OpenAt(level);
    ASSERT_TRUE(screen);
    EXPECT_EQ(Rows(), rows);
    if (index >= 0) {
      EXPECT_EQ(Screen()->nowIndex, index);
    }
    EXPECT_EQ(screen.Find("txtHadBeatBoss").Text(), beaten);
    Close();
  }
}

// The share is what is left of factor × hit points: 1.5 × 1000 = 1500, less 300 leaves 1200, which
// is 80%. Results stay between 1 and 100, so 1 point of 1000 left reads 1% and a negative loss
// reads 100%. Without one whole point of maximum, as with 0.5 × 1, there is no share at all.
TEST_F(WuXianBossPanelTest, TheHitPointShareNeverReadsZeroOnTheCurrentLevel) {
  const std::tuple<float, int64_t, int64_t, std::optional<int32_t>> cases[] = {
      {1.0f, 1000, 0, 100}, {1.0f, 1000, 500, 50},  {1.0f, 1000, 999, 1}, {1.0f, 1000, 1000, 1},
      {1.0f, 1000, 5000, 1}, {1.5f, 1000, 300, 80}, {1.0f, 1000, -10, 100}, {0.0f, 1000, 0, std::nullopt},
      {0.5f, 1, 0, std::nullopt},
  };
  for (const auto& [factor, hp, lost, pct] : cases)
    EXPECT_EQ(WuXianBossBigBar::HpPercent(factor, hp, lost), pct) << factor << " x " << hp << " lost " << lost;
  // On the rows: the current boss lost everything, a later one untouched, a beaten one at 0.
  ASSERT_TRUE(OpenAt(10, 0, 1000));
  ASSERT_NE(Bar(9), nullptr);
  EXPECT_EQ(Bar(10)->txtHpPfb.Get()->text, "1%");
  EXPECT_EQ(Bar(11)->txtHpPfb.Get()->text, "100%");
  EXPECT_EQ(Bar(9)->txtHpPfb.Get()->text, "0%");
  EXPECT_TRUE(Bar(10)->groupBtnTiaoZhan.Get()->activeSelf());
  EXPECT_FALSE(Bar(10)->objLock.Get()->activeSelf());
  EXPECT_TRUE(Bar(11)->objLock.Get()->activeSelf());
}

// Ten attempts used leave 0. The click goes straight to the handler, which has to refuse by itself
// and not rely on the dot being hidden.
TEST_F(WuXianBossPanelTest, NoAttemptsLeftMeansNoDotAndTheTip) {
  ASSERT_TRUE(OpenAt(3, 10));
  WuXianBossBigBar* bar = Bar(3);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->txtShengYuCiShu.Get()->text, "0");
  EXPECT_FALSE(bar->ptChallenge.Get()->activeSelf());
  bar->BtnClick(bar->btnChallenge.Get());
  RunFrames(2);
  EXPECT_EQ(Tips(), std::vector<std::string>{"挑战次数已耗尽"});
}

// Only two attempts are used, so the refusal must come from the ended event and not from the
// attempts check.
TEST_F(WuXianBossPanelTest, TheEventEndingWhileOpenStopsTheCountdownAndRefusesChallenges) {
  UiObject screen = OpenAt(3, 2);
  ASSERT_TRUE(screen);
  // Searching backwards from position 0 can match at the very start only, so this tests for a
  // prefix and leaves the changing time out of it.
  EXPECT_EQ(screen.Find("txtWorkTime").Text().rfind("距离结束还有", 0), 0u);
  // One millisecond past the end and a single frame must be enough for the open screen to notice.
  DataPool::instance->SetServerTime(Endless().endTime + 1);
  RunFrames(1);
  EXPECT_EQ(screen.Find("txtWorkTime").Text(), "活动已结束");
  EXPECT_FALSE(Screen()->ifHuoDongWork);
  WuXianBossBigBar* bar = Bar(3);
  ASSERT_NE(bar, nullptr);
  bar->BtnClick(bar->btnChallenge.Get());
  RunFrames(2);
  EXPECT_EQ(Tips(), std::vector<std::string>{"活动已结束"});
}

// 75 s is one minute and 15 s. 万 is ten thousand, so 234567 is 23.4567 of them and shows as 23.
TEST_F(WuXianBossPanelTest, TheBestRecordShowsItsTimeInMinutesAndSeconds) {
  auto vo = std::make_shared<WuXianBossVo>();
  vo->level = 4;
  vo->zuiJiaInfoVo = std::make_shared<ActBossInfoVo>();
  vo->zuiJiaInfoVo->roleName = "Mira", vo->zuiJiaInfoVo->clearTime = 75, vo->zuiJiaInfoVo->makeDmg = 234567;
  // The single record sits at index 0 but carries level 4. It has to appear on row 4 and leave row
  // 3 without a record, so rows find theirs by level, not by position.
  Endless().levels = {vo};
  ASSERT_TRUE(OpenAt(3));
  WuXianBossBigBar* withRecord = Bar(4);
  ASSERT_NE(withRecord, nullptr);
  EXPECT_EQ(withRecord->txtZuiJiaTime.Get()->text, "01:15");
  EXPECT_EQ(withRecord->txtZuiJiaDmg.Get()->text, "23万");
  EXPECT_EQ(withRecord->txtZuiJiaName.Get()->text, "Mira");
  EXPECT_TRUE(withRecord->groupZuiJiaHero.Get()->activeSelf());
  EXPECT_FALSE(withRecord->objNoZuiJia.Get()->activeSelf());
  EXPECT_TRUE(Bar(3)->objNoZuiJia.Get()->activeSelf());
}

TEST_F(WuXianBossPanelTest, AMissingBattleRowFillsNothingAndLocksTheRowAtFull) {
  // Battle ids start at 2001, so offset 2 is row 2003, the battle of level 3. It is erased before
  // the screen opens, because the rows are filled on opening.
  tables->staticBattleWuXianBossPool->datapool.erase(tables->staticBattleWuXianBossPool->datapool.begin() + 2);
  ASSERT_TRUE(OpenAt(3));
  WuXianBossBigBar* bar = Bar(3);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->txtHpPfb.Get()->text, "100%");
  // Level 3 is the current level and would normally offer the challenge. Without its battle it
  // must look locked instead.
  EXPECT_TRUE(bar->objLock.Get()->activeSelf());
  EXPECT_FALSE(bar->groupBtnTiaoZhan.Get()->activeSelf());
  EXPECT_TRUE(log->Contains("WuXianBossBar: no battle row 2003"));
}

TEST_F(WuXianBossPanelTest, TheListIsFittedBetweenItsMarkers) {
  OpenAt(1);
  // Markers at 440 and −480 under the screen's root: 920 high, centred 460 above the bottom one,
  // at the list's own width.
  const EndlessScrollView* list = Screen()->scrollView.Get();
  EXPECT_FLOAT_EQ(list->panel->baseClipRegion().height, 920);
  EXPECT_FLOAT_EQ(list->panel->baseClipRegion().width, 680);
  // −480 + 460 = −20, the middle between the two markers.
  EXPECT_FLOAT_EQ(list->transform()->localPosition().y, -20);
}

// Level 10 puts one small and three big rows into the dump, with the current boss at 750 of 1000
// hit points, which is 75%.
TEST_F(WuXianBossPanelTest, TheEndlessLayoutDumps) {
  // Recorded from the code's own output: the golden only detects change.
  UiObject screen = OpenAt(10, 4, 250);
  ASSERT_TRUE(screen);
  ExpectDump(screen, "features/pve/boss_ladders/WuXianBossPanel.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
