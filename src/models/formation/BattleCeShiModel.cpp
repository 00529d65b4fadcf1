#include "models/formation/BattleCeShiModel.h"

#if VEYRUN_DEV_TOOLS

#include "base/HotFix.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {

std::vector<std::shared_ptr<const StaticSkillVo>> BattleCeShiModel::GetMainSkillVoListByCamp(int camp) const {
  VEYRUN_HOTFIX(&BattleCeShiModel::GetMainSkillVoListByCamp, this, camp);
  std::vector<std::shared_ptr<const StaticSkillVo>> list;
  if (camp != 1 && camp != 2) return list;
  const StaticDataPool* store = StaticDataPool::instance;
  if (!store || !store->staticMainSkillPool) return list;
  const std::array<int32_t, 3>& ids = camp == 1 ? camp1MainSkiIds : camp2MainSkiIds;
  for (int32_t id : ids) {
    const StaticSkillVo* row = store->staticMainSkillPool->GetStaticDataVo(id, ceShiMainSkiLv);
    if (row) list.push_back(store->staticMainSkillPool->Hold(row));
  }
  return list;
}

}  // namespace Veyrun

#endif
