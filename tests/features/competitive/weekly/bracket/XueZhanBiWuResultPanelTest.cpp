// The peak replay result: winner and loser by the battle's winning side, the stage title by the
// round stored before the replay (kept from an earlier replay), closing the battle screen too.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "features/competitive/weekly/bracket/XueZhanBracketFixture.h"
#include "models/records/BatVideoRoleVo.h"

namespace Veyrun::Testing {
namespace {

using P = XueZhanBiWuResultPanel;

// "[" reaches the label closed off, so the name cannot open markup.
constexpr const char* kEscaped = "甲[[ffffff][-]b]";

class XueZhanBiWuResultPanelTest : public XueZhanBracketTest {
 protected:
  void TearDown() override {
    VEYRUN_HOTFIX_SLOT_(&UIManager::Destroy).Clear();
    P::nowRank = 0;
    XueZhanBracketTest::TearDown();
  }
  void Replay(int32_t winCamp) {
    BattleVideoModel& video = *models->battleVideoModel;
    video.winCamp = winCamp;
    video.roleVo_A = std::make_shared<BatVideoRoleVo>();
    video.roleVo_A->roleName = "甲[b]";
    video.roleVo_A->templateId = kHeroA;
    video.roleVo_B = std::make_shared<BatVideoRoleVo>();
    video.roleVo_B->roleName = "乙";
    video.roleVo_B->templateId = kHeroB;
  }
  UiObject OpenResult() {
    UiObject screen = Open(PANEL_ID::XueZhanBiWuResultPanel);
    RunFrames(3);
    return screen;
  }
};

TEST_F(XueZhanBiWuResultPanelTest, TheWinningSideIsShownAsWinnerWithItsPortraitAndEscapedName) {
  Start();
  struct Case {
    int32_t winCamp;
    const char* winner;
    const char* loser;
    const char* winPicture;
    const char* losePicture;
  };
  // Any value but 1 is a win of side B.
  const Case cases[] = {
      {1, kEscaped, "乙", "PicRes/heroIcon/pa_tx", "PicRes/heroIcon/pb_tx"},
      {2, "乙", kEscaped, "PicRes/heroIcon/pb_tx", "PicRes/heroIcon/pa_tx"},
      {0, "乙", kEscaped, "PicRes/heroIcon/pb_tx", "PicRes/heroIcon/pa_tx"},
  };
  for (const Case& c : cases) {
    Replay(c.winCamp);
    UiObject screen = OpenResult();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen.Find("txtNameWin").Text(), c.winner) << c.winCamp;
    EXPECT_EQ(screen.Find("txtNameLose").Text(), c.loser) << c.winCamp;
    ASSERT_TRUE(RunUntil([&] { return !Picture(screen.Find("imgIconLose")).empty(); }));
    EXPECT_EQ(Picture(screen.Find("imgIconWin")), c.winPicture) << c.winCamp;
    EXPECT_EQ(Picture(screen.Find("imgIconLose")), c.losePicture) << c.winCamp;
    ui->Destroy(PANEL_ID::XueZhanBiWuResultPanel);
    RunFrames(3);
  }
}

TEST_F(XueZhanBiWuResultPanelTest, TheRoundTitlesTheStageAndARoundLeftFromAnEarlierReplayIsUsedAgain) {
  Start();
  Replay(1);
  struct Case {
    int32_t rank;  // -1: nothing set it since the last replay
    const char* title;
  };
  const Case cases[] = {{2, "总决赛"}, {4, "半决赛"}, {8, "4进2"}, {16, "16进4"},
                        {32, "32进16"}, {-1, "32进16"}, {7, ""}};
  for (const Case& c : cases) {
    if (c.rank >= 0) P::nowRank = c.rank;
    UiObject screen = OpenResult();
    ASSERT_TRUE(screen);
    // Another round leaves the laid-out title, which is empty.
    EXPECT_EQ(screen.Find("txtTitle").Text(), c.title) << c.rank;
    ui->Destroy(PANEL_ID::XueZhanBiWuResultPanel);
    RunFrames(3);
  }
}

TEST_F(XueZhanBiWuResultPanelTest, ClosingTheResultClosesTheBattleScreenBehindIt) {
  Start();
  Replay(1);
  UiObject screen = OpenResult();
  ASSERT_TRUE(screen);
  std::vector<int32_t> destroyed;
  VEYRUN_HOTFIX_SLOT_(&UIManager::Destroy).Fill([&](UIManager*, int32_t id) { destroyed.push_back(id); });
  ASSERT_TRUE(screen.Find("BtnClose").Click());
  RunFrames(60);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::XueZhanBiWuResultPanel));
  EXPECT_EQ(destroyed, (std::vector<int32_t>{PANEL_ID::BattlePanel}));
}

}  // namespace
}  // namespace Veyrun::Testing
