/*
 * Builds one unlock record per table row, opens each when its row's conditions hold, and answers
 * lookups by panel or row id from those records.
 */
#include "models/role/SystemOpenModel.h"

#include "base/HotFix.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/SystemOpenTables.h"

namespace Veyrun {

void SystemOpenModel::Update() {
  VEYRUN_HOTFIX(&SystemOpenModel::Update, this);
  // An empty list means not built yet; without the table the call changes nothing, and a later one
  // tries again.
  if (systemOpenVos.empty()) {
    const StaticDataPool* store = StaticDataPool::instance;
    const StaticSystemOpenPool* pool = store ? store->staticSystemOpenPool.get() : nullptr;
    if (!pool) return;
    for (const StaticSystemOpenVo& row : pool->datapool)
      systemOpenVos.push_back({row.panelId, pool->Hold(&row), false});
  }
  // Open records are skipped, so an unlock stays even if its conditions stop holding.
  for (SystemOpenVo& vo : systemOpenVos)
    if (!vo.open) vo.open = vo.staticVo->CheckOpen(false);
}

bool SystemOpenModel::CheckOpen(Panels::PANEL_ID panelId) const {
  VEYRUN_HOTFIX_AS(static_cast<bool (SystemOpenModel::*)(Panels::PANEL_ID) const>(&SystemOpenModel::CheckOpen),
                   "SystemOpenModel.CheckOpenPanel", this, panelId);
  for (const SystemOpenVo& vo : systemOpenVos)
    if (vo.panelId == panelId) return vo.open;
  return true;
}

bool SystemOpenModel::CheckOpen(int32_t id) const {
  VEYRUN_HOTFIX_AS(static_cast<bool (SystemOpenModel::*)(int32_t) const>(&SystemOpenModel::CheckOpen),
                   "SystemOpenModel.CheckOpen", this, id);
  // Row lookup goes through staticVo, which each record holds from its creation in Update.
  for (const SystemOpenVo& vo : systemOpenVos)
    if (vo.staticVo->id == id) return vo.open;
  return true;
}

}  // namespace Veyrun
