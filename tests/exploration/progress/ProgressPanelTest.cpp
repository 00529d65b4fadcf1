// The progress rewards panel (15) as the exploration layer registers it: the claimed share, the
// order and looks of the goal rows, claims and the completion panels, and the milestone boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ProgressFixture.h"

#include "exploration/ui/progress/TanSuoProgressBar.h"
#include "exploration/ui/progress/TanSuoProgressBox.h"
#include "exploration/ui/progress/TanSuoProgressFinishPanel.h"
#include "framework/audio/AudioManager.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

// Opens the progress panel on fixture goals and checks what it shows and what its buttons send.
// Each test fills the current map's goal, box and claimed lists before OpenProgress, because the
// panel builds its rows from them, and then reads widgets through Panel. Tests that claim call
// Connect first, since Claims reads the requests that reached the server. Table-driven tests
// destroy the panel and wait until it is gone before the next case, so each case looks at a
// freshly built one.
class ProgressPanelTest : public ProgressTest {
 public:
  void SetUp() override {
    ProgressTest::SetUp();
    StartWorld();
  }
  // Goals 1, 2, 3 worth 10, 20 and 30 points, each complete; `claimed` of them claimed.
  void ThreeGoals(std::vector<int32_t> claimed) {
    // The claimed list holds goal ids, not indexes or points: {1, 2} means 10 + 20 = 30 of 60
    // points are claimed.
    TanSuoMapVo& map = *model->nowMap;
    map.progressVoList = {State(Goal(1, 1, {1}, 10), 1), State(Goal(2, 1, {1}, 20), 1), State(Goal(3, 1, {1}, 30), 1)};
    map.lingquProgressList = std::move(claimed);
  }
  UiObject Panel() const { return progress; }
};

TEST_F(ProgressPanelTest, TheClaimedShareIsTheClaimedPointsOverAllPointsRoundedDown) {
  // The text is a whole percent while the fill keeps the exact fraction: 10 of 60 points gives
  // "16" but a fill of 0.1667.
  struct Case {
    const char* label;
    std::vector<int32_t> points;
    std::vector<int32_t> claimed;
    const char* percent;
    float fill;
  };
  const Case cases[] = {
      {"two of 10, 20, 30", {10, 20, 30}, {1, 2}, "50", 0.5f},
      {"one of 10, 20, 30: 16.7", {10, 20, 30}, {1}, "16", 10.0f / 60.0f},
      {"none", {10, 20, 30}, {}, "0", 0},
      {"all", {10, 20, 30}, {1, 2, 3}, "100", 1},
      // Worked in integers: in floating point 29 / 100 × 100 is 28.999… and 57 / 100 × 100 is 56.999….
      {"29 of 100", {29, 71}, {1}, "29", 0.29f},
      {"57 of 100", {57, 43}, {1}, "57", 0.57f},
      {"58 of 100", {58, 42}, {1}, "58", 0.58f},
      // Sums past 32 bits: the largest points twice, one claimed.
      {"half of two largest", {2147483647, 2147483647}, {1}, "50", 0.5f},
      // Goals worth nothing in total would divide by zero.
      {"worth nothing", {0, 0}, {1}, "0", 0},
      {"no goals", {}, {}, "0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TanSuoMapVo& map = *model->nowMap;
    map.progressVoList.clear();
    // Ids follow the position, so claimed id 1 stands for the first entry of points. In "29 of
    // 100" that is 29 of 29 + 71.
    for (size_t i = 0; i < c.points.size(); ++i)
      map.progressVoList.push_back(State(Goal(static_cast<int32_t>(i + 1), 1, {1}, c.points[i]), 1));
    map.lingquProgressList = c.claimed;
    ASSERT_TRUE(OpenProgress());
    EXPECT_EQ(Panel().Find("txtTanSuoDu").Text(), c.percent);
    auto* bar = Panel().Find("sprTanSuoProgress").get()->GetComponent<Ui::Sprite>();
    // Zero total points would give 0 / 0, which is NaN, so this check names that failure directly
    // instead of leaving it to the comparison below.
    EXPECT_FALSE(std::isnan(bar->fillAmount));
    EXPECT_FLOAT_EQ(bar->fillAmount, c.fill);
    EXPECT_EQ(Panel().Find("txtMapName").Text(), "迷雾森林");
    // Closing takes some frames; without the wait the next case could meet the panel of this one.
    ui->DestroyInt(PANEL_ID::TanSuoProgressPanel);
    ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::TanSuoProgressPanel); }));
  }
}

