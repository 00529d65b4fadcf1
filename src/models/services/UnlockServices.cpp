/*
 * Supplies the player's progress and the panel gates that unlock rules are checked against. Both
 * objects are stateless: progress comes from ModelSet::Current(), while the panel check starts
 * from the static system-open table. Missing data leans two ways, as progress falls back to 0 or
 * unfinished, but a gate with nothing to consult stays open.
 */
#include "models/services/UnlockServices.h"

#include <algorithm>

#include "base/HotFix.h"
#include "models/ModelSet.h"
#include "models/competitive/PVPModel.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/role/RoleVo.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/SystemOpenTables.h"

namespace Veyrun {

ModelPlayerProgress& ModelPlayerProgress::instance() {
  VEYRUN_HOTFIX(&ModelPlayerProgress::instance);
  static ModelPlayerProgress progress;
  return progress;
}

int32_t ModelPlayerProgress::RoleLevel() {
  VEYRUN_HOTFIX(&ModelPlayerProgress::RoleLevel, this);
  ModelSet* models = ModelSet::Current();
  // A result of 0 can also mean that no role record exists yet.
  return models && models->roleVo ? models->roleVo->level : 0;
}

bool ModelPlayerProgress::IsTaskFinished(int32_t taskId) {
  VEYRUN_HOTFIX(&ModelPlayerProgress::IsTaskFinished, this, taskId);
  ModelSet* models = ModelSet::Current();
  if (!models || !models->tanSuoModel) return false;
  // Bound by reference, so the list is not copied; the search is linear and takes the ids in any
  // order.
  const std::vector<int32_t>& done = models->tanSuoModel->finishedTaskIds;
  return std::find(done.begin(), done.end(), taskId) != done.end();
}

int32_t ModelPlayerProgress::TowerLevel() {
  VEYRUN_HOTFIX(&ModelPlayerProgress::TowerLevel, this);
  ModelSet* models = ModelSet::Current();
  return models && models->wujinModel ? models->wujinModel->nowLevel : 0;
}

ModelPanelGates& ModelPanelGates::instance() {
  VEYRUN_HOTFIX(&ModelPanelGates::instance);
  static ModelPanelGates gates;
  return gates;
}

bool ModelPanelGates::PvpCheckTime() {
  VEYRUN_HOTFIX(&ModelPanelGates::PvpCheckTime, this);
  ModelSet* models = ModelSet::Current();
  // False comes only from a PVP model that is present and whose CheckTime refuses.
  return !models || !models->pvpModel || models->pvpModel->CheckTime();
}

bool ModelPanelGates::CheckOpen(int32_t panelId) {
  VEYRUN_HOTFIX(&ModelPanelGates::CheckOpen, this, panelId);
  const StaticDataPool* store = StaticDataPool::instance;
  // A missing store, a missing table and a panel without a row all end as null, and so as open
  // below.
  const StaticSystemOpenVo* row =
      store && store->staticSystemOpenPool ? store->staticSystemOpenPool->GetStaticDataVoByPanel(panelId) : nullptr;
  return !row || row->CheckOpen(true);
}

}  // namespace Veyrun
