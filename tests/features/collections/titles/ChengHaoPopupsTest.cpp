// The title popups (1049, 1045): the obtained title's badge at level 0, the risen title's badge
// at both levels, a title without a row or badge, and the wear button's way to the title screen.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/DropVo.h"
#include "features/collections/titles/ChengHaoPopups.h"
#include "core/packets/CollectionPackets.h"
#include "features/collections/titles/TitleLists.h"
#include "features/collections/titles/TitlesFixture.h"
#include "models/collections/ChengHaoVo.h"
#include "platform/ui/Widget.h"
#include "ui/common/rewards/GetRewardTips.h"

namespace Veyrun::Testing {
namespace {

// Checks the two title popups, opened either through the reward display or directly by panel id
// with Create. What they show is read from the badges under their anchors, which arrive some
// frames later and have to be waited for. The last test follows the wear button from a popup to
// the title screen, where the title is chosen but nothing is sent yet.
class ChengHaoPopupsTest : public TitlesTest {};

// Opened the way the reward display opens them: a title at level 1 as obtained, any other
// level as risen.
TEST_F(ChengHaoPopupsTest, TheLevelUpPopupShowsBothLevelsAndTheObtainedOneLevelZero) {
  // Title 1 is held at level 2 and so goes to the level-up popup; title 4 is at level 1 and goes
  // to the obtained one.
  RespondChengHao({{1, 2}, {4, 1}}, 0);
  GetRewardTips::ShowChengHaoPanel(DropVo(28, 1, 1), 2);
  UiObject levelUp = Shown(PANEL_ID::ChengHaoLevelUpPanel);
  ASSERT_TRUE(levelUp);
  auto* rise = levelUp.get()->GetComponent<ChengHaoLevelUpPanel>();
  ASSERT_NE(rise, nullptr);
  // The two badges load separately, so both must be there before either is indexed.
  ASSERT_TRUE(RunUntil([&] {
    return Badges(rise->tsChengHao1.Get()).size() == 1 && Badges(rise->tsChengHao2.Get()).size() == 1;
  }));
  ChengHaoComponent* before = Badges(rise->tsChengHao1.Get())[0];
  ChengHaoComponent* after = Badges(rise->tsChengHao2.Get())[0];
  EXPECT_EQ(before->txtLevel->text, "2");
  EXPECT_EQ(after->txtLevel->text, "3");
  EXPECT_TRUE(before->objLevel->activeSelf());
  EXPECT_TRUE(after->objLevel->activeSelf());
  EXPECT_EQ(before->widget->depth, TitleLists::kBadgeDepth);

  GetRewardTips::ShowChengHaoPanel(DropVo(28, 4, 1), 2);
  UiObject obtained = Shown(PANEL_ID::ChengHaoRewardPanel);
  ASSERT_TRUE(obtained);
  auto* reward = obtained.get()->GetComponent<ChengHaoRewardPanel>();
  ASSERT_NE(reward, nullptr);
  ASSERT_NE(reward->staticChengHaoVo, nullptr);
  EXPECT_EQ(reward->staticChengHaoVo->id, 4);
  ASSERT_TRUE(RunUntil([&] { return Badges(reward->tsChengHao.Get()).size() == 1; }));
  // The model holds title 4 at level 1, but this popup draws its badge at level 0, which hides the
  // level mark.
  EXPECT_FALSE(Badges(reward->tsChengHao.Get())[0]->objLevel->activeSelf());
  EXPECT_TRUE(Sent(ChengHaoPacket().pktId).empty()) << "the popups send nothing";
}

TEST_F(ChengHaoPopupsTest, ATitleWithoutARowOrWithoutABadgeShowsNothing) {
  UiObject obtained = Open(PANEL_ID::ChengHaoRewardPanel);
  auto* reward = obtained.get()->GetComponent<ChengHaoRewardPanel>();
  ASSERT_NE(reward, nullptr);
  log->Clear();
  // Title 77 has no table row, so the popup has neither a badge to load nor a title to pass on.
  reward->Create(77);
  RunFrames(10);
  EXPECT_TRUE(log->Contains("title 77 has no Config/ChengHao row"));
  EXPECT_TRUE(Badges(reward->tsChengHao.Get()).empty());
  ASSERT_TRUE(UiObject(reward->btnPeiDai.Get()).Click());
  RunFrames(10);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ChengHaoPanel)) << "no title to land on";

  // Create runs again on the same popup. The log is not cleared in between, but only title 9 uses
  // this picture, so the entry cannot come from 77.
  reward->Create(9);
  RunFrames(10);
  EXPECT_TRUE(log->Contains("PicRes/ChengHao/ch_missing"));
  EXPECT_TRUE(Badges(reward->tsChengHao.Get()).empty());
}

TEST_F(ChengHaoPopupsTest, WearingFromAPopupClosesTheAchievementScreensAndLandsOnTheTitleInItsTab) {
  tables->staticChengJiuZongLanPool = Table<StaticChengJiuZongLanPool>("Config/ChengJiuZongLan", "1,zl_1,战斗\r\n");
  // Title 1 is worn and 5 is only owned, in tab 2, so landing on 5 has to switch the tab as well
  // as choose the row.
  RespondChengHao({{1, 1}, {5, 1}}, 1);
  // Both achievement screens are opened first; otherwise the later checks that they are closed
  // would hold without the button doing anything.
  ASSERT_TRUE(Open(PANEL_ID::ChengJiuZongLanPanel));
  ASSERT_TRUE(Open(PANEL_ID::ChengJiuPanel));
  UiObject obtained = Open(PANEL_ID::ChengHaoRewardPanel);
  auto* reward = obtained.get()->GetComponent<ChengHaoRewardPanel>();
  ASSERT_NE(reward, nullptr);
  reward->Create(5);
  // Copied before the tap, because the popup closes with it and reward must not be read
  // afterwards.
  const int32_t layer = reward->nowLayer;

  ASSERT_TRUE(UiObject(reward->btnPeiDai.Get()).Click());
  UiObject titles = Shown(PANEL_ID::ChengHaoPanel);
  ASSERT_TRUE(titles);
  RunFrames(60);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ChengJiuZongLanPanel));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ChengJiuPanel));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ChengHaoRewardPanel));
  auto* screen = titles.get()->GetComponent<ChengHaoPanel>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->nowLayer, layer);
  EXPECT_EQ(screen->nowType, 2);
  EXPECT_EQ(ChengHaoPanel::nowChoose, 5);
  std::vector<ChengHaoBar*> bars = Bars<ChengHaoBar>(titles);
  // Tab 2 holds title 5 alone, so one row proves the tab was switched.
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0]->staticChengHaoVo->id, 5);
  EXPECT_TRUE(bars[0]->objSelect->activeSelf());
  EXPECT_TRUE(screen->btnPeiDai->activeSelf());
  // The way here only chooses the title; wearing it still takes a tap on the screen's own wear
  // button.
  EXPECT_TRUE(Sent(ChengHaoPacket().pktId).empty());
}

}  // namespace
}  // namespace Veyrun::Testing