TEST_F(ProgressPanelTest, RowsAreCompleteUnclaimedThenIncompleteThenClaimedEachByIdAndRedrawOnAResponse) {
  TanSuoMapVo& map = *model->nowMap;
  // Type 2 goals with two params are complete at progress 2. The rows are listed out of order on
  // purpose, so that neither list order nor id order alone gives the expected result.
  map.progressVoList = {State(Goal(6, 2, {1, 2}, 5), 2),   // claimed
                        State(Goal(5, 2, {1, 2}, 5), 1),   // incomplete
                        State(Goal(4, 2, {1, 2}, 5), 2),   // complete
                        State(Goal(2, 2, {1, 2}, 5), 2),   // claimed
                        State(Goal(3, 2, {1, 2}, 5), 0),   // incomplete
                        State(Goal(1, 2, {1, 2}, 5), 2)};  // complete
  // Goals 6 and 2 are also complete by progress, so it is the claimed list that moves them to the
  // end.
  map.lingquProgressList = {6, 2};
  TanSuoProgressPanel* panel = OpenProgress();
  ASSERT_TRUE(panel);
  // Reads ids from the list's data records, not from its row objects. A record of another type is
  // skipped and would show up as a missing id.
  auto order = [&] {
    std::vector<int32_t> ids;
    for (const auto& record : panel->scrollView->datas)
      if (const auto* data = record->data.As<TanSuoProgressBarData>())
        ids.push_back(data->tanSuoProgressVo.staticTanSuoProgressVo->id);
    return ids;
  };
  // Three groups, each ascending by id: 1, 4 complete and unclaimed, 3, 5 incomplete, 2, 6
  // claimed.
  EXPECT_EQ(order(), (std::vector<int32_t>{1, 4, 3, 5, 2, 6}));
  auto* first = BarAt<TanSuoProgressBar>(panel->scrollView.Get(), 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(UiObject(first->gameObject()).Find("txtDesc").Text(), "目标1");
  EXPECT_EQ(UiObject(first->gameObject()).Find("txtProgress").Text(), "2/2");
  // The server's answer redraws: goal 1 is now claimed.
  map.lingquProgressList.push_back(1);
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_WORLD);
  // Checked without running a frame, so the panel must re-sort inside the event call. Goal 1 goes
  // from the front to the head of the claimed group, ahead of 2 and 6.
  EXPECT_EQ(order(), (std::vector<int32_t>{4, 3, 5, 1, 2, 6}));
}

TEST_F(ProgressPanelTest, EachRowShowsOneLookForItsStateAndTheWalkButtonOnlyWithAnOpenRegion) {
  struct Case {
    const char* label;
    int32_t progress;
    bool claimed;
    std::vector<int32_t> fogIds;
    // Expected visibility of the row's parts. An incomplete row shows the in-progress mark
    // together with either the walk button or the not-open mark; the other two states show one
    // part alone.
    bool go, weiKaiFang, lingQu, yiLingQu, renWuZhong;
  };
  // The fixture's map has regions 6 and 5 open.
  const Case cases[] = {
      {"incomplete, a region open", 1, false, {9, 5}, true, false, false, false, true},
      {"incomplete, no region open", 1, false, {9}, false, true, false, false, true},
      {"incomplete, no regions listed", 0, false, {}, false, true, false, false, true},
      {"complete", 2, false, {5}, false, false, true, false, false},
      {"claimed", 2, true, {5}, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TanSuoMapVo& map = *model->nowMap;
    // One open region is enough: {9, 5} gives the walk button through 5 although 9 is closed,
    // while an empty list counts as nothing open.
    map.progressVoList = {State(Goal(1, 2, {1, 2}, 5, c.fogIds), c.progress)};
    map.lingquProgressList = c.claimed ? std::vector<int32_t>{1} : std::vector<int32_t>{};
    TanSuoProgressPanel* panel = OpenProgress();
    ASSERT_TRUE(panel);
    auto* row = BarAt<TanSuoProgressBar>(panel->scrollView.Get(), 0);
    ASSERT_TRUE(row);
    UiObject bar(row->gameObject());
    EXPECT_EQ(bar.Find("btnGo").Active(), c.go);
    EXPECT_EQ(bar.Find("objWeiKaiFang").Active(), c.weiKaiFang);
    EXPECT_EQ(bar.Find("objLingQu").Active(), c.lingQu);
    EXPECT_EQ(bar.Find("objYiLingQu").Active(), c.yiLingQu);
    EXPECT_EQ(bar.Find("objRenWuZhong").Active(), c.renWuZhong);
    ui->DestroyInt(PANEL_ID::TanSuoProgressPanel);
    ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::TanSuoProgressPanel); }));
  }
}

