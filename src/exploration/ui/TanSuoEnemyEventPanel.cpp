/*
 * Declares two ways to fill the panel, from an enemy row or from a task and its NPC; both bodies
 * consist of the hot-fix hook alone and change no field themselves.
 */
#include "exploration/ui/TanSuoEnemyEventPanel.h"

#include "base/HotFix.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {

void TanSuoEnemyEventPanel::Create(std::shared_ptr<const StaticTanSuoEnemyVo> staticTanSuoEnemyVo) {
  using Sig = void (TanSuoEnemyEventPanel::*)(std::shared_ptr<const StaticTanSuoEnemyVo>);
  // The cast picks this overload, since the bare member name would be ambiguous between the two
  // forms.
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&TanSuoEnemyEventPanel::Create), "TanSuoEnemyEventPanel.Create", this,
                   staticTanSuoEnemyVo);
}

void TanSuoEnemyEventPanel::Create(std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo,
                                   std::shared_ptr<const StaticTanSuoNPCVo> staticTanSuoNPCVo) {
  using Sig = void (TanSuoEnemyEventPanel::*)(std::shared_ptr<const StaticTanSuoTaskVo>,
                                              std::shared_ptr<const StaticTanSuoNPCVo>);
  // Both forms pass the same name string, so their signatures are what differs here.
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&TanSuoEnemyEventPanel::Create), "TanSuoEnemyEventPanel.Create", this,
                   staticTanSuoTaskVo, staticTanSuoNPCVo);
}

}  // namespace Veyrun
