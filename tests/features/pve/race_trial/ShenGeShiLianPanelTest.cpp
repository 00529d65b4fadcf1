// The race trial's map screen without its scene: what the list's enter and map button open, the
// formation button with no open type, the overlay hidden while the view is locked; and the
// result panel when the daily reward row of the stage held is missing.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/pve/race_trial/RaceTrialFixture.h"
#include "features/pve/race_trial/ShenGeShiLianChallengePanel.h"
#include "features/pve/race_trial/ShenGeShiLianListPanel.h"
#include "features/pve/race_trial/ShenGeShiLianPanel.h"
#include "features/pve/race_trial/ShenGeShiLianResultPanel.h"
#include "features/pve/race_trial/ShenGeShiLianRules.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

class ShenGeShiLianPanelTest : public RaceTrialTest {
 protected:
  ShenGeShiLianPanel* Map() const { return ui->GetPanelComponentById<ShenGeShiLianPanel>(PANEL_ID::ShenGeShiLianPanel); }
};

TEST_F(ShenGeShiLianPanelTest, TheListsEnterOpensItsTypesChallengeAndItsMapButtonTheMenuMap) {
  Respond(Trial({{3, 0, true}}));
  RunFrames(1);
  UiObject list = Open(PANEL_ID::ShenGeShiLianListPanel);
  ASSERT_TRUE(list);
  auto* cell = ui->GetPanelComponentById<ShenGeShiLianListPanel>(PANEL_ID::ShenGeShiLianListPanel)->cell.Get();
  cell->BtnClick(cell->btnEnter.Get());
  ASSERT_TRUE(Shown(PANEL_ID::ShenGeShiLianChallengePanel));
  auto* challenge = ui->GetPanelComponentById<ShenGeShiLianChallengePanel>(PANEL_ID::ShenGeShiLianChallengePanel);
  ASSERT_TRUE(challenge->shenGeShiLianVo);
  EXPECT_EQ(challenge->shenGeShiLianVo->type, 3);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ShenGeShiLianPanel));
  ui->DestroyInt(PANEL_ID::ShenGeShiLianChallengePanel);
  RunFrames(40);
  ASSERT_TRUE(list.Find("btnMap").Click());
  ASSERT_TRUE(Shown(PANEL_ID::ShenGeShiLianPanel));
  EXPECT_EQ(Map()->nowType, 0) << "the map opens on its hub";
}

TEST_F(ShenGeShiLianPanelTest, WithNoOpenTypeTheFormationButtonTipsTheWaitAndOpensNothing) {
  Respond(Trial({{1, 0, false}, {2, 0, false}}));
  RunFrames(1);
  ASSERT_TRUE(Open(PANEL_ID::ShenGeShiLianPanel));
  Map()->BtnClick(Map()->btnBuZhen.Get());
  RunFrames(3);
  // 10:00 at UTC+8: the next type can open at midnight, 14 hours away.
  EXPECT_EQ(Tips(), std::vector<std::string>{"14小时00分后开启"});
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BuZhenPanel));
  EXPECT_FALSE(ui->IsLoading(PANEL_ID::BuZhenPanel));
  EXPECT_TRUE(log->Contains("no open race type with a stage row"));
  // The overlay follows the view lock; a flag that is no boolean is taken as false, logged.
  Map()->LockView(Payload(true));
  EXPECT_FALSE(Map()->groupUI.Get()->activeSelf());
  Map()->LockView(Payload(7));
  EXPECT_TRUE(Map()->groupUI.Get()->activeSelf());
  EXPECT_TRUE(log->Contains("NormalLockView without a boolean"));
}

TEST_F(ShenGeShiLianPanelTest, AMissingDailyRewardRowShowsTheResultsRewardsEmptyAndLogged) {
  // Progress beyond the table: no row at the level held nor one below.
  Respond(Trial({{1, kLevels + 2, true}}));
  RunFrames(1);
  ShenGeShiLianChallengePanel::nowBattle = ShenGeShiLianRules::Hold(ShenGeShiLianRules::Row(1, kLevels));
  UiObject result = Open(PANEL_ID::ShenGeShiLianResultPanel);
  ASSERT_TRUE(result);
  auto* panel = result.get()->GetComponent<ShenGeShiLianResultPanel>();
  EXPECT_FALSE(panel->dropNow.Get()->dropVo.has_value());
  EXPECT_FALSE(panel->dropLast.Get()->dropVo.has_value());
  EXPECT_EQ(panel->dropNowTuPo.Get()->dropVo->itemNum, 0);
  EXPECT_TRUE(log->Contains("has no daily reward at level 5"));
}

}  // namespace
}  // namespace Veyrun::Testing