TEST_F(ProgressPanelTest, TheLastClaimOfAMapOpensItsCompletionPanelBeforeTheServerAnswers) {
  struct Case {
    const char* label;
    int32_t nandu;
    std::vector<int32_t> claimedBefore;
    int32_t panelId;  // 0: none opens
    const char* title;
  };
  const Case cases[] = {
      {"normal map, last goal", 0, {1, 2}, PANEL_ID::TanSuoProgressFinishPanel, "迷雾森林"},
      {"hell map, last goal", 1, {1, 2}, PANEL_ID::TanSuoProgressDiYuFinishPanel, "(地狱)迷雾森林"},
      {"normal map, one left after it", 0, {1}, 0, ""},
      {"another difficulty", 2, {1, 2}, 0, ""},
  };
  Connect();
  RecordSounds();
  // Claims returns every claim since the connection was made, so each case expects one more than
  // the case before.
  size_t claimsBefore = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    maps->datapool[0].nandu = c.nandu;
    ThreeGoals(c.claimedBefore);
    // The goal about to be claimed is made the followed one, so that letting it go can be seen.
    model->nowTrackingProgressId = 3;
    model->progressTracking = true;
    // The counter runs on across cases, so only its growth is compared.
    const int updates = taskListUpdates;
    TanSuoProgressPanel* panel = OpenProgress();
    ASSERT_TRUE(panel);
    TanSuoProgressBar* row = nullptr;
    // The row's place depends on the case. With 1 and 2 claimed, goal 3 sorts first; with only 1
    // claimed, goal 2 comes before it.
    for (int i = 0; i < 3 && !row; ++i)
      if (auto* bar = BarAt<TanSuoProgressBar>(panel->scrollView.Get(), i);
          bar && bar->tanSuoProgressVo.staticTanSuoProgressVo->id == 3)
        row = bar;
    ASSERT_TRUE(row) << "goal 3's row";
    ASSERT_TRUE(UiObject(row->gameObject()).Find("objLingQu/btnLingQu").Click());
    const std::vector<int32_t> claims = Claims();
    ASSERT_EQ(claims.size(), claimsBefore + 1);
    EXPECT_EQ(claims.back(), 3);
    claimsBefore = claims.size();
    EXPECT_EQ(model->nowTrackingProgressId, -1) << "the followed goal is let go";
    EXPECT_FALSE(model->progressTracking);
    EXPECT_EQ(taskListUpdates, updates + 1);
    // No answer arrives in this test, so the model still lists two claimed goals of three when the
    // completion panel opens. The check for the last goal therefore has to count the one just
    // claimed.
    EXPECT_EQ(model->nowMap->lingquProgressList, c.claimedBefore) << "nothing changes before the server's 1201";
    if (c.panelId != 0) {
      ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(c.panelId); }));
      EXPECT_EQ(UiObject(ui->GetPanelById(c.panelId)).Find("txtGroup").Text(), c.title);
      ui->DestroyInt(c.panelId);
    } else {
      // Gives a panel opened by mistake time to appear before its absence is checked.
      RunFrames(10);
      EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::TanSuoProgressFinishPanel));
      EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::TanSuoProgressDiYuFinishPanel));
    }
    ui->DestroyInt(PANEL_ID::TanSuoProgressPanel);
    ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::TanSuoProgressPanel) && !ui->HadOpenPanel(c.panelId); }));
  }
  // One play for each of the two cases that open a completion panel, and none for the other two.
  EXPECT_EQ(std::count(played.begin(), played.end(), TanSuoProgressFinishPanel::kSound), 2);
}

TEST_F(ProgressPanelTest, TheCompletionTitleNamesAGoalsGroupWhenGivenOne) {
  ASSERT_TRUE(OpenAsync(PANEL_ID::TanSuoProgressFinishPanel));
  auto* panel = ui->GetPanelComponentById<TanSuoProgressFinishPanel>(PANEL_ID::TanSuoProgressFinishPanel);
  ASSERT_TRUE(panel);
  // Given a goal, the title is its group name with the map name in full-width brackets. The claim
  // test above expects the map name without a group.
  panel->Create(maps->Hold(&maps->datapool[0]), Goal(1, 1, {1}, 10));
  EXPECT_EQ(panel->txtGroup->text, "第一章（迷雾森林）");
}

