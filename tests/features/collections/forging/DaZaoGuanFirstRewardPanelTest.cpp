// The new-exhibit show: members owned and missing, the owned count, the colour look, the star-1
// team attributes, the activation popup when the set completes and the rows playing after it,
// the daily diamonds hand-off, the model's queue through the installed seam.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/defines/AttributeDefine.h"
#include "features/collections/exhibits/ChenLiePinStarAttBar2.h"
#include "features/collections/forging/ForgingFixture.h"
#include "models/services/IChenLiePinScreens.h"
#include "platform/assets/AssetHandle.h"
#include "platform/ui/Widget.h"
#include "ui/hero/CommonShuXingComponent.h"

namespace Veyrun::Testing {
namespace {

// Drives the show through its real panel. Exhibits 501 to 503 form the three-member set most cases
// use, and 504 belongs to a set of another colour.
class DaZaoGuanFirstRewardPanelTest : public ForgingHallTest {
 protected:
  // Opens the panel, hands it the exhibit and the optional close callback, then runs three frames
  // so that its cells and rows are in place. A failed open skips Create and leaves the result to
  // the caller.
  UiObject ShowOf(const std::shared_ptr<ChenLiePinVo>& vo, std::function<void()> closed = nullptr) {
    UiObject screen = Open(PANEL_ID::DaZaoGuanFirstRewardPanel);
    if (DaZaoGuanFirstRewardPanel* show = Show()) show->Create(vo, std::move(closed));
    RunFrames(3);
    return screen;
  }
  // The panel keeps its spare cells in the list and switches them off, so the list's size says
  // nothing about the set; the active ones are counted.
  size_t ShownCells() const {
    size_t n = 0;
    for (const auto& cell : Show()->taozhuangcells) n += cell->gameObject()->activeSelf();
    return n;
  }
};

TEST_F(DaZaoGuanFirstRewardPanelTest, AThreeMemberSetShowsThreeCellsOwnedInColourAndTheOwnedCount) {
  auto shown = Own(501, 1);
  // 502 is left out on purpose, which makes the middle cell the missing one and the count 2/3.
  Own(503, 1);
  Start();
  UiObject screen = ShowOf(shown);
  ASSERT_TRUE(screen);
  EXPECT_EQ(ShownCells(), 3u);
  EXPECT_FALSE(Show()->taozhuangcells[3]->gameObject()->activeSelf());
  EXPECT_EQ(screen.Find("txtYiShouJi").Text(), "2/3");
  EXPECT_EQ(screen.Find("txtName").Text(), "陈列品501");
  EXPECT_EQ(screen.Find("txtTaoZhuangName").Text(), "套装51");
  const auto& cells = Show()->taozhuangcells;
  EXPECT_EQ(cells[0]->imgIcon->color.r, 1.0f) << "owned in colour";
  EXPECT_EQ(cells[1]->imgIcon->color.r, 0.0f) << "missing in black";
  EXPECT_EQ(cells[1]->imgColor->spriteName, "TY_kuang_cheng");
  // Two tiers in the table: two rows shown.
  size_t rows = 0;
  for (const auto& bar : Show()->starBars) rows += bar->gameObject()->activeSelf();
  EXPECT_EQ(rows, 2u);
  EXPECT_FALSE(IsOpen(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel)) << "the set is not complete";
  // A golden recorded from this code: it only detects change. The values above are the pinned ones.
  ExpectDump(screen.Find("widgetTaoZhuang"), "features/collections/DaZaoGuanFirstRewardPanel-three-members.txt");
}

TEST_F(DaZaoGuanFirstRewardPanelTest, TheStarOneRowGivesOneTeamLinePerAttributeAndNoneWithoutAttributes) {
  auto shown = Own(501, 1);
  Start();
  ShowOf(shown);
  // The fixture's star-1 row: attack 4 and health 40.
  ASSERT_EQ(Show()->lines.size(), 2u);
  // The order matters as well as the content: the lines follow the attributes of the star row,
  // attack before health.
  std::vector<int32_t> types;
  for (const auto& made : Show()->lines) {
    auto* line = made->GetComponentInChildren<CommonShuXingComponent>(true);
    ASSERT_NE(line, nullptr);
    types.push_back(line->attType);
  }
  EXPECT_EQ(types, (std::vector<int32_t>{kAttack, kHp}));
  // Stacked downward from the top without spacing.
  EXPECT_GT(Show()->lines[0]->transform()->localPosition().y, Show()->lines[1]->transform()->localPosition().y);
  // The panel is destroyed and given 60 frames to go, so the second show is built afresh and
  // cannot keep lines from the first.
  ui->Destroy(PANEL_ID::DaZaoGuanFirstRewardPanel);
  RunFrames(60);
  // Row 0 is the star row the shown exhibit reads. Without attributes it must yield no line at
  // all, not an empty one.
  tables->staticChenLiePinStarPool->datapool[0].atts.clear();
  ShowOf(shown);
  EXPECT_TRUE(Show()->lines.empty());
}

TEST_F(DaZaoGuanFirstRewardPanelTest, TheLastMissingMemberOpensTheActivationPopupAndTheRowsPlayWhenItCloses) {
  Own(501, 1);
  Own(502, 1);
  auto last = Own(503, 1);
  Start();
  ShowOf(last);
  // Four cells exist although the set has three members; the fourth is the hidden spare.
  EXPECT_EQ(Show()->taozhuangcells.size(), 4u);
  ASSERT_TRUE(IsOpen(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel)) << "at once";
  // The row carries two states: active says the tier is reached now, lastActive is the look it
  // still displays. They differ while the popup covers the show.
  EXPECT_TRUE(Show()->starBars[0]->active);
  EXPECT_FALSE(Show()->starBars[0]->lastActive) << "shown in its earlier look until the popup closes";
  // Closing the popup is the signal the show waits for before it lets the rows catch up.
  ui->Destroy(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel);
  RunFrames(3);
  // The first tier row, active since it was last shown, plays its effect.
  EXPECT_TRUE(Show()->starBars[0]->lastActive);
}

TEST_F(DaZaoGuanFirstRewardPanelTest, TheSetColourPicksBackdropEffectAndSound) {
  struct Case {
    int32_t exhibit;
    std::string backdrop;
    std::vector<std::string> voices;
  };
  const Case cases[] = {
      {501, "ChenLiePin/CHENLIEPINHUODE_CHENG", {"UI/29-hd-clp", "UI/172-hdclp"}},
      {504, "ChenLiePin/CHENLIEPINHUODE_hong", {"UI/29-hd-clp"}},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exhibit);
    // Sounds pile up over the whole test, so each case starts from an empty list.
    voices.clear();
    auto vo = Own(c.exhibit, 1);
    ShowOf(vo);
    EXPECT_EQ(voices, c.voices);
    bool loaded = false;
    // Handles may be empty, hence the check before Location(). The backdrop is looked for among
    // the assets the show holds, by part of its path.
    for (const auto& handle : Show()->showAssets.handles())
      loaded = loaded || (handle && handle->Location().find(c.backdrop) != std::string::npos);
    EXPECT_TRUE(loaded) << c.backdrop;
    // The orange effect is expected for both colours; only the backdrop and the sounds differ
    // between the cases.
    bool orange = false;
    for (const auto& handle : Show()->showAssets.handles())
      orange = orange || (handle && handle->Location().find("Effects/UIFX/Fx_huodeOrange") != std::string::npos);
    EXPECT_TRUE(orange);
    ui->Destroy(PANEL_ID::DaZaoGuanFirstRewardPanel);
    RunFrames(60);
  }
}

TEST_F(DaZaoGuanFirstRewardPanelTest, TheCloseCallbackRunsOnceAndTheHallsShowHasNone) {
  auto vo = Own(501, 1);
  Start();
  int closed = 0;
  // The counter is captured by reference and must outlive the show, which it does as a local of
  // the test.
  ShowOf(vo, [&] { ++closed; });
  CloseShow();
  EXPECT_EQ(closed, 1);
  // The hall opens the show by this route without a callback. The count staying at 1 below also
  // proves that the earlier callback was not kept for the next show.
  Forging::OpenShow(vo);
  RunFrames(3);
  ASSERT_NE(Show(), nullptr);
  EXPECT_FALSE(Show()->destroyCallBack);
  CloseShow();
  EXPECT_EQ(closed, 1);
}

TEST_F(DaZaoGuanFirstRewardPanelTest, WaitingDailyDiamondsOpenTheirScreenAndNoExplorationSceneIsFine) {
  auto vo = Own(501, 1);
  // A bonus of 30 with 10 already claimed leaves diamonds waiting, which is what makes the show
  // open the daily screen.
  models->chenLiePinModel->attributeVos = {AttributeVo(AttributeDefine::LoginReward, 30)};
  models->chenLiePinModel->lingquZuanShiNum = 10;
  Start();
  ShowOf(vo);
  EXPECT_TRUE(IsOpen(PANEL_ID::DailyRewardPanel));
  EXPECT_FALSE(log->Contains("TanSuo"));
}

TEST_F(DaZaoGuanFirstRewardPanelTest, TheInstalledSeamIsRealAndTheQueueShowsOneExhibitPerClose) {
  EXPECT_EQ(ModelServices::ChenLiePinScreensSeam::Current() != nullptr, true);
  EXPECT_EQ(dynamic_cast<ModelServices::ChenLiePinScreensStandIn*>(&ModelServices::ChenLiePinScreensSeam::Get()),
            nullptr);
  Own(501, 1);
  Own(502, 1);
  Start();
  ChenLiePinModel& model = *models->chenLiePinModel;
  // The queue and its flag are set by hand, as if two exhibits had just arrived. Closing one show
  // brings up the next, until the queue runs out.
  model.newChenLiePinVos = {model.GetChenLiePin(501), model.GetChenLiePin(502)};
  model.playingFirstGet = true;
  model.ShowNewChenLiePin();
  RunFrames(3);
  ASSERT_NE(Show(), nullptr);
  EXPECT_EQ(Show()->chenLiePinVo->id, 501);
  CloseShow();
  ASSERT_NE(Show(), nullptr);
  EXPECT_EQ(Show()->chenLiePinVo->id, 502);
  CloseShow();
  EXPECT_FALSE(IsOpen(PANEL_ID::DaZaoGuanFirstRewardPanel));

  // While the hall is open the queue is dropped.
  OpenHall();
  // The same queue with the hall open: the entry is discarded, not kept for after the hall closes,
  // as the empty list at the end shows.
  model.newChenLiePinVos = {model.GetChenLiePin(501)};
  model.playingFirstGet = true;
  model.ShowNewChenLiePin();
  RunFrames(3);
  EXPECT_FALSE(IsOpen(PANEL_ID::DaZaoGuanFirstRewardPanel));
  EXPECT_TRUE(model.newChenLiePinVos.empty());

  // Ending the install here, ahead of TearDown, is what lets the test see the seam given back.
  features.End();
  EXPECT_EQ(ModelServices::ChenLiePinScreensSeam::Current(), nullptr) << "the stand-in again";
}

// The same show with every asset loaded at once.
class DaZaoGuanFirstRewardPanelSyncTest : public DaZaoGuanFirstRewardPanelTest {
 protected:
  // Set in the constructor so that it is in place before any loading starts.
  DaZaoGuanFirstRewardPanelSyncTest() { asyncLoads = false; }
};

TEST_F(DaZaoGuanFirstRewardPanelSyncTest, WithSynchronousLoadsTheShowIsTheSame) {
  // With 502 alone owned the count is 1/3, and the two attribute lines match the asynchronous run.
  auto shown = Own(502, 1);
  Start();
  UiObject screen = ShowOf(shown);
  EXPECT_EQ(ShownCells(), 3u);
  EXPECT_EQ(screen.Find("txtYiShouJi").Text(), "1/3");
  EXPECT_EQ(Show()->lines.size(), 2u);
}

}  // namespace
}  // namespace Veyrun::Testing
