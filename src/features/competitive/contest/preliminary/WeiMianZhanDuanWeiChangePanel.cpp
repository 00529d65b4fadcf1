/*
 * Feeds the shared tier-change show with the contest's numbers: the winning camp, the points
 * before and after the fight, and the tiers they fall in. The inherited Begin and Reveal run the
 * show; this class supplies the data and closes the panel by its own id.
 */
#include "features/competitive/contest/preliminary/WeiMianZhanDuanWeiChangePanel.h"

#include <utility>

#include "base/HotFix.h"
#include "features/competitive/contest/preliminary/WeiMianZhanChallengePanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/contest/WeiMianZhanModel.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/Debug.h"
#include "tables/competitive/CompetitiveTables.h"

namespace Veyrun {

using C = WeiMianZhanDuanWeiChangePanel;

Prefab::Node WeiMianZhanDuanWeiChangePanel::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanDuanWeiChangePanel::Describe);
  using namespace Prefab;
  return Layout(std::move(Node("WeiMianZhanDuanWeiChangePanel").Add(Panel(0)).Add(Script<C>([](C& panel) {
    panel.panelIdString = "WeiMianZhanDuanWeiChangePanel";
    panel.intPanelId = PANEL_ID::WeiMianZhanDuanWeiChangePanel;
  }))));
}

void WeiMianZhanDuanWeiChangePanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanDuanWeiChangePanel::ShowView, this, unused);
  const BattleVideoModel* video = ModelOf(&ModelSet::battleVideoModel);
  Begin(video ? video->winCamp : 0);
  const WeiMianZhanModel* model = ModelOf(&ModelSet::weiMianZhanModel);
  // WeiMianZhanPiPeiPanel stores lastJiFen just before it sends the challenge, so a fight that
  // lifts the player from 980 to 1010 passes 980 and 1010 here. Without a model both are 0 and
  // both lookups give the same tier.
  const int32_t last = model ? model->lastJiFen : 0;
  const int32_t now = model ? model->saijiJiFen : 0;
  const StaticWeiMianZhanJiFenVo* before = WeiMianZhanChallengePanel::TierOf(last);
  const StaticWeiMianZhanJiFenVo* after = WeiMianZhanChallengePanel::TierOf(now);
  if (!before || !after) {
    Engine::Debug::LogError("WeiMianZhanDuanWeiChangePanel: no points table; the show has nothing to reveal");
    // Begin has already run and Reveal is not reached on this path, so the skip flag is set here
    // directly.
    blSkip = true;
    return;
  }
  Reveal(last, now, TierOfRow(*before), TierOfRow(*after));
}

void WeiMianZhanDuanWeiChangePanel::Close() {
  VEYRUN_HOTFIX(&WeiMianZhanDuanWeiChangePanel::Close, this);
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::WeiMianZhanDuanWeiChangePanel);
}

}  // namespace Veyrun