TEST_F(ProgressPanelTest, BoxesClaimOnlyOnceReachedAndShowTheRewardOrATipOtherwise) {
  Connect();
  // 20 of 60 points claimed: box 1 (10) claimed, box 2 (20) reached, boxes 3 to 5 not reached.
  TanSuoMapVo& map = *model->nowMap;
  // Only goal 1 is claimed, so 20 points count; the 40 of the unfinished goal add nothing.
  map.progressVoList = {State(Goal(1, 1, {1}, 20), 1), State(Goal(2, 1, {1}, 40), 0)};
  map.lingquProgressList = {1};
  // Boxes need 10, 20, 30, 40 and 50 points and have ids 901 to 905. The widgets count from 0, so
  // boxes/box1 is the box with id 902.
  FiveBoxes();
  map.lingquBoxProgressList = {901};
  TanSuoProgressPanel* panel = OpenProgress();
  ASSERT_TRUE(panel);
  ASSERT_EQ(panel->box.size(), 5u);
  struct Look {
    const char* box;
    bool lingQu, yiLingQu, renWuZhong;
  };
  for (const Look l : {Look{"boxes/box0", false, true, false}, Look{"boxes/box1", true, false, false},
                       Look{"boxes/box2", false, false, true}, Look{"boxes/box4", false, false, true}}) {
    SCOPED_TRACE(l.box);
    UiObject box = Panel().Find(l.box);
    EXPECT_EQ(box.Find("btnLingQu").Active(), l.lingQu);
    EXPECT_EQ(box.Find("btnYiLingQu").Active(), l.yiLingQu);
    EXPECT_EQ(box.Find("btnRenWuZhong").Active(), l.renWuZhong);
  }
  // Below its points: the reward's details, no claim.
  ASSERT_TRUE(Panel().Find("boxes/box2").Click());
  ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::ItemInfoPanel); }));
  // Item 502 is the reward of the third box (500 + 2), and the exact match also shows that the
  // panel received a single entry.
  EXPECT_EQ(ui->GetPanelComponentById<TestItemInfoPanel>(PANEL_ID::ItemInfoPanel)->shown, std::vector<int32_t>{502});
  // Claimed: a tip.
  ASSERT_TRUE(Panel().Find("boxes/box0").Click());
  ASSERT_TRUE(RunUntil([&] { return !Tips().empty(); }));
  EXPECT_EQ(Tips().back(), "奖励已领取。");
  // Reached: the claim, with the flag cleared.
  TanSuoProgressPanel::checkFinish = true;
  ASSERT_TRUE(Panel().Find("boxes/box1").Click());
  // The whole list is compared, so this also proves that the taps on box2 and box0 sent no claim.
  EXPECT_EQ(Claims(), std::vector<int32_t>{902});
  EXPECT_FALSE(TanSuoProgressPanel::checkFinish);
}

TEST_F(ProgressPanelTest, AMapWithFewerThanFiveBoxesHidesTheRestAndSaysSo) {
  TanSuoMapVo& map = *model->nowMap;
  map.progressVoList = {State(Goal(1, 1, {1}, 20), 1)};
  FiveBoxes(3);
  ASSERT_TRUE(OpenProgress());
  // Three rows fill boxes 0 to 2; widgets 3 and 4 stay in the panel but must be inactive.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Panel().Find("boxes/box" + std::to_string(i)).Active(), i < 3) << i;
  EXPECT_EQ(log->Count("has 3 milestone boxes of 5"), 1u);
}

TEST_F(ProgressPanelTest, AMapIdWithoutARowListsNothingAndSaysSo) {
  // Opened directly because OpenProgress would pass the current map's row and wait for its goals
  // to be listed.
  progress = Open(PANEL_ID::TanSuoProgressPanel);
  auto* panel = progress ? progress.get()->GetComponent<TanSuoProgressPanel>() : nullptr;
  ASSERT_TRUE(panel);
  panel->Create(nullptr);
  RunFrames(3);
  EXPECT_TRUE(panel->scrollView->datas.empty());
  EXPECT_EQ(log->Count("TanSuoProgressPanel: no map row"), 1u);
}

// The dump only detects change: it was recorded from this code's own output. The values that
// matter are pinned by the cases above.
TEST_F(ProgressPanelTest, TheProgressPanelLooksAsRecorded) {
  TanSuoMapVo& map = *model->nowMap;
  // One row per state: goal 1 can be walked to through region 5, goal 2 can be claimed and goal 3
  // is claimed. Its 30 of 60 points put the share at 50 percent and reach the first three boxes.
  map.progressVoList = {State(Goal(1, 2, {1, 2}, 10, {5}), 1), State(Goal(2, 2, {1, 2}, 20), 2),
                        State(Goal(3, 2, {1, 2}, 30), 2)};
  map.lingquProgressList = {3};
  FiveBoxes();
  ASSERT_TRUE(OpenProgress());
  ExpectDump(Panel(), "TanSuoProgressPanel.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
