/*
 * Reads the role's currencies and item counts from DataPool's models at the moment of the call. A
 * missing model is logged as an error and counted as 0, so a cost check sees nothing held.
 */
#include "models/services/RoleHoldings.h"

#include <string>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "models/ModelSet.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

RoleHoldings& RoleHoldings::instance() {
  VEYRUN_HOTFIX(&RoleHoldings::instance);
  static RoleHoldings holdings;
  return holdings;
}

int64_t RoleHoldings::GetResByType(int32_t type) {
  VEYRUN_HOTFIX(&RoleHoldings::GetResByType, this, type);
  DataPool* pool = DataPool::instance;
  // The tests run from the outermost pointer inward, so no null link is followed.
  if (!pool || !pool->models || !pool->models->roleVo) {
    Engine::Debug::LogError("RoleHoldings.GetResByType: no role record; resource " + std::to_string(type) +
                            " counts 0");
    return 0;
  }
  return pool->models->roleVo->GetResByType(type);
}

int32_t RoleHoldings::ItemCount(int32_t templateId) {
  VEYRUN_HOTFIX(&RoleHoldings::ItemCount, this, templateId);
  DataPool* pool = DataPool::instance;
  if (!pool || !pool->models || !pool->models->packageModel) {
    Engine::Debug::LogError("RoleHoldings.ItemCount: no bag; item " + std::to_string(templateId) + " counts 0");
    return 0;
  }
  PackageModel::Item vo = pool->models->packageModel->GetItemByTemplateId(templateId);
  // An item without a record is an ordinary 0 and is not logged, unlike the missing bag above.
  return vo ? vo->num : 0;
}

}  // namespace Veyrun
